// What the page's benchmarks print their figures with: the commit they were
// measured on and medians in milliseconds.

const childProcess = require('node:child_process');

// The checkout's commit, "-dirty" with changes not committed.
function commit() {
  try {
    const run = (args) => childProcess.execFileSync('git', args, { encoding: 'utf8' }).trim();
    return run(['rev-parse', '--short=12', 'HEAD']) + (run(['status', '--porcelain', '--untracked-files=no']) ? '-dirty' : '');
  } catch {
    return 'unknown';
  }
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const ms = (value) => `${value.toFixed(1)} ms`;

module.exports = { commit, median, ms };
