#!/usr/bin/env bash
# Times, in one run, `orvan-cli exif summary` against `exiv2 -pe` over the same 200 generated
# camera-sized pictures (one process each over all files; best of five, page cache warm).
# Usage: bench/exif/compare_exiv2.sh [BUILD_DIR]   (exiv2 comes from `apt-get install exiv2`)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build}"
folder="${ORVAN_BENCH_DIR:-${TMPDIR:-/tmp}/orvan-exif-bench}"
command -v exiv2 > /dev/null || { echo "exiv2 is missing: apt-get install exiv2" >&2; exit 2; }

"$build/bench/exif/write_bench_pictures" "$folder" 200
files=("$folder"/picture*.jpg)
cat "${files[@]}" > /dev/null

best_of_five() {
  local best="" start end took
  for _ in 1 2 3 4 5; do
    start=$(date +%s%N)
    "$@" > /dev/null 2>&1 || true
    end=$(date +%s%N)
    took=$(( (end - start) / 1000 ))
    if [ -z "$best" ] || [ "$took" -lt "$best" ]; then best=$took; fi
  done
  echo "$best"
}

orvan_us=$(best_of_five "$build/src/cli/orvan-cli" exif summary "${files[@]}")
exiv2_us=$(best_of_five exiv2 -pe "${files[@]}")
total_mb=$(du -cm "${files[@]}" | tail -1 | cut -f1)
echo "files: ${#files[@]} (${total_mb} MB)"
echo "orvan-cli exif summary: $((orvan_us / 1000)) ms ($((orvan_us / ${#files[@]})) us per file)"
echo "exiv2 -pe:              $((exiv2_us / 1000)) ms ($((exiv2_us / ${#files[@]})) us per file)"
echo "ratio orvan/exiv2:      $(awk "BEGIN { printf \"%.2f\", $orvan_us / $exiv2_us }")"
