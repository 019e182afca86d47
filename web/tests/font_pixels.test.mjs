// SPDX-License-Identifier: GPL-3.0-or-later
// The page's texts are drawn pixel for pixel as the bitmap font's strike of their size, at the
// place in their line box that the strike's ascent gives: each text's screenshot, one CSS pixel
// a pixel, against the same text drawn by FreeType from the source font's strike.
import { expect, test } from '@playwright/test';
import { difference, fontTexts, hasInk, lineOfText, strikeRows, unsound } from './font_lines.mjs';
import { openPage } from './page_helpers.mjs';

test.use({ deviceScaleFactor: 1 });

test('each text is its size\'s strike pixel for pixel, on the strike\'s baseline', async ({ page }) => {
  await openPage(page);
  await page.evaluate(() => document.fonts.ready);
  for (const name of fontTexts[test.info().project.use.isMobile ? 'phone' : 'desktop']) {
    await test.step(name, async () => {
      const line = await page.evaluate(lineOfText, name);
      expect(unsound(line), name).toEqual([]);
      const rows = strikeRows(await page.screenshot({ animations: 'disabled' }), line, 1);
      expect(hasInk(line, rows), `${name} drawn by the strike`).toBe(true);
      expect.soft(rows.seen, `${name}: ${difference(line, rows)}`).toEqual(rows.expected);
    });
  }
});
