// The window is scaled as a whole to fit the viewport, never above its own
// size: nothing is cut off on a small screen or a tablet, and it works by
// touch.

const assert = require('node:assert/strict');
const { after, describe, it } = require('node:test');
const { assertQuiet, closeBrowser, openPage, pageState } = require('./support.cjs');

after(closeBrowser);

// Every part of the window, and whether each lies inside the viewport.
async function outside(page) {
  return page.evaluate(() => {
    const width = document.documentElement.clientWidth;
    const height = window.innerHeight;
    const parts = [document.getElementById('Form1'), ...document.querySelectorAll('.control, button.cell, #StatusBar1 > div')];
    return parts.filter((part) => {
      const box = part.getBoundingClientRect();
      return box.left < -0.01 || box.top < -0.01 || box.right > width + 0.01 || box.bottom > height + 0.01;
    }).map((part) => part.id);
  });
}

async function scale(page) {
  return page.evaluate(() => {
    const form = document.getElementById('Form1');
    return form.getBoundingClientRect().width / form.offsetWidth;
  });
}

describe('fitting the viewport', () => {
  const screens = [
    { name: 'a 1024 x 768 screen', viewport: { width: 1024, height: 768 } },
    { name: 'an iPad upright', viewport: { width: 768, height: 1024 }, touch: true },
    { name: 'an iPad lying', viewport: { width: 1024, height: 768 }, touch: true },
    { name: 'a 10.2" iPad upright', viewport: { width: 810, height: 1080 }, touch: true },
    { name: 'a 10.2" iPad lying', viewport: { width: 1080, height: 810 }, touch: true },
    { name: 'a full-HD screen', viewport: { width: 1920, height: 1080 } },
  ];
  for (const { name, viewport, touch } of screens) {
    it(`${name}: nothing cut off, as large as fits but never above 100 %`, async () => {
      const page = await openPage({ query: 'seed=7', viewport, touch: !!touch });
      assert.deepEqual(await outside(page), []);
      const expected = Math.min(1, viewport.width / 1350, viewport.height / 827);
      assert.ok(Math.abs((await scale(page)) - expected) < 0.002, `scale ${await scale(page)}, not ${expected}`);
      if (touch) {
        await page.tap('#BitBtn3');
        await page.tap('#CellButton104');
        const state = await pageState(page);
        assert.equal(state.grids[1]['1,2'], '104');
      }
      await assertQuiet(page);
      await page.close();
    });
  }

  it('turning the device fits the window anew', async () => {
    const page = await openPage({ query: 'seed=7', viewport: { width: 768, height: 1024 } });
    await page.resize({ width: 1024, height: 768 });
    const expected = Math.min(1024 / 1350, 768 / 827);
    await page.waitFor((s) => {
      const form = document.getElementById('Form1');
      return Math.abs(form.getBoundingClientRect().width / form.offsetWidth - s) < 0.002;
    }, expected);
    assert.deepEqual(await outside(page), []);
    await page.close();
  });

  it('the seed\'s warning line pushes the window down, still whole', async () => {
    const page = await openPage({ query: 'seed=x', viewport: { width: 1024, height: 768 } });
    assert.deepEqual(await outside(page), []);
    const below = await page.evaluate(() =>
      document.getElementById('Form1').getBoundingClientRect().top >= document.getElementById('notice').getBoundingClientRect().bottom - 0.01);
    assert.ok(below);
    await page.close();
  });
});
