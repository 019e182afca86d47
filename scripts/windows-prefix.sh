# SPDX-License-Identifier: GPL-3.0-or-later
# A fresh wine prefix set up as a player's system is, Russian unless another language is asked
# for, with wine's own fonts. Source this file, then call
#   windows_prefix SCRATCH [LOCALE]   (LOCALE: ru_RU.UTF-8, the default, en_US.UTF-8, C.UTF-8 ...)
# which exports WINEPREFIX (SCRATCH/prefix) and the locale, and boots the prefix on its own
# private X server. Needs wine64, xvfb, xauth and locales (the wine group of scripts/deps.sh).

windows_prefix() {
  local scratch=$1
  windows_locale "$scratch" "${2:-ru_RU.UTF-8}"
  export WINEPREFIX=$scratch/prefix WINEDEBUG=${WINEDEBUG:--all}
  # A server that does not stop within its bound fails the set-up rather than hanging it.
  xvfb-run --auto-servernum --server-args="-nolisten tcp" bash -c '
    /usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1
    timeout 120 /usr/lib/wine/wineserver -w' ||
    { echo "windows_prefix: the new prefix's wine server did not stop" >&2; return 1; }
  # Debian's wine looks for its own fonts (fonts-wine) in a folder it never finds, so it has no
  # MS Sans Serif and no Tahoma and takes a wider host font instead. In the prefix's own font
  # folder it finds them, as Windows finds its own.
  cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
}

# Stops the wine server of the prefix windows_prefix made under SCRATCH, and only that one: before
# the prefix exists there is nothing to stop, and no other prefix's server is touched.
windows_prefix_stop() {
  local scratch=$1
  [[ -d $scratch/prefix ]] || return 0
  WINEPREFIX=$scratch/prefix /usr/lib/wine/wineserver -k 2>/dev/null || true
  WINEPREFIX=$scratch/prefix timeout 60 /usr/lib/wine/wineserver -w 2>/dev/null || true
}

# Exports the locale the wine programs started from here run in, compiled into SCRATCH/locale:
# nothing on the machine changes. C.UTF-8 is built into the C library. Wine takes the system's
# language and code page from it at each start, so a copy of a prefix started in another locale
# is a system of that language.
windows_locale() {
  local scratch=$1 locale=$2
  mkdir -p "$scratch/locale"
  if [[ $locale != C.UTF-8 ]]; then
    localedef -i "${locale%%.*}" -f "${locale#*.}" "$scratch/locale/$locale"
  fi
  # Wine takes the system's code page from the character classes alone; sorting, messages and
  # the rest stay as they were. (This shell cannot load a locale from LOCPATH, which it reads
  # only at its start, and says so; the programs it starts can.)
  unset LC_ALL
  export LOCPATH=$scratch/locale
  export LC_CTYPE=$locale 2>/dev/null
}
