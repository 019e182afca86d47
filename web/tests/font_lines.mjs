// SPDX-License-Identifier: GPL-3.0-or-later
// What the font tests of every engine share: a line of text measured in the page by
// `lineOfText` (it stands alone, so any driver can send it as its source), the checks that make
// a comparison pixel for pixel sound, and the line as the source font's strike draws it
// (strike_text.py) beside the screenshot's pixels.
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { buildFile } from './page_files.mjs';

const cache = readFileSync(buildFile('CMakeCache.txt'), 'utf8');
const cached = (name) => new RegExp(`^${name}:[A-Z]+=(.*)$`, 'm').exec(cache)[1];
const sourceFont = cached('BRIVOLT_FORM_FONT');
const python = cached('BRIVOLT_PYTHON');
const oracle = resolve(dirname(fileURLToPath(import.meta.url)), 'strike_text.py');

// A few texts of each size and weight a layout draws, each on one line, long and with
// descenders and capitals, so a stroke or a row out of place shows.
export const fontTexts = {
  desktop: ['Label11', 'Label2', 'Label15'], // 13 px; the title, 20 px bold; a heading, 20 px
  phone: ['Label11', 'Label2'], // 16 px; the title
};
// Around the text's box, where nothing of it belongs: a glyph drawn lower or wider shows there.
export const margin = 2;

// In the page: the element's text, font and content box in CSS pixels of the viewport, once
// scrolled into the middle of it, and the colour behind it.
export function lineOfText(id) {
  const e = document.getElementById(id);
  e.scrollIntoView({ block: 'center', inline: 'nearest' });
  const style = getComputedStyle(e);
  const box = e.getBoundingClientRect();
  const px = (value) => parseFloat(value);
  const clear = (colour) => /rgba\(.*, 0\)|transparent/.test(colour);
  let behind = e;
  while (behind && clear(getComputedStyle(behind).backgroundColor)) behind = behind.parentElement;
  return {
    text: e.textContent,
    family: style.fontFamily,
    pixels: px(style.fontSize),
    bold: Number(style.fontWeight) >= 700,
    align: style.textAlign,
    lineHeight: px(style.lineHeight),
    loaded: document.fonts.check(`${style.fontWeight} ${style.fontSize} ${style.fontFamily}`),
    left: box.left + px(style.borderLeftWidth) + px(style.paddingLeft),
    top: box.top + px(style.borderTopWidth) + px(style.paddingTop),
    width: box.width - px(style.borderLeftWidth) - px(style.borderRightWidth)
      - px(style.paddingLeft) - px(style.paddingRight),
    height: box.height - px(style.borderTopWidth) - px(style.borderBottomWidth)
      - px(style.paddingTop) - px(style.paddingBottom),
    viewport: [innerWidth, innerHeight],
    background: getComputedStyle(behind).backgroundColor.match(/\d+/g).slice(0, 3).map(Number),
  };
}

// What keeps a line from being compared pixel for pixel: none for one line of the form's own
// font, loaded, from its box's left, at whole pixels, in view with its margin.
export function unsound(line) {
  const problems = [];
  if (!/^"Brivolt Form \d+"/.test(line.family)) problems.push(`drawn in ${line.family}`);
  if (!line.loaded) problems.push('its font is not loaded');
  if (!['start', 'left'].includes(line.align)) problems.push(`aligned ${line.align}`);
  if (line.height !== line.lineHeight) problems.push(`${line.height} px high, not one line`);
  for (const edge of ['left', 'top', 'width', 'height']) {
    if (!Number.isInteger(line[edge])) problems.push(`${edge} ${line[edge]}`);
  }
  if (line.left < margin || line.top < margin || line.left + line.width + margin > line.viewport[0]
      || line.top + line.height + margin > line.viewport[1]) problems.push('not in view');
  return problems;
}

// The line as the strike draws it and as the screenshot (PNG, `scale` device pixels a CSS
// pixel) shows it, each as rows.
export function strikeRows(png, line, scale) {
  const job = { font: sourceFont, png: png.toString('base64'), scale, margin, line };
  return JSON.parse(execFileSync(python, [oracle], { input: JSON.stringify(job), encoding: 'utf8' }));
}

const inkIn = (rows) => rows.join('').split('#').length - 1;

// Why the seen rows differ from the expected, for a failure's message: the vertical shift that
// best explains them, if any.
export function difference(line, { seen, expected }) {
  let best = { shift: 0, wrong: Infinity };
  const unit = seen.length / (line.height + 2 * margin); // device pixels a CSS pixel
  for (let shift = -margin; shift <= margin; shift += 1) {
    let wrong = 0;
    seen.forEach((row, y) => {
      const other = expected[y - shift * unit] ?? '.'.repeat(row.length);
      for (let x = 0; x < row.length; x += 1) wrong += row[x] === other[x] ? 0 : 1;
    });
    if (wrong < best.wrong) best = { shift, wrong };
  }
  const moved = best.shift ? `; seen ${Math.abs(best.shift)} px ${best.shift > 0 ? 'lower' : 'higher'}` : '';
  return `"${line.text}" at ${line.pixels} px${line.bold ? ' bold' : ''}, ${inkIn(expected)} pixels`
    + ` of ink (# black, ? neither black nor the background${moved})`;
}

// Enough ink to tell: more pixels than letters.
export const hasInk = (line, { expected }) => inkIn(expected) > line.text.length;
