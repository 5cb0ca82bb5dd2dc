// Firefox ESR (Debian's, headless) through puppeteer-core over WebDriver
// BiDi: the tabs of browser.cjs. Firefox takes the browser's language from a
// preference read at launch: one browser per language.

const puppeteer = require('puppeteer-core');
const { webDriverKeys } = require('./webdriver_keys.cjs');

const browsers = new Map(); // language → the browser, launching or launched

function launch(language = 'de-DE') {
  if (!browsers.has(language)) {
    browsers.set(language, puppeteer.launch({
      browser: 'firefox',
      executablePath: process.env.GREEDY_FIREFOX || '/usr/bin/firefox-esr',
      headless: true,
      extraPrefsFirefox: { 'intl.accept_languages': language },
    }));
  }
  return browsers.get(language);
}

async function newTab({ viewport, language, touch, initScript }) {
  const context = await (await launch(language)).createBrowserContext();
  const page = await context.newPage();
  if (initScript) await page.evaluateOnNewDocument(initScript);
  let heard = null;
  page.on('console', (message) => heard.console.push(`${message.type()}: ${message.text()}`));
  page.on('pageerror', (error) => heard.errors.push(error.message));
  page.on('request', (request) => heard.requests.push(request.url()));
  const tab = {
    page,
    context,
    viewport: null,
    closed: false,
    async load(url) {
      heard = { errors: [], console: [], requests: [] };
      await page.goto(url);
    },
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    click: (selector) => page.click(selector),
    tap: (selector) => page.tap(selector),
    // "Shift+Tab": the modifiers held while the last key is pressed. The
    // keys by their WebDriver characters, which puppeteer passes on as they are.
    async press(key) {
      const keys = webDriverKeys(key);
      for (const each of keys.slice(0, -1)) await page.keyboard.down(each);
      await page.keyboard.press(keys.at(-1));
      for (const each of keys.slice(0, -1).reverse()) await page.keyboard.up(each);
    },
    screenshot: async () => Buffer.from(await page.screenshot()),
    async resize(size) {
      await page.setViewport({ ...size, hasTouch: touch, isMobile: touch });
      tab.viewport = size;
    },
    heard: async () => heard,
    cookies: async () => (await page.cookies()).map((cookie) => cookie.name),
    async dispose() {
      tab.closed = true;
      await context.close();
    },
  };
  await tab.resize(viewport);
  return tab;
}

async function stop() {
  const all = [...browsers.values()];
  browsers.clear();
  for (const browser of all) await (await browser).close();
}

module.exports = { launch, newTab, stop, listensInPage: false };
