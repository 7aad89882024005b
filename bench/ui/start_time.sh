#!/usr/bin/env bash
# Time from starting a viewer to its picture settled on screen, Orvan against feh in one run under
# one Xvfb screen: a 6000 x 4000 baseline JPEG (time to picture) and a 640 x 427 one (the fixed
# start cost). 20 runs each, medians; xpoll (beside this script) watches the middle of the screen
# and reports when it last changed. Orvan starts as a file manager starts it: the picture as its
# only argument (a flag such as -nologo would be a second argument, and two arguments open the
# last folder instead). Goals: Orvan at most 200 ms to the large picture and 100 ms
# of fixed cost.
#
# Usage: bench/ui/start_time.sh [BUILD_DIR] [RUNS]
# Needs: xvfb feh imagemagick libx11-dev libxtst-dev (apt-get install -y ...)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
runs=${2:-20}
orvan=$(cd "$build" && pwd)/src/app/orvan
work=$(mktemp -d /tmp/orvan-start-XXXXXX)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT

gcc -O2 -o "$work/xpoll" "$here/xpoll.c" -lX11 -lXtst -lm
convert -size 6000x4000 gradient:'#3060c0'-'#e0a040' -quality 90 -interlace none "$work/gross.jpg"
convert -size 640x427 gradient:'#3060c0'-'#e0a040' -quality 90 -interlace none "$work/klein.jpg"

display=:$((500 + RANDOM % 200))
Xvfb "$display" -screen 0 1600x1000x24 >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY=$display

# Orvan in a home of its own that has been started once (no first-start work in the figures).
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export ORVAN_CONFIG_DIR=$work/config ORVAN_DATA_DIR=$work/data ORVAN_NO_QUESTIONS=1
mkdir -p "$HOME"

# One start: prints the milliseconds from the start to the last change of the watched region.
settled() {
    local line pid
    line=$("$work/xpoll" -r 700,450,200,100 -S 400 -T 10000 -- "$@" 2>/dev/null | tail -1)
    pid=$(sed -n 's/.*pid=\([0-9]*\).*/\1/p' <<<"$line")
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
    sed -n 's/.*last_change=\([0-9.]*\).*/\1/p' <<<"$line"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

measure() {
    local name=$1; shift
    for _ in $(seq "$runs"); do settled "$@"; done | median | tee "$work/$name"
}

settled "$orvan" "$work/klein.jpg" >/dev/null # the first start writes its launchers

printf '%-28s %10s\n' "median over $runs runs" "ms"
for picture in gross klein; do
    o=$(measure "orvan-$picture" "$orvan" "$work/$picture.jpg")
    f=$(measure "feh-$picture" feh -g 1280x800+160+100 --scale-down "$work/$picture.jpg")
    printf '%-28s %10s\n' "Orvan  $picture.jpg" "$o" "feh    $picture.jpg" "$f"
    awk -v o="$o" -v f="$f" -v p="$picture" 'BEGIN { printf "%-28s %10.2f\n", "Orvan / feh  " p, o / f }'
done
