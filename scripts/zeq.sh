#!/usr/bin/env bash
# One entry for players and developers on Debian 12:
#   bash scripts/zeq.sh play   install what is missing, build, make the demo data, start the game
#   bash scripts/zeq.sh test   the same set-up, then every unit test
#   bash scripts/zeq.sh build  the set-up alone (CI runs the tests beside its next steps)
# ZEQ_JOBS=N limits the parallel build and test jobs (default: every core to build, the test
# preset's count to test).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

packages=(
  build-essential cmake ninja-build pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libepoxy-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
  libfreetype-dev libfontconfig-dev fonts-ipafont-gothic
  libpng-dev zlib1g-dev libogg-dev libvorbis-dev
)
if [ -n "${ZEQ_EXTRA_PACKAGES:-}" ]; then
  read -r -a extra <<<"$ZEQ_EXTRA_PACKAGES"
  packages+=("${extra[@]}")
fi

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {
  local preset="$1"
  local werror=OFF
  [ "${CI:-}" = "true" ] && werror=ON
  cmake --preset "$preset" -DZEQ_WERROR="$werror" >/dev/null
  cmake --build --preset "$preset" -j "${ZEQ_JOBS:-$(nproc)}"
}

make_data() {
  local game="$root/build/default/game"
  mkdir -p "$game"
  "$root/build/default/tools/zeq-data" "$game"
}

case "${1:-}" in
  play)
    install_missing
    build default
    make_data
    cd "$root/build/default/game"
    exec ./zeq
    ;;
  test)
    install_missing
    build default
    make_data
    ctest --preset default ${ZEQ_JOBS:+-j "$ZEQ_JOBS"}
    ;;
  build)
    install_missing
    build default
    make_data
    ;;
  *)
    echo "usage: bash scripts/zeq.sh play|test|build" >&2
    exit 2
    ;;
esac
