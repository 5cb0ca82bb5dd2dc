// Where the logic's outputs reach the page: a method per Outputs call, each
// control found by its role, applied in their order as each action of the
// logic hands them over together (web/page_outputs.h); and what
// waits for the end of an action: grids following their newest rows and one
// sentence for a screen reader (speech.js), which hears how much each list,
// grid and the board changed.
'use strict';

const Outputs = (() => {
  const state = {
    parts: new Map(), // role, or the board → { control, part } for Speech
  };

  // What a screen reader sees change of the control of `role`: the rows
  // inside it.
  function partOf(role) {
    let found = state.parts.get(role);
    if (!found) {
      const control = role === Board ? Controls.elementNamed(Design.table.board.parent).querySelector('.board')
        : Controls.element(role);
      found = { control, part: control.querySelector('.scroller') || control };
      state.parts.set(role, found);
    }
    return found;
  }

  function note(role) {
    const { control, part } = partOf(role);
    Speech.changed(control, part);
  }

  // The board's outputs, each noted as a change of the board.
  const boardOutputs = Object.fromEntries(Object.entries(Board.outputs).map(([name, write]) => [name, (...args) => {
    note(Board);
    write(...args);
  }]));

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

  const writes = {
    setLabel(role, text) {
      const result = Controls.result(role);
      if (result.shown.textContent === text) return;
      result.shown.textContent = text;
      for (const pair of Design.table.resultPairs) {
        if (pair.left === role) keepApart(pair);
      }
    },
    appendToList(role, text) {
      note(role);
      Lists.append(role, text);
    },
    emptyList(role) {
      note(role);
      Lists.empty(role);
    },
    setGridCell(role, column, row, text, name) {
      note(role);
      Grids.setCell(role, column, row, text, name);
    },
    setStatusPanel(panel, text) { Controls.statusPanel(panel).textContent = text; },
    setStartEnabled(enabled) {
      const start = Controls.element('startButton');
      if (!enabled && document.activeElement === start) {
        // As on the desktop, the focus goes on to the next control.
        Keys.moveFocus(true);
      }
      start.disabled = !enabled;
    },
    ...boardOutputs,
    announce(text) { Speech.say(text); },
  };

  // What the module calls: `calls` a JSON array of [method, arguments...].
  const target = {
    apply(calls) {
      for (const [method, ...args] of JSON.parse(calls)) writes[method](...args);
      Lists.dropSpare();
    },
  };

  // Runs `action` (a call into the logic) to its end, then shows what waits
  // for the end; returns what the action returns.
  function during(action) {
    Grids.beginAction();
    const result = action();
    Grids.followNewRows();
    Speech.endAction();
    return result;
  }

  return { target, during };
})();
