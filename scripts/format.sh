#!/usr/bin/env bash
# Formats the project's C++ sources with clang-format and .clang-format:
#   bash scripts/format.sh            rewrites the files in place
#   bash scripts/format.sh --kontrola lists the files that would change and fails
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t subory < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--kontrola" ]; then
    zle=()
    for f in "${subory[@]}"; do
        clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || zle+=("$f")
    done
    if ((${#zle[@]})); then
        printf 'Nie je naformátované (bash scripts/format.sh): %s\n' "${zle[@]}" >&2
        exit 1
    fi
    exit 0
fi
clang-format -i "${subory[@]}"
