// Chromium (Debian's, headless) through playwright-core: the tabs of
// browser.cjs. Playwright's own page and context ride along on each tab
// (`page`, `context`) for measures only Chromium offers (bench/web_speed.cjs).

const { chromium } = require('playwright-core');
const { pageTab } = require('./engine_page.cjs');

let browser = null;
async function launch() {
  if (!browser) {
    browser = await chromium.launch({
      executablePath: process.env.GREEDY_CHROMIUM || '/usr/bin/chromium',
      args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage'],
      // Scroll bars as a user sees them, not hidden as in Playwright's
      // headless default: they take room from the grids and lists.
      ignoreDefaultArgs: ['--hide-scrollbars'],
    });
  }
  return browser;
}

async function newTab({ viewport, language, touch, initScript }) {
  const context = await (await launch()).newContext({ viewport, locale: language, hasTouch: touch, isMobile: touch });
  if (initScript) await context.addInitScript(initScript);
  const page = await context.newPage();
  const tab = Object.assign(pageTab(page), {
    context,
    viewport,
    press: (key) => page.keyboard.press(key),
    screenshot: () => page.screenshot(),
    async resize(size) {
      await page.setViewportSize(size);
      tab.viewport = size;
    },
    cookies: async () => (await context.cookies()).map((cookie) => cookie.name),
    dispose: () => context.close(),
  });
  context.on('close', () => { tab.closed = true; });
  return tab;
}

async function stop() {
  if (browser) await browser.close();
  browser = null;
}

module.exports = { launch, newTab, stop, listensInPage: false };
