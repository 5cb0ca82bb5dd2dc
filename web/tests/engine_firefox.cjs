// Firefox ESR (Debian's, headless) through puppeteer-core over WebDriver
// BiDi: the tabs of browser.cjs. Firefox takes the browser's language from a
// preference read at launch: one browser per language.

const puppeteer = require('puppeteer-core');
const { pageTab } = require('./engine_page.cjs');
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
  const tab = Object.assign(pageTab(page), {
    context,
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
    cookies: async () => (await page.cookies()).map((cookie) => cookie.name),
    async dispose() {
      tab.closed = true;
      await context.close();
    },
  });
  await tab.resize(viewport);
  return tab;
}

async function stop() {
  const all = [...browsers.values()];
  browsers.clear();
  for (const browser of all) await (await browser).close();
}

module.exports = { launch, newTab, stop, listensInPage: false };
