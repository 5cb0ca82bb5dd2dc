// "Schließen" asks first where results would be lost, with the desktop's
// question; then the lesson ends and a link starts it again. The answers to
// the question are lessons of tests/lessons/lessons.json, which both front
// ends play.

const assert = require('node:assert/strict');
const { after, describe, it } = require('node:test');
const { assertQuiet, closeBrowser, focused, nativeGame, openPage, pageUrl } = require('./support.cjs');

after(closeBrowser);

const ended = (page) => page.evaluate(() => document.body.classList.contains('ended'));
const asked = (page) => page.evaluate(() => !!document.getElementById('CloseQuestion')?.open);

// Seed 7, as the keyboard tests: 104 is offered after the start.
async function play(page, actions) {
  for (const action of actions) {
    if (action === 'start') await page.click('#BitBtn3');
    else if (action === 'newTerrain') await page.click('#BitBtn2');
    else await page.click(`#CellButton${action.split(' ')[1]}`);
  }
}

describe('closing', () => {
  for (const actions of [[], ['start'], ['newTerrain', 'newTerrain'], ['start', 'step 104'], ['start', 'step 104', 'newTerrain']]) {
    const expected = nativeGame('7', ',', [...actions, 'quit']).at(-1);
    it(`after ${JSON.stringify(actions)}: ${expected.atStake ? `asks for ${expected.atStake}` : 'ends at once'}`,
      async () => {
        const opened = await openPage({ query: 'seed=7' });
        const { page } = opened;
        await play(page, actions);
        await page.click('#BitBtn1');
        if (!expected.atStake) {
          assert.ok(await ended(page));
          return;
        }
        assert.ok(await asked(page));
        const text = await page.$eval('#CloseQuestionText', (p) => p.textContent);
        assert.equal(text, expected.question);
        assert.equal(await focused(page), 'CloseQuestionCancel');
        await assertQuiet(opened);
      });
  }

  it('the ended lesson says so and links to a new start of the same address', async () => {
    const opened = await openPage({ query: 'seed=7' });
    const { page } = opened;
    await page.click('#BitBtn1');
    assert.equal(await page.$eval('h1', (h) => h.textContent), 'Greedy-Algorithmus wurde beendet.');
    assert.equal(await page.$('#Form1'), null);
    const link = await page.$eval('a', (a) => a.href);
    assert.equal(link, `${pageUrl}?seed=7`);
    // Keys do nothing any more.
    await page.keyboard.press('Alt+KeyC');
    await page.click('a');
    await page.waitForSelector('body[data-ready]', { state: 'attached' });
    assert.equal(await focused(page), 'BitBtn1');
    assert.deepEqual(opened.seen.errors, []);
    assert.deepEqual(opened.seen.console, []);
  });
});
