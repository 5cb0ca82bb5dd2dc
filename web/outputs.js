// Where the logic's outputs reach the page: one object with a method per
// Outputs call (web/adapter.cpp), each control found by its role, and what
// waits for the end of an action: grids following their newest rows and one
// sentence for a screen reader.
'use strict';

const Outputs = (() => {
  const state = {
    pendingSpeech: null, // the sentence announced last in the running action
  };

  // Two results side by side: the right one moves on where the left one's
  // text would reach it, as on the desktop.
  function keepApart(pair) {
    const left = Controls.result(pair.left);
    const right = Controls.result(pair.right);
    const font = left.control.font || Design.table.windowFont;
    const end = left.left + Math.ceil(Design.textWidth(font, left.shown.textContent));
    const place = Math.max(right.left, end + Design.table.resultGap);
    if (right.placed === place) return;
    right.placed = place;
    right.element.style.left = `${place}px`;
  }

  const target = {
    setLabel(role, text) {
      const result = Controls.result(role);
      if (result.shown.textContent === text) return;
      result.shown.textContent = text;
      for (const pair of Design.table.resultPairs) {
        if (pair.left === role) keepApart(pair);
      }
    },
    appendToList(role, text) { Lists.append(role, text); },
    emptyList(role) { Lists.empty(role); },
    setGridCell(role, column, row, text, name) { Grids.setCell(role, column, row, text, name); },
    setStatusPanel(panel, text) { Controls.statusPanel(panel).textContent = text; },
    setStartEnabled(enabled) {
      const start = Controls.element('startButton');
      if (!enabled && document.activeElement === start) {
        // As on the desktop, the focus goes on to the next control.
        Keys.moveFocus(true);
      }
      start.disabled = !enabled;
    },
    ...Board.outputs,
    announce(text) { state.pendingSpeech = text; },
  };

  // Runs `action` (a call into the logic) to its end, then shows what waits
  // for the end; returns what the action returns.
  function during(action) {
    Grids.beginAction();
    const result = action();
    Grids.followNewRows();
    if (state.pendingSpeech !== null) {
      // A new node each time, so that a sentence said before is said again.
      const said = document.createElement('p');
      said.textContent = state.pendingSpeech;
      document.getElementById('speech').replaceChildren(said);
      state.pendingSpeech = null;
    }
    return result;
  }

  return { target, during };
})();
