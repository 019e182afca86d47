# SPDX-License-Identifier: GPL-3.0-or-later
# A fresh wine prefix set up as the players' systems are: Russian, so that the form font's
# default character set is Cyrillic, with wine's own fonts. Source this file, then call
#   windows_prefix SCRATCH
# which exports WINEPREFIX (SCRATCH/prefix) and the locale, and boots the prefix on its own
# private X server. Needs wine64, xvfb, xauth and locales (the wine group of scripts/deps.sh).

windows_prefix() {
  local scratch=$1
  # The Russian locale is compiled into the scratch folder: nothing on the machine changes.
  mkdir -p "$scratch/locale"
  localedef -i ru_RU -f UTF-8 "$scratch/locale/ru_RU.UTF-8"
  # Wine takes the system's code page from the character classes alone; sorting, messages and
  # the rest stay as they were. (This shell cannot load a locale from LOCPATH, which it reads
  # only at its start, and says so; the programs it starts can.)
  unset LC_ALL
  export LOCPATH=$scratch/locale
  export LC_CTYPE=ru_RU.UTF-8 2>/dev/null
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
