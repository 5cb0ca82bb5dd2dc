// The experiment, as the desktop has it in a window of its own: the greedy
// rule played on many terrains of one seed in a Web Worker
// (experiment_worker.js) while the lesson goes on, shown in a panel under
// the window (experiment_view.js), beside the class's own figures; the rows
// as a CSV download made in the page, which nothing leaves. What it says
// comes from the module (web/page_experiment.h).
'use strict';

const ExperimentPanel = (() => {
  const state = {
    design: null, // Design.table.experiment
    lesson: null, // { separator(), classFigures(from), randomSeed() }
    worker: null,
    job: null,    // 'run' or 'csv' while the worker works
    run: { seed: '', terrains: 0, done: 0, separator: '' },
    csv: { blobs: [], file: '', rows: 0, url: '' },
    classShown: 0, // filed profiles in the class's table
  };

  function say(text) {
    Speech.say(text);
    Speech.endAction();
  }

  function showBusy() {
    ExperimentView.showBusy(state.job !== null, state.run.done > 0);
  }

  // Started with the panel, so that its module is compiled before the first
  // run. A browser that refuses it says why in the panel.
  function startWorker() {
    if (state.worker) return;
    try {
      state.worker = ExperimentWorker.start(onWorker, onFailure);
    } catch (error) {
      onFailure(error.message);
    }
  }

  function startJob(job, message) {
    startWorker();
    if (!state.worker) return;
    state.job = job;
    state.worker.postMessage({ ...message, csv: job === 'csv', interval: state.design.progressInterval });
    showBusy();
  }

  function start() {
    if (state.job) return;
    const texts = Design.texts;
    const given = ExperimentView.fields();
    let seed = '';
    if (given.seed === '') {
      // Shown, so that the run can be repeated.
      seed = state.lesson.randomSeed();
    } else {
      seed = texts.seedOf(given.seed);
      if (!seed) {
        const why = texts.unusableExperimentSeed(given.seed);
        ExperimentView.showLine(why);
        say(why);
        ExperimentView.chooseSeed();
        return;
      }
    }
    const terrains = texts.experimentTerrainsOf(given.terrains);
    ExperimentView.fields({ terrains: String(terrains), seed });
    const separator = state.lesson.separator();
    state.run = { seed, terrains, done: 0, separator };
    ExperimentView.showProgress(0, terrains);
    ExperimentView.showRun(JSON.parse(texts.idleExperimentView(terrains, separator)));
    startJob('run', { seed, terrains, separator });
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
    ExperimentView.showProgress(0, done);
    ExperimentView.showLine(texts.csvSaving(done, file));
    startJob('csv', { seed, terrains: done, separator });
  }

  function download() {
    const { csv } = state;
    const file = new Blob(csv.blobs, { type: 'text/csv;charset=utf-8' });
    csv.blobs = [];
    if (csv.url) URL.revokeObjectURL(csv.url);
    csv.url = URL.createObjectURL(file);
    ExperimentView.download(csv.url, csv.file);
  }

  function runReported(message) {
    const view = JSON.parse(message.view);
    state.run.done = view.done;
    ExperimentView.showRun(view);
    if (!message.ended) return;
    state.job = null;
    showBusy();
    say(view.speech);
  }

  function csvReported(message) {
    if (message.lines) {
      state.csv.blobs.push(new Blob([message.lines]));
      ExperimentView.showProgress(message.done, state.csv.rows);
    }
    if (!message.ended) return;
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
    ExperimentView.showProgress(state.run.done, state.run.terrains);
    ExperimentView.showLine(said);
    state.job = null;
    showBusy();
    say(said);
  }

  function onWorker(message) {
    if (state.job === 'run') runReported(message);
    else if (state.job === 'csv') csvReported(message);
  }

  // The worker failed (it could not start, or ran out of memory): the job
  // ends there, with the browser's reason shown.
  function onFailure(reason) {
    if (state.worker) state.worker.terminate();
    state.worker = null;
    state.job = null;
    ExperimentView.showLine(reason || Design.texts.unknownFailure());
    showBusy();
  }

  function setUp(design, lesson) {
    state.design = design;
    state.lesson = lesson;
  }

  // The lesson filed a profile: the class's figures anew, with only the
  // rows new since the last time (filed profiles never change).
  function lessonChanged() {
    if (!ExperimentView.built()) return;
    const figures = JSON.parse(state.lesson.classFigures(state.classShown + 1));
    ExperimentView.showClass(figures);
    state.classShown = figures.filed;
  }

  // F2 and the menu's entry: the panel shown and focused.
  function open() {
    if (!ExperimentView.built()) {
      ExperimentView.build(state.design, { start, cancel, save });
      ExperimentView.showRun(JSON.parse(Design.texts.idleExperimentView(0, state.lesson.separator())));
      lessonChanged();
    }
    startWorker();
    ExperimentView.show(state.job !== null);
  }

  // The lesson has ended: no run goes on behind it.
  function end() {
    if (state.worker) state.worker.terminate();
    state.worker = null;
    state.job = null;
    if (state.csv.url) URL.revokeObjectURL(state.csv.url);
  }

  return {
    setUp, open, lessonChanged, end, holds: ExperimentView.holds,
  };
})();
