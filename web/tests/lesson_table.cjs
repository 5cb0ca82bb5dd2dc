// The lesson table (tests/lessons/lessons.json) read for the page's player:
// every lesson as the flat list of steps it plays, the steps of the lesson it
// starts from included and each step's outcomes merged in. What the fields
// mean is said in the table itself; tests/support/lesson_table.h reads it
// the same way for the desktop. A table that names an unknown field, key,
// outcome or lesson is refused with an error that says where: a typing
// error must not turn into a check that checks nothing.

const fs = require('node:fs');

const Keys = ['Tab', 'Shift+Tab', 'Space', 'Return', 'keypad Enter', 'Esc', 'c', 'Alt+C', 'F5'];
const StepFields = ['about', 'outcome', 'focusOn', 'click', 'key', 'answer', 'focus', 'focusAfterEach', 'shown',
  'offered', 'said', 'asked', 'open'];

function refuse(where, what) {
  throw new Error(`lesson table, ${where}: ${what}`);
}

function onlyKnownFields(object, known, where) {
  for (const field of Object.keys(object)) {
    if (!known.includes(field)) refuse(where, `unknown field "${field}"`);
  }
}

function texts(value, where) {
  if (!Array.isArray(value) || !value.every((item) => typeof item === 'string')) {
    refuse(where, 'a list of texts expected');
  }
  return value;
}

function text(value, where) {
  if (typeof value !== 'string') refuse(where, 'a text expected');
  return value;
}

// "Label4": its text; "StringGrid2 row 2": a grid row; "ListBox2 items": a
// list's items; "BitBtn3 enabled": whether it is enabled.
function probe(name, value, where) {
  const match = /^(\w+)(?: (row) (\d+)| (items)| (enabled))?$/.exec(name);
  if (!match) refuse(where, `"${name}" is not a thing a control shows`);
  const within = `${where}, shown "${name}"`;
  const [, control, row, rowNumber, items, enabled] = match;
  if (row) return { name, control, what: 'row', row: Number(rowNumber), expected: texts(value, within) };
  if (items) return { name, control, what: 'items', expected: texts(value, within) };
  if (enabled) {
    if (typeof value !== 'boolean') refuse(within, 'true or false expected');
    return { name, control, what: 'enabled', expected: value };
  }
  return { name, control, what: 'text', expected: text(value, within) };
}

// The step's own fields over those of its outcomes.
function withOutcomes(step, outcomes, where) {
  const names = step.outcome === undefined ? [] : typeof step.outcome === 'string' ? [step.outcome]
    : texts(step.outcome, `${where}, outcome`);
  const merged = {};
  for (const name of names) {
    if (!(name in outcomes)) refuse(where, `no outcome "${name}"`);
    Object.assign(merged, outcomes[name]);
  }
  Object.assign(merged, step);
  delete merged.outcome;
  delete merged.about;
  return merged;
}

function readStep(written, outcomes, where) {
  onlyKnownFields(written, StepFields, where);
  const step = withOutcomes(written, outcomes, where);
  onlyKnownFields(step, StepFields, where);
  const result = {
    origin: where,
    focusOn: step.focusOn === undefined ? '' : text(step.focusOn, where),
    click: step.click === undefined ? '' : text(step.click, where),
    key: step.key === undefined ? '' : text(step.key, where),
    answer: null,
    checksFocus: 'focus' in step,
    focus: step.focus === undefined || step.focus === null ? null : text(step.focus, `${where}, focus`),
    focusAfterEach: step.focusAfterEach === undefined ? [] : texts(step.focusAfterEach, where),
    shown: Object.entries(step.shown || {}).map(([name, value]) => probe(name, value, where)),
    offered: step.offered === undefined ? null : step.offered,
    said: step.said === undefined ? null : text(step.said, `${where}, said`),
    asked: null,
    open: step.open !== false,
  };
  if (result.key && !Keys.includes(result.key)) refuse(where, `no key "${result.key}"`);
  if (result.click && result.key) refuse(where, 'a click and a key in one step');
  if (step.answer !== undefined) {
    onlyKnownFields(step.answer, ['key', 'click'], `${where}, answer`);
    const { key, click } = step.answer;
    if ((key === undefined) === (click === undefined)) refuse(where, 'an answer is one key or one click');
    if (key !== undefined && !Keys.includes(key)) refuse(where, `no key "${key}"`);
    result.answer = key !== undefined ? { key } : { click };
  }
  if (step.focusAfterEach !== undefined && (!result.key || result.focusAfterEach.length === 0)) {
    refuse(where, 'focusAfterEach needs a key and at least one control');
  }
  if (result.offered && !result.offered.every(Number.isInteger)) refuse(where, 'offered: cell numbers expected');
  if (step.asked !== undefined) {
    const within = `${where}, asked`;
    onlyKnownFields(step.asked, ['text', 'buttons', 'focus'], within);
    result.asked = {
      text: text(step.asked.text, within),
      buttons: step.asked.buttons === undefined ? null : texts(step.asked.buttons, within),
      focus: step.asked.focus === undefined ? null : text(step.asked.focus, within),
    };
    if (!result.answer) refuse(where, 'a question asked needs an answer');
  }
  return result;
}

function addSteps(name, lessons, outcomes, steps, depth) {
  const lesson = lessons.get(name);
  if (depth > lessons.size) refuse(`'${name}'`, 'lessons start from each other in a circle');
  if (lesson.from !== undefined) {
    if (!lessons.has(lesson.from)) refuse(`'${name}'`, `no lesson '${lesson.from}' to start from`);
    addSteps(lesson.from, lessons, outcomes, steps, depth + 1);
  }
  (lesson.steps || []).forEach((written, i) => {
    const where = `'${name}', step ${i + 1}`;
    if (steps.length > 0 && !steps.at(-1).open) refuse(where, 'a step after the program has ended');
    steps.push(readStep(written, outcomes, where));
  });
}

function readLessonTable(file) {
  const root = JSON.parse(fs.readFileSync(file, 'utf8'));
  onlyKnownFields(root, ['about', 'seed', 'decimalSeparator', 'outcomes', 'lessons'], 'top');
  if (!/^\d+$/.test(root.seed)) refuse('seed', 'decimal digits expected');
  const lessons = new Map();
  for (const lesson of root.lessons) {
    onlyKnownFields(lesson, ['name', 'about', 'from', 'steps'], `'${lesson.name}'`);
    if (!lesson.name || lessons.has(lesson.name)) refuse(`'${lesson.name}'`, 'every lesson needs a name of its own');
    lessons.set(lesson.name, lesson);
  }
  return {
    seed: root.seed,
    decimalSeparator: text(root.decimalSeparator, 'decimalSeparator'),
    lessons: [...lessons.keys()].map((name) => {
      const steps = [];
      addSteps(name, lessons, root.outcomes || {}, steps, 0);
      return { name, steps };
    }),
  };
}

// What the step does, for messages.
function actionOf(step) {
  const parts = [];
  if (step.focusOn) parts.push(`focus on ${step.focusOn}`);
  if (step.click) parts.push(`click ${step.click}`);
  if (step.key) parts.push(`key ${step.key}`);
  return parts.length ? parts.join(', ') : 'no action';
}

module.exports = { Keys, actionOf, readLessonTable };
