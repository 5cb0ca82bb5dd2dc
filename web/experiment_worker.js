// The experiment's runs off the page's thread: a Web Worker over the same
// WebAssembly module, started from a Blob of the module's script text and
// the worker's own below, so that the page needs no file beside it and works
// opened from disk as from a server.
//
// The worker plays in slices of about the design's progress interval and
// reports after each; between two slices it goes back to its message loop,
// where a stop from the page is heard. A stopped run still reports what it
// did up to the stop, summary and all, and the worker with its compiled
// module stays for the next run and for the CSV's rows; ending the worker
// instead would throw both away.
'use strict';

const ExperimentWorker = (() => {
  // Runs in the worker, after the module's script, which defines GreedyModule.
  // The page sends { seed, terrains, separator, interval, csv } to start a
  // job and { stop: true } to stop it; the worker answers per slice with
  // { view } for a run or { lines, done } for the CSV's rows, and
  // { ended: true, stopped } with the last of them.
  function workerMain() {
    'use strict';

    const module = GreedyModule();
    const next = new MessageChannel();
    const job = {
      experiment: null, csv: false, interval: 50, stopping: false, reported: 0, viewCost: 0,
    };

    function end(message) {
      job.experiment.delete();
      job.experiment = null;
      self.postMessage({ ...message, ended: true });
    }

    function slice() {
      const { experiment } = job;
      if (!experiment) return;
      if (job.stopping) {
        end(job.csv ? { stopped: true } : { view: experiment.view(true), stopped: true });
        return;
      }
      // Each report one interval after the one before: the way back through
      // the message loop and the last view's writing come off the slice.
      const spent = performance.now() - job.reported + job.viewCost;
      const budget = Math.max(1, Math.round(job.interval - spent));
      let message;
      if (job.csv) {
        const lines = experiment.linesFor(budget);
        message = { lines, done: experiment.done() };
      } else {
        experiment.advanceFor(budget);
        const viewFrom = performance.now();
        message = { view: experiment.view(false) };
        job.viewCost = performance.now() - viewFrom;
      }
      if (experiment.finished()) {
        end(message);
        return;
      }
      self.postMessage(message);
      job.reported = performance.now();
      // Through the message loop, behind a stop the page may have sent.
      next.port2.postMessage(null);
    }

    next.port1.onmessage = slice;
    self.onmessage = ({ data }) => {
      if (data.stop) {
        job.stopping = job.experiment !== null;
        return;
      }
      if (job.experiment) job.experiment.delete();
      job.experiment = new module.Experiment(data.seed, data.terrains, data.separator);
      job.csv = data.csv;
      job.interval = data.interval;
      job.stopping = false;
      job.reported = performance.now();
      job.viewCost = 0;
      slice();
    };
    self.postMessage({ ready: true });
  }

  // A worker with the page's module, which hands each of its messages to
  // `onMessage` and a failure's text to `onFailure`.
  function start(onMessage, onFailure) {
    const moduleText = document.getElementById('module').textContent;
    const script = new Blob([moduleText, `\n(${workerMain})();\n`], { type: 'text/javascript' });
    const url = URL.createObjectURL(script);
    const worker = new Worker(url);
    worker.onmessage = ({ data }) => {
      if (data.ready) URL.revokeObjectURL(url);
      else onMessage(data);
    };
    worker.onerror = (event) => {
      event.preventDefault();
      onFailure(event.message || '');
    };
    return worker;
  }

  return { start };
})();
