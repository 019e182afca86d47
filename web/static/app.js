// SPDX-License-Identifier: GPL-3.0-or-later
// Binds the page's controls to the calculator module. The commands are the form layer's own C++:
// this script only says which control was used. A command given before the module is ready
// runs as soon as it is. A module that cannot load or run is said so on the page, and the
// commands that need it are switched off.

const byId = (id) => document.getElementById(id);
const selectors = document.querySelectorAll('main input[type=radio]');
const commandButtons = document.querySelectorAll('main button:not([aria-controls])');
const waiting = [];  // commands not yet run, each with the tries it has left
let calculator = null;
let failed = false;

function fail() {
  failed = true;
  waiting.length = 0;
  for (const control of [...commandButtons, ...selectors]) {
    control.disabled = true;
  }
  const notice = byId('Failure');
  notice.hidden = false;
  notice.replaceChildren(...notice.childNodes);  // new content, which a screen reader speaks
}

// Every state of the calculator is in the page's controls, so after an abort a fresh module
// runs the command again from the same texts.
function runWaiting() {
  while (calculator && waiting.length > 0) {
    const next = waiting[0];
    try {
      next.command(calculator);
      waiting.shift();
    } catch {
      calculator = null;
      if (--next.tries === 0) {
        fail();
      } else {
        load().then((module) => {
          calculator = module;
          runWaiting();
        }, fail);
      }
    }
  }
}

function run(command) {
  if (!failed) {
    waiting.push({ command, tries: 2 });
    runWaiting();
  }
}

// The module is imported here rather than by this script's own import, so that its code runs
// only when asked for, and a module that cannot run (a browser without WebAssembly, a wasm that
// does not come or is damaged) still leaves a script to say so.
function load() {
  return import('./brivolt.js').then(({ default: createModule }) => createModule());
}

// The «?» button names its box; every other button and every selector runs the module's handler
// with its control name.
for (const button of commandButtons) {
  button.addEventListener('click', () =>
    run((m) => m.ccall('ButtonClick', null, ['string'], [button.id])));
}
for (const selector of selectors) {
  selector.addEventListener('change', () => {
    if (selector.checked) {
      run((m) => m.ccall('SelectorClick', null, ['string'], [selector.value]));
    }
  });
}

// On the phone's grid a figure never breaks over two lines: a row whose figures do not fit side
// by side stands them one under another in the figure columns. Asked again whenever a text or
// the screen's width changes.
const form = byId('Form1');
function fitFigures() {
  const rows = new Map();
  for (const label of form.querySelectorAll(':scope > span')) {
    label.style.cssText = '';
    const style = getComputedStyle(label);
    const column = Number.parseInt(style.gridColumnStart, 10);
    if (style.display !== 'none' && getComputedStyle(form).display === 'grid'
        && Number.parseInt(style.gridColumnEnd, 10) === column + 1) {
      label.style.whiteSpace = 'nowrap';
      rows.set(style.gridRowStart, [...(rows.get(style.gridRowStart) ?? []), [label, column]]);
    }
  }
  for (const labels of rows.values()) {
    if (labels.some(([label]) => label.scrollWidth > label.clientWidth)) {
      const first = Math.min(...labels.map(([, column]) => column));
      for (const [label, column] of labels) {
        label.style.gridColumn = `${first} / -1`;
        label.style.alignSelf = 'start';
        label.style.marginTop = `${(column - first) * Number.parseFloat(getComputedStyle(label).lineHeight)}px`;
      }
    }
  }
}
addEventListener('resize', fitFigures);
new MutationObserver(fitFigures).observe(form, { subtree: true, childList: true, characterData: true });

// A field entered by a tap or a click has its whole text selected, as one entered by Tab has, so
// that what is typed replaces it; a drag that selects part of it keeps that part.
for (const field of document.querySelectorAll('main input[type=text]')) {
  let entering = false;
  field.addEventListener('pointerdown', () => { entering = document.activeElement !== field; });
  field.addEventListener('click', () => {
    if (entering && field.selectionStart === field.selectionEnd) {
      field.select();
    }
    entering = false;
  });
}

// The «?» box: modal, closed by its OK button or Escape; the focus goes back to «?».
const aboutButton = document.querySelector('main button[aria-controls]');
const about = byId(aboutButton.getAttribute('aria-controls'));
aboutButton.addEventListener('click', () => about.showModal());
about.addEventListener('close', () => aboutButton.focus());

// The page draws first: the module starts after the first frame, or at once where no frame
// comes (a hidden tab).
const firstFrame = new Promise((resolve) => {
  if (document.visibilityState === 'hidden') {
    resolve();
  } else {
    requestAnimationFrame(() => setTimeout(resolve));
    document.addEventListener('visibilitychange', resolve, { once: true });
  }
});

// The fonts and the pictures are asked for once the module is in, or has failed, so that on a
// slow line they do not share it with the module the page waits for. Until then the texts are in
// the system's font, as they are while a font loads. A damaged picture leaves its box empty.
function show(picture) {
  return new Promise((resolve) => {
    picture.addEventListener('load', resolve, { once: true });
    picture.addEventListener('error', () => {
      picture.classList.add('damaged');
      resolve();
    }, { once: true });
    picture.src = picture.dataset.src;
  });
}
function dress() {
  byId('Fonts').media = 'all';
  const pictures = [...document.querySelectorAll('main img')].map(show);
  return Promise.all([document.fonts.ready.then(fitFigures), ...pictures]);
}

const dressed = firstFrame.then(load).then((module) => {
  module._FormCreate();
  performance.mark('brivolt-ready');
  document.documentElement.dataset.ready = '';
  calculator = module;
  runWaiting();
}).catch(fail).then(dress);

// A plan in the address, on opening or typed in later, is filled in and calculated; the module
// keeps the address's plan in step with «Посчитать» and «Сброс».
run((m) => m._OpenAddressPlan());
window.addEventListener('hashchange', () => run((m) => m._OpenAddressPlan()));

// Offline use needs a secure origin; elsewhere the page simply works online. The worker starts
// once the page has loaded and has its fonts and pictures, so that it stores what the page
// fetched instead of competing with it.
if ('serviceWorker' in navigator) {
  const loaded = new Promise((resolve) => {
    if (document.readyState === 'complete') {
      resolve();
    } else {
      window.addEventListener('load', resolve, { once: true });
    }
  });
  Promise.all([loaded, dressed]).then(() => navigator.serviceWorker.register('sw.js'))
    .catch(() => {});
}
