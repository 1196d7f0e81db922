#!/usr/bin/env bash
# Runs a program of the Windows build under Wine, with no display and no
# messages of Wine's own. The prefix is the caller's: scripts/windows.sh
# makes one in a temporary folder.
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX chýba: testy pre Windows spúšťa scripts/windows.sh}"
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
wine=$(command -v wine64 || true)
[ -n "$wine" ] || wine=/usr/lib/wine/wine64
exec "$wine" "$@"
