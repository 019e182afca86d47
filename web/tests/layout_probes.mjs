// SPDX-License-Identifier: GPL-3.0-or-later
// What the phone layout is checked by in every engine: the boxes the page draws, measured in
// the page by `shownBoxes` (it stands alone, so any driver can send it as its source), and the
// checks on them here.
import { times, totals } from './page_cases.mjs';

// In the page: each element that `selector` matches and that is drawn (outside a dialog, a
// hidden part and the spoken region), with its box in CSS pixels of the viewport; with
// `scrollEach`, each is first scrolled into view. Some engines give a zoomed element's box in
// its own unzoomed pixels: a zoomed probe tells, and those boxes are scaled back.
export function shownBoxes({ selector, scrollEach = false }) {
  const probe = document.createElement('div');
  probe.style.cssText = 'position: fixed; left: 0; top: 0; width: 10px; height: 10px; zoom: 2';
  document.body.append(probe);
  const ownPixels = probe.getBoundingClientRect().width === 10;
  probe.remove();
  const zoomOf = (element) => {
    let zoom = 1;
    for (let e = element; e; e = e.parentElement) zoom *= parseFloat(getComputedStyle(e).zoom) || 1;
    return zoom;
  };
  return [...document.querySelectorAll(selector)]
    .filter((e) => e.getClientRects().length && e.closest('dialog, [hidden], .spoken') === null)
    .map((e) => {
      if (scrollEach) e.scrollIntoView({ block: 'nearest', inline: 'nearest' });
      const b = e.getBoundingClientRect();
      const zoom = ownPixels ? zoomOf(e) : 1;
      return { id: e.id || e.tagName, left: b.left * zoom, top: b.top * zoom, width: b.width * zoom,
        height: b.height * zoom, visible: getComputedStyle(e).visibility === 'visible',
        viewport: [innerWidth, innerHeight] };
    });
}
export const byName = (boxes) => Object.fromEntries(boxes.map((b) => [b.id, b]));

// The boxes beyond the screen's left or right edge.
export const beyond = (boxes, screenWidth) =>
  boxes.filter((b) => b.left < 0 || b.left + b.width > screenWidth).map((b) => b.id);

// The controls not drawn in view once scrolled to (a line may be a single pixel high).
export function outOfSight(controls, boxes) {
  const shown = byName(boxes);
  return controls.filter(({ name, kind }) => {
    const b = shown[name];
    if (!b) return true;
    const [width, height] = b.viewport;
    const inView = b.top + b.height > 0 && b.left + b.width > 0 && b.top < height && b.left < width;
    return !(inView && (kind === 'line' || (b.visible && b.width > 0 && b.height > 0)));
  }).map(({ name }) => name);
}

export const targets = '#Form1 > input, #Form1 > button, #Form1 > .selector';
export const below44px = (boxes) => boxes.filter((b) => b.width < 44 || b.height < 44).map((b) => b.id);

// In the page: the window's texts and fields drawn smaller than 16 px.
export function textsBelow16px() {
  return [...document.querySelectorAll('#Form1 *')]
    .filter((e) => [...e.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim())
      || (e instanceof HTMLInputElement && e.type === 'text'))
    .filter((e) => parseFloat(getComputedStyle(e).fontSize) < 16).map((e) => e.id || e.tagName);
}

// The unit rows that are not a picture, a selector and a count side by side, left to right.
export const unitRows = [['Image1', 'RB01', 'Kol01'], ['Image9', 'RB00', 'Kol09'], ['Image17', 'Label3', 'Kaz']];
export function notSideBySide(boxes, rows = unitRows) {
  const shown = byName(boxes);
  return rows.filter((names) => {
    const b = names.map((n) => shown[n]);
    const middles = b.map((box) => box.top + box.height / 2);
    return Math.max(...middles) - Math.min(...middles) >= 4 || !(b[0].left < b[1].left && b[1].left < b[2].left);
  }).map((names) => names.join());
}

// Controls from different rows, which must stand in this order down the page.
export const topToBottom = ['RB04', 'RB05', 'RB12', 'Kaz', 'CostOne1', 'TimeT3', 'Button1'];
export function outOfOrder(boxes, names = topToBottom) {
  const shown = byName(boxes);
  return names.filter((n, i) => i > 0 && shown[n].top < shown[names[i - 1]].top);
}

// In the page: each of the figures `ids` broken over lines, cut, off the screen or covered by
// another control of the window.
export function brokenFigures(ids) {
  const form = document.getElementById('Form1');
  const boxes = [...form.children].filter((e) => e.getClientRects().length)
    .map((e) => [e.id, e.getBoundingClientRect()]);
  const meets = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5
    && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;
  return ids.flatMap((id) => {
    const element = document.getElementById(id);
    const box = element.getBoundingClientRect();
    const range = document.createRange();
    range.selectNodeContents(element);
    const lines = new Set([...range.getClientRects()].map((r) => Math.round(r.top))).size;
    const faults = [];
    if (lines !== 1) faults.push(`${id} on ${lines} lines`);
    if (element.scrollWidth > element.clientWidth + 1) faults.push(`${id} cut`);
    if (box.left < 0 || box.right > document.documentElement.clientWidth) faults.push(`${id} off the screen`);
    for (const [other, otherBox] of boxes) {
      if (other !== id && meets(box, otherBox)) faults.push(`${id} meets ${other}`);
    }
    return faults;
  });
}

// In the page: the room between the lowest control and the bottom of the window's box.
export function roomBelowLastRow() {
  const form = document.getElementById('Form1').getBoundingClientRect().bottom;
  return form - Math.max(...[...document.querySelectorAll('#Form1 > *')].map((e) => e.getBoundingClientRect().bottom));
}

// The buttons' row on a phone, in the form's order across the grid's five columns: «Посчитать»
// over the pictures' column and the first figure's, «Сброс» over the next two, «?» over the
// last, as the title spans them all. What differs, as [button, its span, the span it should have].
export function buttonRowFaults(boxes) {
  const shown = byName(boxes);
  const span = (name) => [Math.round(shown[name].left), Math.round(shown[name].left + shown[name].width)];
  const expected = { Button1: [span('Label2')[0], span('CostOne1')[1]],
    Button2: [span('CostOne2')[0], span('CostOne3')[1]], Button3: span('PeopOne') };
  const middles = Object.keys(expected).map((name) => shown[name].top + shown[name].height / 2);
  const faults = Object.entries(expected).filter(([name, should]) => span(name).join() !== should.join())
    .map(([name, should]) => [name, span(name), should]);
  if (span('PeopOne')[1] !== span('Label2')[1]) faults.push('the last column short of the title');
  return Math.max(...middles) - Math.min(...middles) < 2 ? faults : [...faults, 'not one row'];
}

// The figures, and the longest text any of them can show.
export const figureNames = [...totals, ...times.flat()];
export const longestFigure = '-9223372036854775808';
