// The window as a page: built from the design table the module hands over,
// driven by the same logic as the desktop window, which writes to it through
// `outputs` below exactly as it writes to the desktop's widgets.
(function () {
  'use strict';

  const CellCount = 256;
  const StartCell = 120;
  const SvgNs = 'http://www.w3.org/2000/svg';

  const module = GreedyModule();
  const design = JSON.parse(module.designJson());
  const byName = new Map(design.controls.map((control) => [control.name, control]));

  const stage = document.getElementById('stage');
  const notice = document.getElementById('notice');
  const speech = document.getElementById('speech');
  const question = document.getElementById('CloseQuestion');

  // --- Looks from the table.

  const rgb = (colour) => `rgb(${colour[0]}, ${colour[1]}, ${colour[2]})`;

  function fontCss(font) {
    const families = font.families.map((family) => `"${family}"`);
    const first = font.families[0];
    const generic = /Courier/.test(first) ? 'monospace' : /Times/.test(first) ? 'serif' : 'sans-serif';
    return `${font.italic ? 'italic ' : ''}${font.bold ? 'bold ' : ''}${font.pixels}px ${families.join(', ')}, ${generic}`;
  }

  function place(element, rect, sized) {
    element.style.left = `${rect.left}px`;
    element.style.top = `${rect.top}px`;
    if (sized) {
      element.style.width = `${rect.width}px`;
      element.style.height = `${rect.height}px`;
    }
  }

  function setPalette() {
    const root = document.documentElement.style;
    const names = {
      face: '--face', text: '--text', base: '--base', light: '--light', midlight: '--midlight', mid: '--mid',
      dark: '--dark', shadow: '--shadow', highlight: '--highlight', highlightedText: '--highlighted-text',
      disabledText: '--disabled-text', link: '--link',
    };
    for (const [key, property] of Object.entries(names)) root.setProperty(property, rgb(design.palette[key]));
  }

  // Glyphs of the three bitmap buttons, 18 x 18, drawn for this page.
  const glyphs = {
    close: '<path d="M4 4l10 10M14 4L4 14" stroke="#222" stroke-width="2.4" stroke-linecap="round"/>',
    retry: '<path d="M14.5 7.5A6 6 0 0 0 3.6 6" fill="none" stroke="#1565c0" stroke-width="2"/>' +
      '<path d="M1.8 2.5v5h5z" fill="#1565c0"/>' +
      '<path d="M3.5 10.5A6 6 0 0 0 14.4 12" fill="none" stroke="#2e7d32" stroke-width="2"/>' +
      '<path d="M16.2 15.5v-5h-5z" fill="#2e7d32"/>',
    ok: '<path d="M3 9.5l4 4 8-9" fill="none" stroke="#2e7d32" stroke-width="2.6" stroke-linecap="round" ' +
      'stroke-linejoin="round"/>',
  };

  function glyph(name) {
    const svg = document.createElementNS(SvgNs, 'svg');
    svg.setAttribute('width', '18');
    svg.setAttribute('height', '18');
    svg.setAttribute('viewBox', '0 0 18 18');
    svg.setAttribute('aria-hidden', 'true');
    svg.innerHTML = glyphs[name];
    return svg;
  }

  // "S&chließen": the letter after "&" underlined, as the desktop shows its
  // accelerator.
  function captionNodes(caption) {
    const at = caption.indexOf('&');
    if (at < 0 || at + 1 >= caption.length) return [document.createTextNode(caption)];
    const underlined = document.createElement('u');
    underlined.textContent = caption[at + 1];
    return [document.createTextNode(caption.slice(0, at)), underlined, document.createTextNode(caption.slice(at + 2))];
  }

  // --- The window.

  const clientWidth = design.window.client.width;
  const clientHeight = design.window.client.height;
  const form = document.createElement('div');
  form.id = design.window.name;
  form.setAttribute('role', 'main');
  form.setAttribute('aria-label', design.window.title);
  form.style.width = `${clientWidth}px`;
  form.style.height = `${clientHeight}px`;
  form.style.font = fontCss(design.windowFont);
  const content = document.createElement('div');
  content.id = design.window.content;
  content.className = 'control';
  place(content, { left: 0, top: 0, width: design.window.contentWidth, height: design.window.contentHeight }, true);
  form.appendChild(content);

  const elements = new Map([[design.window.content, content]]);
  const measure = document.createElement('canvas').getContext('2d');
  const labels = [];     // Label1 .. Label7: { element, text, control }
  const lists = [];      // ListBox1 .. ListBox3
  const grids = [];      // StringGrid1 .. StringGrid3
  const tabStops = [];   // the fixed controls that take the focus, in Tab order
  let startButton = null;
  let closeButton = null;

  function makeLabel(control, element) {
    element.className = 'control label';
    const text = document.createElement('span');
    text.textContent = control.caption;
    if (control.accessibleName) {
      // Read as "name: text", as the desktop names its result labels.
      const name = document.createElement('span');
      name.className = 'sr';
      name.textContent = `${control.accessibleName}: `;
      element.appendChild(name);
    }
    element.appendChild(text);
    const index = Number(control.name.replace('Label', '')) - 1;
    labels[index] = { element, text, control, left: control.rect.left };
  }

  function makeButton(control) {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'control bitbtn';
    if (control.glyph) button.appendChild(glyph(control.glyph));
    const caption = document.createElement('span');
    caption.append(...captionNodes(control.caption));
    button.appendChild(caption);
    if (control.accessibleName) button.setAttribute('aria-label', control.accessibleName);
    return button;
  }

  function makeList(control, element) {
    element.className = 'control field listbox';
    element.tabIndex = 0;
    element.setAttribute('role', 'listbox');
    element.setAttribute('aria-label', control.accessibleName || control.name);
    const scroller = document.createElement('div');
    scroller.className = 'scroller';
    element.appendChild(scroller);
    const list = { element, scroller, control, items: [], blocks: [], current: -1 };
    const index = Number(control.name.replace('ListBox', '')) - 1;
    lists[index] = list;
    element.addEventListener('keydown', (event) => listKey(list, event));
    scroller.addEventListener('mousedown', (event) => {
      const item = event.target.closest('.item');
      if (item) selectItem(list, list.items.indexOf(item));
    });
  }

  function makeGrid(control, element) {
    const g = control.grid;
    element.className = 'control field grid';
    element.tabIndex = 0;
    element.setAttribute('role', 'grid');
    element.setAttribute('aria-readonly', 'true');
    element.setAttribute('aria-label', control.accessibleName || control.name);
    if (g.background) element.style.background = rgb(g.background);
    const scroller = document.createElement('div');
    scroller.className = 'scroller';
    element.appendChild(scroller);
    const body = document.createElement('div');
    body.className = 'rows';
    const width = g.columns * g.columnWidth;
    body.style.width = `${width}px`;
    scroller.appendChild(body);
    const grid = {
      element, scroller, body, control, design: g, rows: [], cells: [], blocks: [], rowCount: 0, current: { column: 1, row: 1 },
      top: 0, newest: 0, view: control.rect.height - 2, scrollPending: false,
    };
    // How many characters fit in a cell: the grids' fonts have a fixed pitch.
    measure.font = fontCss(control.font || design.windowFont);
    grid.fits = Math.floor((g.columnWidth - 5) / measure.measureText('0').width);
    const index = Number(control.name.replace('StringGrid', '')) - 1;
    grids[index] = grid;
    setRowCount(grid, g.rows);
    makeRows(grid, g.rows - 1);
    for (let column = 0; column < g.columns; ++column) grid.cells[0][column].textContent = g.captions[column] || '';
    markCurrent(grid, true);
    element.addEventListener('keydown', (event) => gridKey(grid, event));
    scroller.addEventListener('scroll', () => {
      if (!grid.scrollPending) grid.top = scroller.scrollTop;
    }, { passive: true });
    body.addEventListener('mousedown', (event) => {
      // By place: the window may be scaled.
      const box = body.getBoundingClientRect();
      const scale = box.width / width;
      const row = Math.floor((event.clientY - box.top) / scale / g.rowHeight);
      const column = Math.floor((event.clientX - box.left) / scale / g.columnWidth);
      if (row > 0 && column > 0) moveCurrent(grid, column, row);
    });
  }

  // Rows of grids and lists go in blocks of RowsPerBlock, each sized for the
  // rows it holds, so that the browser can skip the blocks out of sight.
  function appendInBlock(holder, blocks, index, row, width, rowHeight) {
    let block = blocks[index];
    if (!block) {
      block = document.createElement('div');
      block.className = 'block';
      blocks.push(block);
      holder.appendChild(block);
    }
    block.appendChild(row);
    block.style.containIntrinsicSize = `${width}px ${block.childElementCount * rowHeight}px`;
  }

  function setRowCount(grid, rows) {
    grid.rowCount = rows;
    grid.body.style.height = `${rows * grid.design.rowHeight}px`;
    grid.element.setAttribute('aria-rowcount', String(rows));
  }

  // Makes the rows up to `last`.
  // The rows below the caption row go in blocks of RowsPerBlock. A block
  // out of sight is skipped when the grid is laid out and painted: a long
  // walk fills the step table, and going through all its rows at every step
  // would cost more than the step itself. A block's size is known without
  // laying it out, as every row is as high as the next.
  const RowsPerBlock = 16;
  function makeRows(grid, last) {
    while (grid.rows.length <= last) {
      const row = grid.rows.length;
      const element = makeGridRow(grid, row);
      if (row === 0) {
        grid.body.appendChild(element);
        continue;
      }
      appendInBlock(grid.body, grid.blocks, Math.floor((row - 1) / RowsPerBlock), element,
        grid.design.columns * grid.design.columnWidth, grid.design.rowHeight);
    }
  }

  function makeGridRow(grid, row) {
    const g = grid.design;
    const element = document.createElement('div');
    element.className = row === 0 ? 'row head' : 'row';
    element.setAttribute('role', 'row');
    element.setAttribute('aria-rowindex', String(row + 1));
    element.style.height = `${g.rowHeight}px`;
    const cells = [];
    for (let column = 0; column < g.columns; ++column) {
      const cell = document.createElement('div');
      cell.className = 'cellbox';
      cell.id = `${grid.control.name}-${column}-${row}`;
      cell.setAttribute('role', row === 0 ? 'columnheader' : 'gridcell');
      cell.style.width = `${g.columnWidth}px`;
      if (row === 0 || column === 0) cell.style.background = rgb(g.fixed);
      element.appendChild(cell);
      cells.push(cell);
    }
    grid.rows.push(element);
    grid.cells.push(cells);
    return element;
  }

  function buildControls() {
    for (const control of design.controls) {
      const parent = elements.get(control.parent);
      let element;
      switch (control.kind) {
        case 'panel':
          element = document.createElement('div');
          element.className = 'control panel';
          break;
        case 'groupBox': {
          element = document.createElement('div');
          element.className = 'control groupbox';
          element.setAttribute('role', 'group');
          element.setAttribute('aria-label', control.caption);
          const frame = document.createElement('div');
          frame.className = 'frame';
          frame.style.top = `${GroupFrameTop}px`;
          const caption = document.createElement('div');
          caption.className = 'caption';
          caption.textContent = control.caption;
          element.append(frame, caption);
          break;
        }
        case 'label':
          element = document.createElement('div');
          makeLabel(control, element);
          break;
        case 'staticText':
          element = document.createElement('div');
          element.className = 'control statictext';
          element.textContent = control.caption;
          break;
        case 'bitBtn':
          element = makeButton(control);
          break;
        case 'listBox':
          element = document.createElement('div');
          makeList(control, element);
          break;
        case 'stringGrid':
          element = document.createElement('div');
          makeGrid(control, element);
          break;
        default:
          throw new Error(`unknown kind ${control.kind}`);
      }
      element.id = control.name;
      place(element, control.rect, control.kind !== 'label');
      if (control.kind === 'staticText') {
        // A stand-in font a little wider than the design's may run past the
        // designed width rather than be cut.
        element.style.width = '';
        element.style.minWidth = `${control.rect.width}px`;
      }
      if (control.font) element.style.font = fontCss(control.font);
      if (control.colour) element.style.color = rgb(control.colour);
      parent.appendChild(element);
      elements.set(control.name, element);
      if (control.tabPosition > 0) tabStops[control.tabPosition - 1] = element;
      if (control.defaultButton) {
        startButton = element;
        element.classList.add('default');
      }
      if (control.glyph === 'close') closeButton = element;
    }
    closeButton.setAttribute('aria-keyshortcuts', 'Alt+C');
    closeButton.addEventListener('click', pressClose);
    elements.get('BitBtn2').addEventListener('click', () => act('newTerrain'));
    startButton.addEventListener('click', () => act('startWalk'));
  }

  // The frame of a group box begins below its caption band, where the
  // desktop's style begins it for the window's font.
  const GroupFrameTop = 18;

  // --- The cell board: per cell a panel with the height and the number
  // label, and a button over it.

  const panels = [null];
  const panelTexts = [null];
  const buttons = [null];
  const numberLabels = [null];
  const enabledCells = new Set();

  // The frame of a disabled button as the desktop's style draws it (an
  // enabled one's is in page.css).
  const DisabledButtonFrame = 'rgb(197, 197, 197)';

  function buildBoard() {
    const b = design.board;
    const box = elements.get(b.parent);
    const panelFont = fontCss(b.panelFont);
    const labelFont = fontCss(b.labelFont);
    // The cells in a grid of the board's pitch: one box for the whole board,
    // where cells placed one by one would each be a layer of their own that
    // every step's painting must go through. The covered cells' button faces
    // are drawn once as one tiled picture under the buttons, which draw only
    // their heights.
    const board = document.createElement('div');
    board.className = 'board';
    const span = b.pitch * (b.side - 1) + b.cellSize;
    const p = design.palette;
    const tile = `<svg xmlns="http://www.w3.org/2000/svg" width="${b.pitch}" height="${b.pitch}">` +
      '<linearGradient id="g" x1="0" y1="0" x2="0" y2="1">' +
      `<stop offset="0" stop-color="${rgb(p.light)}"/><stop offset="1" stop-color="${rgb(p.face)}"/></linearGradient>` +
      `<rect x=".5" y=".5" width="${b.cellSize - 1}" height="${b.cellSize - 1}" rx="2" fill="url(#g)" ` +
      `stroke="${DisabledButtonFrame}"/></svg>`;
    board.style.cssText = `left:${b.left}px;top:${b.top}px;width:${span}px;height:${span}px;` +
      `grid-template-columns:repeat(${b.side}, ${b.cellSize}px);grid-auto-rows:${b.cellSize}px;` +
      `gap:${b.pitch - b.cellSize}px;` +
      `background-image:url("data:image/svg+xml,${encodeURIComponent(tile)}");` +
      `background-size:${b.pitch}px ${b.pitch}px`;
    for (let k = 1; k <= CellCount; ++k) {
      const place = document.createElement('div');
      place.className = 'cellplace';
      const panel = document.createElement('div');
      panel.className = 'cellpanel';
      panel.id = `CellPanel${k}`;
      panel.style.cssText = `font:${panelFont};color:${rgb(b.heightColour)}`;
      panel.hidden = true;
      const text = document.createElement('span');
      const number = document.createElement('span');
      number.className = 'celllabel';
      number.id = `CellLabel${k}`;
      number.setAttribute('aria-hidden', 'true');
      // Placed from the panel's outer corner, as the design counts: its
      // margin starts inside the panel's one-pixel frame.
      number.style.cssText = `margin:${b.labelTop - 1}px 0 0 ${b.labelLeft - 1}px;font:${labelFont};` +
        `color:${rgb(b.labelColour)}`;
      panel.append(text, number);

      const button = document.createElement('button');
      button.type = 'button';
      button.className = 'cell';
      button.id = `CellButton${k}`;
      button.disabled = true;
      button.dataset.cell = String(k);
      button.setAttribute('aria-label', `Feld ${k}`);

      place.append(panel, button); // the button over its panel
      board.append(place);
      panels.push(panel);
      panelTexts.push(text);
      buttons.push(button);
      numberLabels.push(number);
    }
    box.appendChild(board);
    box.addEventListener('click', (event) => {
      const button = event.target.closest('button.cell');
      if (button && !button.disabled) act('stepTo', Number(button.dataset.cell));
    });
  }

  function buildStatusBar() {
    const s = design.statusBar;
    const bar = document.createElement('div');
    bar.className = 'statusbar';
    bar.id = s.name;
    bar.style.cssText = `top:${clientHeight - s.height}px;width:${clientWidth}px;height:${s.height}px;` +
      `font:${fontCss(design.statusBarFont)}`;
    const panelsOfBar = [];
    for (let i = 0; i < s.texts.length; ++i) {
      const panel = document.createElement('div');
      panel.id = `${s.name}Panel${i}`;
      if (i < s.widths.length) panel.style.width = `${s.widths[i]}px`;
      panel.textContent = s.texts[i];
      bar.appendChild(panel);
      panelsOfBar.push(panel);
    }
    form.appendChild(bar);
    return panelsOfBar;
  }

  // --- Lists and grids.

  function appendItem(list, text) {
    const item = document.createElement('div');
    item.className = 'item';
    item.id = `${list.control.name}-${list.items.length}`;
    item.setAttribute('role', 'option');
    item.style.height = `${list.control.itemHeight}px`;
    item.style.lineHeight = `${list.control.itemHeight}px`;
    item.textContent = text;
    // In blocks, as a grid's rows (see makeRows).
    appendInBlock(list.scroller, list.blocks, Math.floor(list.items.length / RowsPerBlock), item,
      list.control.rect.width, list.control.itemHeight);
    list.items.push(item);
  }

  function emptyList(list) {
    list.scroller.textContent = '';
    list.blocks = [];
    list.items = [];
    list.current = -1;
    list.element.removeAttribute('aria-activedescendant');
  }

  function selectItem(list, index) {
    if (index < 0 || index >= list.items.length) return;
    if (list.current >= 0 && list.items[list.current]) list.items[list.current].removeAttribute('aria-selected');
    list.current = index;
    const item = list.items[index];
    item.setAttribute('aria-selected', 'true');
    list.element.setAttribute('aria-activedescendant', item.id);
    const h = list.control.itemHeight;
    const view = list.control.rect.height - 2;
    const scroller = list.scroller;
    if (index * h < scroller.scrollTop) scroller.scrollTop = index * h;
    else if ((index + 1) * h > scroller.scrollTop + view) scroller.scrollTop = (index + 1) * h - view;
  }

  function listKey(list, event) {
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
      selectItem(list, Math.max(0, Math.min(last, moves[event.key])));
    }
  }

  function markCurrent(grid, on) {
    const { column, row } = grid.current;
    const cell = grid.cells[row] && grid.cells[row][column];
    if (!cell) return;
    cell.classList.toggle('current', on);
    if (on) grid.element.setAttribute('aria-activedescendant', cell.id);
  }

  function moveCurrent(grid, column, row) {
    const lastRow = grid.rowCount - 1;
    const lastColumn = grid.design.columns - 1;
    column = Math.max(1, Math.min(lastColumn, column));
    row = Math.max(1, Math.min(lastRow, row));
    makeRows(grid, row);
    markCurrent(grid, false);
    grid.current = { column, row };
    markCurrent(grid, true);
    showRow(grid, row);
  }

  function gridKey(grid, event) {
    if (event.altKey || event.ctrlKey || event.metaKey) return;
    const { column, row } = grid.current;
    const page = Math.max(1, Math.floor(grid.view / grid.design.rowHeight) - 2);
    const moves = {
      ArrowDown: [column, row + 1], ArrowUp: [column, row - 1], ArrowLeft: [column - 1, row],
      ArrowRight: [column + 1, row], PageDown: [column, row + page], PageUp: [column, row - page],
      Home: [1, row], End: [grid.design.columns - 1, row],
    };
    if (event.key in moves) {
      event.preventDefault();
      moveCurrent(grid, ...moves[event.key]);
    } else if (event.key === ' ') {
      event.preventDefault();
    }
  }

  // Scrolls just far enough to show a whole row below the caption row.
  function showRow(grid, row) {
    const h = grid.design.rowHeight;
    let top = grid.top;
    if (row * h < top + h) top = (row - 1) * h;
    else if ((row + 1) * h > top + grid.view) top = (row + 1) * h - grid.view;
    if (top === grid.top) return;
    grid.top = top;
    // Set in the next frame, whose layout is due anyway: set now, it would
    // lay the page out once more, in the middle of the step.
    if (!grid.scrollPending) {
      grid.scrollPending = true;
      requestAnimationFrame(() => {
        grid.scrollPending = false;
        grid.scroller.scrollTop = grid.top;
      });
    }
  }

  function setGridCell(grid, column, row, text) {
    if (column < 0 || column >= grid.design.columns || row < 0) throw new Error(`no cell ${column}, ${row}`);
    if (row >= grid.rowCount) {
      // A write past the last row: kept unseen, or the grid grows to it.
      if (!grid.design.growsOnWrite) return;
      setRowCount(grid, row + 1);
    }
    if (row >= grid.rows.length) {
      if (!text) return; // an empty row not made yet is empty already
      makeRows(grid, row);
    }
    const cell = grid.cells[row][column];
    cell.textContent = text;
    cell.classList.toggle('wide', text.length > grid.fits);
    if (row > 0) {
      // Each cell is read with its column's caption, as on the desktop.
      if (text) cell.setAttribute('aria-label', `${grid.design.captions[column]} ${text}`);
      else cell.removeAttribute('aria-label');
    }
    if (text && row > grid.newest) grid.newest = row;
  }

  // --- Focus and keys.

  function takesFocus(element) {
    return !element.disabled && !element.hidden;
  }

  // The offered cells in cell order, then the fixed controls.
  function tabOrder() {
    const order = [];
    for (let k = 1; k <= CellCount; ++k) {
      if (takesFocus(buttons[k])) order.push(buttons[k]);
    }
    for (const element of tabStops) {
      if (element && takesFocus(element)) order.push(element);
    }
    return order;
  }

  // Where no control holds the focus (after a step), Tab starts at the first
  // control, Shift+Tab at the last.
  function moveFocus(forward) {
    const order = tabOrder();
    if (order.length === 0) return;
    const at = order.indexOf(document.activeElement);
    let next;
    if (at < 0) next = forward ? 0 : order.length - 1;
    else next = (at + (forward ? 1 : -1) + order.length) % order.length;
    order[next].focus();
  }

  // A control that loses the focus by being hidden or disabled gives it up
  // to no other: a second Space after a step must press nothing.
  function releaseFocus(element) {
    if (document.activeElement === element) element.blur();
  }

  const isGrid = (element) => element && element.getAttribute && element.getAttribute('role') === 'grid';
  const isList = (element) => element && element.getAttribute && element.getAttribute('role') === 'listbox';
  const isButton = (element) => element && element.tagName === 'BUTTON' && form.contains(element);

  function onKey(event) {
    if (ended || question.open) return;
    const plain = !event.altKey && !event.ctrlKey && !event.metaKey;
    if (event.key === 'Tab' && plain) {
      event.preventDefault();
      moveFocus(!event.shiftKey);
      return;
    }
    if (event.altKey && !event.ctrlKey && !event.metaKey && event.code === 'KeyC') {
      event.preventDefault();
      pressClose();
      return;
    }
    const focused = document.activeElement;
    if (plain && (event.key === 'c' || event.key === 'C') && (isButton(focused) || isGrid(focused))) {
      event.preventDefault();
      pressClose();
      return;
    }
    if (event.key === 'Enter' && plain && (isGrid(focused) || isList(focused))) {
      event.preventDefault();
      if (!startButton.disabled) startButton.click();
    }
  }

  // --- What the logic writes.

  let pendingSpeech = null;
  let statusPanels = [];

  // Label5 stands right of Label4, Label7 right of Label6: the right one
  // moves on where the left one's text would reach it (as on the desktop).
  const ResultPairs = [[3, 4], [5, 6]];
  const ResultGap = 3;

  function keepResultsApart(left, right) {
    const first = labels[left];
    measure.font = fontCss(first.control.font || design.windowFont);
    const end = first.left + Math.ceil(measure.measureText(first.text.textContent).width);
    labels[right].element.style.left = `${Math.max(labels[right].left, end + ResultGap)}px`;
  }

  function cellIndex(k) {
    if (!(k >= 1 && k <= CellCount)) throw new RangeError(`cell ${k} is not on the board`);
    return k;
  }

  const outputs = {
    setLabel(label, text) {
      const entry = labels[label - 1];
      if (entry.text.textContent === text) return;
      entry.text.textContent = text;
      for (const [left, right] of ResultPairs) {
        if (label - 1 === left) keepResultsApart(left, right);
      }
    },
    appendToList(list, text) { appendItem(lists[list - 1], text); },
    emptyList(list) { emptyList(lists[list - 1]); },
    setGridCell(grid, column, row, text) { setGridCell(grids[grid - 1], column, row, text); },
    setStatusPanel(panel, text) { statusPanels[panel].textContent = text; },
    setStartEnabled(enabled) {
      if (!enabled && document.activeElement === startButton) {
        // As on the desktop, the focus goes on to the next control.
        moveFocus(true);
      }
      startButton.disabled = !enabled;
    },
    setPanelText(k, text) { panelTexts[cellIndex(k)].textContent = text; },
    setPanelColour(k, colour) {
      const b = design.board;
      panels[cellIndex(k)].style.color = rgb(colour === 'green' ? b.startColour : b.heightColour);
    },
    setButtonText(k, text) {
      const button = buttons[cellIndex(k)];
      button.textContent = text;
      button.setAttribute('aria-label', `Feld ${k}, Höhe ${text}`);
    },
    setButtonVisible(k, visible) {
      const button = buttons[cellIndex(k)];
      if (button.hidden !== visible) return;
      if (!visible) releaseFocus(button);
      button.hidden = !visible;
      panels[k].hidden = visible;
    },
    // Only the buttons that change are touched: a step disables all 256
    // and enables a few again.
    setButtonEnabled(k, enabled) {
      const button = buttons[cellIndex(k)];
      if (enabledCells.has(k) === enabled) return;
      if (enabled) {
        enabledCells.add(k);
      } else {
        releaseFocus(button);
        enabledCells.delete(k);
      }
      button.disabled = !enabled;
    },
    disableAllButtons() {
      for (const k of [...enabledCells]) this.setButtonEnabled(k, false);
    },
    setCellLabelText(k, text) { numberLabels[cellIndex(k)].textContent = text; },
    announce(text) { pendingSpeech = text; },
  };

  // --- Actions.

  let demo = null;
  let ended = false;

  function showNotice(text) {
    notice.textContent = text;
    notice.hidden = false;
    fit();
  }

  // Runs one action of the logic to its end, then shows what it wrote that
  // waits for the end: grids scrolled to their newest rows, one sentence for
  // a screen reader. A failure is shown, as the desktop shows it in a box.
  function act(action, ...args) {
    if (ended) return;
    for (const grid of grids) grid.newest = 0;
    const failure = demo[action](...args);
    for (const grid of grids) {
      if (grid.design.followsNewRows && grid.newest > 0) showRow(grid, grid.newest);
    }
    if (pendingSpeech !== null) {
      // A new node each time, so that a sentence said before is said again.
      const said = document.createElement('p');
      said.textContent = pendingSpeech;
      speech.replaceChildren(said);
      pendingSpeech = null;
    }
    if (failure) showNotice(failure);
  }

  // --- Closing.

  let focusBeforeQuestion = null;

  function pressClose() {
    if (ended || question.open) return;
    const atStake = demo.profilesAtStake();
    if (atStake === 0) {
      end();
      return;
    }
    focusBeforeQuestion = document.activeElement;
    document.getElementById('CloseQuestionText').textContent = module.closeQuestion(atStake);
    question.showModal();
    document.getElementById('CloseQuestionCancel').focus();
  }

  function buildQuestion() {
    // The lesson ends with the click itself: the dialog's close event comes
    // a task later, and nothing may be pressed in between.
    document.getElementById('CloseQuestionClose').addEventListener('click', () => {
      question.close('close');
      end();
    });
    document.getElementById('CloseQuestionCancel').addEventListener('click', () => question.close('cancel'));
    question.addEventListener('close', () => {
      if (ended)
        return;
      question.returnValue = '';
      if (focusBeforeQuestion && focusBeforeQuestion !== document.body && form.contains(focusBeforeQuestion) &&
          takesFocus(focusBeforeQuestion)) {
        focusBeforeQuestion.focus();
      } else if (document.activeElement && document.activeElement !== document.body) {
        document.activeElement.blur();
      }
    });
  }

  // A page cannot close its own tab: the lesson ends, and a link starts it
  // again.
  function end() {
    ended = true;
    if (demo) demo.delete();
    demo = null;
    window.removeEventListener('resize', fit);
    document.body.className = 'ended';
    const main = document.createElement('main');
    main.id = 'ended';
    const said = document.createElement('h1');
    said.textContent = 'Greedy-Algorithmus wurde beendet.';
    const again = document.createElement('a');
    again.href = location.href;
    again.textContent = 'Neu starten';
    const line = document.createElement('p');
    line.appendChild(again);
    main.append(said, line);
    document.body.replaceChildren(main);
    again.focus();
  }

  // --- Fitting the window into the viewport, never above its own size.

  function fit() {
    if (ended) return;
    const noticeHeight = notice.hidden ? 0 : notice.offsetHeight;
    const width = document.documentElement.clientWidth;
    const height = window.innerHeight - noticeHeight;
    const scale = Math.min(1, width / clientWidth, height / clientHeight);
    form.style.transform = scale < 1 ? `scale(${scale})` : '';
    stage.style.width = `${Math.floor(clientWidth * scale)}px`;
    stage.style.height = `${Math.floor(clientHeight * scale)}px`;
  }

  // --- Start-up.

  // "?seed=N" draws the terrains the desktop draws with "--seed N"; without
  // one (or with one that is no seed) they come from the browser's random
  // source.
  function chooseSeed() {
    const given = new URLSearchParams(location.search).get('seed');
    if (given !== null) {
      const seed = module.seedText(given);
      if (seed) return seed;
      showNotice(`„${given}“ ist kein gültiger Startwert (erlaubt: 0 bis ${module.largestSeed()}); ` +
        'die Geländeprofile sind zufällig.');
    }
    return crypto.getRandomValues(new BigUint64Array(1))[0].toString();
  }

  function start() {
    setPalette();
    buildControls();
    statusPanels = buildStatusBar();
    buildBoard();
    buildQuestion();
    stage.appendChild(form);
    fit();
    window.addEventListener('resize', fit);
    document.addEventListener('keydown', onKey, true);
    // A press on the window's face keeps the focus where it is.
    form.addEventListener('mousedown', (event) => {
      if (!event.target.closest('button, [tabindex]')) event.preventDefault();
    });

    demo = new module.Demo(chooseSeed(), outputs);
    demo.setDecimalSeparator(decimalSeparator());
    act('showFirstTerrain');
    closeButton.focus();
    document.body.dataset.ready = 'true';
    // After the frame that shows the first terrain.
    requestAnimationFrame(() => setTimeout(() => performance.mark('greedy:first-terrain-painted'), 0));
  }

  // The decimal separator of the browser's language, as the desktop takes
  // its regional settings': one character, else a full stop.
  function decimalSeparator() {
    try {
      const parts = new Intl.NumberFormat(navigator.language || undefined).formatToParts(1.5);
      const decimal = parts.find((part) => part.type === 'decimal');
      return decimal && decimal.value.length === 1 ? decimal.value : '.';
    } catch (error) {
      return '.';
    }
  }

  start();
})();
