// The question asked before closing where results would be lost, as the
// desktop's message box: the window's title, the logic's question, and the
// design's two buttons, of which the cancelling one has the focus. And what
// the page shows once the lesson has ended.
'use strict';

const Question = (() => {
  // Long enough for the browsers to hand the readers the dialog and the
  // focus before the question; short enough to follow the key at once.
  const SayQuestionAfterMs = 250;

  const state = {
    dialog: null,
    text: null,
    said: null,
    cancel: null,
    focusBefore: null, // where the focus was when the question was asked
  };

  // Names the dialog's parts from the design; "close" on it calls `onClose`
  // (with the click itself: the dialog's close event comes a task later, and
  // nothing may be pressed in between). Cancelling gives the focus back,
  // unless `isEnded()`.
  function build(onClose, isEnded) {
    const design = Design.table.question;
    const dialog = document.querySelector('dialog.question');
    const part = (selector, suffix) => {
      const element = dialog.querySelector(selector);
      element.id = `${design.name}${suffix}`;
      return element;
    };
    dialog.id = design.name;
    const title = part('.dialog-title', 'Title');
    title.textContent = Design.table.window.title;
    const text = part('.dialog-text', 'Text');
    const close = part('button.close', 'Close');
    close.textContent = design.closeCaption;
    const cancel = part('button.cancel', 'Cancel');
    cancel.textContent = design.cancelCaption;
    // An alert inside the modal dialog, as the desktop's message box: a
    // screen reader reads it as it opens, where it reads a plain modal
    // dialog's focused button alone or not at all. Inside, not the dialog
    // itself: Chromium adds a modal dialog to the tree twice, and an alert
    // added is read each time.
    const alert = part('.dialog-alert', 'Alert');
    alert.setAttribute('role', 'alertdialog');
    alert.setAttribute('aria-modal', 'true');
    alert.setAttribute('aria-labelledby', title.id);
    alert.setAttribute('aria-describedby', text.id);
    // The question is said once, through a live region of the dialog's own,
    // not read with the alert or the focus: Chromium reads both (the question
    // twice or three times), Firefox hands the alert over before its text,
    // and a reader that has just taken a key for itself (Orca's "c" in
    // browse mode) ignores the focus the question moves. The text shown
    // stays out of the readers' way.
    text.setAttribute('aria-hidden', 'true');
    const said = part('.dialog-said', 'Said');
    Object.assign(state, { dialog, text, said, cancel });

    close.addEventListener('click', () => {
      dialog.close('close');
      onClose();
    });
    cancel.addEventListener('click', () => dialog.close('cancel'));
    dialog.addEventListener('close', () => {
      if (isEnded()) return;
      dialog.returnValue = '';
      const before = state.focusBefore;
      if (before && before !== document.body && Controls.form.contains(before) && Keys.takesFocus(before)) {
        before.focus();
      } else if (document.activeElement && document.activeElement !== document.body) {
        document.activeElement.blur();
      }
    });
  }

  function ask(question) {
    state.focusBefore = document.activeElement;
    state.text.textContent = question;
    state.said.textContent = '';
    Speech.forget();
    state.dialog.showModal();
    state.cancel.focus();
    // Said once the readers have the dialog and its focus: a live region
    // that opens with its text in it says nothing, and a focus taken up
    // after the question would cut it off.
    setTimeout(() => {
      if (state.dialog.open && state.text.textContent === question) state.said.textContent = question;
    }, SayQuestionAfterMs);
  }

  const isOpen = () => state.dialog.open;

  // A page cannot close its own tab: it says the lesson has ended, to a
  // screen reader too (an alert, read as it appears), with a link that
  // starts it again.
  function showEnded() {
    document.body.className = 'ended';
    const main = document.createElement('main');
    main.id = 'ended';
    const alert = document.createElement('div');
    alert.setAttribute('role', 'alert');
    const said = document.createElement('h1');
    said.textContent = Design.texts.lessonEnded();
    alert.appendChild(said);
    const again = document.createElement('a');
    again.href = location.href;
    again.textContent = Design.texts.startAgain();
    const line = document.createElement('p');
    line.appendChild(again);
    main.append(alert, line);
    document.body.replaceChildren(main);
    again.focus();
  }

  return { build, ask, isOpen, showEnded };
})();
