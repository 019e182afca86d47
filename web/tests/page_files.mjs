// SPDX-License-Identifier: GPL-3.0-or-later
// Where the built site and the control table it was written from are.
import { readFileSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const build = process.env.BRIVOLT_WEB_BUILD || resolve(here, '../../build/web');

export const sitePath = resolve(build, 'site');
export const controls = JSON.parse(readFileSync(resolve(build, 'web/page/controls.json'), 'utf8'));
export const control = (name) => controls.find((entry) => entry.name === name);
