// The window and its fixed controls, made from the design table in its
// order (a later control lies over an earlier one where they overlap), each
// with its design name as element id, and found again by role. Lists and
// grids are made by their own modules, the board by its own.
'use strict';

const Controls = (() => {
  // The frame of a group box begins below its caption band, where the
  // desktop's style begins it for the window's font.
  const GroupFrameTop = 18;

  const state = {
    form: null,
    elements: new Map(), // design name → element, for the controls made later inside
    results: new Map(),  // role → { element, shown, control, left (as designed), placed (where it is now) }
    tabStops: [],        // the fixed controls that take the focus, in Tab order
    statusPanels: [],
  };

  function makeWindow(table) {
    const { window: layout } = table;
    const form = document.createElement('div');
    form.id = layout.name;
    form.setAttribute('role', 'main');
    form.setAttribute('aria-label', layout.title);
    form.style.width = `${layout.client.width}px`;
    form.style.height = `${layout.client.height}px`;
    form.style.font = Design.fontCss(table.windowFont);
    const content = document.createElement('div');
    content.id = layout.content;
    content.className = 'control';
    Design.place(content, { left: 0, top: 0, width: layout.contentWidth, height: layout.contentHeight }, true);
    form.appendChild(content);
    state.elements.set(layout.content, content);
    return form;
  }

  function makeGroupBox(control) {
    const element = document.createElement('div');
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
    return element;
  }

  // A result: what it shows, read after its name as the desktop names it.
  function makeResult(control) {
    const element = document.createElement('div');
    element.className = 'control label';
    const shown = document.createElement('span');
    shown.textContent = control.caption;
    if (control.accessibleName) {
      const name = document.createElement('span');
      name.className = 'sr';
      name.textContent = Design.texts.namedText(control.accessibleName, '');
      element.appendChild(name);
    }
    element.appendChild(shown);
    state.results.set(control.role, { element, shown, control, left: control.rect.left, placed: control.rect.left });
    return element;
  }

  // The picture of data/glyphs/`file`, put into the page by the inline step.
  function glyph(file) {
    const source = document.getElementById('glyphs').content.querySelector(`[data-file="${file}"] > svg`);
    if (!source) throw new Error(`no glyph ${file}`);
    const picture = source.cloneNode(true);
    picture.setAttribute('aria-hidden', 'true');
    return picture;
  }

  function makeButton(control) {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'control bitbtn';
    if (control.glyph) button.appendChild(glyph(control.glyph));
    const caption = document.createElement('span');
    caption.append(...Design.captionNodes(control.caption));
    button.appendChild(caption);
    if (control.accessibleName) button.setAttribute('aria-label', control.accessibleName);
    if (control.defaultButton) button.classList.add('default');
    return button;
  }

  function makeText(control) {
    const element = document.createElement('div');
    element.className = 'control statictext';
    element.textContent = control.caption;
    return element;
  }

  function makeField(control, make) {
    const element = document.createElement('div');
    make(control, element);
    return element;
  }

  const makers = {
    panel: () => Object.assign(document.createElement('div'), { className: 'control panel' }),
    groupBox: makeGroupBox,
    label: makeResult,
    staticText: makeText,
    bitBtn: makeButton,
    listBox: (control) => makeField(control, Lists.make),
    stringGrid: (control) => makeField(control, Grids.make),
  };

  // Makes the window with its fixed controls; a click on a button whose role
  // `pressed` names calls the function it gives.
  function build(table, pressed) {
    const form = makeWindow(table);
    state.form = form;
    for (const control of table.controls) {
      const make = makers[control.kind];
      if (!make) throw new Error(`unknown kind ${control.kind}`);
      const element = make(control);
      element.id = control.name;
      Design.place(element, control.rect, control.kind !== 'label');
      if (control.kind === 'staticText') {
        // A stand-in font a little wider than the design's may run past the
        // designed width rather than be cut.
        element.style.width = '';
        element.style.minWidth = `${control.rect.width}px`;
      }
      if (control.font) element.style.font = Design.fontCss(control.font);
      if (control.colour) element.style.color = Design.rgb(control.colour);
      state.elements.get(control.parent).appendChild(element);
      state.elements.set(control.name, element);
      if (control.tabPosition > 0) state.tabStops[control.tabPosition - 1] = element;
      if (pressed[control.role]) element.addEventListener('click', pressed[control.role]);
    }
    buildStatusBar(table);
    return form;
  }

  // Sunken panels along the bottom edge, the last one to the right edge.
  function buildStatusBar(table) {
    const layout = table.statusBar;
    const { width, height } = table.window.client;
    const bar = document.createElement('div');
    bar.className = 'statusbar';
    bar.id = layout.name;
    bar.style.cssText = `top:${height - layout.height}px;width:${width}px;height:${layout.height}px;` +
      `font:${Design.fontCss(table.statusBarFont)}`;
    for (const [i, text] of layout.texts.entries()) {
      const panel = document.createElement('div');
      panel.id = `${layout.name}Panel${i}`;
      if (i < layout.widths.length) panel.style.width = `${layout.widths[i]}px`;
      panel.textContent = text;
      bar.appendChild(panel);
      state.statusPanels.push(panel);
    }
    state.form.appendChild(bar);
  }

  // The element of the one control of `role`.
  function element(role) {
    return state.elements.get(Design.controlFor(role).name);
  }

  return {
    build, element,
    get form() { return state.form; },
    result: (role) => state.results.get(role),
    statusPanel: (index) => state.statusPanels[index],
    tabStops: () => state.tabStops.filter(Boolean),
    elementNamed: (name) => state.elements.get(name),
  };
})();
