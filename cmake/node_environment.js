// A program built with emscripten sees only a few made-up environment
// variables; under node, hand it the real ones, as a native program has them
// (GREEDY_TEST_SEED, GTEST_FILTER and the like).
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  if (typeof ENV !== 'undefined')
    Object.assign(ENV, process.env);
});
