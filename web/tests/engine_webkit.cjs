// WebKitGTK, the engine of every iPad's browsers, for browser.cjs:
// WebKitWebDriver drives WebKitGTK's MiniBrowser over plain W3C WebDriver
// HTTP, spoken here with node's own fetch. MiniBrowser needs an X display:
// an Xvfb of its own, larger than any viewport asked for. Its driver hears
// nothing the page says, so the page carries a listening script
// (page_probe.cjs). The browser's language is the language of the
// process's locale (LANG), which must exist: each one asked for is compiled
// once by localedef into GREEDY_LOCALES.

const childProcess = require('node:child_process');
const fs = require('node:fs');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');
const { heard } = require('./page_probe.cjs');
const { webDriverKeys } = require('./webdriver_keys.cjs');

const Screen = '2560x1600x24';
function miniBrowser() {
  if (process.env.GREEDY_MINIBROWSER) return process.env.GREEDY_MINIBROWSER;
  for (const folder of fs.readdirSync('/usr/lib').filter((name) => name.endsWith('-linux-gnu'))) {
    const candidate = path.join('/usr/lib', folder, 'webkit2gtk-4.1', 'MiniBrowser');
    if (fs.existsSync(candidate)) return candidate;
  }
  throw new Error('no MiniBrowser (Debian: webkit2gtk-driver); GREEDY_MINIBROWSER may name one');
}

// Every process started here ends with the tests at the latest.
const started = [];
process.on('exit', () => {
  for (const child of started.reverse()) if (child.exitCode === null) child.kill();
});

function spawn(command, args, options) {
  const child = childProcess.spawn(command, args, options);
  started.push(child);
  return child;
}

function ended(child) {
  return child.exitCode !== null ? Promise.resolve() : new Promise((resolve) => { child.once('exit', resolve); });
}

let display = null; // ":N", once Xvfb has chosen a free N
function startDisplay() {
  display ??= new Promise((resolve, reject) => {
    const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', Screen, '-nolisten', 'tcp'],
      { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
    let number = '';
    let said = '';
    xvfb.stdio[3].on('data', (chunk) => {
      number += chunk;
      if (number.includes('\n')) resolve({ name: `:${number.trim()}`, xvfb });
    });
    xvfb.stderr.on('data', (chunk) => { said += chunk; });
    xvfb.on('error', reject);
    xvfb.on('exit', (code) => reject(new Error(`Xvfb ended with ${code}: ${said}`)));
  });
  return display;
}

// "de-DE" → de_DE.UTF-8, "de" → de.UTF-8 (from de_DE's definition), compiled
// where missing.
function locale(language) {
  const [lang, region] = language.split('-');
  const name = `${lang}${region ? `_${region}` : ''}.UTF-8`;
  const folder = process.env.GREEDY_LOCALES || path.join(os.tmpdir(), 'greedy-locales');
  const compiled = path.join(folder, name);
  if (!fs.existsSync(compiled)) {
    fs.mkdirSync(folder, { recursive: true });
    const source = `${lang}_${region || lang.toUpperCase()}`;
    // Compiled beside and then renamed: a test running at the same time
    // never sees half a locale.
    const partial = fs.mkdtempSync(path.join(folder, `.${name}-`));
    childProcess.execFileSync('localedef', ['-i', source, '-f', 'UTF-8', path.join(partial, name)]);
    try {
      fs.renameSync(path.join(partial, name), compiled);
    } catch (error) {
      if (!fs.existsSync(compiled)) throw error;
    }
    fs.rmSync(partial, { recursive: true, force: true });
  }
  return { LOCPATH: folder, LANG: name, LANGUAGE: '', LC_ALL: '' };
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

const sleep = (ms) => new Promise((resolve) => { setTimeout(resolve, ms); });

// One WebDriver request; the value answered, or an Error with WebDriver's
// message.
async function request(base, method, where, body) {
  const response = await fetch(`${base}${where}`, {
    method,
    headers: { 'content-type': 'application/json; charset=utf-8' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const answer = await response.json();
  if (!response.ok) {
    const { error, message } = answer.value || {};
    throw new Error(`WebDriver ${method} ${where}: ${error}: ${message}`);
  }
  return answer.value;
}

// A driver and its browser per language, each started once.
const drivers = new Map(); // language → promise of { call, chrome, driver, current, close }

async function startDriver(language) {
  const { name: displayName } = await startDisplay();
  const port = await freePort();
  const environment = { ...process.env, DISPLAY: displayName, ...locale(language) };
  delete environment.WAYLAND_DISPLAY;
  const driver = spawn('WebKitWebDriver', [`--port=${port}`], { env: environment, stdio: 'ignore' });
  const base = `http://127.0.0.1:${port}`;
  for (let tries = 0; ; ++tries) {
    try {
      if ((await request(base, 'GET', '/status')).ready) break;
    } catch (error) {
      if (tries > 200 || driver.exitCode !== null) throw new Error(`WebKitWebDriver did not start: ${error.message}`);
    }
    await sleep(50);
  }
  const { sessionId } = await request(base, 'POST', '/session', {
    capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: miniBrowser(), args: ['--automation'] } } },
  });
  const call = (method, where, body) => request(base, method, `/session/${sessionId}${where}`, body);
  // The window's frame and tool bar around the viewport.
  await call('POST', '/url', { url: 'about:blank' });
  const [outerWidth, outerHeight, innerWidth, innerHeight] = await call('POST', '/execute/sync',
    { script: 'return [outerWidth, outerHeight, innerWidth, innerHeight];', args: [] });
  return {
    call,
    driver,
    chrome: { width: outerWidth - innerWidth, height: outerHeight - innerHeight },
    spare: await call('GET', '/window'), // the first window, not yet a tab's
    current: null,
    close: () => request(base, 'DELETE', `/session/${sessionId}`),
  };
}

function driverFor(language) {
  if (!drivers.has(language)) drivers.set(language, startDriver(language));
  return drivers.get(language);
}

// A tab is a window of the language's browser; each command goes to the
// window it is for.
async function newTab({ viewport, language, touch, initScript }) {
  if (initScript) throw new Error('WebKit\'s WebDriver runs no script before the page\'s own');
  const browser = await driverFor(language);
  let handle = browser.spare;
  browser.spare = null;
  if (!handle) ({ handle } = await browser.call('POST', '/window/new', { type: 'window' }));
  const call = async (method, where, body) => {
    if (browser.current !== handle) {
      await browser.call('POST', '/window', { handle });
      browser.current = handle;
    }
    return browser.call(method, where, body);
  };
  const evaluate = (fn, arg) => call('POST', '/execute/sync',
    { script: `return (${fn}).apply(null, arguments);`, args: arg === undefined ? [] : [arg] });
  const pointer = async (selector, kind) => {
    const found = await call('POST', '/element', { using: 'css selector', value: selector });
    await call('POST', '/actions', {
      actions: [{
        type: 'pointer', id: kind, parameters: { pointerType: kind },
        actions: [
          { type: 'pointerMove', origin: found, x: 0, y: 0 },
          { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 },
        ],
      }],
    });
  };
  const tab = {
    viewport: null,
    closed: false,
    load: (url) => call('POST', '/url', { url }),
    evaluate,
    click: (selector) => pointer(selector, 'mouse'),
    tap: (selector) => pointer(selector, touch ? 'touch' : 'mouse'),
    async press(key) {
      const values = webDriverKeys(key);
      await call('POST', '/actions', {
        actions: [{
          type: 'key', id: 'keyboard',
          actions: [...values.map((value) => ({ type: 'keyDown', value })),
            ...values.reverse().map((value) => ({ type: 'keyUp', value }))],
        }],
      });
    },
    screenshot: async () => Buffer.from(await call('GET', '/screenshot'), 'base64'),
    // The window around the viewport, until the viewport has the size.
    async resize(size) {
      for (let tries = 0; ; ++tries) {
        const { chrome } = browser;
        await call('POST', '/window/rect', { width: size.width + chrome.width, height: size.height + chrome.height });
        const [width, height] = await evaluate(() => [innerWidth, innerHeight]);
        if (width === size.width && height === size.height) break;
        if (tries === 3) throw new Error(`a viewport of ${width} x ${height}, not ${size.width} x ${size.height}`);
        browser.chrome = { width: chrome.width + size.width - width, height: chrome.height + size.height - height };
      }
      tab.viewport = size;
    },
    heard: () => evaluate(heard),
    cookies: async () => (await call('GET', '/cookie')).map((cookie) => cookie.name),
    async dispose() {
      tab.closed = true;
      await call('DELETE', '/window');
      browser.current = null;
    },
  };
  await tab.resize(viewport);
  return tab;
}

async function stop() {
  const all = await Promise.all(drivers.values());
  drivers.clear();
  for (const browser of all) {
    await browser.close();
    browser.driver.kill();
    await ended(browser.driver);
  }
  if (display) {
    const { xvfb } = await display;
    display = null;
    xvfb.kill();
    await ended(xvfb);
  }
}

module.exports = { launch: () => driverFor('de-DE'), newTab, stop, listensInPage: true };
