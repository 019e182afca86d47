#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file the repository tracks names its licence in one of its first two lines (the
# second where the first must be a #! line, an XML declaration or the XPM mark). The pictures and
# icons, the fuzzing seeds, the expected digest and the documents (the Windows read-me among them)
# are left out; the package's copyright file covers them. npm's package files are JSON, which has no
# comments; the site's copyright file names its licences itself.
set -euo pipefail
cd "$(dirname "$0")/.."

tag="SPDX-License-Identifier: GPL-3.0-or-later"
missing=0
while IFS= read -r -d '' file; do
  case $file in
    *.jpg | *.png | *.ico | fuzz/corpus/* | *.expected | *.md | LICENSE | packaging/changelog | \
      packaging/copyright | win32/README.txt.in | web/copyright | web/*/package.json | \
      web/*/package-lock.json) continue ;;
  esac
  if ! head -n 2 "$file" | grep -qF "$tag"; then
    echo "no licence line: $file"
    missing=$((missing + 1))
  fi
done < <(git ls-files -z)
if ((missing)); then
  echo "licence check: $missing files lack \"$tag\" in their first two lines"
  exit 1
fi
echo "licence check: every source file names its licence"
