# SPDX-License-Identifier: GPL-3.0-or-later
# What the scripts share, sourced from the top of the tree: stopping with a message, clean-up on
# every exit, waits with a bound, values read from generated files, a static server on a port
# the system picks, and the pinned npm tools.
#   source scripts/lib.sh

[[ -z ${scripts_lib_loaded:-} ]] || return 0  # once, so a second source keeps the clean-ups
scripts_lib_loaded=1

# Stops the script with a message that names it.
die() {
  echo "${0##*/}: $*" >&2
  exit 1
}

# Runs COMMAND when the script ends, however it ends (an error, Ctrl+C, a kill), the last one
# registered first.
cleanups=()
on_exit() {  # command…
  cleanups=("$*" "${cleanups[@]}")
}
run_cleanups() {
  local status=$? cleanup
  trap - EXIT INT TERM
  for cleanup in "${cleanups[@]}"; do
    eval "$cleanup" || true
  done
  exit "$status"
}
trap run_cleanups EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Retries COMMAND until it succeeds, for at most SECONDS; past that, stops the script naming
# WHAT it waited for.
wait_for() {  # seconds, what, command…
  local seconds=$1 what=$2
  shift 2
  local deadline=$((SECONDS + seconds))
  until "$@" </dev/null >/dev/null 2>&1; do
    ((SECONDS < deadline)) || die "waited ${seconds} s for $what in vain"
    sleep 0.1
  done
}

# A named string constant (Name = "…";) from a header the build wrote; stops the script when the
# file is missing or holds no such value, so nothing later waits for an empty name.
generated_value() {  # file, name
  local file=$1 name=$2 value
  [[ -s $file ]] || die "$file is missing: build first"
  value=$(sed -n "s/.*[^A-Za-z0-9_]$name = \"\\(.*\\)\";.*/\\1/p" "$file" | head -n 1)
  [[ -n $value ]] || die "$file holds no $name"
  printf '%s\n' "$value"
}

# Serves FOLDER on 127.0.0.1 at a port the system picks, until the script ends; sets server_url
# once the server answers there.
serve_folder() {  # folder
  local folder=$1 log
  log=$(mktemp)
  node web/tests/static_server.mjs "$folder" 0 </dev/null >"$log" 2>&1 &
  on_exit "kill $! 2>/dev/null; wait $! 2>/dev/null; rm -f '$log'"
  wait_for 30 "the static server of $folder to say its address" grep -q 'http://' "$log"
  server_url=$(grep -o 'http://[^ ]*' "$log" | head -n 1)
  wait_for 30 "$server_url to answer" node -e \
    "fetch('$server_url').then((r) => process.exit(r.ok ? 0 : 1), () => process.exit(1))"
}

# The pinned tools of an npm folder, from npm's cache when it has them; never a browser download.
npm_tools() {  # folder
  (cd "$1" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --prefer-offline --no-audit --no-fund \
    --loglevel=error)
}
