// SPDX-License-Identifier: GPL-3.0-or-later
// Times a first visit on a slow phone: Pixel 7, 150 ms latency, 1.6 Mbit/s down, 750 kbit/s up,
// the CPU slowed four times. Each round visits the bare page, the page's floor (its document
// alone) and the page with its service worker blocked, then the page once more through its
// worker, each in a fresh browser profile; the figures are medians, as ratios to the floor's
// first paint. A benchmark, not a test: it prints figures and the goals beside them.
// Usage: node phone_benchmark.mjs PAGE_URL FLOOR_URL BARE_URL ROUNDS
import { chromium, devices } from '@playwright/test';

const [pageUrl, floorUrl, bareUrl] = process.argv.slice(2, 5);
const rounds = Number(process.argv[5] || 11);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const phone = { latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };

async function slowDown(context, page) {
  const session = await context.newCDPSession(page);
  await session.send('Network.enable');
  await session.send('Network.emulateNetworkConditions', { offline: false, ...phone });
  await session.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  return session;
}

// First paint, ready to calculate (the page's own mark) and the load event, from navigation start,
// and the files that came over the network, once the page has all of them and its pictures (the
// floor has neither mark nor pictures). Asked once through the browser's own protocol, the page
// answering when they are there: waiting through a locator would first put Playwright's script
// into the page at its load event, and asking again and again would take the page's main thread,
// both for tens of milliseconds at CPU x4.
const figures = (calculator) => `new Promise((resolve) => {
  const entry = (name) => performance.getEntriesByName(name)[0];
  const answer = () => {
    const navigation = performance.getEntriesByType('navigation')[0];
    const paint = entry('first-contentful-paint');
    const ready = entry('brivolt-ready');
    const pictures = [...document.querySelectorAll('main img')];
    if (navigation && navigation.loadEventEnd > 0 && paint
        && (!${calculator} || (ready && pictures.every((p) => p.currentSrc && p.complete)))) {
      resolve({ paint: paint.startTime, ready: ready ? ready.startTime : NaN, load: navigation.loadEventStart,
        requests: performance.getEntriesByType('resource').filter((r) => r.transferSize > 0).length });
    }
  };
  new PerformanceObserver(answer).observe({ type: 'paint', buffered: true });
  new PerformanceObserver(answer).observe({ type: 'mark', buffered: true });
  addEventListener('load', () => setTimeout(answer));
  document.addEventListener('load', answer, true);  // a picture's
  document.addEventListener('error', answer, true);
  answer();
})`;
async function measure(session, page, url, calculator) {
  await page.goto(url, { waitUntil: 'commit' });
  let timer;
  const late = new Promise((resolve, reject) => {
    timer = setTimeout(() => reject(new Error(`${url}: no first paint, ready and load in a minute`)), 60_000);
  });
  const answer = session.send('Runtime.evaluate', { expression: figures(calculator), awaitPromise: true,
    returnByValue: true });
  try {
    return (await Promise.race([answer, late])).result.value;
  } finally {
    clearTimeout(timer);
  }
}

async function visit(browser, url, { calculator = false, throughWorker = false } = {}) {
  const context = await browser.newContext({ ...devices['Pixel 7'], serviceWorkers: throughWorker ? 'allow' : 'block' });
  try {
    const page = await context.newPage();
    if (throughWorker) {
      await page.goto(url, { waitUntil: 'load' });
      await page.evaluate(() => navigator.serviceWorker.ready);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    }
    const session = await slowDown(context, page);
    return await measure(session, page, url, calculator);
  } finally {
    await context.close();
  }
}

const browser = await chromium.launch({ executablePath: process.env.CHROME_PATH || '/usr/bin/chromium' });
// Each round starts one visit further on, so that every kind of visit comes after every other
// as often: what the browser still does for one visit after its profile is closed then falls on
// each kind alike.
const visits = [
  ['bare', () => visit(browser, bareUrl)],
  ['floor', () => visit(browser, floorUrl)],
  ['first', () => visit(browser, pageUrl, { calculator: true })],
  ['repeat', () => visit(browser, pageUrl, { calculator: true, throughWorker: true })],
];
const runs = Object.fromEntries(visits.map(([name]) => [name, []]));
for (let round = 0; round < rounds; round++) {
  for (let i = 0; i < visits.length; i++) {
    const [name, run] = visits[(round + i) % visits.length];
    runs[name].push(await run());
  }
}
await browser.close();

// How far a ratio of medians moves with the rounds drawn: the rounds resampled, with their
// floor visits, the same way every run (a fixed seed), and the middle 90 % of the ratios.
function interval(name, key) {
  let seed = 1;
  const random = () => {  // mulberry32
    seed = (seed + 0x6d2b79f5) | 0;
    let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const ratios = [];
  for (let draw = 0; draw < 2000; draw++) {
    const picked = runs[name].map(() => Math.floor(random() * rounds));
    ratios.push(median(picked.map((i) => runs[name][i][key])) / median(picked.map((i) => runs.floor[i].paint)));
  }
  ratios.sort((a, b) => a - b);
  return `90 % of resampled rounds ${ratios[100].toFixed(2)}–${ratios[1899].toFixed(2)}`;
}

const floor = median(runs.floor.map((t) => t.paint));
const ms = (value) => `${value.toFixed(0)} ms`;
const ratio = (value) => (value / floor).toFixed(2);
const byRound = (name, key) => runs[name].map((t, i) => (t[key] / runs.floor[i].paint).toFixed(2)).join(' ');
const goal = (value, limit) => `${ratio(value)} (goal at most ${limit}${value / floor <= limit ? ', met' : ', NOT met'})`;
console.log(`rounds: ${rounds}; Pixel 7, ${phone.latency} ms latency, 1.6 Mbit/s down, 750 kbit/s up, CPU x4`);
console.log(`floor's first paint: ${ms(floor)}; the bare page's: ${ms(median(runs.bare.map((t) => t.paint)))}, `
  + `${ratio(median(runs.bare.map((t) => t.paint)))} x the floor's`);
for (const [name, title] of [['first', 'first visit'], ['repeat', 'repeat visit, through the worker']]) {
  const paint = median(runs[name].map((t) => t.paint));
  const ready = median(runs[name].map((t) => t.ready));
  const load = median(runs[name].map((t) => t.load));
  console.log(`${title}: first paint ${ms(paint)} = ${goal(paint, 1.05)}; ready ${ms(ready)} = ${goal(ready, 1.5)}; `
    + `load ${ms(load)} = ${ratio(load)}; files from the network ${median(runs[name].map((t) => t.requests))}`);
  console.log(`  first paint: ${interval(name, 'paint')}; ready: ${interval(name, 'ready')}`);
  console.log(`  by round, first paint / floor's: ${byRound(name, 'paint')}`);
  console.log(`  by round, ready / floor's first paint: ${byRound(name, 'ready')}`);
}
