// Speed of the page in headless Chromium, as it is and under a CPU throttle
// that stands in for a slow tablet or Chromebook: opening it from disk until
// the first terrain is painted, and a step from the click until it is
// painted, each beside its floor (the same file with nothing of the page
// run; the same click where it does nothing); and the file's size. Prints figures, asserts nothing. Every mark
// is set from here, from outside the page.
//
//   NODE_PATH=build-web/web/tests/driver/node_modules \
//     node bench/web_speed.cjs [build-web/greedy-algorithmus.html] [openings=21] [steps=100] [rates=1,6]
//
// The driver, the browser and the page's copy in an empty folder are the page
// tests' (web/tests/support.cjs; make test installs the driver from their
// lockfile). GREEDY_CHROMIUM names another browser than /usr/bin/chromium.
// Only Chromium is timed: it alone can slow its own main thread (the
// DevTools protocol's Emulation.setCPUThrottlingRate) and trace it, so that
// its figures are the page's work and not the driver's round trips.

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { fileURLToPath, pathToFileURL } = require('node:url');

const pagePath = path.resolve(process.argv[2] || 'build-web/greedy-algorithmus.html');
const openings = Number(process.argv[3] || 21);
const steps = Number(process.argv[4] || 100);
const rates = (process.argv[5] || '1,6').split(',').map(Number);
process.env.GREEDY_PAGE = pagePath;
const { closeBrowser, launch, pageUrl } = require('../web/tests/support.cjs');

const { commit, median, ms } = require('./figures.cjs');
const quantile = (values, q) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(q * values.length))];
const spread = (values) => `median ${ms(median(values))}, 90 % ${ms(quantile(values, 0.9))}, max ${ms(Math.max(...values))}`;

// Run in the page before its scripts: a mark in the task after the frame
// that follows the page's ready signal, i.e. once the first terrain is
// painted. The observer's callback runs as soon as the page's start-up
// script has set the signal.
function markFirstTerrainPainted() {
  new MutationObserver((changes, observer) => {
    if (!document.body || !document.body.dataset.ready) return;
    observer.disconnect();
    requestAnimationFrame(() => setTimeout(() => performance.mark('bench:first-terrain-painted'), 0));
  }).observe(document, { subtree: true, attributes: true, attributeFilter: ['data-ready'] });
}

// The page in a fresh context, its main thread slowed `rate` times from
// before the page's first script.
async function openThrottled(browser, rate, query, initScript, url = pageUrl) {
  const context = await browser.newContext({ viewport: { width: 1920, height: 1080 }, locale: 'de-DE' });
  if (initScript) await context.addInitScript(initScript);
  const page = await context.newPage();
  const session = await context.newCDPSession(page);
  await session.send('Emulation.setCPUThrottlingRate', { rate });
  await page.goto(`${url}?${query}`);
  await page.waitForSelector('body[data-ready]', { state: 'attached' });
  return { page, context };
}

// The floor under the opening: the same file, read and its scripts
// compiled, with the page's start-up replaced by the ready signal, so that
// nothing of the page's own runs. The opening less this is the page's work.
function floorPage() {
  const text = fs.readFileSync(fileURLToPath(pageUrl), 'utf8');
  const start = 'Page.start();';
  if (text.split(start).length !== 2) throw new Error(`the page does not call ${start} once`);
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'greedy-floor-')), 'floor.html');
  fs.writeFileSync(file, text.replace(start, "document.body.dataset.ready = 'true';"));
  return pathToFileURL(file).href;
}

// Navigation start to the mark after the first frame once `url` is ready.
async function openingTime(browser, rate, query, url) {
  const { page, context } = await openThrottled(browser, rate, query, markFirstTerrainPainted, url);
  const painted = await page.waitForFunction(() => {
    const [mark] = performance.getEntriesByName('bench:first-terrain-painted');
    return mark ? mark.startTime : 0;
  }, null, { polling: 50 });
  const time = await painted.jsonValue();
  await context.close();
  return time;
}

// The figures at one throttle rate.
async function measure(browser, rate, floorUrl) {
  // Opening, and the floor under it in turns. One unmeasured opening first.
  const opened = [];
  const floor = [];
  for (let i = 0; i <= openings; ++i) {
    const time = await openingTime(browser, rate, `seed=${i}`, pageUrl);
    const floorTime = await openingTime(browser, rate, `seed=${i}`, floorUrl);
    if (i > 0) {
      opened.push(time);
      floor.push(floorTime);
    }
  }

  // Steps: real mouse clicks on offered cells, a new terrain when a walk has
  // none left to offer.
  const { page, context } = await openThrottled(browser, rate, 'seed=7');
  await page.click('#BitBtn3');
  // Two ways to walk. The lesson's: the greedy rule, to the highest offered
  // cell while it is higher than the cell reached, then a new terrain. The
  // longest: always the first offered cell, which walks through most of the
  // board and fills the step table to its last row, where each step costs
  // most.
  let reached = -1;
  async function walk(count, afterEach, greedy) {
    for (let done = 0; done < count;) {
      const offered = await page.$$eval('button.cell:not([hidden]):not(:disabled)',
        (cells) => cells.map((cell) => ({ id: cell.id, height: Number(cell.textContent) })));
      const next = greedy ? offered.sort((a, b) => b.height - a.height)[0] : offered[0];
      if (!next || (greedy && reached >= 0 && next.height <= reached)) {
        await page.click('#BitBtn2');
        await page.click('#BitBtn3');
        reached = -1;
        continue;
      }
      const box = await page.locator(`#${next.id}`).boundingBox();
      await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
      reached = next.height;
      await afterEach(++done);
    }
  }

  // Wall clock, timed in the page from the button's release (the click) to
  // the end of the frame that shows the step: the task after the frame's
  // animation callbacks runs once the frame is painted and handed on.
  // Headless Chromium makes its frames at 60 Hz whatever the flags, so that
  // span holds the wait for the next frame too. On a machine busy with other
  // work it also holds the time the page waited for a core.
  await page.evaluate(() => {
    window.benchSteps = [];
    let released = 0;
    window.addEventListener('mouseup', () => { released = performance.now(); }, true);
    document.getElementById('GroupBox1').addEventListener('click', () => {
      requestAnimationFrame(() => setTimeout(() => window.benchSteps.push(performance.now() - released), 0));
    });
  });
  // Polled by timer, not by frame: a check in every frame would be timed with it.
  await walk(steps, (done) => page.waitForFunction((n) => window.benchSteps.length === n, done, { polling: 10 }), true);
  const wall = await page.evaluate(() => window.benchSteps);

  // Each press on the board says so in the trace, so that a new terrain's
  // button is not counted as a step.
  await page.evaluate(() => window.addEventListener('mousedown', (event) => {
    performance.mark(event.target.closest('.board') ? 'bench:board' : 'bench:other');
  }, true));
  const settled = () => page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 20))));

  // The step's floor: the same clicks between two cells of the board's
  // first row, where a press does nothing. What a click costs the browser
  // whatever the page does with it.
  async function clicksOnNothing() {
    for (let done = 0; done < steps; ++done) {
      const k = 1 + (done * 7) % 15;
      const [left, right] = await Promise.all([k, k + 1].map((cell) =>
        page.locator(`#CellButton${cell}:visible, #CellPanel${cell}:visible`).first().boundingBox()));
      await page.mouse.click((left.x + left.width + right.x) / 2, left.y + left.height / 2);
      await settled();
    }
  }

  // The main thread's time for the click and the frame that follows it,
  // from a trace: as long as its tasks took (what the throttle slows), and
  // its own CPU time (what the step costs whatever else the machine does;
  // the throttle's pauses are not in it). The click is the whole task that
  // handles the button's release: after the click's handlers the browser
  // brings the page's style and layout up to date in that same task, before
  // the frame. The handlers alone with the frame are kept beside it, as
  // earlier figures counted. The trace itself adds a little.
  async function mainThread(clicks) {
    await page.click('#BitBtn2');
    await page.click('#BitBtn3');
    reached = -1;
    await browser.startTracing(page, { categories: ['devtools.timeline', 'toplevel', 'benchmark', 'blink.user_timing'] });
    await clicks();
    const trace = JSON.parse((await browser.stopTracing()).toString());
    const events = (trace.traceEvents || trace).filter((e) => e.ph === 'X');
    const frames = events.filter((e) => e.name === 'ProxyMain::BeginMainFrame');
    const tasks = events.filter((e) => e.name === 'ThreadControllerImpl::RunTask');
    const marks = (trace.traceEvents || trace).filter((e) => e.name?.startsWith('bench:')).sort((a, b) => a.ts - b.ts);
    const task = [];
    const cpu = [];
    const handlers = [];
    for (const click of events.filter((e) => e.name === 'EventDispatch' && e.args?.data?.type === 'click')) {
      const pressed = marks.filter((mark) => mark.ts <= click.ts).at(-1);
      if (!pressed || pressed.name !== 'bench:board') continue; // a new terrain's button
      const frame = frames.filter((e) => e.pid === click.pid && e.ts > click.ts).sort((a, b) => a.ts - b.ts)[0];
      const release = tasks.find((e) => e.pid === click.pid && e.tid === click.tid && e.ts <= click.ts &&
        e.ts + e.dur >= click.ts + click.dur);
      if (!frame || !release) continue;
      task.push((release.dur + frame.dur) / 1000);
      cpu.push((release.tdur + frame.tdur) / 1000);
      handlers.push((click.dur + frame.dur) / 1000);
    }
    return { task, cpu, handlers };
  }
  const greedyWalks = await mainThread(() => walk(steps, settled, true));
  const longestWalk = await mainThread(() => walk(steps, settled, false));
  const onNothing = await mainThread(clicksOnNothing);
  await context.close();
  return { opened, floor, wall, greedyWalks, longestWalk, onNothing };
}

(async () => {
  const browser = await launch();
  const floorUrl = floorPage();
  const results = [];
  for (const rate of rates) results.push([rate, await measure(browser, rate, floorUrl)]);
  await closeBrowser();

  console.log(`file size: ${fs.statSync(pagePath).size} bytes [commit ${commit()}]`);
  for (const [rate, { opened, floor, wall, greedyWalks, longestWalk, onNothing }] of results) {
    const stamp = `[commit ${commit()}, chromium headless, CPU ${rate === 1 ? 'unthrottled' : `throttled ${rate}×`}]`;
    console.log(`opening to first terrain painted: median ${ms(median(opened))}, ` +
      `min ${ms(Math.min(...opened))}, max ${ms(Math.max(...opened))} (${openings} openings) ${stamp}`);
    console.log(`the same file with nothing of the page run, in turns: median ${ms(median(floor))}, ` +
      `min ${ms(Math.min(...floor))}, max ${ms(Math.max(...floor))} (${openings} openings) ${stamp}`);
    for (const [what, times] of [['greedy walks', greedyWalks], ['the longest walk', longestWalk],
      ['a click between two cells, which does nothing (the floor)', onNothing]]) {
      console.log(`step, click to painted, main thread, ${what}: ${spread(times.task)}; ` +
        `its CPU time: median ${ms(median(times.cpu))}; the click's handlers and the frame alone: ` +
        `median ${ms(median(times.handlers))} (${times.task.length} clicks) ${stamp}`);
    }
    console.log(`step, click to painted, greedy walks, with the wait for the next frame: ${spread(wall)} ` +
      `(${wall.length} steps) ${stamp}`);
  }
})();
