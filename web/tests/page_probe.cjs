// For an engine whose driver hears nothing of the page (WebKit's WebDriver
// reports no console message, error or request): a script run in the page
// before the page's own, which keeps what the page says on the console, what
// it throws, and what it asks for (each resource it loads, each request its
// security policy refuses). The tests' copy of the page carries it just after
// the page's security policy, so that it runs under the same policy.

// Runs in the page; `greedyHeard()` gives what was kept.
function listen() {
  const kept = { errors: [], console: [], requests: [] };
  const text = (value) => {
    try {
      return typeof value === 'string' ? value : value instanceof Error ? value.message : JSON.stringify(value);
    } catch {
      return String(value);
    }
  };
  for (const level of ['log', 'info', 'warn', 'error', 'debug', 'trace', 'dir']) {
    const own = console[level];
    console[level] = function heard(...args) {
      kept.console.push(`${level}: ${args.map(text).join(' ')}`);
      return own.apply(this, args);
    };
  }
  addEventListener('error', (event) => {
    if (event.target === window) kept.errors.push(event.message);
    else kept.requests.push(event.target.src || event.target.href || String(event.target));
  }, true);
  addEventListener('unhandledrejection', (event) => kept.errors.push(text(event.reason)));
  document.addEventListener('securitypolicyviolation', (event) => kept.requests.push(event.blockedURI || event.violatedDirective));
  window.greedyHeard = () => ({
    errors: kept.errors,
    console: kept.console,
    requests: [...kept.requests, ...performance.getEntriesByType('resource').map((entry) => entry.name)],
  });
}

// `page` (the page's HTML) with the script after its security policy.
function insertProbe(page) {
  const policy = /<meta http-equiv="Content-Security-Policy"[^>]*>/.exec(page);
  if (!policy) throw new Error('the page has no security policy to put the probe after');
  const at = policy.index + policy[0].length;
  return `${page.slice(0, at)}\n<script>(${listen})();</script>${page.slice(at)}`;
}

// Run in the page: what the probe kept.
function heard() {
  return window.greedyHeard();
}

module.exports = { insertProbe, heard };
