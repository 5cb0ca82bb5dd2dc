// The keyboard as on the desktop: the focus at start, the Tab order, the keys
// that press buttons, and the focus after a step.

const assert = require('node:assert/strict');
const { after, describe, it } = require('node:test');
const { assertQuiet, closeBrowser, focused, openPage, pageState } = require('./support.cjs');

after(closeBrowser);

// Seed 7: "Startposition wählen" offers these neighbours of cell 120; cell
// 104 is one of them, and after a step to it cell 87 is the first offered.
const OfferedAtStart = [103, 104, 105, 119, 121, 135, 136, 137];
const Fixed = ['BitBtn1', 'BitBtn2', 'StringGrid1', 'ListBox1', 'ListBox2', 'BitBtn3', 'ListBox3', 'StringGrid2',
  'StringGrid3'];
const FixedWhileWalking = Fixed.filter((name) => name !== 'BitBtn3');

async function openWalking(walking) {
  const opened = await openPage({ query: 'seed=7' });
  if (walking) await opened.page.click('#BitBtn3');
  return opened;
}

async function focus(page, id) {
  await page.evaluate((target) => document.getElementById(target).focus(), id);
}

// What a key did: the page's state now against `before`.
async function effect(page, before) {
  if (await page.evaluate(() => document.body.classList.contains('ended'))) return 'closed';
  if (await page.evaluate(() => document.getElementById('CloseQuestion').open)) return 'asked';
  const state = await pageState(page);
  if (state.grids[2]['0,1'] !== before.grids[2]['0,1']) return 'profile filed';
  if (state.grids[1]['1,2'] !== before.grids[1]['1,2']) return `stepped to ${state.grids[1]['1,2']}`;
  if (state.grids[1]['1,1'] !== before.grids[1]['1,1']) return 'walk started';
  assert.deepEqual(state, before, 'the page changed otherwise');
  return 'nothing';
}

describe('keyboard', () => {
  it('the focus starts on "Schließen"', async () => {
    const opened = await openWalking(false);
    assert.equal(await focused(opened.page), 'BitBtn1');
    await assertQuiet(opened);
  });

  for (const walking of [false, true]) {
    const order = walking ? [...OfferedAtStart.map((k) => `CellButton${k}`), ...FixedWhileWalking] : Fixed;
    it(`Tab and Shift+Tab go round the controls in order ${walking ? 'while walking' : 'at start'}`, async () => {
      const { page } = await openWalking(walking);
      await focus(page, order[0]);
      for (let i = 1; i <= order.length; ++i) {
        await page.keyboard.press('Tab');
        assert.equal(await focused(page), order[i % order.length], `Tab ${i}`);
      }
      for (let i = order.length - 1; i >= 0; --i) {
        await page.keyboard.press('Shift+Tab');
        assert.equal(await focused(page), order[i], `Shift+Tab to ${order[i]}`);
      }
    });
  }

  const keys = [
    // The focused button is pressed by Enter, keypad Enter and Space.
    [false, 'BitBtn1', 'Enter', 'closed'],
    [false, 'BitBtn1', 'Space', 'closed'],
    [false, 'BitBtn2', 'Enter', 'profile filed'],
    [false, 'BitBtn2', 'Space', 'profile filed'],
    [false, 'BitBtn3', 'NumpadEnter', 'walk started'],
    [false, 'BitBtn3', 'Space', 'walk started'],
    [true, 'CellButton104', 'Enter', 'stepped to 104'],
    [true, 'CellButton104', 'Space', 'stepped to 104'],
    // Enter on a list or grid presses "Startposition wählen" while it is enabled.
    [false, 'ListBox1', 'Enter', 'walk started'],
    [false, 'ListBox3', 'NumpadEnter', 'walk started'],
    [false, 'StringGrid1', 'Enter', 'walk started'],
    [false, 'StringGrid3', 'Enter', 'walk started'],
    [true, 'ListBox2', 'Enter', 'nothing'],
    [true, 'StringGrid2', 'Enter', 'nothing'],
    // Alt+C from anywhere, C alone on a button or a grid, presses "Schließen".
    [false, 'ListBox1', 'Alt+KeyC', 'closed'],
    [false, 'BitBtn3', 'Alt+KeyC', 'closed'],
    [false, 'StringGrid2', 'Alt+KeyC', 'closed'],
    [false, 'BitBtn2', 'KeyC', 'closed'],
    [true, 'CellButton104', 'KeyC', 'closed'],
    [false, 'StringGrid1', 'KeyC', 'closed'],
    [false, 'ListBox1', 'KeyC', 'nothing'],
    // No button is a cancel button.
    [false, 'BitBtn1', 'Escape', 'nothing'],
    [false, 'ListBox1', 'Escape', 'nothing'],
  ];
  for (const [walking, target, key, expected] of keys) {
    it(`${key} on ${target}${walking ? ' while walking' : ''}: ${expected}`, async () => {
      const opened = await openWalking(walking);
      await focus(opened.page, target);
      const before = await pageState(opened.page);
      await opened.page.keyboard.press(key);
      assert.equal(await effect(opened.page, before), expected);
      if (expected !== 'closed') await assertQuiet(opened);
    });
  }

  it('pressing "Startposition wählen" by key hands the focus on to the next control', async () => {
    const { page } = await openWalking(false);
    await focus(page, 'BitBtn3');
    await page.keyboard.press('Space');
    assert.equal(await focused(page), 'ListBox3');
  });

  // A step hides the cell button that had the focus. No control takes it on,
  // so that a second Space or Enter presses nothing ("Schließen" would be
  // next), and Tab starts again at the first offered cell.
  for (const how of ['mouse', 'keyboard']) {
    for (const [key, after] of [['Space', null], ['Enter', null], ['NumpadEnter', null], ['Tab', 'CellButton87'],
      ['Shift+Tab', 'StringGrid3']]) {
      it(`a ${how} step, then ${key}: focus on ${after || 'no control'}, nothing pressed`, async () => {
        const opened = await openWalking(true);
        const { page } = opened;
        const walking = await pageState(page);
        if (how === 'mouse') {
          await page.click('#CellButton104');
        } else {
          await focus(page, 'CellButton104');
          await page.keyboard.press('Space');
        }
        assert.equal(await effect(page, walking), 'stepped to 104');
        assert.equal(await focused(page), null);
        const stepped = await pageState(page);
        await page.keyboard.press(key);
        assert.equal(await effect(page, stepped), 'nothing');
        assert.equal(await focused(page), after);
        await assertQuiet(opened);
      });
    }
  }

  it('arrow keys move a grid\'s current cell and a list\'s selection', async () => {
    const { page } = await openWalking(false);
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
  });
});
