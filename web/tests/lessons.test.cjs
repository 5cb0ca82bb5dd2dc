// The lesson table (tests/lessons/lessons.json) played on the page: the
// lessons the desktop window plays (tests/ui/lesson_table_desktop.cpp), with
// the same expectations. The player knows the browser only through its
// driver (lesson_driver.cjs says what a driver offers), which plays them in
// the engine GREEDY_ENGINE names; GREEDY_LESSON_DRIVER names another driver.

const assert = require('node:assert/strict');
const path = require('node:path');
const { after, describe, it } = require('node:test');
const { actionOf, readLessonTable } = require('./lesson_table.cjs');

const table = readLessonTable(process.env.GREEDY_LESSONS
  || path.join(__dirname, '..', '..', 'tests', 'lessons', 'lessons.json'));
const driver = require(process.env.GREEDY_LESSON_DRIVER || './lesson_driver.cjs');

// A browser language whose numbers have the table's decimal separator, as
// the desktop's regional settings give it.
const LanguageOf = { ',': 'de-DE', '.': 'en-US' };

after(() => driver.stop());

const quoted = (value) => (value === null ? 'none' : JSON.stringify(value));

// Collects what differs from the lesson, as "what: seen ..., expected ...".
class Differences {
  constructor() { this.lines = []; }
  compare(what, seen, expected) {
    if (JSON.stringify(seen) !== JSON.stringify(expected)) {
      this.lines.push(`${what}: ${quoted(seen)}, expected ${quoted(expected)}`);
    }
  }
  add(line) { this.lines.push(line); }
  text() { return this.lines.join('; '); }
}

async function check(session, step, question, differences) {
  if (!!step.asked !== !!question) {
    differences.add(question ? `asked "${question.text}", expected no question`
      : `no question, expected "${step.asked.text}"`);
  } else if (step.asked) {
    differences.compare('question', question.text, step.asked.text);
    if (step.asked.buttons) differences.compare('question\'s buttons', question.buttons, step.asked.buttons);
    if (step.asked.focus) differences.compare('question\'s focus', question.focus, step.asked.focus);
    if (question.leftOpen) differences.add('the question is still open after the answer');
  }
  // Everything to look at read in one go.
  const queries = [{ what: 'said' }, { what: 'open' }, { what: 'focus' },
    ...step.shown.map(({ what, control, row }) => ({ what, control, row }))];
  if (step.offered) queries.push({ what: 'offered' });
  const [said, open, focus, ...seen] = await session.read(queries);
  differences.compare('said', said, step.said === null ? [] : [step.said]);
  if (open !== step.open) {
    differences.add(step.open ? 'the program has ended' : 'the program is still open');
    return null;
  }
  if (!open) return null;
  if (step.checksFocus) differences.compare('focus', focus, step.focus);
  for (const [i, probe] of step.shown.entries()) {
    if (probe.what === 'enabled') {
      if (seen[i] !== probe.expected) differences.add(`${probe.control}: ${seen[i] ? 'enabled' : 'disabled'}`);
    } else {
      differences.compare(probe.name, seen[i], probe.expected);
    }
  }
  if (step.offered) differences.compare('offered', seen.at(-1).map(String), step.offered.map(String));
  return focus;
}

// Plays `step` and returns what differs from it; empty where nothing does.
async function playStep(session, step) {
  if (step.focusOn) {
    await session.focusOn(step.focusOn);
    const [focused] = await session.read([{ what: 'focus' }, { what: 'said' }]);
    if (focused !== step.focusOn) return `the focus stays on ${quoted(focused)} instead`;
  }
  const presses = step.focusAfterEach.length || 1;
  for (let press = 0; press < presses; ++press) {
    if (step.click) await session.click(step.click);
    else if (step.key) await session.press(step.key);
    // The question waits for its answer; the page goes on once it has one.
    const question = await session.read({ what: 'question' });
    if (question) {
      await session.answer(step.answer || { key: 'Esc' });
      question.leftOpen = (await session.read({ what: 'question' })) !== null;
    }

    const differences = new Differences();
    const focus = await check(session, step, question, differences);
    if (step.focusAfterEach.length) differences.compare('focus', focus, step.focusAfterEach[press]);
    if (differences.lines.length) {
      return presses === 1 ? differences.text() : `press ${press + 1} of ${presses}: ${differences.text()}`;
    }
  }
  return '';
}

describe(`lessons in ${driver.name}`, () => {
  for (const lesson of table.lessons) {
    it(lesson.name, async () => {
      const session = await driver.open({ seed: table.seed, language: LanguageOf[table.decimalSeparator] });
      try {
        for (const [i, step] of lesson.steps.entries()) {
          const failure = await playStep(session, step);
          if (failure) {
            assert.fail(`lesson '${lesson.name}', step ${i + 1} of ${lesson.steps.length} `
              + `(in the table ${step.origin}; ${actionOf(step)}): ${failure}`);
          }
        }
        assert.deepEqual(await session.troubles(), [], `lesson '${lesson.name}': what the page left`);
      } finally {
        await session.close();
      }
    });
  }
});
