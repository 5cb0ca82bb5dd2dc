// The cell board: per cell a panel with the height and the number label,
// and a button named for its cell and height, shown while the cell is
// covered, in the panel's place.
'use strict';

const Board = (() => {
  // The frame of a disabled button as the desktop's style draws it (an
  // enabled one's is in page.css).
  const DisabledButtonFrame = 'rgb(197, 197, 197)';

  const state = {
    cells: [null],      // cell k: { panel, height, button, number, colour, label (as last written) }
    enabled: new Set(), // the cells whose buttons are enabled
  };

  // The covered cells' button faces, drawn once as one tiled picture under
  // the buttons, which draw only their heights.
  function faces(layout, palette) {
    const tile = `<svg xmlns="http://www.w3.org/2000/svg" width="${layout.pitch}" height="${layout.pitch}">` +
      '<linearGradient id="g" x1="0" y1="0" x2="0" y2="1">' +
      `<stop offset="0" stop-color="${Design.rgb(palette.light)}"/>` +
      `<stop offset="1" stop-color="${Design.rgb(palette.face)}"/></linearGradient>` +
      `<rect x=".5" y=".5" width="${layout.cellSize - 1}" height="${layout.cellSize - 1}" rx="2" fill="url(#g)" ` +
      `stroke="${DisabledButtonFrame}"/></svg>`;
    return `background-image:url("data:image/svg+xml,${encodeURIComponent(tile)}");` +
      `background-size:${layout.pitch}px ${layout.pitch}px`;
  }

  // One cell as every cell starts, copied for each: a copy costs a fraction
  // of making its four elements and setting their attributes one by one.
  // It has no name yet: the first terrain names every button.
  function cellTemplate() {
    const panel = document.createElement('div');
    panel.className = 'cellpanel';
    panel.hidden = true;
    const number = document.createElement('span');
    number.className = 'celllabel';
    number.setAttribute('aria-hidden', 'true');
    panel.append(document.createElement('span'), number);
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'cell';
    button.disabled = true;
    return [panel, button];
  }

  // Cell k's panel and button, one beside the other: the one of them shown
  // takes the cell's place in its row.
  function makeCell(k, row, [panelTemplate, buttonTemplate]) {
    const panel = panelTemplate.cloneNode(true);
    panel.id = `CellPanel${k}`;
    const [height, number] = panel.children;
    number.id = `CellLabel${k}`;
    const button = buttonTemplate.cloneNode(false);
    button.id = `CellButton${k}`;
    button.dataset.cell = String(k);
    row.append(panel, button);
    state.cells.push({ panel, height, button, number, colour: '', label: '' });
  }

  // Builds the board into `box`; a press on an enabled cell calls
  // `onStep(k)`.
  function build(box, onStep) {
    const layout = Design.table.board;
    const gap = layout.pitch - layout.cellSize;
    const span = layout.pitch * (layout.side - 1) + layout.cellSize;
    // The cells in rows of the board's pitch, each row laid out and painted
    // on its own: a step repaints the rows of the cells it changes and takes
    // the other rows' last pictures as they are. (Cells placed one by one
    // would each be a layer of their own that every frame goes through.)
    const board = document.createElement('div');
    board.className = 'board';
    board.style.cssText = `left:${layout.left}px;top:${layout.top}px;width:${span}px;height:${span}px;` +
      `grid-template-columns:${span}px;grid-auto-rows:${layout.cellSize}px;row-gap:${gap}px;` +
      `--panel-font:${Design.fontCss(layout.panelFont)};` +
      // Placed from the panel's outer corner, as the design counts: its
      // margin starts inside the panel's one-pixel frame.
      `--label-margin:${layout.labelTop - 1}px 0 0 ${layout.labelLeft - 1}px;` +
      `--label-font:${Design.fontCss(layout.labelFont)};--label-colour:${Design.rgb(layout.labelColour)};` +
      faces(layout, Design.table.palette);
    const columns = `grid-template-columns:repeat(${layout.side}, ${layout.cellSize}px);column-gap:${gap}px`;
    const template = cellTemplate();
    for (let k = 1; k <= layout.side * layout.side; ++k) {
      if ((k - 1) % layout.side === 0) {
        const row = document.createElement('div');
        row.className = 'boardrow';
        row.style.cssText = columns;
        board.appendChild(row);
      }
      makeCell(k, board.lastChild, template);
    }
    box.appendChild(board);
    // A press on an offered cell leaves the focus where it is, and the step
    // then leaves it nowhere, as the desktop does after a step. Focused by
    // the press, the cell would have to give the focus up as the step hides
    // it, which costs the browser a look at the whole page in the middle of
    // every step.
    const offered = (event) => {
      const button = event.target.closest('button.cell');
      return button && !button.disabled ? button : null;
    };
    box.addEventListener('mousedown', (event) => {
      if (offered(event)) event.preventDefault();
    });
    box.addEventListener('click', (event) => {
      const button = offered(event);
      if (!button) return;
      if (document.activeElement !== document.body) Keys.release(document.activeElement);
      onStep(Number(button.dataset.cell));
    });
  }

  function cell(k) {
    const found = k >= 1 ? state.cells[k] : undefined;
    if (!found) throw new RangeError(`cell ${k} is not on the board`);
    return found;
  }

  // The buttons that take the focus, in cell order.
  function focusable() {
    return state.cells.slice(1).map((entry) => entry.button).filter(Keys.takesFocus);
  }

  // What the logic writes to the board.
  const outputs = {
    setPanelText(k, text) { cell(k).height.textContent = text; },
    // A new terrain writes every cell's colour and number again; only those
    // that differ are touched.
    setPanelColour(k, colour) {
      const entry = cell(k);
      if (entry.colour === colour) return;
      entry.colour = colour;
      const layout = Design.table.board;
      entry.panel.style.color = Design.rgb(colour === 'green' ? layout.startColour : layout.heightColour);
    },
    setButtonText(k, text, name) {
      const { button } = cell(k);
      button.textContent = text;
      button.setAttribute('aria-label', name);
    },
    setButtonVisible(k, visible) {
      const { button, panel } = cell(k);
      if (button.hidden !== visible) return;
      if (!visible) Keys.release(button);
      button.hidden = !visible;
      panel.hidden = visible;
    },
    // Only the buttons that change are touched: a step disables all 256
    // and enables a few again.
    setButtonEnabled(k, enabled) {
      const { button } = cell(k);
      if (state.enabled.has(k) === enabled) return;
      if (enabled) {
        state.enabled.add(k);
      } else {
        Keys.release(button);
        state.enabled.delete(k);
      }
      button.disabled = !enabled;
    },
    disableAllButtons() {
      for (const k of [...state.enabled]) outputs.setButtonEnabled(k, false);
    },
    setCellLabelText(k, text) {
      const entry = cell(k);
      if (entry.label === text) return;
      entry.label = text;
      entry.number.textContent = text;
    },
  };

  return { build, focusable, outputs };
})();
