// SPDX-License-Identifier: GPL-3.0-or-later
// Where the built site, the control table it was written from and the build's other files are.
import { readFileSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const build = process.env.BRIVOLT_WEB_BUILD || resolve(here, '../../build/web');

export const buildFile = (path) => resolve(build, path);
export const sitePath = buildFile('site');
export const controls = JSON.parse(readFileSync(buildFile('web/page/controls.json'), 'utf8'));
export const control = (name) => controls.find((entry) => entry.name === name);
