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
    const page = await openPage({ query: 'seed=7' });
    const current = (grid) => page.evaluate((id) => document.getElementById(id).getAttribute('aria-activedescendant'), grid);
    assert.equal(await current('StringGrid1'), 'StringGrid1-1-1');
    await focus(page, 'StringGrid1');
    for (const key of ['ArrowDown', 'ArrowDown', 'ArrowLeft', 'ArrowUp']) await page.press(key);
    // Column 0 is fixed: the current cell stays in column 1.
    assert.equal(await current('StringGrid1'), 'StringGrid1-1-2');
    await page.press('End');
    await focus(page, 'StringGrid3');
    await page.press('ArrowRight');
    await page.press('ArrowRight');
    await page.press('ArrowRight');
    assert.equal(await current('StringGrid3'), 'StringGrid3-2-1');
    // Far down, the grid has scrolled to keep the current cell in sight, as
    // painted: in the next frame.
    await focus(page, 'StringGrid1');
    for (let i = 0; i < 30; ++i) await page.press('ArrowDown');
    assert.equal(await current('StringGrid1'), 'StringGrid1-1-32');
    const inSight = await page.evaluate(async () => {
      await new Promise((resolve) => { requestAnimationFrame(resolve); });
      const grid = document.getElementById('StringGrid1');
      const cell = document.getElementById(grid.getAttribute('aria-activedescendant')).getBoundingClientRect();
      const view = grid.getBoundingClientRect();
      return cell.top >= view.top && cell.bottom <= view.bottom;
    });
    assert.ok(inSight);

    await focus(page, 'ListBox1');
    await page.press('ArrowDown');
    await page.press('ArrowDown');
    const selected = await page.evaluate(() => [...document.querySelectorAll('#ListBox1 [aria-selected=true]')]
      .map((i) => i.id));
    assert.deepEqual(selected, ['ListBox1-1']);
    await assertQuiet(page);
    await page.close();
  });
});
