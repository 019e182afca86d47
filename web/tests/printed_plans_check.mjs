// SPDX-License-Identifier: GPL-3.0-or-later
// Prints each plan the page made with `brivolt --print --json PLAN` and holds the figures to the
// worked examples' table. Usage: node printed_plans_check.mjs PROGRAM PLANS_FILE
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { workedExamples } from './worked_examples.mjs';

const [program, plansFile] = process.argv.slice(2);
const groups = ['barracks', 'stable', 'workshop'];
const parts = ['days', 'hours', 'minutes', 'seconds'];
let failures = 0;
let printed = 0;
for (const line of readFileSync(plansFile, 'utf8').split('\n').filter(Boolean)) {
  const [name, plan] = line.split('\t');
  const example = workedExamples.find((e) => e.name === name);
  const result = JSON.parse(execFileSync(program, ['--print', plan, '--json'], { encoding: 'utf8' }));
  const got = [result.wood, result.clay, result.iron, result.population,
    ...groups.flatMap((group) => parts.map((part) => result[group][part]))];
  const expected = [...example.totals, ...example.times].map(Number);
  if (got.some((value) => typeof value !== 'number') || JSON.stringify(got) !== JSON.stringify(expected)) {
    console.log(`FAIL: ${name}: printed ${JSON.stringify(got)}, expected ${JSON.stringify(expected)}`);
    failures += 1;
  }
  printed += 1;
}
if (printed !== workedExamples.length) {
  console.log(`FAIL: ${printed} plans printed, ${workedExamples.length} worked examples`);
  failures += 1;
}
console.log(failures ? `printed plans: ${failures} failed` : `printed plans: all ${printed} as the table has them`);
process.exit(failures ? 1 : 0);
