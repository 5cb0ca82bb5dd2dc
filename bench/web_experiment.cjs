// The experiment in the page's Web Worker, in headless Chromium: a run of
// 1,000,000 terrains from the click on "Starten" until the panel says it
// has finished, the longest gap between two progress reports the panel
// shows (and between the click and the first), and "Abbrechen": from the
// click until the panel says the run was stopped, during runs of 1,000,000
// terrains. Prints figures, asserts nothing. Timed in the page, from
// performance.now() at the click to a MutationObserver's callback on the
// panel's state line, so the driver's round trips are not in the figures.
//
//   NODE_PATH=build-web/web/tests/driver/node_modules \
//     node bench/web_experiment.cjs [build-web/greedy-algorithmus.html] [runs=3] [cancels=10] [terrains=1000000]
//
// The driver, the browser and the page's copy in an empty folder are the page
// tests' (web/tests/support.cjs; make test installs the driver from their
// lockfile). GREEDY_CHROMIUM names another browser than /usr/bin/chromium.

const fs = require('node:fs');
const path = require('node:path');

const pagePath = path.resolve(process.argv[2] || 'build-web/greedy-algorithmus.html');
const runs = Number(process.argv[3] || 3);
const cancels = Number(process.argv[4] || 10);
const terrains = Number(process.argv[5] || 1000000);
process.env.GREEDY_PAGE = pagePath;
process.env.GREEDY_ENGINE = 'chromium';
const { closeBrowser, openPage } = require('../web/tests/support.cjs');

const { commit, median, ms } = require('./figures.cjs');

// In the page: starts a run of `count` terrains and resolves, once the
// panel's state line tells its end, with the times (from the click) at which
// the line changed. With `cancelAfter`, "Abbrechen" is clicked that long
// after the start, and the times are from that click on.
function timeRun({ count, cancelAfter }) {
  const state = document.getElementById('StateText');
  const start = document.getElementById('StartButton');
  const cancel = document.getElementById('CancelButton');
  document.getElementById('TerrainCount').value = String(count);
  document.getElementById('SeedEdit').value = '';
  return new Promise((resolve) => {
    const changes = [];
    let from = 0;
    const observer = new MutationObserver(() => {
      changes.push({ at: performance.now() - from, text: state.textContent });
      if (!start.disabled) {
        observer.disconnect();
        resolve(changes);
      }
    });
    observer.observe(document.getElementById('ExperimentWindow'), {
      subtree: true, childList: true, characterData: true, attributes: true, attributeFilter: ['disabled'],
    });
    from = performance.now();
    start.click();
    if (cancelAfter) {
      setTimeout(() => {
        changes.length = 0;
        from = performance.now();
        cancel.click();
      }, cancelAfter);
    }
  });
}

// The state line's changes, each counted once: the observer also hears
// the other parts of the panel that change with it.
function lineChanges(changes) {
  const kept = [];
  for (const change of changes) {
    if (kept.length === 0 || kept.at(-1).text !== change.text) kept.push(change);
  }
  return kept;
}

(async () => {
  const page = await openPage({ query: 'seed=1' });
  await page.press('F2');
  // As long as a user takes to fill in the fields: the worker that F2
  // started has compiled its module by then.
  await new Promise((resolve) => { setTimeout(resolve, 2000); });
  const walls = [];
  const gaps = [];
  const firsts = [];
  for (let run = 0; run < runs; ++run) {
    const changes = lineChanges(await page.evaluate(timeRun, { count: terrains }));
    // The line says the first count as the click is handled; the worker's
    // reports follow.
    const reports = changes.map((change) => change.at);
    walls.push(reports.at(-1));
    firsts.push(reports[1] || reports[0]);
    let gap = 0;
    for (let i = 1; i < reports.length; ++i) gap = Math.max(gap, reports[i] - reports[i - 1]);
    gaps.push(gap);
  }
  const latencies = [];
  for (let i = 0; i < cancels; ++i) {
    const changes = await page.evaluate(timeRun, { count: 1000000, cancelAfter: 300 + 37 * i });
    const stopped = changes.find((change) => change.text.startsWith('Abgebrochen'));
    if (stopped) latencies.push(stopped.at);
  }
  await page.close();
  await closeBrowser();

  const stamp = `[commit ${commit()}, chromium headless, ${fs.statSync(pagePath).size} bytes]`;
  console.log(`run of ${terrains} terrains, click to finished: median ${ms(median(walls))}, ` +
    `min ${ms(Math.min(...walls))}, max ${ms(Math.max(...walls))} (${runs} runs) ${stamp}`);
  console.log(`longest gap between progress reports: median ${ms(median(gaps))}, max ${ms(Math.max(...gaps))}; ` +
    `first report after the click: median ${ms(median(firsts))} ${stamp}`);
  console.log(`"Abbrechen", click to stopped: median ${ms(median(latencies))}, max ${ms(Math.max(...latencies))} ` +
    `(${latencies.length} of ${cancels} runs stopped) ${stamp}`);
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
