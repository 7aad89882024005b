#!/usr/bin/env bash
# Prints the window's accessibility tree as a screen reader sees it over AT-SPI: starts the built
# program on FOLDER in a private Xvfb screen, home and session bus with its own accessibility bus,
# prints the tree, then presses each xdotool key given and prints the tree again.
#
#   tools/accessibility/show_tree.sh [-b BUILD_DIR] [-d DEPTH] FOLDER [KEY...]
# Needs: apt-get install -y xvfb xdotool dbus-x11 at-spi2-core python3-pyatspi
set -u
here="$(cd "$(dirname "$0")" && pwd)"
build=build; depth=14
while [ $# -gt 0 ]; do case $1 in
  -b) build=$2; shift 2 ;; -d) depth=$2; shift 2 ;; *) break ;; esac; done
[ $# -ge 1 ] || { sed -n 2,7p "$0"; exit 2; }
folder=$1; shift
app=$build/src/app/orvan; [ -x "$app" ] || { echo "no program at $app (build first, or give -b)"; exit 2; }
launcher=/usr/libexec/at-spi-bus-launcher
for t in Xvfb xdotool dbus-run-session "$launcher"; do command -v "$t" >/dev/null || { echo "missing $t"; exit 2; }; done
home=$(mktemp -d); disp=:$((500 + RANDOM % 200))
Xvfb "$disp" -screen 0 1600x1000x24 >/dev/null 2>&1 & xp=$!
trap 'kill $xp 2>/dev/null; rm -rf "$home"' EXIT
sleep 1
export DISPLAY=$disp HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
  ORVAN_CONFIG_DIR=$home/cfg ORVAN_DATA_DIR=$home/data ORVAN_NO_QUESTIONS=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export APP=$app FOLDER=$folder DEPTH=$depth PRINT="$here/print_tree.py" LAUNCHER=$launcher LOG=$home/log
# The system's python: pyatspi comes from the distribution's packages.
dbus-run-session -- bash -c '
  "$LAUNCHER" --launch-immediately >/dev/null 2>&1 & bus=$!
  sleep 1
  "$APP" "$FOLDER" >"$LOG" 2>&1 & app=$!
  sleep 5
  /usr/bin/python3 "$PRINT" "$DEPTH"
  for key in "$@"; do
    xdotool key "$key"; sleep 1
    echo "=== after $key"
    /usr/bin/python3 "$PRINT" "$DEPTH"
  done
  kill $app $bus 2>/dev/null
' keys "$@" 2>&1 | grep -v "Failed to set fd limit"
