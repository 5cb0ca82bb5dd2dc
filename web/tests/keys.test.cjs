// The keys the page handles itself where the desktop's controls have them
// built in: a grid's current cell and a list's selection. The focus, the
// Tab order and the keys that press buttons are lessons of
// tests/lessons/lessons.json, which both front ends play.

const assert = require('node:assert/strict');
const { after, describe, it } = require('node:test');
const { assertQuiet, closeBrowser, openPage } = require('./support.cjs');

after(closeBrowser);

async function focus(page, id) {
  await page.evaluate((target) => document.getElementById(target).focus(), id);
}

describe('keyboard', () => {
  it('arrow keys move a grid\'s current cell and a list\'s selection', async () => {
    const opened = await openPage({ query: 'seed=7' });
    const { page } = opened;
    const current = (grid) => page.$eval(`#${grid}`, (g) => g.getAttribute('aria-activedescendant'));
    assert.equal(await current('StringGrid1'), 'StringGrid1-1-1');
    await focus(page, 'StringGrid1');
    for (const key of ['ArrowDown', 'ArrowDown', 'ArrowLeft', 'ArrowUp']) await page.keyboard.press(key);
    // Column 0 is fixed: the current cell stays in column 1.
    assert.equal(await current('StringGrid1'), 'StringGrid1-1-2');
    await page.keyboard.press('End');
    await focus(page, 'StringGrid3');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowRight');
    assert.equal(await current('StringGrid3'), 'StringGrid3-2-1');
    // Far down, the grid has scrolled to keep the current cell in sight.
    await focus(page, 'StringGrid1');
    for (let i = 0; i < 30; ++i) await page.keyboard.press('ArrowDown');
    assert.equal(await current('StringGrid1'), 'StringGrid1-1-32');
    const inSight = await page.$eval('#StringGrid1', (grid) => {
      const cell = document.getElementById(grid.getAttribute('aria-activedescendant')).getBoundingClientRect();
      const view = grid.getBoundingClientRect();
      return cell.top >= view.top && cell.bottom <= view.bottom;
    });
    assert.ok(inSight);

    await focus(page, 'ListBox1');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    const selected = await page.$$eval('#ListBox1 [aria-selected=true]', (items) => items.map((i) => i.id));
    assert.deepEqual(selected, ['ListBox1-1']);
    await assertQuiet(opened);
  });
});
