// SPDX-License-Identifier: GPL-3.0-or-later
// What every engine's tests type and expect, beside the worked examples: the fields by kind,
// the initial texts, the order the selectors are pressed in, the about box's texts.
import { readFileSync } from 'node:fs';
import { controls } from './page_files.mjs';

export const countEdits = controls.filter((c) => /^Kol\d\d$/.test(c.name)).map((c) => c.name);
export const levelEdits = ['Kaz', 'Kon', 'Mas'];
export const totals = ['Cost1', 'Cost2', 'Cost3', 'PeopAll'];
export const times = [['Time0', 'Time1', 'Time2', 'Time3'], ['TimeK0', 'TimeK1', 'TimeK2', 'TimeK3'],
  ['TimeT0', 'TimeT1', 'TimeT2', 'TimeT3']];
export const prices = ['CostOne1', 'CostOne2', 'CostOne3', 'PeopOne'];
export const results = [...totals, ...times.flat()];

export const initialInputs = () => ({ ...Object.fromEntries(countEdits.map((n) => [n, '0'])),
  ...Object.fromEntries(levelEdits.map((n) => [n, '1'])) });
export const initialResults = () => Object.fromEntries(results.map((n) => [n, '0']));

// The texts a worked example leaves: its totals and times, and Kol11 afterwards.
export function shownAfter(example) {
  const shown = [...example.totals, ...example.times];
  return { ...Object.fromEntries(results.map((name, i) => [name, shown[i]])), Kol11: example.paladinAfter };
}

// Every selector, each next to ones whose prices differ, the first and the last twice.
export const selectorOrder = ['RB12', 'RB01', 'RB00', 'RB11', 'RB05', 'RB10', 'RB02', 'RB08',
  'RB03', 'RB07', 'RB04', 'RB06', 'RB01', 'RB12'];

export const aboutCaption = 'О программе:';
// The box's seven lines: a text, or a pattern where the line is the author's own.
export const aboutLines = (version) => ['Калькулятор армий Войны Племён.', `Версия ${version}`, /\S/, /\S/,
  'Благодарность, необходимая на развитие', 'проекта и добавление новых фич,',
  /^можно отправлять сюда: [A-Za-z]\d{12}$/];
export const lineMatches = (line, expected) => (expected instanceof RegExp ? expected.test(line) : line === expected);

// The form's own background as the stored form gives it, the colour a filled label is drawn in.
export const formColour = (() => {
  const form = readFileSync(new URL('../../ui/Unit1.ui', import.meta.url), 'utf8');
  const [, red, green, blue] = form.match(
    /name="designedBackground"[^]*?<red>(\d+)<\/red>\s*<green>(\d+)<\/green>\s*<blue>(\d+)<\/blue>/);
  return `rgb(${red}, ${green}, ${blue})`;
})();
