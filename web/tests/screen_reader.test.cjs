// What a screen reader is given, read from Chromium's own accessibility tree
// (the DevTools protocol) and from the page's changes at the moment an action
// ends: grid cells named with their column, only written rows, one sentence
// for a new terrain that no flood of changes holds back, the close question
// as an alert with its text and focused button, the lesson's end, the
// experiment's panel.

const assert = require('node:assert/strict');
const { after, describe, it } = require('node:test');
const {
  assertQuiet, closeBrowser, nativeExperiment, nativeGame, openPage,
} = require('./support.cjs');

after(closeBrowser);

// The nodes of `role` in the accessibility tree under the element `selector`,
// as the browser gives them to a screen reader; those it leaves out
// (ignored) are left out here too.
async function exposed(page, selector, role) {
  const cdp = await page.context().newCDPSession(page);
  try {
    const { root } = await cdp.send('DOM.getDocument', { depth: 0 });
    const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector });
    assert.ok(nodeId, `no element ${selector}`);
    const { nodes } = await cdp.send('Accessibility.queryAXTree', { nodeId, role });
    return nodes.filter((node) => !node.ignored).map((node) => ({
      name: node.name ? node.name.value : '',
      description: node.description ? node.description.value : '',
      focused: (node.properties || []).some((property) => property.name === 'focused' && property.value.value),
    }));
  } finally {
    await cdp.detach();
  }
}

const names = async (page, selector, role) => (await exposed(page, selector, role)).map((node) => node.name);

// The names once the browser has rendered the rows in sight: the blocks of
// rows are laid out only at the first frame after the page is ready, which a
// busy machine may not have drawn yet.
async function renderedNames(page, selector, role, atLeast) {
  const deadline = Date.now() + 10000;
  for (;;) {
    const seen = await names(page, selector, role);
    if (seen.length >= atLeast || Date.now() > deadline) return seen;
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  }
}

// The cells of `grid` (one of the native window's grids) as named for a
// screen reader, row by row: "Platz 1", "Wert 46635".
function cellNames(grid, captions) {
  const rows = new Map();
  for (const [place, text] of Object.entries(grid)) {
    const [column, row] = place.split(',').map(Number);
    if (row === 0) continue;
    if (!rows.has(row)) rows.set(row, captions.map(() => ''));
    rows.get(row)[column] = `${captions[column]} ${text}`;
  }
  return [...rows.keys()].sort((a, b) => a - b).flatMap((row) => rows.get(row));
}

// The first of `expected` (at least the rows in sight of a grid).
const cellsInSight = 2 * 20;
function assertRowsFrom(seen, expected) {
  assert.ok(seen.length >= cellsInSight, `${seen.length} cells read`);
  assert.deepEqual(seen, expected.slice(0, seen.length));
}

// Everything the page changes in the task of a click, as it stands when the
// click's task ends: how many changes a reader is told of (those outside the
// parts taken out of its view) and the sentences given to the live region.
async function changesOfClick(page, selector) {
  await page.evaluate(() => {
    const told = { changes: 0, said: [] };
    window.greedyTold = told;
    const outOfView = (node) => {
      const element = node.nodeType === Node.ELEMENT_NODE ? node : node.parentElement;
      return !!element && !!element.closest('[aria-hidden="true"]');
    };
    const observer = new MutationObserver((records) => {
      observer.disconnect();
      for (const record of records) {
        if (record.attributeName === 'aria-hidden') continue;
        if (!outOfView(record.target)) told.changes += 1;
      }
      const speech = document.getElementById('speech');
      if (records.some((record) => speech.contains(record.target))) told.said.push(speech.textContent);
    });
    observer.observe(document.body, { subtree: true, childList: true, attributes: true, characterData: true });
  });
  await page.click(selector);
  return page.evaluate(() => window.greedyTold);
}

describe('grids for a screen reader', () => {
  it('name each cell with its column and show only written rows and the current one', async () => {
    const opened = await openPage({ query: 'seed=7' });
    const { page } = opened;
    const [first, started] = nativeGame('7', ',', ['start']);

    // The heights: each cell with its caption, as far as the browser has
    // laid the rows out (those far out of sight it skips).
    assertRowsFrom(await renderedNames(page, '#StringGrid1', 'gridcell', cellsInSight),
      cellNames(first.window.grids[0], ['Platz', 'Wert']));
    assert.deepEqual(await names(page, '#StringGrid1', 'columnheader'), ['Platz', 'Wert']);
    // The step table before a walk: its captions, not 256 empty rows; its
    // size is told as a number. Its empty current row is read only while the
    // table has the focus, so that entering it says where one is, and a
    // reader going through the page is not told of it.
    assert.deepEqual(await names(page, '#StringGrid2', 'gridcell'), []);
    assert.equal(await page.getAttribute('#StringGrid2', 'aria-rowcount'), '257');
    await page.focus('#StringGrid2');
    assert.deepEqual(await names(page, '#StringGrid2', 'gridcell'), ['', '', '']);
    await page.focus('#BitBtn3');
    assert.deepEqual(await names(page, '#StringGrid2', 'gridcell'), []);

    await page.click('#BitBtn3');
    assert.deepEqual(await names(page, '#StringGrid2', 'gridcell'),
      cellNames(started.window.grids[1], ['Platz', 'Pos.', 'Hight']));
    // The current cell moved down to an empty row: that row is read, the
    // one left behind keeps its text.
    await page.focus('#StringGrid2');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    const shown = await names(page, '#StringGrid2', 'gridcell');
    assert.deepEqual(shown, [...cellNames(started.window.grids[1], ['Platz', 'Pos.', 'Hight']), '', '', '']);
    await assertQuiet(opened);
  });
});

// The parts a new terrain takes out of a reader's view for a moment.
const outOfViewParts = '[aria-hidden="true"].board, .scroller[aria-hidden="true"]';

describe('a new terrain for a screen reader', () => {
  it('says its sentence once as the click ends, with few changes told before it, and gives the rest back', async () => {
    const opened = await openPage({ query: 'seed=7' });
    const { page } = opened;
    const expected = nativeGame('7', ',', ['start', 'newTerrain']);

    // A step: a few changes, all told as they are. Taken from a page whose
    // parts are all in view: the first terrain's are given back a moment
    // after the opening, which a quick machine's clicks may come before.
    await page.click('#BitBtn3');
    await page.waitForFunction((parts) => !document.querySelector(parts), outOfViewParts);
    const step = expected[1].window;
    const firstOffered = step.cells.findIndex((cell) => cell.visible && cell.enabled) + 1;
    const stepped = await changesOfClick(page, `#CellButton${firstOffered}`);
    assert.equal(await page.$$eval(outOfViewParts, (parts) => parts.length),
      0, 'a step takes nothing out of view');
    assert.equal(stepped.said.length, 1);

    const told = await changesOfClick(page, '#BitBtn2');
    const filed = nativeGame('7', ',', ['start', `step ${firstOffered}`, 'newTerrain']).at(-1);
    assert.deepEqual(told.said, [filed.said]);
    assert.match(filed.said, /^Neues Geländeprofil\. 1 Profil abgelegt\./);
    // The labels, the status bar and the sentence; not the 256 cells' names
    // and the grids' and lists' rows, which come back as a whole.
    assert.ok(told.changes < 100, `${told.changes} changes told with the sentence`);
    assert.ok(told.changes > 0);

    // Back in view a moment later, with the new terrain's names.
    await page.waitForFunction((parts) => !document.querySelector(parts), outOfViewParts);
    const cells = await names(page, '.board', 'button');
    assert.equal(cells.length, 256);
    assert.deepEqual(cells, filed.window.cells.map((cell, i) => `Feld ${i + 1}, Höhe ${cell.button}`));
    assertRowsFrom(await renderedNames(page, '#StringGrid1', 'gridcell', cellsInSight),
      cellNames(filed.window.grids[0], ['Platz', 'Wert']));
    await assertQuiet(opened);
  });

  it('keeps in view a grid that holds the focus', async () => {
    const opened = await openPage({ query: 'seed=7' });
    const { page } = opened;
    await page.focus('#StringGrid1');
    // "neues Geländeprofil" pressed by a script: the focus stays in the grid.
    // Read as the click ends, in the same task: the board comes back a moment
    // later, which a busy machine may reach before a second round trip.
    const hidden = await page.evaluate(() => {
      document.getElementById('BitBtn2').click();
      const hiddenOf = (selector) => document.querySelector(selector).getAttribute('aria-hidden');
      return { grid: hiddenOf('#StringGrid1 .scroller'), board: hiddenOf('.board') };
    });
    assert.deepEqual(hidden, { grid: null, board: 'true' });
    await assertQuiet(opened);
  });
});

describe('the close question and the end for a screen reader', () => {
  it('asks as an alert named by the window and described by the question, says it once, the cancel button focused', async () => {
    const opened = await openPage({ query: 'seed=7' });
    const { page } = opened;
    const expected = nativeGame('7', ',', ['newTerrain', 'newTerrain', 'quit']).at(-1);
    await page.click('#BitBtn2');
    await page.click('#BitBtn2');
    // Said in the dialog's live region only once the dialog is there: said
    // as it opens, it would not be heard.
    const saidAtOnce = await page.evaluate(() => {
      document.getElementById('BitBtn1').click();
      return document.querySelector('#CloseQuestion [aria-live]').textContent;
    });
    assert.equal(saidAtOnce, '');
    const question = expected.question.replace(/\n/g, ' ');
    const alerts = await exposed(page, '#CloseQuestion', 'alertdialog');
    assert.deepEqual(alerts.map(({ name, description }) => ({ name, description })),
      [{ name: 'Greedy-Algorithmus', description: question }]);
    const buttons = await exposed(page, '#CloseQuestion', 'button');
    assert.deepEqual(buttons.map(({ name, focused, description }) => ({ name, focused, description })), [
      { name: 'Schließen', focused: false, description: '' },
      { name: 'Abbrechen', focused: true, description: '' },
    ]);
    // Then said there, and read as text nowhere else in the dialog.
    await page.waitForFunction((text) => document.querySelector('#CloseQuestion [aria-live]').textContent === text,
      expected.question);
    const read = await exposed(page, '#CloseQuestion', 'StaticText');
    assert.deepEqual(read.map(({ name }) => name).filter((name) => name === question), [question]);
    await assertQuiet(opened);
  });

  it('tells the lesson\'s end as an alert', async () => {
    const opened = await openPage({ query: 'seed=7' });
    const { page } = opened;
    await page.click('#BitBtn1');
    assert.deepEqual(await names(page, '[role=alert]', 'heading'), ['Greedy-Algorithmus wurde beendet.']);
    await assertQuiet(opened);
  });
});

describe('the experiment\'s panel for a screen reader', () => {
  it('names its fields and progress, reads its tables by their headers and the chart in words', async () => {
    const opened = await openPage({ query: 'seed=7' });
    const { page } = opened;
    const native = nativeExperiment('5', 40, ',');
    await page.keyboard.press('F2');
    await page.fill('#TerrainCount', '40');
    await page.fill('#SeedEdit', '5');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.getElementById('StateText').textContent.startsWith('Fertig'));

    assert.deepEqual(await names(page, '#ExperimentWindow', 'spinbutton'), ['Anzahl der Gelände:']);
    assert.deepEqual(await names(page, '#ExperimentWindow', 'textbox'), ['Startwert:']);
    assert.deepEqual(await names(page, '#ExperimentWindow', 'progressbar'), ['Fortschritt']);
    assert.deepEqual(await names(page, '#ExperimentWindow', 'table'),
      ['Wie oft endete die Regel auf dem höchsten, zweithöchsten, … Feld?', 'Regel und Klasse',
        'Abgelegte Profile der Klasse']);
    assert.deepEqual(await names(page, '#RankTable', 'columnheader'), ['Rang', 'Gelände', 'Anteil']);
    const classes = await names(page, '#RankTable', 'rowheader');
    assert.equal(classes.length, 20);
    assert.deepEqual([classes[0], classes[19]], ['1', '20 und tiefer']);
    const counts = (await names(page, '#RankTable', 'cell')).filter((name, at) => at % 2 === 0).map(Number);
    assert.deepEqual(counts, native.ranks);
    assert.deepEqual(await names(page, '#ComparisonTable', 'rowheader'),
      ['Gelände bzw. Profile', 'Durchschnittlicher Abstand', 'Durchschnittlich erreicht']);
    // The chart is one picture told in words: each class with its count.
    const [chart] = await names(page, '#ExperimentWindow', 'image');
    assert.ok(chart.startsWith('Rang des Endfelds, 1 ist das höchste Feld. Rang 1: '), chart);
    assert.equal((chart.match(/ Rang /g) || []).length, 20);
    await assertQuiet(opened);
  });
});
