// The page in one browser engine, behind one small interface, so that each
// test is written once and runs in every engine. GREEDY_ENGINE names the
// engine: chromium (the default), firefox or webkit; engine_<name>.cjs is
// all that knows it.
//
// openPage({ query, viewport, language, touch }) opens the page from disk
// ("?" + query; the browser's language, e.g. "de-DE"; a touch screen) and
// returns, once the page is ready, a session (`initScript`, a function run
// in the page before the page's own, is for measures in Chromium and
// Firefox):
//
//   url                     the address opened
//   evaluate(fn, arg)       fn(arg) run in the page; its result, awaited
//   waitFor(fn, arg)        evaluate until the result is truthy; the result
//   click(selector)         the mouse pressed and released in the middle of
//                           the first element that matches
//   tap(selector)           a finger there (a touch session)
//   press(key)              a key to whatever has the focus: "Tab",
//                           "Shift+Tab", "Space", "Enter", "NumpadEnter",
//                           "Escape", "KeyC", "Alt+KeyC", "ArrowDown", "End"...
//   picture()               a screenshot of the viewport (png.cjs), in CSS
//                           pixels: every engine here draws at one device
//                           pixel per CSS pixel
//   resize({ width, height })  the viewport, as when a device turns
//   troubles()              what the page left: every error thrown,
//                           console message, request (but the page's own
//                           address and data: URLs), cookie and stored item
//   close()                 done with the page: its tab is free for the
//                           next page opened
//
// Engines stay open from page to page, one browser per language where the
// language is the browser's (Firefox, WebKit), and a page that is opened
// loads the address anew in a free tab of its language and kind of screen
// (a tab is a context and page in Chromium and Firefox, a window in WebKit):
// launching a browser or making a fresh context costs far more than a load.
// A page not closed keeps its tab, so pages open at once never meet.

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { decodePng } = require('./png.cjs');
const { insertProbe } = require('./page_probe.cjs');

const Engines = ['chromium', 'firefox', 'webkit'];
const engineName = process.env.GREEDY_ENGINE || 'chromium';
if (!Engines.includes(engineName)) throw new Error(`GREEDY_ENGINE: no engine ${engineName} (${Engines.join(', ')})`);
const engine = require(`./engine_${engineName}.cjs`);

const pagePath = process.env.GREEDY_PAGE;
if (!pagePath || !fs.existsSync(pagePath)) throw new Error(`GREEDY_PAGE names no page: ${pagePath}`);

// The page alone in an empty folder: it must need nothing beside it. An
// engine whose driver cannot hear the page's console and errors gets the
// page with a listening script before the page's own (page_probe.cjs).
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'greedy-page-'));
const copy = path.join(folder, 'greedy-algorithmus.html');
const page = fs.readFileSync(pagePath, 'utf8');
fs.writeFileSync(copy, engine.listensInPage ? insertProbe(page) : page);
process.on('exit', () => fs.rmSync(folder, { recursive: true, force: true }));
const pageUrl = pathToFileURL(copy).href;

const sleep = (ms) => new Promise((resolve) => { setTimeout(resolve, ms); });

async function waitFor(session, fn, arg, timeout = 10000) {
  const end = Date.now() + timeout;
  for (;;) {
    const value = await session.evaluate(fn, arg);
    if (value) return value;
    if (Date.now() > end) throw new Error(`waited ${timeout} ms in vain for ${fn}`);
    await sleep(20);
  }
}

// Waits for the page's ready signal after a load.
function ready(session) {
  return waitFor(session, () => !!document.body && document.body.dataset.ready === 'true');
}

// Free tabs by language and kind of screen.
const freeTabs = new Map();

async function takeTab(options) {
  // A script run before the page's own stays with its tab: such a page
  // gets a tab of its own, gone with the page.
  if (options.initScript) return engine.newTab(options);
  const free = freeTabs.get(`${options.language} ${options.touch}`) || [];
  while (free.length > 0) {
    const tab = free.pop();
    if (!tab.closed) return tab;
  }
  return engine.newTab(options);
}

async function openPage({
  query = '', viewport = { width: 1920, height: 1080 }, language = 'de-DE', touch = false, initScript = null,
} = {}) {
  const url = query ? `${pageUrl}?${query}` : pageUrl;
  const options = { viewport, language, touch, initScript };
  const tab = await takeTab(options);
  if (JSON.stringify(viewport) !== JSON.stringify(tab.viewport)) await tab.resize(viewport);
  await tab.load(url);
  let closed = false;
  const session = {
    ...tab,
    url,
    waitFor: (fn, arg, timeout) => waitFor(session, fn, arg, timeout),
    ready: () => ready(session),
    picture: async () => decodePng(await tab.screenshot()),
    async troubles() {
      const heard = await tab.heard();
      const stored = await tab.evaluate(() => localStorage.length + sessionStorage.length);
      return [
        ...heard.errors.map((error) => `error: ${error}`),
        ...heard.console.map((message) => `console ${message}`),
        ...heard.requests.filter((request) => request !== url && !request.startsWith('data:') && !request.startsWith('blob:'))
          .map((request) => `request: ${request}`),
        ...(await tab.cookies()).map((cookie) => `cookie: ${cookie}`),
        ...(stored > 0 ? [`${stored} items stored`] : []),
      ];
    },
    async close() {
      if (closed) return;
      closed = true;
      if (initScript) {
        await tab.dispose();
        return;
      }
      const key = `${language} ${touch}`;
      if (!freeTabs.has(key)) freeTabs.set(key, []);
      freeTabs.get(key).push(tab);
    },
  };
  await session.ready();
  return session;
}

async function closeBrowser() {
  freeTabs.clear();
  await engine.stop();
}

module.exports = {
  engineName, openPage, pageUrl, closeBrowser, launch: (...args) => engine.launch(...args),
};
