#!/usr/bin/env bash
# Installs what is missing, builds, and starts Orvan. With no picture or folder given it opens the
# folder of the last session, or the bundled samples when there was none.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
program="${ORVAN_BUILD_DIR:-$root/build}/src/app/orvan"
settings="${ORVAN_CONFIG_DIR:-${XDG_CONFIG_HOME:-$HOME/.config}/Orvan}/Orvan.conf"
if [ "$#" -eq 0 ] && ! grep -qs '^LastUsedFolder=.' "$settings"; then
  exec "$program" "$root/samples"
fi
exec "$program" "$@"
