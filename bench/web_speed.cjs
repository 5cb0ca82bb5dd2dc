// Speed of the page in headless Chromium: opening it from disk until the
// first terrain is painted, and a step from the click until it is painted;
// and the file's size. Prints figures, asserts nothing.
//
//   NODE_PATH=build-web/web/tests/driver/node_modules \
//     node bench/web_speed.cjs [build-web/greedy-algorithmus.html] [openings=31] [steps=200]
//
// The driver is the page tests' (make test installs it from their lockfile).

const childProcess = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { chromium } = require('playwright-core');

const pagePath = process.argv[2] || 'build-web/greedy-algorithmus.html';
const openings = Number(process.argv[3] || 31);
const steps = Number(process.argv[4] || 200);

function commit() {
  try {
    const run = (args) => childProcess.execFileSync('git', args, { encoding: 'utf8' }).trim();
    return run(['rev-parse', '--short=12', 'HEAD']) + (run(['status', '--porcelain', '--untracked-files=no']) ? '-dirty' : '');
  } catch {
    return 'unknown';
  }
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const quantile = (values, q) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(q * values.length))];
const ms = (value) => `${value.toFixed(1)} ms`;

(async () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'greedy-bench-'));
  const copy = path.join(folder, 'greedy-algorithmus.html');
  fs.copyFileSync(pagePath, copy);
  const url = pathToFileURL(copy).href;
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox', '--disable-gpu'] });

  // Opening: navigation start to the page's mark set after the frame that
  // shows the first terrain. One unmeasured opening first.
  const opened = [];
  for (let i = 0; i <= openings; ++i) {
    const context = await browser.newContext({ viewport: { width: 1920, height: 1080 }, locale: 'de-DE' });
    const page = await context.newPage();
    await page.goto(`${url}?seed=${i}`);
    const painted = await page.waitForFunction(() => {
      const [mark] = performance.getEntriesByName('greedy:first-terrain-painted');
      return mark ? mark.startTime : 0;
    });
    if (i > 0) opened.push(await painted.jsonValue());
    await context.close();
  }

  // Steps: real mouse clicks on offered cells, a new terrain when a walk has
  // none left to offer, traced. For each click, on the page's main thread:
  // from the click's dispatch to the end of the commit of the frame that
  // shows it. Headless Chromium makes its frames at 60 Hz whatever the
  // flags, so that span also holds the wait for the next frame; the time the
  // main thread worked in it is the page's own cost of the step.
  const context = await browser.newContext({ viewport: { width: 1920, height: 1080 }, locale: 'de-DE' });
  const page = await context.newPage();
  await page.goto(`${url}?seed=7`);
  await page.waitForSelector('body[data-ready]', { state: 'attached' });
  await page.click('#BitBtn3');
  await browser.startTracing(page, { categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline'] });
  for (let done = 0; done < steps;) {
    const cell = await page.$('button.cell:not([hidden]):not(:disabled)');
    if (!cell) {
      await page.click('#BitBtn2');
      await page.click('#BitBtn3');
      continue;
    }
    const box = await cell.boundingBox();
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
    // Past the frame that shows it.
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 20))));
    ++done;
  }
  const trace = JSON.parse((await browser.stopTracing()).toString());
  const events = (trace.traceEvents || trace).filter((e) => e.ph === 'X');
  const clicks = events.filter((e) => e.name === 'EventDispatch' && e.args?.data?.type === 'click');
  const work = [];
  const wall = [];
  for (const click of clicks) {
    const thread = events.filter((e) => e.pid === click.pid && e.tid === click.tid && e.ts >= click.ts);
    const commit = thread.filter((e) => e.name === 'Commit').sort((a, b) => a.ts - b.ts)[0];
    if (!commit) continue;
    const end = commit.ts + commit.dur;
    // The main thread's busy time in between: the union of its events.
    const spans = thread.filter((e) => e.ts < end).map((e) => [e.ts, Math.min(end, e.ts + (e.dur || 0))])
      .sort((a, b) => a[0] - b[0]);
    let busy = 0;
    let reached = click.ts;
    for (const [from, to] of spans) {
      if (to <= reached) continue;
      busy += to - Math.max(from, reached);
      reached = to;
    }
    work.push(busy / 1000);
    wall.push((end - click.ts) / 1000);
  }
  await browser.close();
  fs.rmSync(folder, { recursive: true, force: true });

  const stamp = `[commit ${commit()}, chromium headless]`;
  console.log(`file size: ${fs.statSync(pagePath).size} bytes ${stamp}`);
  console.log(`opening to first terrain painted: median ${ms(median(opened))}, ` +
    `min ${ms(Math.min(...opened))}, max ${ms(Math.max(...opened))} (${openings} openings) ${stamp}`);
  console.log(`step, click to painted, the page's work: median ${ms(median(work))}, 90 % ${ms(quantile(work, 0.9))}, ` +
    `max ${ms(Math.max(...work))} (${work.length} steps) ${stamp}`);
  console.log(`step, click to painted, with the wait for the next frame: median ${ms(median(wall))}, ` +
    `90 % ${ms(quantile(wall, 0.9))}, max ${ms(Math.max(...wall))} (${wall.length} steps) ${stamp}`);
})();
