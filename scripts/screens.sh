#!/usr/bin/env bash
# The drive of the whole program under a virtual X server, on SDL's x11 driver with the real
# full-screen window, saving one PNG per screen it passes into build/screens/.
#   bash scripts/screens.sh          the whole drive
#   bash scripts/screens.sh short    the short drive (what CI runs)
# Installs xvfb and xauth with apt-get when they are missing; builds the default preset first.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

missing=()
for p in xvfb xauth; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ ! -x build/default/tests/zeq_tests_e2e ]; then
  cmake --preset default >/dev/null
  cmake --build --preset default -j "${ZEQ_JOBS:-$(nproc)}" --target zeq_tests_e2e
fi

screens="$root/build/screens"
rm -rf "$screens"
mkdir -p "$screens"
filter='WholeDriveTest.APersonPlays*'
[ "${1:-}" = "short" ] && filter='DriveTest.AShortDrive*'

# The drive's frames are the game's own 800x600 picture, whatever the virtual screen's size.
ZEQ_SCREENS="$screens" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  xvfb-run -a -s "-screen 0 1024x768x24" \
  build/default/tests/zeq_tests_e2e --gtest_filter="$filter"

count=$(find "$screens" -name '*.png' | wc -l)
echo "screens.sh: $count screens in $screens"
[ "$count" -gt 0 ]
