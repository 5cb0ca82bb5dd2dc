// The string grids: a caption row and a fixed first column, a current cell
// moved by the arrow keys or a press, and grids that follow the rows the
// logic writes. A row is made when it is written, shown or made current,
// never before: the step table alone has 256 rows, which a walk fills one
// by one, and an opening that made them all would spend most of its time on
// rows nobody has seen yet. A screen reader hears a cell by its name with
// its column's caption, "Wert 46635", and only the rows written so far and,
// while the grid has the focus, the current one: the grid's size is its row
// count, not dozens of empty rows read one by one.
'use strict';

const Grids = (() => {
  const state = {
    byRole: new Map(), // role → grid (see make)
  };

  // Makes `element` the grid of `control`.
  function make(control, element) {
    const layout = control.grid;
    element.className = 'control field grid';
    element.tabIndex = 0;
    element.setAttribute('role', 'grid');
    element.setAttribute('aria-readonly', 'true');
    element.setAttribute('aria-label', control.accessibleName || control.name);
    if (layout.background) element.style.backgroundColor = Design.rgb(layout.background);
    element.style.setProperty('--row-height', `${layout.rowHeight}px`);
    element.style.setProperty('--column-width', `${layout.columnWidth}px`);
    element.style.setProperty('--fixed', Design.rgb(layout.fixed));
    const scroller = document.createElement('div');
    scroller.className = 'scroller';
    element.appendChild(scroller);
    const body = document.createElement('div');
    body.className = 'rows';
    const width = layout.columns * layout.columnWidth;
    body.style.width = `${width}px`;
    scroller.appendChild(body);
    const grid = {
      element, scroller, body, control, layout, template: null, rows: [], cells: [], blocks: [], rowCount: 0,
      current: { column: 1, row: 1 }, top: 0, newest: 0, view: control.rect.height - 2, scrollPending: false,
      // How many characters fit in a cell: the grids' fonts have a fixed pitch.
      fits: Math.floor((layout.columnWidth - 5) / Design.textWidth(control.font || Design.table.windowFont, '0')),
    };
    state.byRole.set(control.role, grid);
    setRowCount(grid, layout.rows);
    makeRowsInSight(grid, 0);
    for (let column = 0; column < layout.columns; ++column) {
      grid.cells[0][column].textContent = layout.captions[column] || '';
    }
    markCurrent(grid, true);
    element.addEventListener('keydown', (event) => onKey(grid, event));
    element.addEventListener('focus', () => exposeRow(grid, grid.current.row, true));
    element.addEventListener('blur', () => exposeRow(grid, grid.current.row, false));
    scroller.addEventListener('scroll', () => {
      if (!grid.scrollPending) grid.top = scroller.scrollTop;
      makeRowsInSight(grid, scroller.scrollTop);
    }, { passive: true });
    body.addEventListener('mousedown', (event) => {
      // By place: the window may be scaled.
      const box = body.getBoundingClientRect();
      const scale = box.width / width;
      const row = Math.floor((event.clientY - box.top) / scale / layout.rowHeight);
      const column = Math.floor((event.clientX - box.left) / scale / layout.columnWidth);
      if (row > 0 && column > 0) moveCurrent(grid, column, row);
    });
  }

  function setRowCount(grid, rows) {
    grid.rowCount = rows;
    grid.body.style.height = `${rows * grid.layout.rowHeight}px`;
    grid.element.setAttribute('aria-rowcount', String(rows));
  }

  // Makes the rows seen when the grid is scrolled to `top`, and those of the
  // view below it, so that scrolling on finds its rows made.
  function makeRowsInSight(grid, top) {
    makeRows(grid, Math.min(grid.rowCount - 1, Math.floor((top + 2 * grid.view) / grid.layout.rowHeight)));
  }

  // Makes the rows up to `last`, those below the caption row in blocks.
  function makeRows(grid, last) {
    while (grid.rows.length <= last) {
      const row = grid.rows.length;
      const element = makeRow(grid, row);
      if (row === 0) {
        grid.body.appendChild(element);
        continue;
      }
      Blocks.append(grid.body, grid.blocks, Math.floor((row - 1) / Blocks.RowsPerBlock), element,
        grid.layout.columns * grid.layout.columnWidth, grid.layout.rowHeight);
    }
  }

  // A row as every row below the caption row starts, copied for each row:
  // a copy costs a fraction of making its cells one by one. Sizes and
  // colours come from the grid's own properties, not from each cell's.
  function rowTemplate(layout, head) {
    const element = document.createElement('div');
    element.className = head ? 'row head' : 'row';
    element.setAttribute('role', 'row');
    if (!head) element.setAttribute('aria-hidden', 'true');
    for (let column = 0; column < layout.columns; ++column) {
      const cell = document.createElement('div');
      cell.className = head || column === 0 ? 'cellbox fixed' : 'cellbox';
      cell.setAttribute('role', head ? 'columnheader' : 'gridcell');
      element.appendChild(cell);
    }
    return element;
  }

  function makeRow(grid, row) {
    if (!grid.template) grid.template = rowTemplate(grid.layout, false);
    const element = row === 0 ? rowTemplate(grid.layout, true) : grid.template.cloneNode(true);
    element.setAttribute('aria-rowindex', String(row + 1));
    const cells = [...element.children];
    cells.forEach((cell, column) => { cell.id = `${grid.control.name}-${column}-${row}`; });
    grid.rows.push(element);
    grid.cells.push(cells);
    return element;
  }

  function markCurrent(grid, on) {
    const { column, row } = grid.current;
    const cell = grid.cells[row] && grid.cells[row][column];
    if (!cell) return;
    cell.classList.toggle('current', on);
    exposeRow(grid, row);
    if (on) grid.element.setAttribute('aria-activedescendant', cell.id);
  }

  // A row is read where something is written in it, or where it is current
  // in a grid that holds the focus: entering a grid says where one is, and a
  // reader going through the page says nothing of an empty current row.
  function exposeRow(grid, row, focused = grid.element === document.activeElement) {
    if (row === 0 || !grid.cells[row]) return;
    const current = row === grid.current.row && focused;
    const shown = current || grid.cells[row].some((cell) => cell.textContent !== '');
    if (shown) grid.rows[row].removeAttribute('aria-hidden');
    else grid.rows[row].setAttribute('aria-hidden', 'true');
  }

  function moveCurrent(grid, toColumn, toRow) {
    const column = Math.max(1, Math.min(grid.layout.columns - 1, toColumn));
    const row = Math.max(1, Math.min(grid.rowCount - 1, toRow));
    makeRows(grid, row);
    markCurrent(grid, false);
    const left = grid.current.row;
    grid.current = { column, row };
    exposeRow(grid, left);
    markCurrent(grid, true);
    showRow(grid, row);
  }

  function onKey(grid, event) {
    if (event.altKey || event.ctrlKey || event.metaKey) return;
    const { column, row } = grid.current;
    const page = Math.max(1, Math.floor(grid.view / grid.layout.rowHeight) - 2);
    const moves = {
      ArrowDown: [column, row + 1], ArrowUp: [column, row - 1], ArrowLeft: [column - 1, row],
      ArrowRight: [column + 1, row], PageDown: [column, row + page], PageUp: [column, row - page],
      Home: [1, row], End: [grid.layout.columns - 1, row],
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
    const rowHeight = grid.layout.rowHeight;
    let { top } = grid;
    if (row * rowHeight < top + rowHeight) top = (row - 1) * rowHeight;
    else if ((row + 1) * rowHeight > top + grid.view) top = (row + 1) * rowHeight - grid.view;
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

  function shownText() {
    const shown = document.createElement('span');
    shown.setAttribute('aria-hidden', 'true');
    return shown;
  }

  // `name`: the cell as a screen reader reads it, with its column's caption.
  function setCell(role, column, row, text, name) {
    const grid = state.byRole.get(role);
    if (!grid || column < 0 || column >= grid.layout.columns || row < 0) {
      throw new Error(`no cell ${column}, ${row} in ${role}`);
    }
    if (row >= grid.rowCount) {
      // A write past the last row: kept unseen, or the grid grows to it.
      if (!grid.layout.growsOnWrite) return;
      setRowCount(grid, row + 1);
    }
    if (row >= grid.rows.length) {
      if (!text) return; // an empty row not made yet is empty already
      makeRows(grid, row);
    }
    const cell = grid.cells[row][column];
    cell.classList.toggle('wide', text.length > grid.fits);
    if (row === 0) {
      cell.textContent = text;
      return;
    }
    // The text shown is left out of what a reader reads in the cell, which
    // would otherwise be the text alone; the name says it with its caption.
    // Its text node rewritten, not replaced: a new terrain rewrites every
    // cell, and each node replaced is one removed and one added.
    const shown = cell.firstChild || cell.appendChild(shownText());
    if (shown.firstChild) shown.firstChild.data = text;
    else shown.textContent = text;
    if (name) cell.setAttribute('aria-label', name);
    else cell.removeAttribute('aria-label');
    exposeRow(grid, row);
    if (text && row > grid.newest) grid.newest = row;
  }

  // Before an action of the logic: no row written yet.
  function beginAction() {
    for (const grid of state.byRole.values()) grid.newest = 0;
  }

  // After it: the grids that follow new rows scrolled to the newest.
  function followNewRows() {
    for (const grid of state.byRole.values()) {
      if (grid.layout.followsNewRows && grid.newest > 0) showRow(grid, grid.newest);
    }
  }

  return { make, setCell, beginAction, followNewRows };
})();
