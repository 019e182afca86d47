// SPDX-License-Identifier: GPL-3.0-or-later
// Times the page against a bare page that shows one label, in one Chromium, alternating the two
// over the rounds, each visit a first one: first contentful paint, the page's own mark of being
// ready to calculate, and one «Посчитать» from click to labels written. Prints medians.
// Usage: node benchmark.mjs PAGE_URL BARE_URL ROUNDS
import { chromium } from '@playwright/test';

const [pageUrl, bareUrl, rounds] = [process.argv[2], process.argv[3], Number(process.argv[4] || 11)];
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function visit(browser, url, measureCalculation) {
  const context = await browser.newContext({ serviceWorkers: 'block' });
  const page = await context.newPage();
  await page.goto(url, { waitUntil: 'load' });
  if (measureCalculation) {
    await page.locator('html[data-ready]').waitFor({ state: 'attached' });
  }
  const times = await page.evaluate(async (calculate) => {
    const paint = () => performance.getEntriesByName('first-contentful-paint')[0];
    while (!paint()) {
      await new Promise((resolve) => requestAnimationFrame(resolve));
    }
    const result = { paint: paint().startTime };
    if (calculate) {
      result.ready = performance.getEntriesByName('brivolt-ready')[0].startTime;
      document.getElementById('Kol01').value = '500';
      document.getElementById('Kol06').value = '800';
      document.getElementById('Kaz').value = '20';
      const button = document.getElementById('Button1');
      const clicks = 200;
      const start = performance.now();
      for (let i = 0; i < clicks; i++) {
        button.click();  // the handler writes the labels before click() returns
      }
      result.calculation = (performance.now() - start) / clicks;
    }
    return result;
  }, measureCalculation);
  await context.close();
  return times;
}

const browser = await chromium.launch({ executablePath: process.env.CHROME_PATH || '/usr/bin/chromium' });
const bare = [];
const calculator = [];
for (let round = 0; round < rounds; round++) {
  bare.push(await visit(browser, bareUrl, false));
  calculator.push(await visit(browser, pageUrl, true));
}
await browser.close();

const bareFcp = median(bare.map((t) => t.paint));
const fcp = median(calculator.map((t) => t.paint));
const ready = median(calculator.map((t) => t.ready));
const calculation = median(calculator.map((t) => t.calculation));
const ratios = calculator.map((t, i) => (t.paint / bare[i].paint).toFixed(2)).join(' ');
console.log(`rounds: ${rounds}, alternating with the bare page`);
console.log(`first contentful paint: bare ${bareFcp.toFixed(1)} ms, calculator ${fcp.toFixed(1)} ms, `
  + `ratio ${(fcp / bareFcp).toFixed(2)} (goal at most 1.10; by round: ${ratios})`);
console.log(`ready to calculate: ${ready.toFixed(1)} ms, ${(ready / bareFcp).toFixed(2)} x the bare `
  + 'page\'s first paint (goal at most 1.5)');
console.log(`one «Посчитать», click to labels written: ${(calculation * 1000).toFixed(0)} µs `
  + '(goal under 1 ms)');
