// SPDX-License-Identifier: GPL-3.0-or-later
// Binds the page's controls to the calculator module. The commands are the form layer's own C++:
// this script only says which control was used. A command given before the module is ready
// runs as soon as it is.
import createModule from './brivolt.mjs';

const byId = (id) => document.getElementById(id);
const waiting = [];
let calculator = null;

function run(command) {
  if (calculator) {
    command(calculator);
  } else {
    waiting.push(command);
  }
}

byId('Button1').addEventListener('click', () => run((m) => m._Button1Click()));
byId('Button2').addEventListener('click', () => run((m) => m._Button2Click()));
for (const selector of document.querySelectorAll('#Form1 input[type=radio]')) {
  selector.addEventListener('change', () => {
    if (selector.checked) {
      run((m) => m.ccall('SelectorClick', null, ['string'], [selector.value]));
    }
  });
}

// The «?» box: modal, closed by its OK button or Escape; the focus goes back to «?».
const about = byId('About');
const aboutButton = byId('Button3');
aboutButton.addEventListener('click', () => about.showModal());
about.addEventListener('close', () => aboutButton.focus());

// A damaged picture leaves its box empty.
for (const picture of document.querySelectorAll('#Form1 img')) {
  const empty = () => picture.classList.add('damaged');
  if (picture.complete && picture.naturalWidth === 0) {
    empty();
  }
  picture.addEventListener('error', empty);
}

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

firstFrame.then(() => createModule()).then((module) => {
  calculator = module;
  module._FormCreate();
  performance.mark('brivolt-ready');
  document.documentElement.dataset.ready = '';
  waiting.splice(0).forEach((command) => command(module));
});

// Offline use needs a secure origin; elsewhere the page simply works online. The worker starts
// once the page has loaded, so that it stores what the page fetched instead of competing with it.
if ('serviceWorker' in navigator) {
  const register = () => navigator.serviceWorker.register('sw.js').catch(() => {});
  if (document.readyState === 'complete') {
    register();
  } else {
    window.addEventListener('load', register, { once: true });
  }
}
