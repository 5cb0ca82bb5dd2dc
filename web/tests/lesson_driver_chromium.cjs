// The lesson player's driver for Chromium through playwright-core. A driver
// is all the player (lessons.test.cjs) knows of a browser; another engine
// needs another module with the same shape:
//
//   name                               the engine, for messages
//   open({ seed, language }) -> session   the page from disk, "?seed=" and the
//                                      browser's language set, ready
//   stop()                             ends the browser
//   session.focusOn(id)                puts the focus on a control, as a script would
//   session.click(id)                  the mouse on a control
//   session.press(key)                 a key of the table (lesson_table.cjs Keys)
//                                      to whatever has the focus
//   session.read(query)                page_reader.cjs's read() run in the page
//   session.said()                     the sentences told since the last call
//   session.answer({ key } | { click })  answers the open question: a key, or a
//                                      click on the button with that caption
//   session.troubles()                 console messages, errors, requests,
//                                      cookies and storage the page left
//   session.close()

const { closeBrowser, openPage } = require('./support.cjs');
const reader = require('./page_reader.cjs');

const KeyNames = {
  Tab: 'Tab', 'Shift+Tab': 'Shift+Tab', Space: 'Space', Return: 'Enter', 'keypad Enter': 'NumpadEnter',
  Esc: 'Escape', c: 'KeyC', 'Alt+C': 'Alt+KeyC',
};

function keyName(key) {
  if (!(key in KeyNames)) throw new Error(`no Chromium key for ${key}`);
  return KeyNames[key];
}

async function open({ seed, language }) {
  const opened = await openPage({ query: `seed=${seed}`, locale: language });
  const { page, context, seen, url } = opened;
  await page.evaluate(reader.listen);
  return {
    focusOn: (id) => page.evaluate((target) => document.getElementById(target).focus(), id),
    click: (id) => page.click(`#${id}`),
    press: (key) => page.keyboard.press(keyName(key)),
    read: (query) => page.evaluate(reader.read, query),
    said: () => page.evaluate(reader.said),
    async answer({ key, click }) {
      if (key) await page.keyboard.press(keyName(key));
      else await page.locator('#CloseQuestion').getByRole('button', { name: click, exact: true }).click();
    },
    async troubles() {
      const stored = await page.evaluate(() => localStorage.length + sessionStorage.length);
      return [
        ...seen.errors.map((error) => `error: ${error}`),
        ...seen.console.map((message) => `console ${message}`),
        ...seen.requests.filter((request) => request !== url).map((request) => `request: ${request}`),
        ...(await context.cookies()).map((cookie) => `cookie: ${cookie.name}`),
        ...(stored > 0 ? [`${stored} items stored`] : []),
      ];
    },
    close: () => context.close(),
  };
}

module.exports = { name: 'chromium', open, stop: closeBrowser };
