// The experiment's panel under the window, as the desktop has its window:
// the number of terrains and the seed, "Starten", "Abbrechen" and a progress
// bar, the line that says how far a run is, the summary, a bar chart of the
// ranks with a real table of the same numbers, the rule's figures beside the
// class's, and "Als CSV speichern …". Names and captions are the design's
// (form/experiment_design.h); every text it shows is handed in ready, as the
// module writes it (web/page_experiment.h). Built when first opened.
'use strict';

const ExperimentView = (() => {
  const state = {
    panel: null,
    parts: {}, // the panel's controls, by what they are
    bars: [],  // the chart's bars, by rank class
  };

  function make(tag, properties = {}, children = []) {
    const element = document.createElement(tag);
    Object.assign(element, properties);
    element.append(...children);
    return element;
  }

  // A titled part of the panel: `content` under a heading that names it.
  function box(id, caption, content) {
    const heading = make('h3', { id: `${id}Caption`, textContent: caption });
    return make('section', { className: 'box' }, [heading, ...content]);
  }

  // A table named by `labelledBy`, with column headers and, where given, a
  // header cell per row.
  function table(id, labelledBy, columns, rowHeaders = []) {
    const head = make('tr', {}, columns.map((caption) => {
      const cell = make(caption === '' ? 'td' : 'th', { textContent: caption });
      if (caption !== '') cell.scope = 'col';
      return cell;
    }));
    const body = make('tbody', {}, rowHeaders.map((header) => make('tr', {}, [
      make('th', { scope: 'row', textContent: header }),
      ...columns.slice(1).map(() => make('td')),
    ])));
    const element = make('table', { id }, [make('thead', {}, [head]), body]);
    element.setAttribute('aria-labelledby', labelledBy);
    return element;
  }

  // Builds the panel after the window from `design`, `handlers` (start,
  // cancel, save) bound to its buttons.
  function build(design, handlers) {
    const d = design;
    const p = state.parts;
    p.terrains = make('input', {
      id: d.terrainsName, type: 'number', min: d.terrainsMin, max: d.terrainsMax, step: 1,
      value: String(d.terrainsDefault),
    });
    p.seed = make('input', {
      id: d.seedName, type: 'text', inputMode: 'numeric', autocomplete: 'off', placeholder: d.seedPlaceholder,
    });
    p.start = make('button', { id: d.startName, type: 'button', textContent: d.startCaption });
    p.cancel = make('button', { id: d.cancelName, type: 'button', textContent: d.cancelCaption, disabled: true });
    p.progress = make('progress', { id: d.progressName, max: 1, value: 0 });
    p.progress.setAttribute('aria-label', d.progressCaption);
    p.line = make('p', { id: d.stateName });
    p.summary = make('div', { id: d.summaryName });
    p.chart = make('div', { id: d.chartName, className: 'chart' });
    p.chart.setAttribute('role', 'img');
    p.chartLastClass = d.chartLastClass;
    p.rankTable = table(d.rankTableName, `${d.chartName}Caption`, d.rankColumns);
    p.comparison = table(d.comparisonName, `${d.comparisonName}Caption`, ['', ...d.comparisonColumns],
      d.comparisonRows);
    p.classTable = table(d.classTableName, `${d.classTableName}Caption`, d.classColumns);
    p.save = make('button', { id: d.saveName, type: 'button', textContent: d.saveCaption, disabled: true });
    p.download = make('a', { hidden: true });

    state.panel = make('section', { id: d.name, className: 'experiment', hidden: true }, [
      make('h2', { id: `${d.name}Title`, textContent: d.title }),
      make('div', { className: 'inputs' }, [
        make('label', { htmlFor: d.terrainsName, textContent: d.terrainsCaption }), p.terrains,
        make('label', { htmlFor: d.seedName, textContent: d.seedCaption }), p.seed,
        make('div', { className: 'run' }, [p.start, p.cancel, p.progress]),
      ]),
      p.line,
      box(d.summaryName, d.summaryCaption, [p.summary]),
      box(d.chartName, d.chartCaption, [make('div', { className: 'ranks' }, [p.chart, p.rankTable])]),
      make('div', { className: 'figures' }, [
        box(d.comparisonName, d.comparisonCaption, [p.comparison]),
        box(d.classTableName, d.classCaption, [p.classTable]),
      ]),
      make('div', { className: 'save' }, [p.save, p.download]),
    ]);
    state.panel.setAttribute('aria-labelledby', `${d.name}Title`);
    state.panel.style.maxWidth = `${Design.table.window.client.width}px`;
    state.panel.style.font = Design.fontCss(Design.table.windowFont);

    p.start.addEventListener('click', handlers.start);
    p.cancel.addEventListener('click', handlers.cancel);
    p.save.addEventListener('click', handlers.save);
    // Enter in a field starts the run, as the start button would.
    for (const field of [p.terrains, p.seed]) {
      field.addEventListener('keydown', (event) => {
        if (event.key !== 'Enter') return;
        event.preventDefault();
        p.start.click();
      });
    }
    document.getElementById('stage').after(state.panel);
  }

  const built = () => state.panel !== null;

  // Shows the panel, the focus on the control a user wants next.
  function show(running) {
    state.panel.hidden = false;
    document.body.classList.add('experimenting');
    (running ? state.parts.cancel : state.parts.terrains).focus();
  }

  // The rank classes' rows and bars, made the first time they are shown.
  function makeRanks(ranks) {
    const p = state.parts;
    for (const [at, rank] of ranks.entries()) {
      p.rankTable.tBodies[0].append(make('tr', {}, [
        make('th', { scope: 'row', textContent: rank.name }), make('td'), make('td'),
      ]));
      const name = at === ranks.length - 1 ? p.chartLastClass : rank.name;
      state.bars.push(make('span', { className: 'fill' }));
      p.chart.append(make('div', { className: 'bar' }, [
        make('div', { className: 'track' }, [state.bars[at]]), make('span', { className: 'name', textContent: name }),
      ]));
    }
  }

  // A run's view as the module writes it (ExperimentViewText).
  function showRun(view) {
    const p = state.parts;
    p.line.textContent = view.state;
    p.summary.replaceChildren(...view.summary.map((line) => make('p', { textContent: line })));
    if (state.bars.length === 0) makeRanks(view.ranks);
    const highest = Math.max(1, ...view.ranks.map((rank) => rank.count));
    for (const [at, rank] of view.ranks.entries()) {
      const cells = p.rankTable.tBodies[0].rows[at].cells;
      cells[1].textContent = rank.countText;
      cells[2].textContent = rank.share;
      state.bars[at].style.height = `${(100 * rank.count) / highest}%`;
    }
    p.chart.setAttribute('aria-label', view.chart);
    showColumn(1, view.rule);
    p.progress.value = view.done;
  }

  function showColumn(column, texts) {
    for (const [at, text] of texts.entries()) state.parts.comparison.tBodies[0].rows[at].cells[column].textContent = text;
  }

  // The class's figures (ClassFiguresText): its column, and the rows of the
  // profiles filed since the last time.
  function showClass(figures) {
    showColumn(2, figures.column);
    const rows = state.parts.classTable.tBodies[0];
    for (const texts of figures.rows) rows.append(make('tr', {}, texts.map((text) => make('td', { textContent: text }))));
  }

  function showLine(text) { state.parts.line.textContent = text; }

  function showProgress(value, max) {
    state.parts.progress.max = max;
    state.parts.progress.value = value;
  }

  // The button about to lose its use hands the focus on first, so that it
  // does not wander off; the fields are the run's while it goes on.
  function showBusy(busy, canSave) {
    const p = state.parts;
    const hadFocus = [p.start, p.cancel, p.save].includes(document.activeElement);
    const now = busy ? p.cancel : p.start;
    now.disabled = false;
    if (hadFocus || busy) now.focus();
    (busy ? p.start : p.cancel).disabled = true;
    p.terrains.disabled = busy;
    p.seed.disabled = busy;
    p.save.disabled = busy || !canSave;
  }

  // The fields' texts, and where they are given, the texts they take.
  function fields(taken = {}) {
    const p = state.parts;
    if (taken.terrains !== undefined) p.terrains.value = taken.terrains;
    if (taken.seed !== undefined) p.seed.value = taken.seed;
    return { terrains: p.terrains.value.trim(), seed: p.seed.value.trim() };
  }

  // The seed field, its text chosen, for a user to write it anew.
  function chooseSeed() {
    state.parts.seed.focus();
    state.parts.seed.select();
  }

  // Offers the file at `url` as a download named `file`.
  function download(url, file) {
    const link = state.parts.download;
    link.href = url;
    link.download = file;
    link.click();
  }

  // Whether `element` is in the panel: its keys are its own, not the window's.
  const holds = (element) => built() && element instanceof Node && state.panel.contains(element);

  return {
    build, built, show, showRun, showClass, showLine, showProgress, showBusy, fields, chooseSeed, download, holds,
  };
})();
