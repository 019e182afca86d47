#!/usr/bin/env bash
# Builds the Debian package, installs it with apt-get as a user would, checks that the files are
# where the desktop looks for them, starts the program from its menu entry's Exec line on a real
# X server, then removes the package and checks that nothing is left. Run as root.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh test
cmake -S . -B build/package -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/package --target brivolt x11_window_check
(cd build/package && cpack -G DEB)
deb=$(ls build/package/package/brivolt_*.deb)

app_id=org.brivolt.Brivolt
installed=(/usr/bin/brivolt
           /usr/share/applications/$app_id.desktop
           /usr/share/metainfo/$app_id.metainfo.xml
           /usr/share/icons/hicolor/16x16/apps/$app_id.png
           /usr/share/icons/hicolor/32x32/apps/$app_id.png
           /usr/share/icons/hicolor/128x128/apps/$app_id.png)

DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "./$deb"
for file in "${installed[@]}"; do
  test -e "$file" || { echo "FAIL: $file not installed"; exit 1; }
done

exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/$app_id.desktop)
program=$(command -v "$exec_line")
xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" \
  build/package/ui/tests/x11_window_check "$program"

DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq brivolt
for file in "${installed[@]}"; do
  test ! -e "$file" || { echo "FAIL: $file left after removal"; exit 1; }
done
echo "package check: passed"
