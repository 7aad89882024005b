#!/usr/bin/env bash
# Draws the program's artwork into src/resources/artwork and the sample pictures into samples/.
# Both are committed; run this only after changing a generator.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${root}/build-tools"
cmake -S "${root}/tools" -B "${build}" -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "${build}" -j2
export QT_QPA_PLATFORM=offscreen
"${build}/make_artwork" "${root}/src/resources/artwork"
"${build}/make_samples" "${root}/samples"
