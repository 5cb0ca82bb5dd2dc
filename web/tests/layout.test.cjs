// At scale 1 every control lies where the design table puts it, with its
// size, texts, fonts and colours; so do the cells and the status bar.

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { after, before, describe, it } = require('node:test');
const { lineInk } = require('./painted_lines.cjs');
const { assertQuiet, closeBrowser, openPage } = require('./support.cjs');

after(closeBrowser);

let opened;
let design;
before(async () => {
  opened = await openPage({ query: 'seed=7' });
  // The table as the module hands it to the page.
  design = await opened.evaluate(() => JSON.parse(GreedyModule().design()));
});

// Boxes and looks as drawn, relative to the window's client area.
async function drawn(selector) {
  return opened.evaluate((all) => {
    const origin = document.getElementById('Form1').getBoundingClientRect();
    return [...document.querySelectorAll(all)].map((element) => {
      const box = element.getBoundingClientRect();
      const style = getComputedStyle(element);
      return {
        id: element.id, left: box.left - origin.left, top: box.top - origin.top, width: box.width,
        height: box.height, fontFamily: style.fontFamily, fontSize: style.fontSize, fontWeight: style.fontWeight,
        fontStyle: style.fontStyle, color: style.color, text: element.innerText,
      };
    });
  }, selector);
}

// The screenshot's colours of what `selector` shows, from its top left
// corner: at(x, y).
async function pictureOf(session, selector) {
  const box = await session.evaluate((one) => {
    const { left, top } = document.querySelector(one).getBoundingClientRect();
    return { left, top };
  }, selector);
  const picture = await session.picture();
  return { at: (x, y) => picture.at(Math.round(box.left) + x, Math.round(box.top) + y) };
}

const rgb = (colour) => `rgb(${colour.join(', ')})`;

// A control's place from the window's corner: its own plus its parents'.
function absolute(name) {
  const control = design.controls.find((c) => c.name === name);
  if (!control) return { left: 0, top: 0 };
  const parent = absolute(control.parent);
  return { left: parent.left + control.rect.left, top: parent.top + control.rect.top };
}

function assertFont(box, font, what) {
  const families = box.fontFamily.split(',').map((family) => family.trim().replace(/"/g, ''));
  assert.deepEqual(families.slice(0, font.families.length), font.families, `${what} font families`);
  assert.equal(box.fontSize, `${font.pixels}px`, `${what} font size`);
  assert.equal(box.fontWeight, font.bold ? '700' : '400', `${what} bold`);
  assert.equal(box.fontStyle, font.italic ? 'italic' : 'normal', `${what} italic`);
}

describe('layout at scale 1', () => {
  it('the window has its designed client size', async () => {
    const [form] = await drawn('#Form1');
    const { width, height } = design.window.client;
    assert.deepEqual([form.width, form.height], [width, height]);
    const transform = await opened.evaluate(() => getComputedStyle(document.getElementById('Form1')).transform);
    assert.equal(transform, 'none');
  });

  it('every fixed control at its place and size, with its font and colour', async () => {
    for (const control of design.controls) {
      const [box] = await drawn(`#${control.name}`);
      const at = absolute(control.name);
      const what = control.name;
      assert.equal(box.left, at.left, `${what} left`);
      assert.equal(box.top, at.top, `${what} top`);
      if (control.kind === 'label') {
        // Sized by its text.
        assert.ok(box.width > 0 && box.height > 0, `${what} is empty`);
      } else if (control.kind === 'staticText') {
        assert.ok(box.width >= control.rect.width, `${what} narrower than designed`);
        assert.equal(box.height, control.rect.height, `${what} height`);
      } else {
        assert.equal(box.width, control.rect.width, `${what} width`);
        assert.equal(box.height, control.rect.height, `${what} height`);
      }
      assertFont(box, control.font || design.windowFont, what);
      if (control.colour) assert.equal(box.color, rgb(control.colour), `${what} colour`);
    }
  });

  it('captions and texts as designed, the accelerator underlined', async () => {
    for (const control of design.controls) {
      if (!['staticText', 'bitBtn', 'groupBox'].includes(control.kind)) continue;
      const [box] = await drawn(control.kind === 'groupBox' ? `#${control.name} > .caption` : `#${control.name}`);
      assert.equal(box.text.trim(), control.caption.replace('&', ''), control.name);
    }
    const underlined = await opened.evaluate(() => document.querySelector('#BitBtn1 u').textContent);
    assert.equal(underlined, 'c');
    const glyphs = await opened.evaluate(() => [...document.querySelectorAll('button.bitbtn')]
      .map((b) => !!b.querySelector('svg')));
    assert.deepEqual(glyphs, [true, true, true]);
  });

  it('each bitmap button draws the glyph file the table names; disabled, in lighter grey', async () => {
    const buttons = design.controls.filter((c) => c.kind === 'bitBtn');
    for (const control of buttons) {
      const file = fs.readFileSync(path.join(__dirname, '..', '..', 'data', 'glyphs', control.glyph), 'utf8');
      const shapes = [...file.matchAll(/<path d="([^"]+)"/g)].map((match) => match[1]);
      const drawn = await opened.evaluate((name) => [...document.querySelectorAll(`#${name} svg path`)]
        .map((p) => p.getAttribute('d')), control.name);
      assert.ok(shapes.length > 0, control.glyph);
      assert.deepEqual(drawn, shapes, `${control.name} draws ${control.glyph}`);
    }
    // The start button's glyph, before and after the button is disabled.
    const start = design.controls.find((c) => c.role === 'startButton');
    const own = await openPage({ query: 'seed=7' });
    const [width, height] = await own.evaluate((name) => {
      const box = document.querySelector(`#${name} svg`).getBoundingClientRect();
      return [box.width, box.height];
    }, start.name);
    const pixels = async () => {
      const picture = await pictureOf(own, `#${start.name} svg`);
      return Array.from({ length: width * height }, (_, i) => picture.at(i % width, Math.floor(i / width)));
    };
    const enabled = await pixels();
    await own.click(`#${start.name}`);
    const disabled = await pixels();
    assert.ok(enabled.some(([r, g, b]) => g > r + 40 && g > b + 40), 'the enabled glyph is green');
    assert.ok(disabled.every(([r, g, b]) => Math.max(r, g, b) - Math.min(r, g, b) <= 2), 'the disabled glyph is grey');
    const darkest = (all) => Math.min(...all.map(([r, g, b]) => (r + g + b) / 3));
    assert.ok(darkest(disabled) > darkest(enabled) + 40, `darkest ${darkest(disabled)}, enabled ${darkest(enabled)}`);
    await assertQuiet(own);
    await own.close();
  });

  it('grids: caption row and first column in the fixed colour, rows 24 high, designed column widths', async () => {
    for (const control of design.controls.filter((c) => c.kind === 'stringGrid')) {
      const g = control.grid;
      const name = control.name;
      // As painted: the middle of each of the first three rows' cells.
      const picture = await pictureOf(opened, `#${name} .scroller`);
      for (let r = 0; r < 3; ++r) {
        for (let c = 0; c < g.columns; ++c) {
          const painted = picture.at(c * g.columnWidth + g.columnWidth - 6, r * g.rowHeight + 3);
          const expected = r === 0 || c === 0 ? g.fixed : r === 1 && c === 1 ? design.palette.highlight
            : g.background || design.palette.base;
          assert.deepEqual(painted, expected, `${name} cell ${c},${r}`);
        }
        // The grid line below the row.
        const line = picture.at(g.columnWidth + 10, r * g.rowHeight + g.rowHeight - 1);
        assert.deepEqual(line, design.palette.midlight, `${name} line below row ${r}`);
      }
      const cells = await opened.evaluate((grid) => [...document.querySelectorAll(`#${grid} [role=row]`)].slice(0, 2)
        .map((row) => [...row.children].map((cell) => {
          const box = cell.getBoundingClientRect();
          return { width: box.width, height: box.height, text: cell.textContent };
        })), name);
      assert.deepEqual(cells[0].map((cell) => cell.text), g.captions, `${name} captions`);
      for (const [r, row] of cells.entries()) {
        assert.equal(row.length, g.columns, `${name} columns`);
        for (const [c, cell] of row.entries()) {
          assert.deepEqual([cell.width, cell.height], [g.columnWidth, g.rowHeight], `${name} cell ${c},${r}`);
        }
      }
      // Rows not written yet are drawn, not made: the grid is as high as all.
      const rows = await opened.evaluate((id) => {
        const grid = document.getElementById(id);
        return [Number(grid.getAttribute('aria-rowcount')), grid.querySelector('.scroller').scrollHeight];
      }, name);
      assert.deepEqual(rows, [g.rows, g.rows * g.rowHeight], `${name} rows`);
      const scroll = await opened.evaluate((id) => {
        const scroller = document.querySelector(`#${id} .scroller`);
        const style = getComputedStyle(scroller);
        return [style.overflowX, style.overflowY, scroller.scrollHeight > scroller.clientHeight];
      }, name);
      assert.deepEqual(scroll, ['hidden', 'auto', true], `${name} scrolls up and down only`);
    }
  });

  it('list boxes have items of their designed height', async () => {
    for (const control of design.controls.filter((c) => c.kind === 'listBox')) {
      const heights = await opened.evaluate((name) => [...document.querySelectorAll(`#${name} [role=option]`)]
        .map((item) => item.getBoundingClientRect().height), control.name);
      assert.ok(heights.length > 0, `${control.name} is empty`);
      assert.ok(heights.every((h) => h === control.itemHeight), `${control.name} item heights ${heights[0]}`);
    }
  });

  it('the board: each cell\'s button and panel at its place, the number label inside the panel', async () => {
    const b = design.board;
    const box = absolute(b.parent);
    await opened.click('#BitBtn3'); // uncovers cell 120, so that a panel is drawn
    const buttons = await drawn('button.cell');
    assert.equal(buttons.length, b.side * b.side);
    for (const [i, button] of buttons.entries()) {
      const k = i + 1;
      const left = box.left + b.left + b.pitch * (i % b.side);
      const top = box.top + b.top + b.pitch * Math.floor(i / b.side);
      if (k === 120) continue; // uncovered
      assert.deepEqual([button.left, button.top, button.width, button.height], [left, top, b.cellSize, b.cellSize],
        `cell ${k}`);
      assertFont(button, design.windowFont, `cell ${k}`);
    }
    const [panel] = await drawn('#CellPanel120');
    const [label] = await drawn('#CellLabel120');
    assert.deepEqual([panel.left, panel.top, panel.width, panel.height],
      [box.left + b.left + b.pitch * 7, box.top + b.top + b.pitch * 7, b.cellSize, b.cellSize]);
    assert.deepEqual([label.left - panel.left, label.top - panel.top], [b.labelLeft, b.labelTop]);
    assertFont(panel, b.panelFont, 'panel');
    assertFont(label, b.labelFont, 'number label');
    assert.equal(panel.color, rgb(b.startColour));
    assert.equal(label.color, rgb(b.labelColour));
    assert.equal(label.text, '120');
  });

  it('the status bar: along the bottom edge, its panels edge to edge, the last to the right edge', async () => {
    const s = design.statusBar;
    const { width, height } = design.window.client;
    const [bar] = await drawn(`#${s.name}`);
    assert.deepEqual([bar.left, bar.top, bar.width, bar.height], [0, height - s.height, width, s.height]);
    const panels = await drawn(`#${s.name} > div`);
    assert.equal(panels.length, s.texts.length);
    let left = 0;
    for (const [i, panel] of panels.entries()) {
      const expected = i < s.widths.length ? s.widths[i] : width - left;
      assert.deepEqual([panel.left, panel.width, panel.height], [left, expected, s.height], `panel ${i}`);
      left += expected;
      assertFont(panel, design.statusBarFont, `panel ${i}`);
    }
    assert.equal(panels[0].text, s.texts[0]);
    assert.equal(panels[2].text, s.texts[2]);
  });

  it('the results carry their accessible names with the text shown', async () => {
    const names = await opened.evaluate(() => [...document.querySelectorAll('.label')]
      .map((label) => [label.id, label.textContent]));
    const named = Object.fromEntries(names);
    for (const control of design.controls.filter((c) => c.kind === 'label' && c.accessibleName)) {
      const shown = await opened.evaluate((name) => document.querySelector(`#${name} span:not(.sr)`).textContent,
        control.name);
      assert.equal(named[control.name], `${control.accessibleName}: ${shown}`, control.name);
    }
    assert.match(named.Label1, /^Zuletzt erreichtes Feld: /);
    assert.match(named.Label4, /^Abstand zum Maximalwert: /);
    await assertQuiet(opened);
  });
});

// Lines as painted at scale 1 and at an iPad's (upright): a line thinner than
// one device pixel is dropped by some engines. Each scan crosses a line
// from the fill on one side to the fill on the other.
describe('lines and scroll bars as painted', () => {
  for (const viewport of [{ width: 1400, height: 900 }, { width: 820, height: 1180 }]) {
    describe(`${viewport.width} x ${viewport.height}`, () => {
      let page;
      let scale;
      let fields;
      let picture;
      before(async () => {
        page = await openPage({ query: 'seed=7', viewport });
        ({ scale, fields } = await page.evaluate(() => {
          const form = document.getElementById('Form1');
          return {
            scale: form.getBoundingClientRect().width / form.offsetWidth,
            fields: Object.fromEntries([...document.querySelectorAll('.field')].map((field) => {
              const scroller = field.querySelector('.scroller');
              const { left, top } = scroller.getBoundingClientRect();
              return [field.id, {
                left, top, width: scroller.offsetWidth, inside: scroller.clientWidth, height: scroller.clientHeight,
                scrolls: scroller.scrollHeight > scroller.clientHeight,
              }];
            })),
          };
        }));
        picture = await page.picture();
      });
      after(() => page.close());

      // The screenshot's pixel at (x, y) of a field's scrolled area, in the
      // window's own pixels.
      const at = (field, x, y) => picture.at(Math.floor(field.left + x * scale), Math.floor(field.top + y * scale));
      const scan = (field, from, to, point) => {
        const pixels = [];
        for (let d = Math.floor(from * scale); d <= Math.ceil(to * scale); ++d) pixels.push(point(d / scale));
        return pixels;
      };

      it('every grid line and each field\'s frame are at least one device pixel wide', () => {
        const { midlight, mid } = design.palette;
        const check = (ink, what, least = 0.9) => {
          assert.ok(ink >= least, `${what}: ${ink.toFixed(2)} of a device pixel`);
          // As the desktop draws them: one pixel, where nothing is scaled.
          if (scale === 1) assert.ok(ink <= 1.1, `${what}: ${ink.toFixed(2)} pixels wide`);
        };
        for (const control of design.controls.filter((c) => c.kind === 'stringGrid')) {
          const { columns, columnWidth: cw, rowHeight: rh } = control.grid;
          const field = fields[control.name];
          const rows = Math.floor(field.height / rh);
          const band = field.inside - columns * cw;
          for (let r = 1; r < rows; ++r) {
            // Below the row above, near each cell's right end, away from its text.
            for (let c = 0; c < columns; ++c) {
              const x = (c + 1) * cw - 8;
              check(lineInk(scan(field, r * rh - 5, r * rh + 4, (y) => at(field, x, y)), midlight),
                `${control.name} line above row ${r}, column ${c}`);
            }
            // Right of each column, above the text; the last one where the
            // grid's colour shows beside it.
            for (let k = 1; k <= (band >= 6 ? columns : columns - 1); ++k) {
              check(lineInk(scan(field, k * cw - 6, k * cw + 5, (x) => at(field, x, r * rh + 2)), midlight),
                `${control.name} line right of column ${k - 1}, row ${r}`);
            }
          }
        }
        // A frame between the face outside and the field's first row or
        // item inside, scanned up to the text: Firefox puts the scrolled rows
        // on whole device pixels, over up to a third of the frame's.
        for (const [name, field] of Object.entries(fields)) {
          const grid = design.controls.find((c) => c.name === name).grid;
          const inside = grid ? grid.fixed : design.palette.base;
          // Below a grid's caption row, above any text.
          const y = grid ? grid.rowHeight + 2 : 30;
          const left = scan(field, -5, 1, (x) => at(field, x, y));
          check(lineInk(left, mid, [left[0], inside]), `${name}'s frame on the left`, 0.7);
          const top = scan(field, -5, 1, (y) => at(field, field.inside / 2, y));
          check(lineInk(top, mid, [top[0], inside]), `${name}'s frame on top`, 0.7);
        }
      });

      it('scroll bars: the same in every engine, beside the rows, the grid\'s colour left showing', () => {
        for (const [name, field] of Object.entries(fields).filter(([, f]) => f.scrolls)) {
          assert.equal(field.width - field.inside, 12, `${name}'s scroll bar`);
          // The track, below the thumb.
          assert.deepEqual(at(field, field.inside + 6, field.height - 3), design.palette.face, `${name}'s track`);
        }
        const grid = design.controls.find((c) => c.name === 'StringGrid3');
        const field = fields.StringGrid3;
        const lastLine = grid.grid.columns * grid.grid.columnWidth;
        for (let x = lastLine + 2; x < field.inside - 1; ++x) {
          assert.deepEqual(at(field, x, field.height / 2), grid.grid.background, `StringGrid3's band at ${x}`);
        }
      });
    });
  }
});
