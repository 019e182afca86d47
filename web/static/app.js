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

createModule().then((module) => {
  calculator = module;
  module._FormCreate();
  performance.mark('brivolt-ready');
  document.documentElement.dataset.ready = '';
  waiting.splice(0).forEach((command) => command(module));
});

// Plans in the address: «Посчитать» puts the fields' plan after the '#', «Сброс» takes it away,
// and a plan there, on opening or typed in later, is filled in and calculated.
byId('Button1').addEventListener('click', () => run((m) => m._KeepPlan()));
byId('Button2').addEventListener('click', () => run((m) => m._ClearPlan()));
run((m) => m._OpenAddressPlan());
window.addEventListener('hashchange', () => run((m) => m._OpenAddressPlan()));

// Offline use needs a secure origin; elsewhere the page simply works online.
if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch(() => {});
}
