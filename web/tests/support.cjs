// What the page tests share: the page in the engine GREEDY_ENGINE names
// (browser.cjs), and the native build's game program, whose outputs say what
// the page must show.

const assert = require('node:assert/strict');
const childProcess = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {
  closeBrowser, engineName, launch, openPage, pageUrl,
} = require('./browser.cjs');

const gameScript = process.env.GREEDY_NATIVE_GAME_SCRIPT;
const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'greedy-games-'));
process.on('exit', () => fs.rmSync(folder, { recursive: true, force: true }));

// Nothing thrown, nothing on the console, no request but the page itself,
// and nothing kept behind.
async function assertQuiet(session) {
  assert.deepEqual(await session.troubles(), [], 'what the page left');
}

// --- What the native build writes for the same game.

// A model of the window, fed with the game program's output lines: the same
// parts a page state has (see pageState).
function emptyWindow() {
  return {
    labels: ['noch nicht gestartet', '???', '???', '?', '?', '?', '?'],
    lists: [[], [], []],
    grids: [{}, {}, {}],
    status: ['maximaler Wert in der Matrix:', '', 'minimaler Wert in der Matrix:', '', '', '', '', '', '', '', ''],
    startEnabled: true,
    cells: Array.from({ length: 256 }, (_, i) => ({
      panel: '', colour: 'red', button: '', visible: true, enabled: false, label: String(i + 1),
    })),
  };
}

function apply(window, line) {
  const word = line.indexOf(' ');
  const name = word < 0 ? line : line.slice(0, word);
  const rest = word < 0 ? '' : line.slice(word + 1);
  const args = (count) => {
    const parts = rest.split(' ');
    return [...parts.slice(0, count), parts.slice(count).join(' ')];
  };
  const unescape = (text) => text.replace(/\\(n|\\)/g, (_, c) => (c === 'n' ? '\n' : '\\'));
  switch (name) {
    case 'label': { const [n, text] = args(1); window.labels[n - 1] = unescape(text); break; }
    case 'append': { const [n, text] = args(1); window.lists[n - 1].push(unescape(text)); break; }
    case 'empty': window.lists[Number(rest) - 1] = []; break;
    case 'grid': {
      const [g, c, r, text] = args(3);
      if (text === '') delete window.grids[g - 1][`${c},${r}`];
      else window.grids[g - 1][`${c},${r}`] = unescape(text);
      break;
    }
    case 'status': { const [n, text] = args(1); window.status[n] = unescape(text); break; }
    case 'start-enabled': window.startEnabled = rest === '1'; break;
    case 'panel-text': { const [k, text] = args(1); window.cells[k - 1].panel = text; break; }
    case 'panel-colour': { const [k, colour] = args(1); window.cells[k - 1].colour = colour; break; }
    case 'button-text': { const [k, text] = args(1); window.cells[k - 1].button = text; break; }
    case 'button-visible': { const [k, flag] = args(1); window.cells[k - 1].visible = flag === '1'; break; }
    case 'button-enabled': { const [k, flag] = args(1); window.cells[k - 1].enabled = flag === '1'; break; }
    case 'disable-all': for (const cell of window.cells) cell.enabled = false; break;
    case 'cell-label': { const [k, text] = args(1); window.cells[k - 1].label = text; break; }
    default: throw new Error(`unknown output line: ${line}`);
  }
}

// Plays `actions` ("start", "step 104", "newTerrain", "quit") on RandomHeights(seed)
// in the native build and returns, for the first terrain and after each
// action, the window as the logic left it and the sentence it announced.
function nativeGame(seed, separator, actions) {
  if (!gameScript || !fs.existsSync(gameScript)) {
    throw new Error(`GREEDY_NATIVE_GAME_SCRIPT names no native game program: ${gameScript}`);
  }
  const script = path.join(folder, `game-${process.pid}-${Date.now()}.txt`);
  const output = `${script}.out`;
  fs.writeFileSync(script, [`game ${seed} ${separator}`, ...actions, ''].join('\n'));
  childProcess.execFileSync(gameScript, [script, output]);
  const lines = fs.readFileSync(output, 'utf8').split('\n').filter((line) => line !== '');
  const window = emptyWindow();
  const states = [];
  let current = null;
  for (const line of lines) {
    if (line.startsWith('> ')) {
      if (current) states.push(finish(current));
      current = { said: null, question: null };
      continue;
    }
    if (line.startsWith('announce ')) current.said = line.slice('announce '.length);
    else if (line.startsWith('close-question ')) current.question = line.slice('close-question '.length).replace(/\\n/g, '\n');
    else if (line.startsWith('at-stake ')) current.atStake = Number(line.slice('at-stake '.length));
    else apply(window, line);
  }
  states.push(finish(current));
  function finish(state) { return { ...state, window: structuredClone(window) }; }
  return states;
}

// The experiment over `terrains` terrains of `seed` in the native build: its
// CSV lines (without the header) and its summary's counts and averages.
function nativeExperiment(seed, terrains, separator) {
  if (!gameScript || !fs.existsSync(gameScript)) {
    throw new Error(`GREEDY_NATIVE_GAME_SCRIPT names no native game program: ${gameScript}`);
  }
  const script = path.join(folder, `experiment-${process.pid}-${Date.now()}.txt`);
  const output = `${script}.out`;
  fs.writeFileSync(script, `experiment ${seed} ${terrains} ${separator}\n`);
  childProcess.execFileSync(gameScript, [script, output]);
  const lines = fs.readFileSync(output, 'utf8').split('\n').filter((line) => line !== '' && !line.startsWith('> '));
  const field = (name) => lines.find((line) => line.startsWith(`${name} `)).slice(name.length + 1);
  const [done, , peaks, , steps] = field('summary').split(' ').map(Number);
  return {
    rows: lines.filter((line) => /^\d+;/.test(line)),
    terrains: done,
    peaks,
    steps,
    ranks: field('ranks').split(' ').map(Number),
    averages: field('averages').split(' '),
  };
}

// The same parts as read from the page.
async function pageState(session) {
  return session.evaluate(() => {
    const text = (id) => document.getElementById(id).textContent;
    const colourName = (css) => ({ 'rgb(255, 0, 0)': 'red', 'rgb(0, 128, 0)': 'green' })[css] || css;
    const labels = [];
    for (let i = 1; i <= 7; ++i) {
      const label = document.getElementById(`Label${i}`);
      labels.push(label.querySelector('span:not(.sr)').textContent);
    }
    const lists = [1, 2, 3].map((i) => [...document.querySelectorAll(`#ListBox${i} [role=option]`)]
      .map((item) => item.textContent));
    const grids = [1, 2, 3].map((i) => {
      const cells = {};
      for (const cell of document.querySelectorAll(`#StringGrid${i} [role=gridcell]`)) {
        const [, c, r] = cell.id.match(/-(\d+)-(\d+)$/);
        if (cell.textContent !== '') cells[`${c},${r}`] = cell.textContent;
      }
      return cells;
    });
    const status = [];
    for (let i = 0; i < 11; ++i) status.push(text(`StatusBar1Panel${i}`));
    const cells = [];
    for (let k = 1; k <= 256; ++k) {
      const panel = document.getElementById(`CellPanel${k}`);
      const button = document.getElementById(`CellButton${k}`);
      cells.push({
        panel: panel.firstChild.textContent,
        colour: colourName(panel.style.color),
        button: button.textContent,
        visible: !button.hidden,
        enabled: !button.disabled,
        label: document.getElementById(`CellLabel${k}`).textContent,
      });
    }
    return { labels, lists, grids, status, startEnabled: !document.getElementById('BitBtn3').disabled, cells };
  });
}

// The focused control's id, or null where no control holds the focus.
async function focused(session) {
  return session.evaluate(() => {
    const element = document.activeElement;
    return element && element !== document.body ? element.id || element.tagName : null;
  });
}

// The sentence last given to screen readers.
async function said(session) {
  return session.evaluate(() => document.getElementById('speech').textContent);
}

module.exports = {
  assertQuiet, closeBrowser, engineName, focused, launch, nativeExperiment, nativeGame, openPage, pageState, pageUrl,
  said,
};
