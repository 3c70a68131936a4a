#!/usr/bin/env bash
# The star field's cost on screen: starts the game under a virtual X server,
# opens the about box (Enter on the start-up window opens the Squared board,
# F2 its about box) and prints the share of one core that the game takes
# while the stars fly, measured from /proc over 10 seconds.
#   bench/about_box_cpu.sh [build folder, default build-tests] [seconds]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build-tests}"
seconds="${2:-10}"
game="$build/bin/dovrel"
[ -x "$game" ] || { echo "no game at $game: build it first" >&2; exit 1; }
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run tools/packages.sh tests" >&2; exit 1; }
done

display=""
for n in $(seq 120 219); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free display number" >&2; exit 1; }

pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done; }
trap cleanup EXIT
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.05; done
export DISPLAY="$display" QT_QPA_PLATFORM=xcb

(cd "$build/bin" && exec ./dovrel) >/dev/null 2>&1 &
pid=$!
pids=("$pid" "$xvfb")

xdotool search --sync --name '^Dovrel 2006 - 2D 3D 4D$' >/dev/null
sleep 0.5
xdotool key Return
xdotool search --sync --name 'Dovrel Squared$' >/dev/null
sleep 0.5
xdotool key F2
xdotool search --sync --name -- '-- Squared$' >/dev/null
sleep 1

ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
start=$(ticks)
t0=$(date +%s.%N)
sleep "$seconds"
end=$(ticks)
t1=$(date +%s.%N)
awk -v used="$((end - start))" -v hz="$hz" -v a="$t0" -v b="$t1" \
  'BEGIN { printf "about box open: %.1f%% of a core over %.1f s\n", 100 * used / hz / (b - a), b - a }'
