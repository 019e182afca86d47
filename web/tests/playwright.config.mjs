// SPDX-License-Identifier: GPL-3.0-or-later
// The page's tests on Debian's Chromium: a desktop window, a 390 x 844 touch phone and one of
// Playwright's phone devices. No browser is downloaded.
import { defineConfig, devices } from '@playwright/test';
import { sitePath } from './page_files.mjs';

// The site at BRIVOLT_WEB_URL when a script serves it; otherwise Playwright serves it itself.
const port = 8917;
const served = process.env.BRIVOLT_WEB_URL;

export default defineConfig({
  testDir: '.',
  testMatch: '*.test.mjs',
  timeout: 60000,
  expect: { timeout: 10000 },
  workers: 4,
  reporter: [['list']],
  use: {
    baseURL: served || `http://127.0.0.1:${port}/`,
    launchOptions: { executablePath: process.env.CHROME_PATH || '/usr/bin/chromium' },
  },
  webServer: served ? undefined : {
    command: `node static_server.mjs "${sitePath}" ${port}`,
    url: `http://127.0.0.1:${port}/`,
    reuseExistingServer: false,
  },
  projects: [
    { name: 'desktop', use: { viewport: { width: 1024, height: 768 } } },
    { name: 'phone', use: { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true, deviceScaleFactor: 3 } },
    { name: 'pixel-7', use: { ...devices['Pixel 7'] } },
  ],
});
