#!/usr/bin/env bash
# Configures and builds Orvan into build/ (extra CMake arguments are passed on).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ORVAN_BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build" -j "$(nproc)"
