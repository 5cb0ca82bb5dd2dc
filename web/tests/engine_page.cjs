// What the Chromium and Firefox engines share: playwright-core and
// puppeteer-core hand out pages alike, and a tab of browser.cjs over such a
// page hears the page's console, errors and requests from its driver. The
// engine adds what differs (keys, screenshot, viewport, cookies, closing).

function pageTab(page) {
  let heard = null;
  page.on('console', (message) => heard.console.push(`${message.type()}: ${message.text()}`));
  page.on('pageerror', (error) => heard.errors.push(error.message));
  page.on('request', (request) => heard.requests.push(request.url()));
  return {
    page,
    viewport: null,
    closed: false,
    async load(url) {
      heard = { errors: [], console: [], requests: [] };
      await page.goto(url);
    },
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    click: (selector) => page.click(selector),
    tap: (selector) => page.tap(selector),
    heard: async () => heard,
  };
}

module.exports = { pageTab };
