// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the README's pictures of the page after a calculation: a desktop window and a phone.
// Usage: node screenshots.mjs PAGE_URL DESKTOP.png PHONE.png
import { chromium } from '@playwright/test';
import { untilDrawn } from './page_helpers.mjs';

const [url, desktopFile, phoneFile] = process.argv.slice(2);
const army = { Kol01: '500', Kol02: '300', Kol03: '1000', Kol04: '200', Kol06: '800', Kol09: '100',
  Kol11: '1', Kaz: '20', Kon: '15', Mas: '10' };

async function shoot(browser, options, file, full) {
  const context = await browser.newContext({ ...options, serviceWorkers: 'block' });
  const page = await context.newPage();
  await page.goto(url);
  await page.locator('html[data-ready]').waitFor({ state: 'attached' });
  await untilDrawn(page);
  for (const [name, value] of Object.entries(army)) {
    await page.locator(`#${name}`).fill(value);
  }
  await page.locator('#Button1').click();
  await page.locator('#Cost1').filter({ hasNotText: /^0$/ }).waitFor();
  await page.locator('#Button1').focus();
  await page.evaluate(() => document.fonts.ready);
  await (full ? page.screenshot({ path: file, fullPage: true })
    : page.locator('#Form1').screenshot({ path: file }));
  await context.close();
}

const browser = await chromium.launch({ executablePath: process.env.CHROME_PATH || '/usr/bin/chromium' });
await shoot(browser, { viewport: { width: 800, height: 600 } }, desktopFile, false);
await shoot(browser, { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true }, phoneFile, true);
await browser.close();
