// The window's design as the module hands it over (form/design.h, as JSON), the
// logic's text rules (logic/messages.h) through the same module, and how the
// design's places, fonts and colours become CSS. The page types no place,
// size, font, colour, caption or sentence of its own.
'use strict';

const Design = (() => {
  const state = {
    module: null,
    table: null,
    byRole: new Map(), // role name → its control; null where several share it
    measure: null,     // a canvas for text widths
    measureFont: '',   // the font it measures in
  };

  function read(module) {
    state.module = module;
    state.table = JSON.parse(module.design());
    for (const control of state.table.controls) {
      state.byRole.set(control.role, state.byRole.has(control.role) ? null : control);
    }
    return state.table;
  }

  // The one control with `role`.
  function controlFor(role) {
    const control = state.byRole.get(role);
    if (!control) throw new Error(`no single control of the role ${role}`);
    return control;
  }

  const rgb = (colour) => `rgb(${colour[0]}, ${colour[1]}, ${colour[2]})`;

  function fontCss(font) {
    const families = font.families.map((family) => `"${family}"`);
    const first = font.families[0];
    const generic = /Courier/.test(first) ? 'monospace' : /Times/.test(first) ? 'serif' : 'sans-serif';
    return `${font.italic ? 'italic ' : ''}${font.bold ? 'bold ' : ''}${font.pixels}px ${families.join(', ')}, ${generic}`;
  }

  // The width `text` takes in `font` (a design font), in CSS pixels. On a
  // canvas of no document where the browser has one: a canvas element first
  // brings the whole page's looks up to date, which in the middle of an
  // action costs more than the action. The font is given only when it
  // changes: setting one costs fifty times what a measurement does.
  function textWidth(font, text) {
    if (!state.measure) {
      const canvas = typeof OffscreenCanvas === 'function' ? new OffscreenCanvas(1, 1) : document.createElement('canvas');
      state.measure = canvas.getContext('2d');
    }
    const css = fontCss(font);
    if (state.measureFont !== css) {
      state.measure.font = css;
      state.measureFont = css;
    }
    return state.measure.measureText(text).width;
  }

  function place(element, rect, sized) {
    element.style.left = `${rect.left}px`;
    element.style.top = `${rect.top}px`;
    if (sized) {
      element.style.width = `${rect.width}px`;
      element.style.height = `${rect.height}px`;
    }
  }

  // The palette's colours as the style sheet's variables.
  function setPalette() {
    const root = document.documentElement.style;
    const names = {
      face: '--face', text: '--text', base: '--base', light: '--light', midlight: '--midlight', mid: '--mid',
      dark: '--dark', shadow: '--shadow', highlight: '--highlight', highlightedText: '--highlighted-text',
      disabledText: '--disabled-text', link: '--link',
    };
    for (const [key, property] of Object.entries(names)) root.setProperty(property, rgb(state.table.palette[key]));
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

  return {
    read, controlFor, rgb, fontCss, textWidth, place, setPalette, captionNodes,
    get table() { return state.table; },
    // The logic's sentences and text rules: cellName, namedText,
    // closeQuestion, lessonEnded, startAgain, seedOf, unusableSeedNotice, and
    // the experiment's (web/page_experiment.cpp).
    get texts() { return state.module; },
  };
})();
