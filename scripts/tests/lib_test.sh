#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The scripts' library as a script meets it: a wait that never comes true stops within its bound
# and names what it waited for; a value missing from a generated header stops the script; the
# clean-ups run however the script ends; the static server answers at the address it reports.
# Usage: lib_test.sh   (from anywhere)
set -uo pipefail
cd "$(dirname "$0")/../.."
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Runs a script that sources the library; sets status and output.
run() {  # script text
  output=$(timeout 90 bash -c "set -euo pipefail; source scripts/lib.sh; $1" 2>&1)
  status=$?
}

start=$SECONDS
run 'wait_for 1 "the lamp to light" false'
((status != 0)) || fail "a wait that never comes true succeeds"
[[ $output == *"waited 1 s for the lamp to light"* ]] || fail "the wait's message: $output"
((SECONDS - start < 30)) || fail "a 1 s wait took $((SECONDS - start)) s"

run "touch '$scratch/ready'; wait_for 5 'the file' test -e '$scratch/ready'; echo waited"
[[ $status == 0 && $output == waited ]] || fail "a wait that comes true: $status $output"

printf 'inline constexpr std::string_view FormCaption = "Brivolt 1.01";\n' >"$scratch/full.h"
printf 'inline constexpr std::string_view FormCaption = "";\n' >"$scratch/empty.h"
printf 'inline constexpr std::string_view OtherCaption = "x";\n' >"$scratch/other.h"
while read -r file expected_status expected; do
  run "value=\$(generated_value '$scratch/$file' FormCaption); echo \"[\$value]\""
  [[ $status == "$expected_status" && $output == *"$expected"* ]] ||
    fail "generated_value from $file: status $status, output $output"
done <<TABLE
full.h 0 [Brivolt 1.01]
empty.h 1 holds no FormCaption
other.h 1 holds no FormCaption
missing.h 1 missing.h is missing
TABLE

for ending in 'false' 'exit 3' 'kill -TERM $$' 'true'; do
  rm -f "$scratch/cleaned"
  run "on_exit 'echo second >>$scratch/cleaned'; on_exit 'echo first >>$scratch/cleaned'; $ending"
  [[ $(cat "$scratch/cleaned" 2>/dev/null | tr '\n' ' ') == "first second " ]] ||
    fail "after '$ending' the clean-ups ran as: $(cat "$scratch/cleaned" 2>/dev/null)"
done

mkdir "$scratch/site"
echo 'the page' >"$scratch/site/index.html"
run "serve_folder '$scratch/site'; echo \"\$server_url\"; node -e \"fetch('\$server_url').then((r) => r.text()).then((t) => process.stdout.write(t))\""
[[ $status == 0 && $output =~ ^http://127\.0\.0\.1:[0-9]+/$'\n'"the page"$ ]] ||
  fail "the static server: $status $output"
url=$(head -n 1 <<<"$output")
if node -e "fetch('$url').then(() => process.exit(0), () => process.exit(1))" 2>/dev/null; then
  fail "the static server still answers at $url after its script ended"
fi

((failures == 0)) && echo "the scripts' library: ok"
exit $((failures != 0))
