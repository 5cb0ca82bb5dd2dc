// The greedy rule played by the page, as the desktop plays it: F5 one move
// at a time, F6 to the end with any key stopping it, and the context menu
// that offers both. Each move must leave the window as the native build's
// logic leaves it after the same move.

const assert = require('node:assert/strict');
const { isDeepStrictEqual } = require('node:util');
const { after, describe, it } = require('node:test');
const {
  assertQuiet, closeBrowser, focused, nativeGame, openPage, pageState, said,
} = require('./support.cjs');

after(closeBrowser);

// A seed whose first terrain the rule climbs for five steps: a key that
// stops F6 has seconds to come before the rule's end, however slow the
// machine's round trips.
const seed = '26';

// The native states of the seed as the rule moves, up to the move after
// which it has none left (that move changes nothing).
function ruleStates() {
  const actions = [];
  for (;;) {
    actions.push('rule');
    const states = nativeGame(seed, ',', actions);
    const [before, after] = states.slice(-2);
    if (JSON.stringify(before.window) === JSON.stringify(after.window)) return states.slice(0, -1);
  }
}

// Opens the context menu as the browser does for a right click on `id`.
async function openMenuOn(page, id) {
  await page.evaluate((target) => {
    const box = document.getElementById(target).getBoundingClientRect();
    document.getElementById(target).dispatchEvent(new MouseEvent('contextmenu', {
      bubbles: true, cancelable: true, button: 2, clientX: box.left + 5, clientY: box.top + 5,
    }));
  }, id);
}

describe('the greedy rule', () => {
  it('F5 starts the walk, then steps as the rule until it stops, each move as the logic makes it', async () => {
    const states = ruleStates();
    assert.ok(states.length >= 7, 'a start and five steps');
    const page = await openPage({ query: `seed=${seed}` });
    for (const [move, expected] of states.slice(1).entries()) {
      await page.press('F5');
      assert.deepEqual(await pageState(page), expected.window, `after F5 number ${move + 1}`);
      assert.equal(await said(page), expected.said, `said after F5 number ${move + 1}`);
    }
    // Nothing left to do: F5 changes nothing, and the page did not reload.
    await page.press('F5');
    assert.deepEqual(await pageState(page), states.at(-1).window);
    await assertQuiet(page);
    await page.close();
  });

  it('F6 plays to the end; a key during the run stops it and does nothing else', async () => {
    const states = ruleStates();
    const page = await openPage({ query: `seed=${seed}` });
    const ruleInterval = await page.evaluate(() => Design.table.contextMenu.ruleInterval);
    // Space on "neues Geländeprofil" stops the run and files no terrain.
    await page.evaluate(() => document.getElementById('BitBtn2').focus());
    await page.press('F6');
    await page.press('Space');
    const stopped = await pageState(page);
    await new Promise((resolve) => { setTimeout(resolve, 3 * ruleInterval); });
    assert.deepEqual(await pageState(page), stopped, 'no move after the key');
    const at = states.findIndex((state) => isDeepStrictEqual(state.window, stopped));
    assert.ok(at >= 1 && at < states.length - 1, `stopped after ${at} of ${states.length - 1} moves`);
    assert.equal(await focused(page), 'BitBtn2');

    // Run again, to the end.
    await page.press('F6');
    const deadline = Date.now() + states.length * ruleInterval + 5000;
    while (!isDeepStrictEqual(await pageState(page), states.at(-1).window) && Date.now() < deadline) {
      await new Promise((resolve) => { setTimeout(resolve, 100); });
    }
    assert.deepEqual(await pageState(page), states.at(-1).window);
    await assertQuiet(page);
    await page.close();
  });

  it('the context menu offers both (and the experiment), moves by Enter and gives the focus back on Esc', async () => {
    const states = ruleStates();
    const page = await openPage({ query: `seed=${seed}` });
    await openMenuOn(page, 'GroupBox1');
    const menu = await page.evaluate(() => {
      const element = document.getElementById('ContextMenu');
      return {
        shown: !element.hidden,
        entries: [...element.querySelectorAll('[role=menuitem]')].map((item) => [...item.children].map((part) => part.textContent)),
        focused: document.activeElement.textContent,
      };
    });
    assert.deepEqual(menu, {
      shown: true,
      entries: [['Regel: ein Schritt', 'F5'], ['Regel: bis zum Ende', 'F6'], ['Experiment …', 'F2']],
      focused: 'Regel: ein SchrittF5',
    });
    await page.press('Enter');
    assert.deepEqual(await pageState(page), states[1].window);
    assert.equal(await page.evaluate(() => document.getElementById('ContextMenu').hidden), true);

    await page.evaluate(() => document.getElementById('BitBtn2').focus());
    await openMenuOn(page, 'BitBtn2');
    await page.press('ArrowDown');
    await page.press('Escape');
    assert.equal(await page.evaluate(() => document.getElementById('ContextMenu').hidden), true);
    assert.equal(await focused(page), 'BitBtn2');
    assert.deepEqual(await pageState(page), states[1].window, 'Esc chose nothing');
    await assertQuiet(page);
    await page.close();
  });
});
