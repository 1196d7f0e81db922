#!/usr/bin/env bash
# Installs from Debian's packages whatever the build, the program and its tests
# need and is not there yet. Safe to run again: present packages are skipped.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-tools-dev qt6-l10n-tools
  qt6-translations-l10n qt6-qpa-plugins libgl-dev libxkbcommon-dev
  fonts-liberation fonts-dejavu-core
  xvfb xauth
)

# Each area of the project lists what it needs beyond the above, one package a line.
for f in "$(dirname "$0")"/packages/*.txt; do
  [ -e "$f" ] || continue
  while read -r p; do
    [[ -z "$p" || "$p" == \#* ]] || PACKAGES+=("$p")
  done <"$f"
done

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Spustite ako root: chýbajú balíky ${missing[*]}" >&2; exit 1; }
    SUDO=sudo
  fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
