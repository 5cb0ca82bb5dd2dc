// The experiment's panel: F2 or the context menu opens it under the window;
// a run in its Web Worker must count what the native build counts for the
// same seed, "Abbrechen" must stop a long run at once, the class's figures
// must follow the lesson's filed profiles, and the CSV made in the page
// must hold the native build's lines.

const assert = require('node:assert/strict');
const { after, describe, it } = require('node:test');
const {
  assertQuiet, closeBrowser, focused, nativeExperiment, nativeGame, openPage, pageState, said,
} = require('./support.cjs');

after(closeBrowser);

// The page's language (de-DE) writes a decimal comma, as the native runs below.
const separator = ',';

// What the panel shows, read as a user or a screen reader meets it.
function panelState() {
  const text = (id) => document.getElementById(id).textContent;
  const column = (id, at) => [...document.getElementById(id).tBodies[0].rows].map((row) => row.cells[at].textContent);
  const start = document.getElementById('StartButton');
  return {
    shown: !document.getElementById('ExperimentWindow').hidden,
    state: text('StateText'),
    summary: [...document.getElementById('SummaryText').children].map((line) => line.textContent),
    rankCounts: column('RankTable', 1).map(Number),
    rule: column('ComparisonTable', 1),
    classColumn: column('ComparisonTable', 2),
    classRows: [...document.getElementById('ClassTable').tBodies[0].rows]
      .map((row) => [...row.cells].map((cell) => cell.textContent)),
    running: start.disabled,
    cancelEnabled: !document.getElementById('CancelButton').disabled,
    saveEnabled: !document.getElementById('SaveButton').disabled,
    progress: document.getElementById('Progress').value,
  };
}

// Fills the panel's fields and starts a run with Enter in the seed field.
async function startRun(page, seed, terrains) {
  await page.evaluate(([given, count]) => {
    document.getElementById('TerrainCount').value = String(count);
    const field = document.getElementById('SeedEdit');
    field.value = given;
    field.focus();
  }, [seed, terrains]);
  await page.press('Enter');
}

const ended = (page) => page.waitFor(() => !document.getElementById('StartButton').disabled
  && document.getElementById('StateText').textContent !== '', null, 60000);

describe('the experiment panel', () => {
  it('F2 opens it; a run counts what the native build counts and says so at its end', async () => {
    const page = await openPage({ query: 'seed=3' });
    await page.press('F2');
    const opened = await page.evaluate(panelState);
    assert.equal(opened.shown, true);
    assert.equal(await focused(page), 'TerrainCount');
    assert.deepEqual(opened.rule, ['?', '?', '?'], 'no figures before a run');
    // The count field takes what the desktop's spin box takes.
    const counts = [['', 1000], ['abc', 1000], ['12.5', 1000], ['0', 1], ['-3', 1], ['250', 250],
      ['1000000', 1000000], ['1000001', 1000000], ['99999999999999999999', 1000000]];
    assert.deepEqual(await page.evaluate((texts) => texts.map((text) => Design.texts.experimentTerrainsOf(text)),
      counts.map(([text]) => text)), counts.map(([, count]) => count));
    assert.deepEqual(opened.rankCounts, Array(20).fill(0));
    assert.equal(opened.saveEnabled, false);

    // A seed that is none starts nothing and says why.
    await startRun(page, '12x', 10);
    const refused = await page.evaluate(panelState);
    assert.match(refused.state, /^„12x“ ist kein gültiger Startwert/);
    assert.equal(await said(page), refused.state);
    assert.equal(await focused(page), 'SeedEdit');

    const native = nativeExperiment('42', 300, separator);
    await startRun(page, '42', 300);
    await ended(page);
    const shown = await page.evaluate(panelState);
    assert.equal(shown.state, 'Fertig: 300 Gelände mit Startwert 42.');
    assert.deepEqual(shown.rankCounts, native.ranks);
    assert.deepEqual(shown.rule, [String(native.terrains), ...native.averages]);
    assert.equal(shown.summary.length, 3);
    assert.ok(shown.summary[0].includes(` ${native.peaks} von 300 `), shown.summary[0]);
    assert.ok(shown.summary[2].includes(`${native.averages[0]}, durchschnittlich ${native.averages[1]}`));
    assert.equal(await said(page), [shown.state, ...shown.summary].join(' '));
    assert.equal(shown.progress, 300);
    assert.deepEqual([shown.running, shown.cancelEnabled, shown.saveEnabled], [false, false, true]);
    await assertQuiet(page);
    await page.close();
  });

  it('"Abbrechen" stops a run of a million terrains at once, the lesson going on meanwhile', async () => {
    const page = await openPage({ query: 'seed=3' });
    const before = await pageState(page);
    await page.press('F2');
    await startRun(page, '9', 1000000);
    assert.equal(await focused(page), 'CancelButton');
    // Far enough for a CSV of more than one of the worker's slices (below).
    await page.waitFor(() => document.getElementById('Progress').value >= 200000, null, 60000);

    // The lesson's window answers while the run goes on: a new terrain.
    await page.evaluate(() => document.getElementById('BitBtn2').click());
    const during = await page.evaluate(panelState);
    assert.equal(during.running, true, 'still running');
    assert.notDeepEqual((await pageState(page)).lists[0], before.lists[0], 'a new terrain was drawn');

    const latency = await page.evaluate(() => new Promise((resolve) => {
      const line = document.getElementById('StateText');
      const from = performance.now();
      new MutationObserver((changes, observer) => {
        if (!line.textContent.startsWith('Abgebrochen')) return;
        observer.disconnect();
        resolve(performance.now() - from);
      }).observe(line, { childList: true, characterData: true, subtree: true });
      document.getElementById('CancelButton').click();
    }));
    // Within the design's 50 ms on a quiet machine (bench/web_experiment.cjs);
    // here with room for a busy one.
    assert.ok(latency < 1000, `stopped after ${latency} ms`);
    const stopped = await page.evaluate(panelState);
    const done = Number(stopped.rule[0]);
    assert.ok(done > 0 && done < 1000000, `${done} terrains done`);
    assert.equal(stopped.state, `Abgebrochen nach ${done} von 1000000 Geländen (Startwert 9).`);
    assert.equal(stopped.progress, done);
    assert.deepEqual([stopped.running, stopped.cancelEnabled, stopped.saveEnabled], [false, false, true]);
    assert.equal(await focused(page), 'StartButton');
    // What it counted up to the stop is what the native build counts for as many.
    const native = nativeExperiment('9', done, separator);
    assert.deepEqual(stopped.rankCounts, native.ranks);
    assert.deepEqual(stopped.rule, [String(done), ...native.averages]);

    // "Abbrechen" stops a CSV's making too, and nothing is offered.
    await page.evaluate(() => {
      const make = URL.createObjectURL;
      URL.createObjectURL = (blob) => {
        window.caughtCsv = blob;
        return make.call(URL, blob);
      };
      document.getElementById('SaveButton').click();
      document.getElementById('CancelButton').click();
    });
    await ended(page);
    const cancelled = await page.evaluate(panelState);
    assert.equal(cancelled.state, `Speichern abgebrochen: „experiment-9-${done}.csv“ wurde nicht geschrieben.`);
    assert.equal(await page.evaluate(() => window.caughtCsv === undefined), true, 'no file made');
    assert.equal(cancelled.progress, done, 'the progress bar is the run\'s again');
    await assertQuiet(page);
    await page.close();
  });

  it('the class\'s figures beside the rule\'s are the lesson\'s filed profiles, new ones added', async () => {
    const seed = '11';
    const actions = ['start', 'newTerrain', 'start', 'rule', 'rule', 'newTerrain', 'start', 'rule', 'newTerrain'];
    const states = nativeGame(seed, separator, actions);
    const page = await openPage({ query: `seed=${seed}` });
    // The menu's entry opens the panel, as F2 does.
    await page.evaluate(() => document.getElementById('GroupBox1').dispatchEvent(new MouseEvent('contextmenu', {
      bubbles: true, cancelable: true, button: 2, clientX: 20, clientY: 20,
    })));
    const entry = await page.evaluate(() => [...document.querySelectorAll('#ContextMenu [role=menuitem]')]
      .map((item) => item.textContent).find((text) => text.startsWith('Experiment')));
    assert.equal(entry, 'Experiment …F2');
    await page.evaluate(() => [...document.querySelectorAll('#ContextMenu [role=menuitem]')]
      .find((item) => item.textContent.startsWith('Experiment')).click());
    const opened = await page.evaluate(panelState);
    assert.equal(opened.shown, true);
    assert.deepEqual(opened.classColumn, ['0', '?', '?']);
    assert.deepEqual(opened.classRows, []);

    for (const action of actions) {
      if (action === 'start') await page.evaluate(() => document.getElementById('BitBtn3').click());
      else if (action === 'newTerrain') await page.evaluate(() => document.getElementById('BitBtn2').click());
      else await page.press('F5');
    }
    const lesson = states.at(-1).window;
    assert.deepEqual(await pageState(page), lesson, 'the lesson as the native build plays it');
    // Each profile: its number and percentage as the profile grid files
    // them, its distance as Label4 showed it before the new terrain.
    const distances = actions.flatMap((action, at) => (action === 'newTerrain' ? [states[at].window.labels[3]] : []));
    const profiles = [1, 2, 3].map((row) => [
      lesson.grids[2][`0,${row}`], distances[row - 1], lesson.grids[2][`2,${row}`],
    ]);
    const shown = await page.evaluate(panelState);
    assert.deepEqual(shown.classRows, profiles);
    assert.deepEqual(shown.classColumn, ['3', lesson.labels[5], lesson.labels[6]]);
    await assertQuiet(page);
    await page.close();
  });

  it('"Als CSV speichern …" downloads the native build\'s lines, made in the page', async () => {
    const page = await openPage({ query: 'seed=3' });
    await page.press('F2');
    await startRun(page, '7', 250);
    await ended(page);
    // The Blob the page links to is caught where it is made; the download
    // itself is kept from leaving the page.
    await page.evaluate(() => {
      const make = URL.createObjectURL;
      URL.createObjectURL = (blob) => {
        window.caughtCsv = blob;
        return make.call(URL, blob);
      };
      document.addEventListener('click', (event) => {
        if (event.target.matches('a[download]')) {
          window.caughtName = event.target.download;
          event.preventDefault();
        }
      }, true);
      document.getElementById('SaveButton').click();
    });
    await page.waitFor(() => /gespeichert\.$/.test(document.getElementById('StateText').textContent));
    const csv = await page.evaluate(async () => ({ name: window.caughtName, text: await window.caughtCsv.text() }));
    const native = nativeExperiment('7', 250, separator);
    assert.equal(csv.name, 'experiment-7-250.csv');
    const lines = csv.text.split('\n');
    assert.equal(lines.pop(), '', 'the last line ends with a line break');
    assert.equal(lines[0], 'Gelände;Maximum;Feld des Maximums;Endfeld;Endhöhe;Rang;Schritte;Abstand;Prozent;Gipfel');
    assert.deepEqual(lines.slice(1), native.rows);
    const shown = await page.evaluate(panelState);
    assert.equal(shown.state, '250 Zeilen in „experiment-7-250.csv“ gespeichert.');
    assert.equal(await said(page), shown.state);
    assert.equal(shown.progress, 250, 'the progress bar is the run\'s again');
    await assertQuiet(page);
    await page.close();
  });
});
