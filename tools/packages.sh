#!/usr/bin/env bash
# Installs the Debian packages that building, playing or testing needs and
# that are not installed yet.  Usage: tools/packages.sh game|tests
set -euo pipefail

game_packages=(cmake ninja-build g++ make pkg-config qt6-base-dev libgl-dev fonts-liberation2)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xclip xdotool)

wanted=("${game_packages[@]}")
if [ "${1:-game}" = tests ]; then
  wanted+=("${test_packages[@]}")
fi

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "These packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
