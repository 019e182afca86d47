// SPDX-License-Identifier: GPL-3.0-or-later
// The page's texts are drawn pixel for pixel as the bitmap font's strike of their size, at the
// place in their line box that the strike's ascent gives: each text's screenshot, one CSS pixel
// a pixel, against the same text drawn by FreeType from the source font's strike.
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { expect, test } from '@playwright/test';
import { buildFile } from './page_files.mjs';
import { openPage } from './page_helpers.mjs';

const cache = readFileSync(buildFile('CMakeCache.txt'), 'utf8');
const cached = (name) => new RegExp(`^${name}:[A-Z]+=(.*)$`, 'm').exec(cache)[1];
const sourceFont = cached('BRIVOLT_FORM_FONT');
const python = cached('BRIVOLT_PYTHON');
const oracle = resolve(dirname(fileURLToPath(import.meta.url)), 'strike_text.py');

// A few texts of each size and weight a layout draws, each on one line, long and with
// descenders and capitals, so a stroke or a row out of place shows.
const texts = {
  desktop: ['Label11', 'Label2', 'Label15'], // 13 px; the title, 20 px bold; a heading, 20 px
  phone: ['Label11', 'Label2'], // 16 px; the title
};
// Around the text's box, where nothing of it belongs: a glyph drawn lower or wider shows there.
const margin = 2;

test.use({ deviceScaleFactor: 1 });

// The vertical shift that best explains what was seen, for the failure's message.
function likeliestShift(seen, expected) {
  let best = { shift: 0, wrong: Infinity };
  for (let shift = -margin; shift <= margin; shift += 1) {
    let wrong = 0;
    seen.forEach((row, y) => {
      const other = expected[y - shift] ?? '.'.repeat(row.length);
      for (let x = 0; x < row.length; x += 1) wrong += row[x] === other[x] ? 0 : 1;
    });
    if (wrong < best.wrong) best = { shift, wrong };
  }
  return best.shift;
}

test('each text is its size\'s strike pixel for pixel, on the strike\'s baseline', async ({ page }) => {
  await openPage(page);
  await page.evaluate(() => document.fonts.ready);
  for (const name of texts[test.info().project.use.isMobile ? 'phone' : 'desktop']) {
    await test.step(name, async () => {
      const shown = await page.locator(`#${name}`).evaluate((e) => {
        const style = getComputedStyle(e);
        const box = e.getBoundingClientRect();
        let behind = e;
        const clear = (colour) => /rgba\(.*, 0\)|transparent/.test(colour);
        while (behind && clear(getComputedStyle(behind).backgroundColor)) {
          behind = behind.parentElement;
        }
        const px = (value) => parseFloat(value);
        return {
          text: e.textContent,
          family: style.fontFamily,
          pixels: px(style.fontSize),
          bold: Number(style.fontWeight) >= 700,
          align: style.textAlign,
          lineHeight: px(style.lineHeight),
          loaded: document.fonts.check(`${style.fontWeight} ${style.fontSize} ${style.fontFamily}`),
          // The content box in the document, where the line starts.
          left: box.left + window.scrollX + px(style.borderLeftWidth) + px(style.paddingLeft),
          top: box.top + window.scrollY + px(style.borderTopWidth) + px(style.paddingTop),
          width: box.width,
          height: box.height - px(style.borderTopWidth) - px(style.borderBottomWidth)
            - px(style.paddingTop) - px(style.paddingBottom),
          background: getComputedStyle(behind).backgroundColor.match(/\d+/g).slice(0, 3)
            .map(Number),
        };
      });
      // The comparison is only sound for one line, at whole pixels, from the box's left.
      expect(shown.family, name).toMatch(/^"Brivolt Form \d+"/);
      expect(shown.loaded, `${name}'s font is loaded`).toBe(true);
      expect(['start', 'left'], name).toContain(shown.align);
      expect(shown.height, `${name} is one line`).toBe(shown.lineHeight);
      for (const edge of ['left', 'top', 'width']) {
        expect(Number.isInteger(shown[edge]), `${name}'s ${edge} ${shown[edge]}`).toBe(true);
      }
      const clip = { x: shown.left - margin, y: shown.top - margin,
        width: shown.width + 2 * margin, height: shown.height + 2 * margin };
      const png = await page.screenshot({ clip, fullPage: true, animations: 'disabled' });
      const job = { font: sourceFont, pixels: shown.pixels, bold: shown.bold, text: shown.text,
        png: png.toString('base64'), left: margin, top: margin, lineHeight: shown.lineHeight,
        background: shown.background };
      const { expected, seen } = JSON.parse(
        execFileSync(python, [oracle], { input: JSON.stringify(job), encoding: 'utf8' }));
      expect(expected.join('').split('#').length - 1, `${name}'s text has pixels`)
        .toBeGreaterThan(shown.text.length);
      const shift = likeliestShift(seen, expected);
      const moved = shift ? `; seen ${Math.abs(shift)} px ${shift > 0 ? 'lower' : 'higher'}` : '';
      expect.soft(seen, `${name}: "${shown.text}" at ${shown.pixels} px${shown.bold ? ' bold' : ''}`
        + ` (# black, ? neither black nor the background${moved})`).toEqual(expected);
    });
  }
});
