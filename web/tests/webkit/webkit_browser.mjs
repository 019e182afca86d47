// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's WebKitGTK for the page's tests: a virtual display of its own, WebKitWebDriver (which
// starts MiniBrowser) on a free port, and a browser window of a given size and pixel density.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { createServer } from 'node:net';
import { Builder } from 'selenium-webdriver';

const startLimit = 30000;

function freePort() {
  const server = createServer().listen(0, '127.0.0.1');
  return once(server, 'listening').then(() => {
    const { port } = server.address();
    server.close();
    return port;
  });
}

// Waits for `ready` to come true, trying every 100 ms for at most `limit` ms.
async function until(ready, what, limit = startLimit) {
  const end = Date.now() + limit;
  while (!(await ready())) {
    if (Date.now() > end) {
      throw new Error(`${what}: not ready after ${limit} ms`);
    }
    await new Promise((resolve) => { setTimeout(resolve, 100); });
  }
}

function exitedEarly(child, what) {
  return new Promise((resolve, reject) => {
    child.once('exit', (code, signal) => reject(new Error(`${what} ended (${signal || code})`)));
  });
}

// An X server that takes the first free display and tells which through a pipe.
async function startDisplay() {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x2600x24', '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
  let said = '';
  xvfb.stdio[3].on('data', (chunk) => { said += chunk; });
  await Promise.race([until(() => said.includes('\n'), 'Xvfb'), exitedEarly(xvfb, 'Xvfb')]);
  return { display: `:${said.trim()}`, process: xvfb };
}

async function startDriver(display, scale) {
  const port = await freePort();
  const driver = spawn('WebKitWebDriver', [`--port=${port}`], {
    stdio: ['ignore', 'ignore', 'inherit'],
    env: { ...process.env, DISPLAY: display, GDK_SCALE: String(scale) },
  });
  const url = `http://127.0.0.1:${port}`;
  const answers = () => fetch(`${url}/status`).then((r) => r.ok, () => false);
  await Promise.race([until(answers, 'WebKitWebDriver'), exitedEarly(driver, 'WebKitWebDriver')]);
  return { url, process: driver };
}

// Opens a window `width` x `height` CSS pixels at `scale` device pixels each. The window is
// full-screen so that no toolbar holds it wider than a phone.
export async function openWebKit({ width, height, scale }) {
  const { display, process: xvfb } = await startDisplay();
  const stops = [() => xvfb.kill()];
  const stop = async () => { for (const end of stops.reverse()) await end(); };
  try {
    const { url, process: driverProcess } = await startDriver(display, scale);
    stops.push(() => driverProcess.kill());
    const browser = await new Builder().usingServer(url).withCapabilities({
      browserName: 'MiniBrowser',
      'webkitgtk:browserOptions': { args: ['--automation', '--full-screen'] },
    }).build();
    stops.push(() => browser.quit().catch(() => {}));
    await browser.manage().window().setRect({ width, height });
    return { browser, stop };
  } catch (error) {
    await stop();
    throw error;
  }
}
