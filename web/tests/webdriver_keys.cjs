// The keys of browser.cjs ("Tab", "Shift+Tab", "Space", "NumpadEnter",
// "Alt+KeyC"...) as W3C WebDriver's key actions name them: the characters it
// gives the keys that type none, a letter or digit for the key that types it.

const SpecialKeys = {
  Tab: '\uE004', Enter: '\uE006', NumpadEnter: '\uE007', Shift: '\uE008', Control: '\uE009', Alt: '\uE00A',
  Escape: '\uE00C', Space: '\uE00D', PageUp: '\uE00E', PageDown: '\uE00F', End: '\uE010', Home: '\uE011',
  ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015',
  F2: '\uE032', F5: '\uE035', F6: '\uE036',
};

function webDriverKey(name) {
  if (name in SpecialKeys) return SpecialKeys[name];
  const typed = /^Key([A-Z])$/.exec(name) || /^Digit([0-9])$/.exec(name);
  if (!typed) throw new Error(`no WebDriver key for ${name}`);
  return typed[1].toLowerCase();
}

// "Shift+Tab" → the keys in the order they go down: the modifiers first.
const webDriverKeys = (key) => key.split('+').map(webDriverKey);

module.exports = { webDriverKeys };
