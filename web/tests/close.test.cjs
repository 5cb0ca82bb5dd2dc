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
        const page = await openPage({ query: 'seed=7' });
        await play(page, actions);
        await page.click('#BitBtn1');
        if (!expected.atStake) {
          assert.ok(await ended(page));
          await page.close();
          return;
        }
        assert.ok(await asked(page));
        const text = await page.evaluate(() => document.getElementById('CloseQuestionText').textContent);
        assert.equal(text, expected.question);
        assert.equal(await focused(page), 'CloseQuestionCancel');
        await assertQuiet(page);
        await page.close();
      });
  }

  it('the ended lesson says so and links to a new start of the same address', async () => {
    const page = await openPage({ query: 'seed=7' });
    await page.click('#BitBtn1');
    const [heading, form, link] = await page.evaluate(() => [document.querySelector('h1').textContent,
      document.getElementById('Form1'), document.querySelector('a').href]);
    assert.equal(heading, 'Greedy-Algorithmus wurde beendet.');
    assert.equal(form, null);
    assert.equal(link, `${pageUrl}?seed=7`);
    // Keys do nothing any more.
    await page.press('Alt+KeyC');
    await page.click('a');
    await page.waitFor(() => document.body.dataset.ready === 'true' && document.getElementById('Form1') !== null);
    assert.equal(await focused(page), 'BitBtn1');
    await assertQuiet(page);
    await page.close();
  });
});
