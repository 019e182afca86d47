// SPDX-License-Identifier: GPL-3.0-or-later
// What colours a screenshot shows, decoded in the page (it stands alone, so any driver can send
// it as its source): the commonest colour of a PNG given in base64, as CSS writes it; with
// `element`, of that element's box alone, the PNG being the whole viewport.
export async function commonestColour(png, element = null) {
  const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
  const picture = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
  const canvas = document.createElement('canvas');
  canvas.width = picture.width;
  canvas.height = picture.height;
  const context = canvas.getContext('2d');
  context.drawImage(picture, 0, 0);
  let [left, top, width, height] = [0, 0, canvas.width, canvas.height];
  if (element) {
    const box = document.getElementById(element).getBoundingClientRect();
    const scale = picture.width / innerWidth;
    [left, top] = [Math.ceil(box.left * scale), Math.ceil(box.top * scale)];
    [width, height] = [Math.floor(box.right * scale) - left, Math.floor(box.bottom * scale) - top];
  }
  const { data } = context.getImageData(left, top, width, height);
  const counts = new Map();
  for (let i = 0; i < data.length; i += 4) {
    const colour = `rgb(${data[i]}, ${data[i + 1]}, ${data[i + 2]})`;
    counts.set(colour, (counts.get(colour) || 0) + 1);
  }
  return [...counts].sort((a, b) => b[1] - a[1])[0][0];
}
