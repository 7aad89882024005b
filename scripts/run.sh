#!/usr/bin/env bash
# Installs what is missing, builds, and starts Orvan (on the bundled samples when no picture or
# folder is given).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
if [ "$#" -eq 0 ]; then
  exec "${ORVAN_BUILD_DIR:-$root/build}/src/app/orvan" "$root/samples"
fi
exec "${ORVAN_BUILD_DIR:-$root/build}/src/app/orvan" "$@"
