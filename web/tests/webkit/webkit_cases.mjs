// SPDX-License-Identifier: GPL-3.0-or-later
// The page in Debian's WebKitGTK, a desktop window and a phone-sized one at three device pixels
// a pixel: the worked examples, the selectors, the reset, the about box, the texts' pixels and the
// heading's band from the same cases as the other engines' tests, and on the phone its layout.
// WebKitGTK has no touch emulation, so the phone is clicked.
// Usage: node --test webkit/webkit_cases.mjs
//        BRIVOLT_WEBKIT_PICTURES=DIR also leaves DIR/webkit-desktop.png and DIR/webkit-phone.png,
//        each after a worked example.
import assert from 'node:assert/strict';
import { writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { commonestColour } from '../colour_probes.mjs';
import { difference, fontTexts, hasInk, lineOfText, strikeRows, unsound } from '../font_lines.mjs';
import {
  below44px, beyond, brokenFigures, buttonRowFaults, figureNames, longestFigure, notSideBySide, outOfOrder,
  outOfSight, roomBelowLastRow, shownBoxes, targets, textsBelow16px,
} from '../layout_probes.mjs';
import {
  aboutCaption, aboutLines, countEdits, formColour, initialInputs, initialResults, levelEdits, lineMatches,
  prices, results, selectorOrder, shownAfter,
} from '../page_cases.mjs';
import { controls, sitePath } from '../page_files.mjs';
import { startServer } from '../static_server.mjs';
import { selectorPrices, workedExamples } from '../worked_examples.mjs';
import { openWebKit } from './webkit_browser.mjs';
import {
  byId, checkedSelectors, expectTexts, focusedId, openPage, press, screenshot, setField, texts,
} from './webkit_page.mjs';

const windows = [
  { name: 'desktop', width: 1024, height: 768, scale: 1 },
  { name: 'phone', width: 390, height: 844, scale: 3, phone: true },
];

let server;
let url;
before(async () => {
  server = await startServer(() => sitePath);
  url = `http://127.0.0.1:${server.address().port}/`;
});
after(() => server?.close());

async function typeExample(browser, example) {
  await press(browser, 'Button2');
  for (const [name, value] of Object.entries(example.army)) {
    await setField(browser, name, value);
  }
  await press(browser, 'Button1');
}

async function leavePicture(browser, name) {
  const folder = process.env.BRIVOLT_WEBKIT_PICTURES;
  if (!folder) {
    return;
  }
  const largest = [...workedExamples].sort((a, b) => Object.keys(b.army).length - Object.keys(a.army).length)[0];
  await openPage(browser, url);
  await typeExample(browser, largest);
  await expectTexts(browser, shownAfter(largest));
  await (await byId(browser, 'Button1')).click();
  await writeFile(join(folder, `webkit-${name}.png`), await screenshot(browser));
}

// The two windows, each in a browser of its own, side by side.
describe('WebKitGTK', { concurrency: windows.length, timeout: 180000 }, () => windows.forEach((window) => {
  describe(`${window.name} ${window.width} x ${window.height}`, { concurrency: 1 }, () => {
    let browser;
    let stop;
    before(async () => { ({ browser, stop } = await openWebKit(window)); });
    after(async () => {
      try {
        if (browser) await leavePicture(browser, window.name);
      } finally {
        await stop?.();
      }
    });

    test('the page opens as the window does: initial texts, spearmen checked and focused', async () => {
      await openPage(browser, url);
      await expectTexts(browser, { ...initialInputs(), ...initialResults() });
      assert.deepEqual(await checkedSelectors(browser), ['RB01']);
      // The focus comes with the next frame drawn after the page has loaded.
      await browser.wait(async () => (await browser.executeScript(() => document.activeElement.value)) === 'RB01',
        10000, 'the spearmen\'s selector did not take the focus');
      assert.deepEqual(await texts(browser, prices), selectorPrices.RB01.map(String));
      assert.match(await browser.getTitle(), /^Brivolt \d+\.\d+$/);
    });

    test('every worked example, typed into the page', async () => {
      assert.notEqual(workedExamples.length, 0);
      await openPage(browser, url);
      for (const example of workedExamples) {
        await typeExample(browser, example);
        await expectTexts(browser, shownAfter(example), example.name);
      }
    });

    test('each selector shows its own price, in an order that catches swapped handlers', async () => {
      await openPage(browser, url);
      await setField(browser, 'Kol01', '7');
      await press(browser, 'Button1');
      await expectTexts(browser, { Cost1: '350' });
      const others = [...countEdits, ...levelEdits, ...results];
      const before = await texts(browser, others);
      for (const name of selectorOrder) {
        await press(browser, name);
        await expectTexts(browser, Object.fromEntries(prices.map((label, i) => [label, String(selectorPrices[name][i])])), name);
        assert.deepEqual(await checkedSelectors(browser), [name]);
      }
      assert.deepEqual(await texts(browser, others), before);
    });

    test('reset from every field filled puts every input and result back, selection kept', async () => {
      await openPage(browser, url);
      for (const [i, name] of [...countEdits, ...levelEdits].entries()) {
        await setField(browser, name, String(i + 2));
      }
      await press(browser, 'Button1');
      await browser.wait(async () => (await texts(browser, ['Cost1']))[0] !== '0', 10000, 'no totals');
      await press(browser, 'RB11');
      await press(browser, 'Button2');
      await expectTexts(browser, { ...initialInputs(), ...initialResults(),
        ...Object.fromEntries(prices.map((label, i) => [label, String(selectorPrices.RB11[i])])) });
      assert.deepEqual(await checkedSelectors(browser), ['RB11']);
    });

    test('the about box: its texts, modal, OK gives the focus back to «?»', async () => {
      await openPage(browser, url);
      await press(browser, 'Button3');
      const about = () => browser.executeScript(() => {
        const box = document.getElementById('About');
        const button = document.getElementById('Button1').getBoundingClientRect();
        return { open: box.open, modal: box.matches(':modal'), caption: box.querySelector('h2').textContent,
          lines: [...box.querySelectorAll('p')].map((p) => p.textContent),
          formTakesInput: document.getElementById('Form1').contains(document.elementFromPoint(button.x + 5, button.y + 5)) };
      });
      await browser.wait(async () => (await about()).open, 10000, 'the about box did not open');
      const shown = await about();
      assert.equal(shown.modal, true);
      assert.equal(shown.caption, aboutCaption);
      const version = (await browser.getTitle()).split(' ')[1];
      const expected = aboutLines(version);
      assert.equal(shown.lines.length, expected.length);
      shown.lines.forEach((line, i) => assert.ok(lineMatches(line, expected[i]), `line ${i + 1}: ${line}`));
      assert.equal(shown.formTakesInput, false, 'the window takes input while the box is open');
      await (await byId(browser, 'About')).findElement({ css: 'button' }).click();
      await browser.wait(async () => !(await about()).open, 10000, 'OK did not close the about box');
      assert.equal(await focusedId(browser), 'Button3');
    });

    test('each text is its size\'s strike pixel for pixel, on the strike\'s baseline', async () => {
      await openPage(browser, url);
      await browser.executeAsyncScript((done) => { document.fonts.ready.then(() => done()); });
      for (const name of fontTexts[window.phone ? 'phone' : 'desktop']) {
        const line = await browser.executeScript(lineOfText, name);
        assert.deepEqual(unsound(line), [], name);
        const rows = strikeRows(await screenshot(browser), line, window.scale);
        assert.ok(hasInk(line, rows), `${name} drawn by the strike`);
        assert.deepEqual(rows.seen, rows.expected, `${name}: ${difference(line, rows)}`);
      }
    });

    test('the heading\'s band is the stored form\'s colour, as styled and as drawn', async () => {
      await openPage(browser, url);
      const bands = await browser.executeScript(() => [...document.querySelectorAll('#Form1 > .filled')]
        .map((e) => [e.id, getComputedStyle(e).backgroundColor]));
      assert.notEqual(bands.length, 0);
      assert.deepEqual(bands, bands.map(([id]) => [id, formColour]));
      // WebKitWebDriver's element screenshots come out black: the box is cut from the window's.
      const png = (await screenshot(browser)).toString('base64');
      for (const [id] of bands) {
        assert.equal(await browser.executeScript(commonestColour, png, id), formColour, `${id} as drawn`);
      }
    });

    if (!window.phone) {
      return;
    }

    test('on a phone: one column, nothing wider than the screen, every control reachable', async () => {
      await openPage(browser, url);
      const pageWidth = await browser.executeScript(() => document.documentElement.scrollWidth);
      assert.ok(pageWidth <= window.width, `the page is ${pageWidth} px wide on a ${window.width} px screen`);
      assert.deepEqual(beyond(await browser.executeScript(shownBoxes, { selector: 'body *' }), window.width), []);
      const scrolledTo = await browser.executeScript(shownBoxes, { selector: '#Form1 > *', scrollEach: true });
      assert.deepEqual(outOfSight(controls, scrolledTo), []);
    });

    test('on a phone: text of 16 px at least, targets of 44 x 44 px, a numeric keypad', async () => {
      await openPage(browser, url);
      assert.deepEqual(await browser.executeScript(textsBelow16px), []);
      assert.deepEqual(below44px(await browser.executeScript(shownBoxes, { selector: targets })), []);
      const edits = controls.filter((c) => c.kind === 'edit').map((c) => c.name);
      assert.deepEqual(await browser.executeScript((names) => names.map((n) => {
        const e = document.getElementById(n);
        return [e.inputMode, e.type, e.maxLength, e.pattern];
      }), edits), edits.map(() => ['numeric', 'text', -1, '']));
    });

    test('the unit rows on a phone: picture, selector and count side by side', async () => {
      await openPage(browser, url);
      const boxes = await browser.executeScript(shownBoxes, { selector: '#Form1 > *' });
      assert.deepEqual(notSideBySide(boxes), []);
      assert.deepEqual(outOfOrder(boxes), []);
      assert.deepEqual(buttonRowFaults(boxes), []);
      const room = await browser.executeScript(roomBelowLastRow);
      assert.ok(room >= 12, `${room} px below the last row`);
    });

    // The window cannot be made narrower than 334 px: the page is opened in a frame of 320.
    test('on the narrowest phone, 320 px, no figure is broken or covered, the longest included', async () => {
      await openPage(browser, url);
      const frame = await browser.executeScript(() => {
        const element = document.createElement('iframe');
        element.src = location.href;
        element.style.cssText = 'position: fixed; inset: 0; width: 320px; height: 100%; border: 0; z-index: 9';
        document.body.append(element);
        return element;
      });
      await browser.switchTo().frame(frame);
      try {
        await browser.wait(async () => browser.executeScript(() => 'ready' in document.documentElement.dataset),
          10000, 'the module did not bind the controls');
        assert.equal(await browser.executeScript(() => innerWidth), 320);
        for (const name of countEdits) {
          await setField(browser, name, name === 'Kol12' ? '-2147483648' : '2147483647');
        }
        await press(browser, 'Button1');
        await browser.wait(async () => /^-?\d{12,}$/.test((await texts(browser, ['Cost2']))[0]), 10000, 'no totals');
        assert.deepEqual(await browser.executeScript(brokenFigures, figureNames), []);
        await browser.executeScript((ids, text) => ids.forEach((id) => {
          document.getElementById(id).textContent = text;
        }), figureNames, longestFigure);
        assert.deepEqual(await browser.executeScript(brokenFigures, figureNames), []);
      } finally {
        await browser.switchTo().defaultContent();
      }
    });
  });
}));
