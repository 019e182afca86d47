// SPDX-License-Identifier: GPL-3.0-or-later
// The worked examples, as the build writes them from the table the windows' tests type: each
// an army (field and text, over the initial texts), the four totals, the three groups' days,
// hours, minutes and seconds, and Kol11 afterwards.
import { readFileSync } from 'node:fs';
import { buildFile } from './page_files.mjs';

export const workedExamples = JSON.parse(readFileSync(buildFile('web/tests/worked_examples.json'), 'utf8'));

// The price of one unit that each selector shows.
export const selectorPrices = {
  RB01: [50, 30, 10, 1], RB02: [30, 30, 70, 1], RB03: [60, 30, 40, 1], RB04: [100, 30, 60, 1],
  RB05: [50, 50, 20, 2], RB06: [125, 100, 250, 4], RB07: [250, 100, 150, 5], RB08: [200, 150, 600, 6],
  RB00: [300, 200, 200, 5], RB10: [320, 400, 100, 8], RB11: [20, 20, 40, 10], RB12: [40000, 50000, 50000, 100],
};
