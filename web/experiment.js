// The experiment as a panel under the window, as the desktop has it in a
// window of its own: the greedy rule played on many terrains of one seed in
// a Web Worker (experiment_worker.js) while the lesson goes on, its summary,
// a chart of the ranks with a table of the same numbers, the class's own
// figures beside the rule's, and the rows as a CSV download made in the
// page. Its names and captions are the design's (form/experiment_design.h),
// its texts the logic's, both through the module; built when first opened.
'use strict';

const ExperimentPanel = (() => {
  const state = {
    design: null,      // Design.table.experiment
    lesson: null,      // { separator(), classFigures(from), randomSeed() }
    panel: null,
    parts: {},         // the panel's controls, by what they are
    worker: null,
    job: null,         // 'run' or 'csv' while the worker works
    run: { seed: '', terrains: 0, done: 0 },
    csv: { blobs: [], file: '', rows: 0, url: '' },
    classShown: 0,     // filed profiles in the class's table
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

  // A table with column headers and, where given, a header cell per row.
  function table(id, columns, rowHeaders = []) {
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
    element.setAttribute('aria-labelledby', `${id}Caption`);
    return element;
  }

  function build() {
    const d = state.design;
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
    const inputs = make('div', { className: 'inputs' }, [
      make('label', { htmlFor: d.terrainsName, textContent: d.terrainsCaption }), p.terrains,
      make('label', { htmlFor: d.seedName, textContent: d.seedCaption }), p.seed,
      make('div', { className: 'run' }, [p.start, p.cancel, p.progress]),
    ]);
    p.state = make('p', { id: d.stateName });
    p.summary = make('div', { id: d.summaryName });

    p.chart = make('div', { id: d.chartName, className: 'chart' });
    p.chart.setAttribute('role', 'img');
    p.bars = [];
    p.rankTable = table(d.rankTableName, d.rankColumns);
    p.rankTable.setAttribute('aria-labelledby', `${d.chartName}Caption`);
    p.comparison = table(d.comparisonName, ['', ...d.comparisonColumns], d.comparisonRows);
    p.classTable = table(d.classTableName, d.classColumns);

    p.save = make('button', { id: d.saveName, type: 'button', textContent: d.saveCaption, disabled: true });
    p.download = make('a', { hidden: true });

    state.panel = make('section', { id: d.name, className: 'experiment', hidden: true }, [
      make('h2', { id: `${d.name}Title`, textContent: d.title }),
      inputs,
      p.state,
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

    p.start.addEventListener('click', start);
    p.cancel.addEventListener('click', cancel);
    p.save.addEventListener('click', save);
    // Enter in a field starts the run, as the start button would.
    for (const field of [p.terrains, p.seed]) {
      field.addEventListener('keydown', (event) => {
        if (event.key === 'Enter') {
          event.preventDefault();
          p.start.click();
        }
      });
    }
    document.getElementById('stage').after(state.panel);
    showView(JSON.parse(Design.texts.idleExperimentView(0, state.lesson.separator())));
    lessonChanged();
  }

  function showView(view) {
    const p = state.parts;
    p.state.textContent = view.state;
    p.summary.replaceChildren(...view.summary.map((line) => make('p', { textContent: line })));
    const highest = Math.max(1, ...view.ranks.map((rank) => rank.count));
    const rows = p.rankTable.tBodies[0];
    if (rows.rows.length === 0) {
      for (const [at, rank] of view.ranks.entries()) {
        rows.append(make('tr', {}, [make('th', { scope: 'row', textContent: rank.name }), make('td'), make('td')]));
        const name = at === view.ranks.length - 1 ? state.design.chartLastClass : rank.name;
        p.bars.push(make('span', { className: 'fill' }));
        p.chart.append(make('div', { className: 'bar' }, [
          make('div', { className: 'track' }, [p.bars[at]]), make('span', { className: 'name', textContent: name }),
        ]));
      }
    }
    for (const [at, rank] of view.ranks.entries()) {
      const cells = rows.rows[at].cells;
      cells[1].textContent = rank.countText;
      cells[2].textContent = rank.share;
      p.bars[at].style.height = `${(100 * rank.count) / highest}%`;
    }
    p.chart.setAttribute('aria-label', view.chart);
    for (const [at, text] of view.rule.entries()) p.comparison.tBodies[0].rows[at].cells[1].textContent = text;
    p.progress.value = view.done;
  }

  // The lesson filed a profile: the class's figures anew, and only the rows
  // new since the last time (filed profiles never change).
  function lessonChanged() {
    if (!state.panel) return;
    const figures = JSON.parse(state.lesson.classFigures(state.classShown + 1));
    for (const [at, text] of figures.column.entries()) state.parts.comparison.tBodies[0].rows[at].cells[2].textContent = text;
    const rows = state.parts.classTable.tBodies[0];
    for (const texts of figures.rows) rows.append(make('tr', {}, texts.map((text) => make('td', { textContent: text }))));
    state.classShown = figures.filed;
  }

  // The button about to lose its use hands the focus on first, so that it
  // does not wander off; the fields are the run's while it goes on.
  function showBusy() {
    const p = state.parts;
    const busy = state.job !== null;
    const hadFocus = [p.start, p.cancel, p.save].includes(document.activeElement);
    const now = busy ? p.cancel : p.start;
    now.disabled = false;
    if (hadFocus || busy) now.focus();
    (busy ? p.start : p.cancel).disabled = true;
    p.terrains.disabled = busy;
    p.seed.disabled = busy;
    p.save.disabled = busy || state.run.done === 0;
  }

  function say(text) {
    Speech.say(text);
    Speech.endAction();
  }

  // Started with the panel, so that its module is compiled before the first run.
  function startWorker() {
    if (!state.worker) state.worker = ExperimentWorker.start(onWorker, onFailure);
  }

  function startJob(message) {
    startWorker();
    state.worker.postMessage({ ...message, interval: state.design.progressInterval });
  }

  function start() {
    if (state.job) return;
    const p = state.parts;
    const texts = Design.texts;
    const given = p.seed.value.trim();
    let seed = '';
    if (given === '') {
      // Shown, so that the run can be repeated.
      seed = state.lesson.randomSeed();
      p.seed.value = seed;
    } else {
      seed = texts.seedOf(given);
      if (!seed) {
        const why = texts.unusableExperimentSeed(given);
        p.state.textContent = why;
        say(why);
        p.seed.focus();
        p.seed.select();
        return;
      }
    }
    const terrains = texts.experimentTerrainsOf(p.terrains.value.trim());
    p.terrains.value = String(terrains);
    const separator = state.lesson.separator();
    state.run = { seed, terrains, done: 0, separator };
    p.progress.max = terrains;
    showView(JSON.parse(texts.idleExperimentView(terrains, separator)));
    state.job = 'run';
    startJob({ seed, terrains, separator, csv: false });
    showBusy();
  }

  function cancel() {
    if (state.job) state.worker.postMessage({ stop: true });
  }

  // The rows of the last run, replayed in the worker from its seed and
  // count and sent in pieces, each kept as a Blob of its own: the page's
  // script holds none of the file, and the download is made from them here.
  function save() {
    if (state.job || state.run.done === 0) return;
    const { seed, done, separator } = state.run;
    const texts = Design.texts;
    const file = texts.experimentCsvFileName(seed, done);
    state.csv = { blobs: [], file, rows: done, url: state.csv.url };
    state.parts.progress.max = done;
    state.parts.progress.value = 0;
    state.parts.state.textContent = texts.csvSaving(done, file);
    state.job = 'csv';
    startJob({ seed, terrains: done, separator, csv: true });
    showBusy();
  }

  function download() {
    const { csv } = state;
    const blob = new Blob(csv.blobs, { type: 'text/csv;charset=utf-8' });
    csv.blobs = [];
    if (csv.url) URL.revokeObjectURL(csv.url);
    csv.url = URL.createObjectURL(blob);
    const link = state.parts.download;
    link.href = csv.url;
    link.download = csv.file;
    link.click();
  }

  function onWorker(message) {
    const p = state.parts;
    if (message.view) {
      const view = JSON.parse(message.view);
      state.run.done = view.done;
      showView(view);
      if (message.ended) {
        state.job = null;
        showBusy();
        say(view.speech);
      }
      return;
    }
    if (message.lines) {
      state.csv.blobs.push(new Blob([message.lines]));
      p.progress.value = message.done;
    }
    if (message.ended) {
      const { file, rows } = state.csv;
      let said;
      if (message.stopped) {
        state.csv.blobs = [];
        said = Design.texts.csvSaveCancelled(file);
      } else {
        download();
        said = Design.texts.csvWritten(rows, file);
      }
      // The progress bar is the run's again.
      p.progress.max = state.run.terrains;
      p.progress.value = state.run.done;
      p.state.textContent = said;
      state.job = null;
      showBusy();
      say(said);
    }
  }

  // The worker failed (it could not start, or ran out of memory): the job
  // ends there, with the browser's reason shown.
  function onFailure(reason) {
    if (state.worker) state.worker.terminate();
    state.worker = null;
    state.job = null;
    state.parts.state.textContent = reason || Design.texts.unknownFailure();
    showBusy();
  }

  function setUp(design, lesson) {
    state.design = design;
    state.lesson = lesson;
  }

  // F2 and the menu's entry: the panel shown and its first field focused.
  function open() {
    if (!state.panel) build();
    startWorker();
    state.panel.hidden = false;
    document.body.classList.add('experimenting');
    const first = state.job ? state.parts.cancel : state.parts.terrains;
    first.focus();
  }

  // Whether `element` is in the panel: its keys are its own, not the window's.
  const holds = (element) => !!state.panel && element instanceof Node && state.panel.contains(element);

  // The lesson has ended: no run goes on behind it.
  function end() {
    if (state.worker) state.worker.terminate();
    state.worker = null;
    state.job = null;
    if (state.csv.url) URL.revokeObjectURL(state.csv.url);
  }

  return { setUp, open, holds, lessonChanged, end };
})();
