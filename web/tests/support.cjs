// What the page tests share: the page opened from disk in headless Chromium,
// with every console message, failure and request kept, and the native
// build's game program, whose outputs say what the page must show.

const assert = require('node:assert/strict');
const childProcess = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { chromium } = require('playwright-core');

const pagePath = process.env.GREEDY_PAGE;
const gameScript = process.env.GREEDY_NATIVE_GAME_SCRIPT;
if (!pagePath || !fs.existsSync(pagePath)) throw new Error(`GREEDY_PAGE names no page: ${pagePath}`);

// The page alone in an empty folder: it must need nothing beside it.
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'greedy-page-'));
const copy = path.join(folder, 'greedy-algorithmus.html');
fs.copyFileSync(pagePath, copy);
process.on('exit', () => fs.rmSync(folder, { recursive: true, force: true }));
const pageUrl = pathToFileURL(copy).href;

let browser = null;
async function launch() {
  if (!browser) {
    browser = await chromium.launch({
      executablePath: process.env.GREEDY_CHROMIUM || '/usr/bin/chromium',
      args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage'],
    });
  }
  return browser;
}
async function closeBrowser() {
  if (browser) await browser.close();
  browser = null;
}

// Opens the page; `query` is put after "?" as it is; `initScript` runs in
// the page before the page's own scripts. Everything the page says on the
// console, throws, or asks of the network is kept in `seen`.
async function openPage({
  query = '', viewport = { width: 1920, height: 1080 }, locale = 'de-DE', initScript = null, ...more
} = {}) {
  const context = await (await launch()).newContext({ viewport, locale, ...more });
  if (initScript) await context.addInitScript(initScript);
  const page = await context.newPage();
  const seen = { console: [], errors: [], requests: [] };
  page.on('console', (message) => seen.console.push(`${message.type()}: ${message.text()}`));
  page.on('pageerror', (error) => seen.errors.push(error.message));
  page.on('request', (request) => seen.requests.push(request.url()));
  const url = query ? `${pageUrl}?${query}` : pageUrl;
  await page.goto(url);
  await page.waitForSelector('body[data-ready]', { state: 'attached' });
  return { page, context, seen, url };
}

// Nothing on the console, nothing thrown, no request but the page itself,
// and nothing kept behind.
async function assertQuiet({ page, context, seen, url }) {
  assert.deepEqual(seen.errors, [], 'errors thrown');
  assert.deepEqual(seen.console, [], 'console messages');
  assert.deepEqual(seen.requests, [url], 'requests');
  assert.deepEqual(await context.cookies(), [], 'cookies');
  const stored = await page.evaluate(() => [localStorage.length, sessionStorage.length]);
  assert.deepEqual(stored, [0, 0], 'storage');
}

// --- What the native build writes for the same game.

// A model of the window, fed with the game program's output lines: the same
// parts a page state has (see pageState).
function emptyWindow() {
  return {
    labels: ['noch nicht gestartet', '???', '???', '?', '?', '?', '?'],
    lists: [[], [], []],
    grids: [{}, {}, {}],
    status: ['maximaler Wert in der Matrix:', '', 'minimaler Wert in der Matrix:', '', '', '', '', '', '', '', ''],
    startEnabled: true,
    cells: Array.from({ length: 256 }, (_, i) => ({
      panel: '', colour: 'red', button: '', visible: true, enabled: false, label: String(i + 1),
    })),
  };
}

function apply(window, line) {
  const word = line.indexOf(' ');
  const name = word < 0 ? line : line.slice(0, word);
  const rest = word < 0 ? '' : line.slice(word + 1);
  const args = (count) => {
    const parts = rest.split(' ');
    return [...parts.slice(0, count), parts.slice(count).join(' ')];
  };
  const unescape = (text) => text.replace(/\\(n|\\)/g, (_, c) => (c === 'n' ? '\n' : '\\'));
  switch (name) {
    case 'label': { const [n, text] = args(1); window.labels[n - 1] = unescape(text); break; }
    case 'append': { const [n, text] = args(1); window.lists[n - 1].push(unescape(text)); break; }
    case 'empty': window.lists[Number(rest) - 1] = []; break;
    case 'grid': {
      const [g, c, r, text] = args(3);
      if (text === '') delete window.grids[g - 1][`${c},${r}`];
      else window.grids[g - 1][`${c},${r}`] = unescape(text);
      break;
    }
    case 'status': { const [n, text] = args(1); window.status[n] = unescape(text); break; }
    case 'start-enabled': window.startEnabled = rest === '1'; break;
    case 'panel-text': { const [k, text] = args(1); window.cells[k - 1].panel = text; break; }
    case 'panel-colour': { const [k, colour] = args(1); window.cells[k - 1].colour = colour; break; }
    case 'button-text': { const [k, text] = args(1); window.cells[k - 1].button = text; break; }
    case 'button-visible': { const [k, flag] = args(1); window.cells[k - 1].visible = flag === '1'; break; }
    case 'button-enabled': { const [k, flag] = args(1); window.cells[k - 1].enabled = flag === '1'; break; }
    case 'disable-all': for (const cell of window.cells) cell.enabled = false; break;
    case 'cell-label': { const [k, text] = args(1); window.cells[k - 1].label = text; break; }
    default: throw new Error(`unknown output line: ${line}`);
  }
}

// Plays `actions` ("start", "step 104", "newTerrain", "quit") on RandomHeights(seed)
// in the native build and returns, for the first terrain and after each
// action, the window as the logic left it and the sentence it announced.
function nativeGame(seed, separator, actions) {
  if (!gameScript || !fs.existsSync(gameScript)) {
    throw new Error(`GREEDY_NATIVE_GAME_SCRIPT names no native game program: ${gameScript}`);
  }
  const script = path.join(folder, `game-${process.pid}-${Date.now()}.txt`);
  const output = `${script}.out`;
  fs.writeFileSync(script, [`game ${seed} ${separator}`, ...actions, ''].join('\n'));
  childProcess.execFileSync(gameScript, [script, output]);
  const lines = fs.readFileSync(output, 'utf8').split('\n').filter((line) => line !== '');
  const window = emptyWindow();
  const states = [];
  let current = null;
  for (const line of lines) {
    if (line.startsWith('> ')) {
      if (current) states.push(finish(current));
      current = { said: null, question: null };
      continue;
    }
    if (line.startsWith('announce ')) current.said = line.slice('announce '.length);
    else if (line.startsWith('close-question ')) current.question = line.slice('close-question '.length).replace(/\\n/g, '\n');
    else if (line.startsWith('at-stake ')) current.atStake = Number(line.slice('at-stake '.length));
    else apply(window, line);
  }
  states.push(finish(current));
  function finish(state) { return { ...state, window: structuredClone(window) }; }
  return states;
}

// The same parts as read from the page.
async function pageState(page) {
  return page.evaluate(() => {
    const text = (id) => document.getElementById(id).textContent;
    const colourName = (css) => ({ 'rgb(255, 0, 0)': 'red', 'rgb(0, 128, 0)': 'green' })[css] || css;
    const labels = [];
    for (let i = 1; i <= 7; ++i) {
      const label = document.getElementById(`Label${i}`);
      labels.push(label.querySelector('span:not(.sr)').textContent);
    }
    const lists = [1, 2, 3].map((i) => [...document.querySelectorAll(`#ListBox${i} [role=option]`)]
      .map((item) => item.textContent));
    const grids = [1, 2, 3].map((i) => {
      const cells = {};
      for (const cell of document.querySelectorAll(`#StringGrid${i} [role=gridcell]`)) {
        const [, c, r] = cell.id.match(/-(\d+)-(\d+)$/);
        if (cell.textContent !== '') cells[`${c},${r}`] = cell.textContent;
      }
      return cells;
    });
    const status = [];
    for (let i = 0; i < 11; ++i) status.push(text(`StatusBar1Panel${i}`));
    const cells = [];
    for (let k = 1; k <= 256; ++k) {
      const panel = document.getElementById(`CellPanel${k}`);
      const button = document.getElementById(`CellButton${k}`);
      cells.push({
        panel: panel.firstChild.textContent,
        colour: colourName(panel.style.color),
        button: button.textContent,
        visible: !button.hidden,
        enabled: !button.disabled,
        label: document.getElementById(`CellLabel${k}`).textContent,
      });
    }
    return { labels, lists, grids, status, startEnabled: !document.getElementById('BitBtn3').disabled, cells };
  });
}

// The focused control's id, or null where no control holds the focus.
async function focused(page) {
  return page.evaluate(() => {
    const element = document.activeElement;
    return element && element !== document.body ? element.id || element.tagName : null;
  });
}

// The sentence last given to screen readers.
async function said(page) {
  return page.evaluate(() => document.getElementById('speech').textContent);
}

// The colour painted at (x, y) of a screenshot: an 8-bit RGB or RGBA PNG,
// not interlaced, as Chromium writes them.
function pixelAt(png, x, y) {
  const zlib = require('node:zlib');
  let at = 8;
  let width = 0;
  let channels = 0;
  const data = [];
  while (at < png.length) {
    const length = png.readUInt32BE(at);
    const type = png.toString('latin1', at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      assert.equal(body[8], 8, 'bit depth');
      channels = { 2: 3, 6: 4 }[body[9]];
      assert.ok(channels && body[12] === 0, 'an 8-bit RGB(A) PNG, not interlaced');
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  let previous = Buffer.alloc(stride);
  let row = null;
  for (let r = 0; r <= y; ++r) {
    const filter = raw[r * (stride + 1)];
    const line = raw.subarray(r * (stride + 1) + 1, (r + 1) * (stride + 1));
    row = Buffer.alloc(stride);
    for (let i = 0; i < stride; ++i) {
      const left = i >= channels ? row[i - channels] : 0;
      const up = previous[i];
      const corner = i >= channels ? previous[i - channels] : 0;
      const paeth = () => {
        const p = left + up - corner;
        const [a, b, c] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - corner)];
        return a <= b && a <= c ? left : b <= c ? up : corner;
      };
      const add = [0, left, up, (left + up) >> 1, paeth()][filter];
      row[i] = (line[i] + add) & 0xff;
    }
    previous = row;
  }
  return [row[x * channels], row[x * channels + 1], row[x * channels + 2]];
}

module.exports = {
  assertQuiet, closeBrowser, focused, launch, nativeGame, openPage, pageState, pageUrl, pixelAt, said,
};
