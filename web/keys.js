// The keyboard as on the desktop. The page moves the focus itself: Tab and
// Shift+Tab go through the offered cells, then the fixed controls in their
// Tab order, and after a step no control holds the focus. Keys press buttons
// on behalf of the focused control by the design's key rules
// (form::KeyRules), beyond the browser's own Space and Enter on a button.
'use strict';

const Keys = (() => {
  const state = {
    rules: [],         // { matches(event), where: Set of focus kinds, button }
    idle: () => false, // true while keys go to no control of the window (given the key's event)
  };

  function takesFocus(element) {
    return !element.disabled && !element.hidden;
  }

  function tabOrder() {
    return [...Board.focusable(), ...Controls.tabStops().filter(takesFocus)];
  }

  // Where no control holds the focus (after a step), Tab starts at the first
  // control, Shift+Tab at the last. `options` are focus()'s.
  function moveFocus(forward, options) {
    const order = tabOrder();
    if (order.length === 0) return;
    const at = order.indexOf(document.activeElement);
    let next;
    if (at < 0) next = forward ? 0 : order.length - 1;
    else next = (at + (forward ? 1 : -1) + order.length) % order.length;
    order[next].focus(options);
  }

  // A control that loses the focus by being hidden or disabled gives it up
  // to no other: a second Space after a step must press nothing. Given up
  // before it is hidden: a focused control hidden makes the browser bring
  // the page's looks up to date there and then, to learn whether it still
  // takes the focus.
  function release(element) {
    if (document.activeElement === element) element.blur();
  }

  // The focus kinds of the key rules that `element` belongs to.
  function focusKinds(element) {
    const kinds = ['anywhere'];
    if (!element || !Controls.form.contains(element)) return kinds;
    if (element.tagName === 'BUTTON') kinds.push('button');
    const role = element.getAttribute('role');
    if (role === 'grid') kinds.push('grid');
    if (role === 'listbox') kinds.push('list');
    return kinds;
  }

  // Enter is the keypad's too. An accelerator is its letter alone (Shift
  // allowed), or with Alt the key of that letter wherever Alt makes it type
  // another character.
  function matcher(rule) {
    const modifiers = (event) => event.altKey === rule.alt && !event.ctrlKey && !event.metaKey;
    if (rule.key === 'enter') return (event) => modifiers(event) && event.key === 'Enter';
    const letter = rule.letter;
    const code = /^[0-9]$/.test(letter) ? `Digit${letter}` : `Key${letter.toUpperCase()}`;
    if (rule.alt) return (event) => modifiers(event) && event.code === code;
    return (event) => modifiers(event) && String(event.key).toLowerCase() === letter;
  }

  function onKey(event) {
    if (state.idle(event)) return;
    if (event.key === 'Tab' && !event.altKey && !event.ctrlKey && !event.metaKey) {
      event.preventDefault();
      moveFocus(!event.shiftKey);
      return;
    }
    const kinds = focusKinds(document.activeElement);
    const rule = state.rules.find((each) => each.matches(event) && kinds.some((kind) => each.where.has(kind)));
    if (!rule) return;
    event.preventDefault();
    // A disabled button is not pressed; the key is used up all the same.
    if (!rule.button.disabled) rule.button.click();
  }

  // Follows `rules` (the design's) from now on, except for a key where `idle(event)`.
  function start(rules, idle) {
    state.idle = idle;
    state.rules = rules.map((rule) => ({
      matches: matcher(rule), where: new Set(rule.where), button: Controls.element(rule.presses),
    }));
    for (const rule of rules) {
      if (rule.key === 'accelerator' && rule.alt) {
        Controls.element(rule.presses).setAttribute('aria-keyshortcuts', `Alt+${rule.letter.toUpperCase()}`);
      }
    }
    document.addEventListener('keydown', onKey, true);
  }

  return { start, takesFocus, moveFocus, release };
})();
