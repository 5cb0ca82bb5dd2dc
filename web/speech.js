// What a screen reader hears besides the focused control: the logic's
// sentence at the end of an action, in a polite live region, and no flood of
// changes before it. A new terrain rewrites every cell's name and hundreds of
// grid and list rows; sent one by one, they queue in the reader ahead of the
// sentence, which then comes long after the key, when the user has moved on.
// So a part that an action changed that much, and that holds no focus, is
// taken out of the readers' view as the action ends and given back a moment
// later, in a later update of the accessibility tree: two changes to the
// reader where there were hundreds, and the sentence goes out at once.
'use strict';

const Speech = (() => {
  // A step changes a few dozen things at most (cells offered and no longer
  // offered, a row of the step table); a new terrain hundreds.
  const ManyChanges = 64;
  // Long enough for the browsers to send the part's absence on its own
  // before its return.
  const BackAfterMs = 400;

  const state = {
    changes: new Map(), // part → { control, count } in the running action
    away: new Set(),    // parts out of the readers' view
    timer: 0,
    pending: null,      // the sentence of the running action
  };

  // Notes `count` changes in `part`, which belongs to `control` (the element
  // that takes the focus, or holds those that do).
  function changed(control, part, count = 1) {
    const entry = state.changes.get(part);
    if (entry) entry.count += count;
    else state.changes.set(part, { control, count });
  }

  function say(text) { state.pending = text; }

  function holdsFocus(control) {
    const focused = document.activeElement;
    return !!focused && focused !== document.body && control.contains(focused);
  }

  function bringBack() {
    clearTimeout(state.timer);
    state.timer = 0;
    for (const part of state.away) part.removeAttribute('aria-hidden');
    state.away.clear();
  }

  // After an action of the logic: the parts it changed much put out of view
  // for a moment, and its sentence said.
  function endAction() {
    for (const [part, { control, count }] of state.changes) {
      if (count < ManyChanges || holdsFocus(control)) continue;
      part.setAttribute('aria-hidden', 'true');
      state.away.add(part);
    }
    state.changes.clear();
    if (state.away.size > 0 && !state.timer) state.timer = setTimeout(bringBack, BackAfterMs);
    if (state.pending !== null) {
      // A new node each time, so that a sentence said before is said again.
      const said = document.createElement('p');
      said.textContent = state.pending;
      document.getElementById('speech').replaceChildren(said);
      state.pending = null;
    }
  }

  // Empties the live region. While a modal question is open the rest of the
  // page is out of the readers' view; when it comes back, a sentence still in
  // the region would be read again, as if new.
  function forget() {
    document.getElementById('speech').replaceChildren();
  }

  // A part out of view comes back at once where the focus goes into it.
  document.addEventListener('focusin', (event) => {
    if ([...state.away].some((part) => part.contains(event.target) || event.target.contains(part))) bringBack();
  });

  return { changed, say, endAction, forget };
})();
