#!/usr/bin/env bash
# Installs what is missing, builds and runs every test; ends with CTest's summary.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

# The file reader under libFuzzer with address and undefined-behaviour checks,
# briefly over its corpus (a clang build of its own; scripts/fuzz.sh runs long).
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTALVENIX_GUI=OFF -DTALVENIX_BENCH=OFF -DTALVENIX_FUZZ=ON >/dev/null
cmake --build build-fuzz -j2 --target fuzz_subor
ctest --test-dir build-fuzz -R '^fuzz_' --output-on-failure

# Every test under AddressSanitizer and UndefinedBehaviorSanitizer; any report fails.
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan

# Every test in the plain build, last, so that its summary closes the run.
bash scripts/build.sh build
ctest --test-dir build --output-on-failure -j2
