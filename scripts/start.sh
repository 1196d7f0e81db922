#!/usr/bin/env bash
# Installs what is missing, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build
if [ -x build/app/talvenix ]; then
  exec build/app/talvenix
else
  echo "Zostavené. Okno programu zatiaľ neexistuje: hotové je jadro výpočtu a jeho testy."
fi
