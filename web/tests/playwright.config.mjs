// SPDX-License-Identifier: GPL-3.0-or-later
// The page's tests on Debian's Chromium (a desktop window, a 390 x 844 touch phone and one of
// Playwright's phone devices) and on Debian's Firefox ESR (a desktop window and a phone). No
// browser is downloaded. WebKitGTK runs the same cases through its own driver (webkit/).
import { defineConfig, devices } from '@playwright/test';
import { sitePath } from './page_files.mjs';

// The site at BRIVOLT_WEB_URL when a script serves it; otherwise Playwright serves it itself.
const port = 8917;
const served = process.env.BRIVOLT_WEB_URL;

// Firefox through WebDriver BiDi. It has no touch emulation of Playwright's (with hasTouch a
// tap sends nothing), so its phone is a mobile viewport whose only pointer is a coarse one
// with touch events, and the tests click there.
const firefox = {
  browserName: 'firefox',
  channel: 'moz-firefox',
  launchOptions: { executablePath: process.env.FIREFOX_PATH || '/usr/bin/firefox-esr' },
};
const firefoxTouch = {
  'dom.w3c_touch_events.enabled': 1,
  'dom.w3c_touch_events.legacy_apis.enabled': true,
  'dom.maxtouchpoints.testing.value': 5,
  'ui.primaryPointerCapabilities': 1,
  'ui.allPointerCapabilities': 1,
};
// What Firefox runs: every file about what a player meets, the phone's only where the screen
// matters. The long pastes and the plans stay Chromium's: they test the page's own code, which
// the worked examples already run in every engine.
const firefoxDesktop = ['calculation', 'layout', 'screens', 'phone_rows', 'screen_reader', 'accessibility',
  'early_commands', 'failures', 'hosts', 'offline', 'pictures', 'site_files', 'font_pixels'].map((name) => `${name}.test.mjs`);
const firefoxPhone = ['calculation', 'layout', 'screens', 'phone_rows', 'font_pixels'].map((name) => `${name}.test.mjs`);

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
    { name: 'firefox-desktop', testMatch: firefoxDesktop, use: { ...firefox, viewport: { width: 1024, height: 768 } } },
    {
      name: 'firefox-phone',
      testMatch: firefoxPhone,
      use: {
        ...firefox,
        viewport: { width: 390, height: 844 },
        isMobile: true,
        deviceScaleFactor: 3,
        launchOptions: { ...firefox.launchOptions, firefoxUserPrefs: firefoxTouch },
      },
    },
  ],
});
