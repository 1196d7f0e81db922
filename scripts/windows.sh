#!/usr/bin/env bash
# Builds the core (model/, files/, posudenie/ and their tests) for Windows
# with MinGW-w64 and runs the tests under Wine, in a Wine prefix of its own in
# a temporary folder that goes when it ends. Ends with CTest's summary.
set -euo pipefail
cd "$(dirname "$0")/.."

WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/talvenix-wine.XXXXXX")
export WINEPREFIX
wineserver=$(command -v wineserver || true)
[ -n "$wineserver" ] || wineserver=/usr/lib/wine/wineserver
koniec() {
    WINEPREFIX=$WINEPREFIX "$wineserver" -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
}
trap koniec EXIT

cmake --preset windows >/dev/null
cmake --build --preset windows

# A new prefix; its server stays up through the run, so each test starts at once.
"$wineserver" -p
bash scripts/wine.sh wineboot --init >/dev/null 2>&1
ctest --preset windows
