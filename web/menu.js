// The window's context menu and its keys (form::ContextMenu), as on the
// desktop: right click, the menu key or Shift+F10 (the browser's
// contextmenu event) opens it; each entry's key works with it closed. Its
// moves are the page's own handlers of a click, so the rule's steps look and
// sound exactly like a student's. While the rule runs to its end, the first
// key or click stops it and does nothing else.
'use strict';

const Menu = (() => {
  const state = {
    menu: null,
    entries: [],       // { item, key, run }
    idle: () => false, // true while no command may run
    focusBefore: null, // where the focus was when the menu opened
    interval: 500,
    timer: 0,
    swallowing: false, // a key or click stopped the run: its release and click go nowhere
  };

  // Builds the menu from `design` with `commands` (a function per command
  // name that the page offers; entries of others are left out).
  function build(design, commands, idle) {
    state.idle = idle;
    state.interval = design.ruleInterval;
    const menu = document.createElement('div');
    menu.id = design.name;
    menu.className = 'menu';
    menu.setAttribute('role', 'menu');
    menu.hidden = true;
    for (const entry of design.entries) {
      const run = commands[entry.command];
      if (!run) continue;
      const item = document.createElement('div');
      item.className = 'menuitem';
      item.setAttribute('role', 'menuitem');
      item.setAttribute('aria-keyshortcuts', entry.key);
      item.tabIndex = -1;
      const text = document.createElement('span');
      text.textContent = entry.text;
      const key = document.createElement('span');
      key.className = 'shortcut';
      key.textContent = entry.key;
      item.append(text, key);
      item.addEventListener('click', () => choose(run));
      item.addEventListener('mousemove', () => item.focus());
      menu.appendChild(item);
      state.entries.push({ item, key: entry.key, run });
    }
    document.body.appendChild(menu);
    state.menu = menu;
    document.addEventListener('contextmenu', onContextMenu);
    document.addEventListener('keydown', onKeyDown, true);
    document.addEventListener('keyup', swallow, true);
    document.addEventListener('mousedown', onMouseDown, true);
    document.addEventListener('mouseup', swallow, true);
    document.addEventListener('click', swallow, true);
  }

  const isOpen = () => !!state.menu && !state.menu.hidden;

  function onContextMenu(event) {
    event.preventDefault();
    if (state.swallowing) {
      event.stopImmediatePropagation();
      return;
    }
    if (state.idle() || state.entries.length === 0) return;
    // From the keyboard the browser gives the focused element's place, or none.
    let { clientX: x, clientY: y } = event;
    if (event.button !== 2 || (x === 0 && y === 0)) {
      const at = document.activeElement && document.activeElement !== document.body
        ? document.activeElement.getBoundingClientRect() : null;
      x = at ? at.left + at.width / 2 : 0;
      y = at ? at.top + at.height / 2 : 0;
    }
    open(x, y);
  }

  function open(x, y) {
    if (!isOpen()) state.focusBefore = document.activeElement;
    const menu = state.menu;
    menu.hidden = false;
    // Inside the viewport, as a desktop menu stays on its screen.
    const width = menu.offsetWidth;
    const height = menu.offsetHeight;
    menu.style.left = `${Math.max(0, Math.min(x, window.innerWidth - width))}px`;
    menu.style.top = `${Math.max(0, Math.min(y, window.innerHeight - height))}px`;
    state.entries[0].item.focus();
  }

  function close() {
    if (!isOpen()) return;
    const within = state.menu.contains(document.activeElement);
    state.menu.hidden = true;
    const before = state.focusBefore;
    state.focusBefore = null;
    if (!within) return;
    if (before && before !== document.body && Keys.takesFocus(before)) before.focus();
    else document.activeElement.blur();
  }

  function choose(run) {
    close();
    run();
  }

  // Up and Down move through the entries, Enter or Space chooses, Esc and
  // Tab close; everything else closes the menu and goes on as if it had not
  // been there.
  function keyInMenu(event) {
    const items = state.entries.map((entry) => entry.item);
    const at = items.indexOf(document.activeElement);
    const moveBy = { ArrowDown: 1, ArrowUp: -1 }[event.key];
    if (moveBy) {
      items[(at + moveBy + items.length) % items.length].focus();
    } else if (event.key === 'Home' || event.key === 'End') {
      items[event.key === 'Home' ? 0 : items.length - 1].focus();
    } else if ((event.key === 'Enter' || event.key === ' ') && at >= 0) {
      choose(state.entries[at].run);
    } else if (event.key === 'Escape' || event.key === 'Tab') {
      close();
    } else {
      close();
      return false;
    }
    event.preventDefault();
    event.stopImmediatePropagation();
    return true;
  }

  function onKeyDown(event) {
    if (stopRun(event)) return;
    if (isOpen() && keyInMenu(event)) return;
    if (event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
    const entry = state.entries.find((each) => each.key === event.key);
    if (!entry) return;
    // The page's key, even while it may not act: F5 would reload the page
    // and lose the lesson's results.
    event.preventDefault();
    event.stopImmediatePropagation();
    if (!state.idle()) entry.run();
  }

  function onMouseDown(event) {
    if (stopRun(event)) return;
    if (isOpen() && !state.menu.contains(event.target)) close();
  }

  // The first key or click while the rule runs stops it and goes nowhere
  // else; nor do its repeats.
  function stopRun(event) {
    if (state.timer) {
      clearInterval(state.timer);
      state.timer = 0;
      state.swallowing = true;
    }
    if (!state.swallowing) return false;
    event.preventDefault();
    event.stopImmediatePropagation();
    return true;
  }

  // The release of the key or button that stopped the run goes nowhere
  // either, nor the click or menu that the button makes on its way.
  function swallow(event) {
    if (!state.swallowing) return;
    event.preventDefault();
    event.stopImmediatePropagation();
    if (event.type === 'keyup') state.swallowing = false;
    else if (event.type === 'mouseup') setTimeout(() => { state.swallowing = false; }, 0);
  }

  // The rule's moves, one now and then one every interval until it stops.
  function runToEnd(move) {
    if (state.timer || !move()) return;
    state.timer = setInterval(() => {
      if (state.idle() || !move()) {
        clearInterval(state.timer);
        state.timer = 0;
      }
    }, state.interval);
  }

  return { build, isOpen, runToEnd };
})();
