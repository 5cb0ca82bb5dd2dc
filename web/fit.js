// Fitting the window into the viewport: scaled as a whole, never above its
// own size, below the notice line where there is one.
'use strict';

const Fit = (() => {
  const state = {
    stopped: false,
  };

  function fit() {
    if (state.stopped) return;
    const notice = document.getElementById('notice');
    const stage = document.getElementById('stage');
    const { width: clientWidth, height: clientHeight } = Design.table.window.client;
    const noticeHeight = notice.hidden ? 0 : notice.offsetHeight;
    const width = document.documentElement.clientWidth;
    const height = window.innerHeight - noticeHeight;
    const scale = Math.min(1, width / clientWidth, height / clientHeight);
    Controls.form.style.transform = scale < 1 ? `scale(${scale})` : '';
    // A line one CSS pixel wide, scaled below one device pixel, is dropped
    // by some engines: lines are never thinner than one device pixel, in
    // whole CSS pixels, as border widths are.
    const line = Math.max(1, Math.ceil(1 / (scale * (window.devicePixelRatio || 1)) - 1e-6));
    Controls.form.style.setProperty('--line', `${line}px`);
    stage.style.width = `${Math.floor(clientWidth * scale)}px`;
    stage.style.height = `${Math.floor(clientHeight * scale)}px`;
  }

  // Fits the window now and whenever the viewport changes (a device turned).
  function start() {
    fit();
    window.addEventListener('resize', fit);
  }

  function stop() {
    state.stopped = true;
    window.removeEventListener('resize', fit);
  }

  // A line above the window: why the seed is not used, or what failed.
  function showNotice(text) {
    const notice = document.getElementById('notice');
    notice.textContent = text;
    notice.hidden = false;
    fit();
  }

  return { start, stop, showNotice };
})();
