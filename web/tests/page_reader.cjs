// What the page shows, tells and asks, read inside the page from the DOM
// and ARIA alone, the way assistive tools and users see it. Each function is
// self-contained (it is sent to the page as source and runs there), so any
// driver that can run a script in a page can use it, whatever the engine.

// One of: { what: 'focus' } the focused control's id, null where none holds
// it; { what: 'text', control } a label's text as seen (without what only a
// screen reader gets); { what: 'row', control, row } a grid row's texts, row
// 0 the captions; { what: 'items', control } a list's items; { what:
// 'enabled', control }; { what: 'offered' } the cells that can be chosen;
// { what: 'open' } whether the program still runs (the page replaces the
// window when it ends); { what: 'question' } the open question with its
// text, buttons and focused button, or null; { what: 'said' } the
// sentences told since they were last read (see listen). A list of queries
// is read in one go, up to the first { what: 'open' } that finds the
// program ended: a list of the answers.
function read(query) {
  if (Array.isArray(query)) {
    const answers = [];
    for (const each of query) {
      answers.push(read(each));
      if (each.what === 'open' && !answers.at(-1)) break;
    }
    return answers;
  }
  const { what, control, row } = query;
  const element = control ? document.getElementById(control) : null;
  if (control && !element) throw new Error(`no control named ${control}`);
  const seen = (node) => {
    const copy = node.cloneNode(true);
    for (const hidden of copy.querySelectorAll('.sr')) hidden.remove();
    return copy.textContent;
  };
  switch (what) {
    case 'focus': {
      const focused = document.activeElement;
      return focused && focused !== document.body ? focused.id || focused.tagName : null;
    }
    case 'text': return seen(element);
    case 'row': {
      const cells = (r) => [...element.querySelectorAll(`[role=row][aria-rowindex="${r + 1}"] [role]`)]
        .filter((cell) => ['gridcell', 'columnheader', 'rowheader'].includes(cell.getAttribute('role')));
      const found = cells(row);
      return found.length > 0 ? found.map((cell) => cell.textContent) : cells(0).map(() => '');
    }
    case 'items': return [...element.querySelectorAll('[role=option]')].map((item) => item.textContent);
    case 'enabled': return !element.disabled && element.getAttribute('aria-disabled') !== 'true';
    case 'offered':
      return [...document.querySelectorAll('[id^=CellButton]')]
        .filter((button) => !button.hidden && !button.disabled)
        .map((button) => Number(button.id.slice('CellButton'.length)))
        .sort((a, b) => a - b);
    case 'open': return document.getElementById('Form1') !== null;
    case 'question': {
      const dialog = document.getElementById('CloseQuestion');
      if (!dialog || !dialog.open) return null;
      // The question as a reader is given it: the description of the alert
      // that opens.
      const describedOne = dialog.querySelector('[role=alertdialog][aria-describedby]');
      const described = describedOne && document.getElementById(describedOne.getAttribute('aria-describedby'));
      const focused = dialog.contains(document.activeElement) ? document.activeElement.textContent.trim() : null;
      return {
        text: described ? described.textContent : '',
        buttons: [...dialog.querySelectorAll('button')].map((button) => button.textContent.trim()),
        focus: focused,
      };
    }
    case 'said': return window.greedyLessonSpeech();
    default: throw new Error(`nothing to read as ${what}`);
  }
}

// Starts keeping every sentence the live region #speech is given, in the
// order given; a sentence said again is kept again.
function listen() {
  const region = document.getElementById('speech');
  const heard = [];
  const keep = (records) => {
    if (records.length > 0 && region.textContent !== '') heard.push(region.textContent);
  };
  const observer = new MutationObserver(keep);
  observer.observe(region, { childList: true, subtree: true, characterData: true });
  window.greedyLessonSpeech = () => {
    keep(observer.takeRecords());
    return heard.splice(0);
  };
}

// The sentences said since the last call (after listen).
function said() {
  return window.greedyLessonSpeech();
}

module.exports = { listen, read, said };
