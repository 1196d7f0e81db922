#!/usr/bin/env bash
# Installs what is missing, builds and starts the program. Root is needed only
# for the packages: run through sudo, the program itself runs as the user who
# called sudo, on that user's display, so that the files it saves are theirs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build
if [ ! -x build/app/talvenix ]; then
  echo "Zostavené. Okno programu zatiaľ neexistuje: hotové je jadro výpočtu a jeho testy."
  exit 0
fi
if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
  uid="$(id -u "$SUDO_USER")"
  prostredie=(HOME="$(getent passwd "$SUDO_USER" | cut -d: -f6)")
  for premenna in DISPLAY XAUTHORITY WAYLAND_DISPLAY LANG LC_ALL; do
    [ -n "${!premenna:-}" ] && prostredie+=("$premenna=${!premenna}")
  done
  [ -d "/run/user/$uid" ] && prostredie+=(XDG_RUNTIME_DIR="/run/user/$uid")
  exec runuser -u "$SUDO_USER" -- env "${prostredie[@]}" build/app/talvenix "$@"
fi
if [ "$(id -u)" -eq 0 ]; then
  echo "Upozornenie: program beží ako root; súbory, ktoré uloží, budú patriť rootovi." >&2
fi
exec build/app/talvenix "$@"
