// The list boxes: a sunken field of items the logic appends, one of them
// selected by the arrow keys or a press, as a list box on the desktop.
// A new terrain empties the lists and fills them again; their items are
// kept and rewritten in place, and only those left over at the end of the
// action are removed. A screen reader is told of each item removed and
// asks after each one: hundreds of them delayed the new terrain's sentence
// by seconds.
'use strict';

const Lists = (() => {
  const state = {
    byRole: new Map(), // role → { element, scroller, control, items, spare, blocks, current }
    emptied: new Set(), // lists emptied in the running action, with spare items
  };

  // Makes `element` the list box of `control`.
  function make(control, element) {
    element.className = 'control field listbox';
    element.tabIndex = 0;
    element.setAttribute('role', 'listbox');
    element.setAttribute('aria-label', control.accessibleName || control.name);
    element.style.setProperty('--item-height', `${control.itemHeight}px`);
    const scroller = document.createElement('div');
    scroller.className = 'scroller';
    element.appendChild(scroller);
    // `spare`: the items of the list as it was emptied, each taken again by
    // the item appended at its place.
    const list = { element, scroller, control, items: [], spare: [], blocks: [], current: -1 };
    state.byRole.set(control.role, list);
    element.addEventListener('keydown', (event) => onKey(list, event));
    scroller.addEventListener('mousedown', (event) => {
      const item = event.target.closest('.item');
      if (item) select(list, list.items.indexOf(item));
    });
  }

  function listOf(role) {
    const list = state.byRole.get(role);
    if (!list) throw new Error(`no list of the role ${role}`);
    return list;
  }

  function append(role, text) {
    const list = listOf(role);
    const at = list.items.length;
    const kept = list.spare[at];
    if (kept) {
      kept.firstChild.data = text;
      list.items.push(kept);
      return;
    }
    const { control } = list;
    const item = document.createElement('div');
    item.className = 'item';
    item.id = `${control.name}-${at}`;
    item.setAttribute('role', 'option');
    item.appendChild(document.createTextNode(text));
    Blocks.append(list.scroller, list.blocks, Math.floor(at / Blocks.RowsPerBlock), item,
      control.rect.width, control.itemHeight);
    list.items.push(item);
  }

  function empty(role) {
    const list = listOf(role);
    if (list.current >= 0) list.items[list.current].removeAttribute('aria-selected');
    if (list.spare.length < list.items.length) list.spare = list.items;
    list.items = [];
    list.current = -1;
    list.element.removeAttribute('aria-activedescendant');
    state.emptied.add(list);
  }

  // At the end of an action: the items no longer appended removed, with
  // the blocks that held only them.
  function dropSpare() {
    for (const list of state.emptied) {
      const count = list.items.length;
      for (const item of list.spare.slice(count)) item.remove();
      list.spare = [];
      const blocks = Math.ceil(count / Blocks.RowsPerBlock);
      for (const block of list.blocks.splice(blocks)) block.remove();
      if (blocks > 0) Blocks.fit(list.blocks[blocks - 1], list.control.rect.width, list.control.itemHeight);
    }
    state.emptied.clear();
  }

  // Selects item `index` and scrolls just far enough to show it.
  function select(list, index) {
    if (index < 0 || index >= list.items.length) return;
    if (list.current >= 0 && list.items[list.current]) list.items[list.current].removeAttribute('aria-selected');
    list.current = index;
    const item = list.items[index];
    item.setAttribute('aria-selected', 'true');
    list.element.setAttribute('aria-activedescendant', item.id);
    const itemHeight = list.control.itemHeight;
    const view = list.control.rect.height - 2;
    const { scroller } = list;
    if (index * itemHeight < scroller.scrollTop) scroller.scrollTop = index * itemHeight;
    else if ((index + 1) * itemHeight > scroller.scrollTop + view) scroller.scrollTop = (index + 1) * itemHeight - view;
  }

  function onKey(list, event) {
    if (event.altKey || event.ctrlKey || event.metaKey) return;
    const page = Math.max(1, Math.floor((list.control.rect.height - 2) / list.control.itemHeight) - 1);
    const last = list.items.length - 1;
    const at = list.current;
    const moves = {
      ArrowDown: at + 1, ArrowUp: at < 0 ? 0 : at - 1, Home: 0, End: last,
      PageDown: Math.min(last, at + page), PageUp: Math.max(0, at - page),
    };
    if (event.key in moves) {
      event.preventDefault();
      select(list, Math.max(0, Math.min(last, moves[event.key])));
    }
  }

  return { make, append, empty, dropSpare };
})();
