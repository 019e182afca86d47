// SPDX-License-Identifier: GPL-3.0-or-later
// What the phone layout is checked by in every engine: the boxes the page draws, measured in
// the page by `shownBoxes` (it stands alone, so any driver can send it as its source), and the
// checks on them here.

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
