// SPDX-License-Identifier: GPL-3.0-or-later
// Every screen and theme: a tap that enters a field selects its text; phones, phones held
// sideways and tablets get large text and large targets; a figure is never broken or covered;
// the window's own colours in every engine, and its lines, boxes and focus visible in a
// high-contrast theme.
import { expect, firefox, test } from '@playwright/test';
import { commonestColour } from './colour_probes.mjs';
import { brokenFigures, figureNames, longestFigure, roomBelowLastRow } from './layout_probes.mjs';
import { formColour } from './page_cases.mjs';
import { controls } from './page_files.mjs';
import { expectTexts, openPage, press, setField } from './page_helpers.mjs';

const figures = figureNames;
const longest = longestFigure;

// A context of its own, for a screen the project does not emulate. Firefox's touch comes from
// its phone project's preferences instead (with Playwright's a tap sends nothing there).
async function openOn(browser, options) {
  const { hasTouch, ...firefoxOptions } = options;
  const own = browser.browserType().name() === 'firefox' ? firefoxOptions : { ...options, hasTouch };
  const context = await browser.newContext({ ...own, serviceWorkers: 'block' });
  const page = await context.newPage();
  await openPage(page);
  await page.evaluate(() => document.fonts.ready);
  return page;
}

test('a tap or a click that enters a field selects its whole text, so typing replaces it', async ({ page }) => {
  await openPage(page);
  await setField(page, 'Kol01', '2');
  await page.locator('#Button1').focus();
  // Tapped near its right edge, where the caret would go after the "1".
  const field = page.locator('#Kaz');
  const box = await field.boundingBox();
  const spot = { position: { x: box.width - 4, y: box.height / 2 } };
  await (test.info().project.use.hasTouch ? field.tap(spot) : field.click(spot));
  await expect(field).toBeFocused();
  await page.keyboard.type('5');
  await expect(field).toHaveValue('5');
  // Once in the field, a tap places the caret as usual.
  const start = { position: { x: 2, y: box.height / 2 } };
  await (test.info().project.use.hasTouch ? field.tap(start) : field.click(start));
  expect(await field.evaluate((e) => [e.selectionStart, e.selectionEnd])).toEqual([0, 0]);
  await press(page, 'Button1');
  await expectTexts(page, { Time0: '0', Time1: '0', Time2: '8', Time3: '6' });
});

// Screens of their own run once an engine: in Chromium's desktop project, and in Firefox's phone
// project, whose browser has a coarse pointer.
const onceAnEngine = (browserName) => test.skip(
  (browserName === 'firefox') !== Boolean(test.info().project.use.isMobile), 'once an engine');

const coarseScreens = [
  ['a phone held sideways', { viewport: { width: 844, height: 390 }, isMobile: true, hasTouch: true, deviceScaleFactor: 3 }],
  ['a tablet', { viewport: { width: 768, height: 1024 }, isMobile: true, hasTouch: true, deviceScaleFactor: 2 }],
];
for (const [what, options] of coarseScreens) {
  test(`on ${what}: text of 16 px at least and targets of 44 x 44 px`, async ({ browser, browserName }) => {
    onceAnEngine(browserName);
    const page = await openOn(browser, options);
    expect(await page.evaluate(() => matchMedia('(pointer: coarse)').matches)).toBe(true);
    const small = await page.evaluate(() => [...document.querySelectorAll('#Form1 *')]
      .filter((e) => [...e.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim())
        || (e instanceof HTMLInputElement && e.type === 'text'))
      .filter((e) => parseFloat(getComputedStyle(e).fontSize) < 16).map((e) => e.id || e.tagName));
    expect(small).toEqual([]);
    const targets = await page.evaluate(() => [...document.querySelectorAll(
      '#Form1 > input, #Form1 > button, #Form1 > .selector, #Form1 input[type=radio]')].map((e) => {
      const box = (e.closest('.selector') ?? e).getBoundingClientRect();
      return [e.id || e.value, box.width >= 44 && box.height >= 44];
    }).filter(([, large]) => !large));
    expect(targets).toEqual([]);
    await page.context().close();
  });
}

for (const width of [320, 360, 390, 480, 600]) {
  test(`at ${width} px wide no figure is broken or covered, the longest included`, async ({ browser, browserName }) => {
    onceAnEngine(browserName);
    const page = await openOn(browser, { viewport: { width, height: 800 }, isMobile: true, hasTouch: true });
    // The largest figures the calculation gives: every count at the 32-bit limits.
    for (const name of controls.filter((c) => /^Kol\d\d$/.test(c.name)).map((c) => c.name)) {
      await setField(page, name, name === 'Kol12' ? '-2147483648' : '2147483647');
    }
    await press(page, 'Button1');
    await expect(page.locator('#Cost2')).toHaveText(/^-?\d{12,}$/);
    expect(await page.evaluate(brokenFigures, figures)).toEqual([]);
    // And twenty characters in every figure at once.
    await page.evaluate(([ids, text]) => ids.forEach((id) => {
      document.getElementById(id).textContent = text;
    }), [figures, longest]);
    await expect.poll(() => page.evaluate(brokenFigures, figures)).toEqual([]);
    expect(await page.evaluate(() => document.documentElement.scrollWidth)).toBeLessThanOrEqual(width);
    // Back to short figures, back side by side.
    await press(page, 'Button2');
    await expect.poll(() => page.evaluate(() => new Set(['Cost1', 'Cost2', 'Cost3', 'PeopAll']
      .map((id) => Math.round(document.getElementById(id).getBoundingClientRect().top))).size)).toBe(1);
    await page.context().close();
  });
}

test('on a phone there is room below the last row of buttons', async ({ page }) => {
  test.skip(!test.info().project.use.isMobile, 'the phone layout');
  await openPage(page);
  expect(await page.evaluate(roomBelowLastRow)).toBeGreaterThanOrEqual(12);
});

test('at exactly the designed client area, 656 x 509, nothing scrolls', async ({ browser, browserName }) => {
  test.skip(test.info().project.use.isMobile, 'a desktop window');
  const page = await openOn(browser, { viewport: { width: 656, height: 509 } });
  expect(await page.evaluate(() => [document.documentElement.scrollWidth,
    document.documentElement.scrollHeight])).toEqual([656, 509]);
  await page.context().close();
  expect(browserName).toBeTruthy();
});

test('the resource pictures stand over their figures', async ({ page }) => {
  await openPage(page);
  const columns = [['Image13', 'CostOne1', 'Cost1'], ['Image14', 'CostOne2', 'Cost2'],
    ['Image15', 'CostOne3', 'Cost3'], ['Image16', 'PeopOne', 'PeopAll']];
  for (const names of columns) {
    const lefts = await Promise.all(names.map(async (n) => (await page.locator(`#${n}`).boundingBox()).x));
    expect(Math.max(...lefts) - Math.min(...lefts), names.join()).toBeLessThanOrEqual(1);
  }
});

// WCAG's contrast ratio of two computed colours.
function contrast(a, b) {
  const luminance = (colour) => {
    const [r, g, bl] = colour.match(/[\d.]+/g).slice(0, 3).map((v) => {
      const c = Number(v) / 255;
      return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
  };
  const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (hi + 0.05) / (lo + 0.05);
}

// Each engine has its own system colours (ButtonFace is #efefef in Chromium, #e9e9ed in Firefox,
// #c0c0c0 in WebKit): the band must be the stored form's colour, as styled and as drawn.
test('the heading\'s band is the form\'s own colour, not an engine\'s', async ({ page }) => {
  await openPage(page);
  const bands = await page.evaluate(() => [...document.querySelectorAll('#Form1 > .filled')]
    .map((e) => [e.id, getComputedStyle(e).backgroundColor]));
  expect(bands.length).toBeGreaterThan(0);
  expect(bands).toEqual(bands.map(([id]) => [id, formColour]));
  for (const [id] of bands) {
    const png = (await page.locator(`#${id}`).screenshot()).toString('base64');
    expect(await page.evaluate(commonestColour, png), `${id} as drawn`).toBe(formColour);
  }
});

// Each theme as Chromium emulates it, and as Firefox's own preferences set it (Firefox over
// WebDriver BiDi emulates none of these media features): a high-contrast theme's text,
// background and highlight, those of the light and the dark high-contrast themes of Windows.
const forcedTheme = (text, background, highlight) => ({ 'browser.display.document_color_use': 2,
  'browser.display.foreground_color': text, 'browser.display.background_color': background,
  'ui.highlight': highlight, 'ui.highlighttext': background });
const themes = [
  ['a light high-contrast theme', { forcedColors: 'active', colorScheme: 'light' },
    forcedTheme('#000000', '#ffffff', '#37006e')],
  ['a dark high-contrast theme', { forcedColors: 'active', colorScheme: 'dark' },
    forcedTheme('#ffffff', '#000000', '#1aebff')],
  ['more contrast asked for', { contrast: 'more' }, { 'ui.useAccessibilityTheme': 1 }],
];
for (const [what, options, firefoxPrefs] of themes) {
  test(`in ${what} the lines, the boxes and the focus are seen`, async ({ browser, browserName }, testInfo) => {
    test.skip(testInfo.project.use.isMobile, 'the desktop layout');
    const themed = browserName === 'firefox' ? await firefox.launch({ ...testInfo.project.use.launchOptions,
      channel: testInfo.project.use.channel, firefoxUserPrefs: firefoxPrefs }) : null;
    const page = await openOn(themed ?? browser, { viewport: { width: 1024, height: 768 }, ...options });
    expect(await page.evaluate(() => matchMedia('(forced-colors: active), (prefers-contrast: more)').matches),
      'the theme applies').toBe(true);
    const seen = await page.evaluate(() => {
      const colour = (e, property) => getComputedStyle(e)[property];
      const back = colour(document.getElementById('Form1'), 'backgroundColor');
      const lines = [...document.querySelectorAll('#Form1 > .line')]
        .map((e) => [e.id, colour(e, 'backgroundColor'), back]);
      const boxes = [...document.querySelectorAll('#Form1 > input, #Form1 > button')]
        .map((e) => [e.id, colour(e, 'borderTopColor'), back]);
      return { lines, boxes };
    });
    expect(seen.lines.length).toBeGreaterThan(0);
    for (const [name, line, back] of [...seen.lines, ...seen.boxes]) {
      expect(contrast(line, back), `${name}: ${line} on ${back}`).toBeGreaterThanOrEqual(3);
    }
    // The focus by keyboard, on a button and on an edit.
    await page.locator('#Kol01').focus();
    for (const name of ['Kol02', 'Button1']) {
      await page.locator(`#${name}`).focus();
      await page.keyboard.press('Shift+Tab');
      await page.keyboard.press('Tab');
      await expect(page.locator(`#${name}`)).toBeFocused();
      const [style, width, ring, back] = await page.locator(`#${name}`).evaluate((e) => [
        getComputedStyle(e).outlineStyle, parseFloat(getComputedStyle(e).outlineWidth),
        getComputedStyle(e).outlineColor, getComputedStyle(document.getElementById('Form1')).backgroundColor]);
      expect(style, name).not.toBe('none');
      expect(width, name).toBeGreaterThanOrEqual(1);
      if (style !== 'auto') {
        expect(contrast(ring, back), `${name}: ${ring} on ${back}`).toBeGreaterThanOrEqual(3);
      }
    }
    await page.context().close();
    await themed?.close();
  });
}
