#!/usr/bin/env bash
# Installs what is missing, builds and runs every test; ends with CTest's summary.
# For daily work `ctest --preset dev` (after one `cmake --preset dev`) rebuilds
# and runs the unit and window tests alone.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

# The file reader under libFuzzer with address and undefined-behaviour checks,
# briefly over its corpus (a clang build of its own; scripts/fuzz.sh runs long).
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target fuzz_subor fuzz_krizovatka
ctest --preset fuzz

# The unit and window tests under AddressSanitizer and UndefinedBehaviorSanitizer;
# any report fails.
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan

# The core (model/, files/, posudenie/) built for Windows with MinGW-w64 and
# its tests run under Wine, in a Wine prefix of a temporary folder.
bash scripts/windows.sh

# Everything in the plain build, the print server, the package and the
# formatting included, last, so that its summary closes the run.
cmake --preset dev >/dev/null
cmake --build --preset dev
ctest --preset ci
