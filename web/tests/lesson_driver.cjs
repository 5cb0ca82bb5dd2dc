// The lesson player's driver: the page in the engine GREEDY_ENGINE names,
// through browser.cjs. A driver is all the player (lessons.test.cjs) knows
// of a browser; GREEDY_LESSON_DRIVER may name another module of this shape:
//
//   name                               the engine, for messages
//   open({ seed, language }) -> session   the page from disk, "?seed=" and the
//                                      browser's language set, ready
//   stop()                             ends the browser
//   session.focusOn(id)                puts the focus on a control, as a script would
//   session.click(id)                  the mouse on a control
//   session.press(key)                 a key of the table (lesson_table.cjs Keys)
//                                      to whatever has the focus
//   session.read(query)                page_reader.cjs's read() run in the page;
//                                      a list of queries is read at once
//   session.said()                     the sentences told since the last call
//   session.answer({ key } | { click })  answers the open question: a key, or a
//                                      click on the button with that caption
//   session.troubles()                 console messages, errors, requests,
//                                      cookies and storage the page left
//   session.close()

const { closeBrowser, engineName, openPage } = require('./browser.cjs');
const reader = require('./page_reader.cjs');

const KeyNames = {
  Tab: 'Tab', 'Shift+Tab': 'Shift+Tab', Space: 'Space', Return: 'Enter', 'keypad Enter': 'NumpadEnter',
  Esc: 'Escape', c: 'KeyC', 'Alt+C': 'Alt+KeyC', F5: 'F5',
};

function keyName(key) {
  if (!(key in KeyNames)) throw new Error(`no key for ${key}`);
  return KeyNames[key];
}

async function open({ seed, language }) {
  const page = await openPage({ query: `seed=${seed}`, language });
  await page.evaluate(reader.listen);
  return {
    focusOn: (id) => page.evaluate((target) => document.getElementById(target).focus(), id),
    click: (id) => page.click(`#${id}`),
    press: (key) => page.press(keyName(key)),
    read: (query) => page.evaluate(reader.read, query),
    said: () => page.evaluate(reader.said),
    async answer({ key, click }) {
      if (key) {
        await page.press(keyName(key));
        return;
      }
      const button = await page.evaluate((caption) => [...document.querySelectorAll('#CloseQuestion button')]
        .find((each) => each.textContent.trim() === caption)?.id, click);
      if (!button) throw new Error(`the question has no button "${click}"`);
      await page.click(`#${button}`);
    },
    troubles: () => page.troubles(),
    close: () => page.close(),
  };
}

module.exports = { name: engineName, open, stop: closeBrowser };
