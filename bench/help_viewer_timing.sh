#!/usr/bin/env bash
# How long the help viewer takes to show a file, and to answer once shown,
# on files that are not help files: 4 MiB of random bytes and 4 MB of nested
# brackets (and the game's own help file, for comparison).  Each should be
# shown, or refused with a message, within two seconds.  Runs under a
# virtual X server; a click on the viewer's Close button ends it, so the time
# until it exits says whether it still answers.
#   bench/help_viewer_timing.sh [build folder, default build-tests]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build-tests}"
viewer="$build/bin/winhlp32"
[ -x "$viewer" ] || { echo "no viewer at $viewer: build it first" >&2; exit 1; }
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run tools/packages.sh tests" >&2; exit 1; }
done

display=""
for n in $(seq 120 219); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free display number" >&2; exit 1; }
work="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=("$!")
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.05; done
export DISPLAY="$display" QT_QPA_PLATFORM=xcb

head -c 4194304 /dev/urandom >"$work/random.hlp"
{ head -c 2000000 /dev/zero | tr '\0' '['; head -c 2000000 /dev/zero | tr '\0' ']'; } >"$work/brackets.hlp"
cp "$here/assets/dovrel.hlp" "$work/dovrel.hlp"

now() { date +%s%N; }
seconds() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f s", (b - a) / 1e9 }'; }
for file in dovrel.hlp random.hlp brackets.hlp; do
  t0=$(now)
  "$viewer" "$work/$file" >/dev/null 2>&1 &
  pid=$!
  pids+=("$pid")
  if ! window=$(timeout 60 xdotool search --sync --all --onlyvisible --pid "$pid" --name '^Dovrel Help' | head -1); then
    echo "$file: not shown within 60 s"
    continue
  fi
  t1=$(now)
  # The Close button lies at the bottom right of the window.
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove --window "$window" $((WIDTH - 45)) $((HEIGHT - 22)) click 1
  for _ in $(seq 600); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  t2=$(now)
  if kill -0 "$pid" 2>/dev/null; then
    echo "$file: shown after $(seconds "$t0" "$t1"), still not answering 60 s later"
  else
    echo "$file: shown after $(seconds "$t0" "$t1"), closed by its button after $(seconds "$t0" "$t2")"
  fi
done
