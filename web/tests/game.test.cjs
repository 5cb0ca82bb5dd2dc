// A game on the page shows what the native build's logic writes for the same
// seed: the first terrain, a walk by mouse, a new terrain with the averages,
// each step's sentence for screen readers.

const assert = require('node:assert/strict');
const { after, describe, it } = require('node:test');
const {
  assertQuiet, closeBrowser, focused, nativeGame, openPage, pageState, said,
} = require('./support.cjs');

after(closeBrowser);

// Offered cells as the logic left them, in cell order.
const offered = (window) => window.cells.flatMap((cell, i) => (cell.visible && cell.enabled ? [i + 1] : []));

// Adds `steps` steps, each to the first cell offered after the actions so far.
function walkOn(actions, steps, seed = '7') {
  for (let step = 0; step < steps; ++step) actions.push(`step ${offered(nativeGame(seed, ',', actions).at(-1).window)[0]}`);
}

describe('seeded game', () => {
  it('?seed=7 shows the native build\'s first terrain of seed 7', async () => {
    const [first] = nativeGame('7', ',', []);
    const opened = await openPage({ query: 'seed=7' });
    assert.deepEqual(await pageState(opened), first.window);
    // Each cell is named with its number and height.
    const names = await opened.evaluate(() => [...document.querySelectorAll('button.cell')]
      .map((b) => b.getAttribute('aria-label')));
    assert.deepEqual(names, first.window.cells.map((cell, i) => `Feld ${i + 1}, Höhe ${cell.button}`));
    await assertQuiet(opened);
    await opened.close();
  });

  it('a mouse walk and two new terrains show what the logic wrote, step by step', async () => {
    const page = await openPage({ query: 'seed=7' });
    // Two walks, each step to the first offered cell as the native build
    // offers them, with a new terrain after each.
    const actions = ['start'];
    walkOn(actions, 4);
    actions.push('newTerrain', 'start');
    walkOn(actions, 1);
    actions.push('newTerrain');
    const states = nativeGame('7', ',', actions);

    for (const [i, action] of actions.entries()) {
      if (action === 'start') await page.click('#BitBtn3');
      else if (action === 'newTerrain') await page.click('#BitBtn2');
      else await page.click(`#CellButton${action.split(' ')[1]}`);
      const expected = states[i + 1];
      assert.deepEqual(await pageState(page), expected.window, `after ${action}`);
      assert.equal(await said(page), expected.said, `said after ${action}`);
      if (action.startsWith('step')) assert.equal(await focused(page), null, `focus after ${action}`);
    }
    // The step table and the list of maxima were written at all.
    assert.ok(Object.keys(states.at(-1).window.grids[2]).length >= 6);
    await assertQuiet(page);
    await page.close();
  });

  it('the step table scrolls to show each new row', async () => {
    const page = await openPage({ query: 'seed=7' });
    await page.click('#BitBtn3');
    // Walk on while cells are offered, up to twelve steps.
    for (let step = 0; step < 12; ++step) {
      const next = await page.evaluate(() => document.querySelector('button.cell:not([hidden]):not(:disabled)')?.id);
      if (!next) break;
      await page.click(`#${next}`);
    }
    // As painted: in the frame after the last step.
    const visible = await page.evaluate(async () => {
      await new Promise((resolve) => requestAnimationFrame(resolve));
      const grid = document.getElementById('StringGrid2');
      const rows = [...grid.querySelectorAll('[role=row]')];
      const newest = rows.filter((row) => row.children[0].textContent !== '').at(-1);
      const view = grid.querySelector('.scroller').getBoundingClientRect();
      const row = newest.getBoundingClientRect();
      return { index: rows.indexOf(newest), inside: row.top >= view.top + 23 && row.bottom <= view.bottom + 0.5 };
    });
    assert.ok(visible.index > 6, `only ${visible.index} rows written`);
    assert.ok(visible.inside, 'the newest step is out of sight');
    await page.close();
  });

  // A screen reader is told of every row and item removed, and asks after
  // each one: a new terrain keeps those it writes again.
  it('a new terrain rewrites the rows and list items it keeps, and removes only those left over', async () => {
    // Seed 127's first terrain has two lowest cells, its second one.
    const page = await openPage({ query: 'seed=127' });
    const actions = ['start'];
    walkOn(actions, 3, '127');
    for (const action of actions) {
      await page.click(action === 'start' ? '#BitBtn3' : `#${action.replace('step ', 'CellButton')}`);
    }
    const changes = [];
    for (let terrain = 0; terrain < 2; ++terrain) {
      // Clicked and read in one task.
      changes.push(...await page.evaluate(() => {
        const rowsOf = (part) => [...part.querySelectorAll('.item, .row:not(.head)')];
        const parts = [...document.querySelectorAll('.listbox, .grid')];
        const before = parts.map(rowsOf);
        // WebKit may hand records to the callback before the click returns.
        const records = [];
        const observer = new MutationObserver((taken) => records.push(...taken));
        observer.observe(document.body, { childList: true, subtree: true });
        document.getElementById('BitBtn2').click();
        records.push(...observer.takeRecords());
        observer.disconnect();
        const removed = new Set();
        for (const record of records) {
          for (const node of record.removedNodes) {
            if (node.nodeType !== Node.ELEMENT_NODE) continue;
            if (node.matches('.item, .row')) removed.add(node);
            for (const row of node.querySelectorAll('.item, .row')) removed.add(row);
          }
        }
        return parts.map((part, i) => {
          const now = rowsOf(part);
          const both = Math.min(before[i].length, now.length);
          return {
            part: part.id, before: before[i].length, after: now.length, both,
            kept: before[i].slice(0, both).filter((row, k) => row === now[k]).length,
            removed: before[i].filter((row) => removed.has(row)).length,
          };
        });
      }));
    }
    for (const change of changes) {
      assert.equal(change.kept, change.both, `${change.part}: rows replaced`);
      assert.equal(change.removed, change.before - change.both, `${change.part}: rows removed`);
    }
    // The heights list, the step table's walk and the list of lowest cells.
    assert.ok(changes.some((change) => change.part === 'ListBox1' && change.both === 256));
    assert.ok(changes.some((change) => change.part === 'StringGrid2' && change.both >= 4));
    assert.ok(changes.some((change) => change.part === 'ListBox3' && change.before === 2 && change.removed === 1));
    assert.deepEqual(await pageState(page), nativeGame('127', ',', [...actions, 'newTerrain', 'newTerrain']).at(-1).window);
    await assertQuiet(page);
    await page.close();
  });

  it('the decimal separator follows the browser\'s language', async () => {
    for (const [language, separator] of [['de-DE', ','], ['de', ','], ['en-US', '.'], ['fr-FR', ','], ['en-GB', '.']]) {
      const opened = await openPage({ query: 'seed=7', language });
      const path = ['start'];
      walkOn(path, 1);
      const expected = nativeGame('7', separator, path).at(-1);
      await opened.click('#BitBtn3');
      await opened.click(`#${path[1].replace('step ', 'CellButton')}`);
      const state = await pageState(opened);
      assert.equal(state.labels[4], expected.window.labels[4], language);
      assert.ok(state.labels[4].includes(separator), `${language}: ${state.labels[4]}`);
      await opened.close();
    }
  });
});

describe('seed in the address', () => {
  const cases = [
    { query: 'seed=0', valid: '0' },
    { query: 'seed=18446744073709551615', valid: '18446744073709551615' },
    { query: 'seed=007', valid: '7' },
    { query: 'seed=18446744073709551616' },
    { query: 'seed=-1' },
    { query: 'seed=%2B7' },
    { query: 'seed=7.0' },
    { query: 'seed=abc' },
    { query: 'seed=' },
  ];
  for (const { query, valid } of cases) {
    it(`${query} ${valid ? 'draws the seed\'s terrain' : 'is refused in one line, with random terrains'}`, async () => {
      const opened = await openPage({ query });
      const notice = await opened.evaluate(() => {
        const p = document.getElementById('notice');
        return p.hidden ? null : p.textContent;
      });
      const heights = (await pageState(opened)).cells.map((cell) => cell.button);
      if (valid) {
        assert.equal(notice, null);
        assert.deepEqual(heights, nativeGame(valid, ',', [])[0].window.cells.map((cell) => cell.button));
      } else {
        assert.match(notice, /ist kein gültiger Startwert \(erlaubt: 0 bis 18446744073709551615\)/);
        assert.equal(notice.split('\n').length, 1);
        assert.ok(heights.every((h) => /^\d+$/.test(h)));
      }
      await assertQuiet(opened);
      await opened.close();
    });
  }

  it('without a seed two openings draw different terrains', async () => {
    const heights = [];
    for (let i = 0; i < 2; ++i) {
      const opened = await openPage();
      heights.push((await pageState(opened)).cells.map((cell) => cell.button).join(' '));
      await assertQuiet(opened);
      await opened.close();
    }
    assert.notEqual(heights[0], heights[1]);
  });
});
