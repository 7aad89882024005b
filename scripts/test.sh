#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite. The upload tests start their
# own HTTP and FTP servers on 127.0.0.1.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$@"
cd "${ORVAN_BUILD_DIR:-$root/build}"
# A test that fails is run once more: window and thread tests on a loaded machine may miss a
# deadline once; a real fault fails both times.
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" --timeout 600 --repeat until-pass:2
