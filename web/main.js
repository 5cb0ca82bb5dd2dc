// The window as a page: built from the design table the module hands over,
// driven by the same logic as the desktop window, which writes to it through
// Outputs exactly as it writes to the desktop's widgets. Here the window's
// buttons, keys and cells are bound to the logic's actions.
'use strict';

const Page = (() => {
  const state = {
    module: null,
    demo: null,
    ended: false,
    separatorSet: false,
  };

  // Runs one action of the logic; a failure is shown, as the desktop shows
  // it in a box.
  function act(action, ...args) {
    if (state.ended) return;
    useLanguageSeparator();
    run(action, ...args);
  }

  function run(action, ...args) {
    const failure = Outputs.during(() => state.demo[action](...args));
    if (failure) Fit.showNotice(failure);
  }

  // The close button: asks first where results would be lost.
  function pressClose() {
    if (state.ended || Question.isOpen()) return;
    const atStake = state.demo.profilesAtStake();
    if (atStake === 0) end();
    else Question.ask(Design.texts.closeQuestion(atStake));
  }

  function end() {
    state.ended = true;
    ExperimentPanel.end();
    if (state.demo) state.demo.delete();
    state.demo = null;
    Fit.stop();
    Question.showEnded();
  }

  // "?seed=N" draws the terrains the desktop draws with "--seed N"; without
  // one (or with one that is no seed) they come from the browser's random
  // source.
  function chooseSeed() {
    const given = new URLSearchParams(location.search).get('seed');
    if (given !== null) {
      const seed = Design.texts.seedOf(given);
      if (seed) return seed;
      Fit.showNotice(Design.texts.unusableSeedNotice(given));
    }
    return randomSeed();
  }

  const randomSeed = () => crypto.getRandomValues(new BigUint64Array(1))[0].toString();

  // The decimal separator the browser's language writes, as the desktop
  // takes its regional settings'; the logic decides what it uses of it.
  // Asked for once the first terrain is painted, or before an action that
  // comes sooner: the browser's first number format costs a slow device
  // about as long as the whole rest of the opening, and the first terrain
  // holds whole numbers only.
  function useLanguageSeparator() {
    if (state.separatorSet || !state.demo) return;
    state.separatorSet = true;
    state.demo.setDecimalSeparator(languageSeparator());
  }

  function languageSeparator() {
    try {
      const parts = new Intl.NumberFormat(navigator.language || undefined).formatToParts(1.5);
      const decimal = parts.find((part) => part.type === 'decimal');
      return decimal ? decimal.value : '';
    } catch (error) {
      return '';
    }
  }

  function start() {
    state.module = GreedyModule();
    const table = Design.read(state.module);
    Design.setPalette();
    const startWalk = () => act('startWalk');
    const stepTo = (k) => act('stepTo', k);
    const form = Controls.build(table, {
      closeButton: pressClose,
      newTerrainButton: () => {
        act('newTerrain');
        ExperimentPanel.lessonChanged();
      },
      startButton: startWalk,
    });
    Board.build(Controls.elementNamed(table.board.parent), stepTo);
    Question.build(end, () => state.ended);
    const idle = () => state.ended || Question.isOpen();
    // The greedy rule moves through the handlers of the clicks it stands for.
    const ruleMove = () => {
      const move = state.demo.nextRuleMove();
      if (move.kind === 'start') startWalk();
      else if (move.kind === 'step') stepTo(move.cell);
      return move.kind !== 'stop';
    };
    // The experiment: a panel under the window, the lesson going on beside it.
    ExperimentPanel.setUp(table.experiment, {
      separator: () => {
        useLanguageSeparator();
        return state.demo.decimalSeparator();
      },
      classFigures: (from) => state.demo.classFigures(from),
      randomSeed,
    });
    Menu.build(table.contextMenu, {
      ruleStep: ruleMove,
      ruleToEnd: () => Menu.runToEnd(ruleMove),
      experiment: ExperimentPanel.open,
    }, idle);
    // Keys in the experiment's panel are the panel's.
    Keys.start(table.keyRules, (event) => idle() || Menu.isOpen() || ExperimentPanel.holds(event.target));
    // A press on the window's face keeps the focus where it is.
    form.addEventListener('mousedown', (event) => {
      if (!event.target.closest('button, [tabindex]')) event.preventDefault();
    });

    // The first terrain is written before the window joins the page, and the
    // window is fitted before it is there: the browser lays the window out
    // once, in the first frame, not once empty and again when filled.
    state.demo = new state.module.Demo(chooseSeed(), Outputs.target);
    run('showFirstTerrain');
    Fit.start();
    document.getElementById('stage').appendChild(form);
    // The focus starts where Tab starts, as on the desktop: on the close
    // button. Given at the start of the first frame: a focus brings the
    // page's style and layout up to date, which given here would be done
    // once now and again in the frame, after the rest of the page has
    // arrived. Without a scroll into view: the window is fitted in sight.
    // The page is ready once the focus is there.
    const whenIdle = window.requestIdleCallback ? (task) => requestIdleCallback(task) : (task) => setTimeout(task, 0);
    requestAnimationFrame(() => {
      Keys.moveFocus(true, { preventScroll: true });
      document.body.dataset.ready = 'true';
      whenIdle(useLanguageSeparator);
    });
  }

  return { start };
})();

Page.start();
