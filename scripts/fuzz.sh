#!/usr/bin/env bash
# Builds the fuzz target of the ".kr1" reader with clang (address and
# undefined-behaviour checks) and runs a long campaign in one process:
#   bash scripts/fuzz.sh [inputs, 10000000 if not given] [build folder, build-fuzz]
# New interesting inputs stay in <build folder>/fuzz/korpus; a crashing input
# is saved in <build folder>/fuzz/ and ends the run with an error.
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS="${1:-10000000}"
BUILD_DIR="${2:-build-fuzz}"
bash scripts/setup.sh
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTALVENIX_GUI=OFF -DTALVENIX_BENCH=OFF -DTALVENIX_FUZZ=ON >/dev/null
cmake --build "$BUILD_DIR" -j2 --target fuzz_subor
mkdir -p "$BUILD_DIR/fuzz/korpus"
exec "$BUILD_DIR/fuzz/fuzz_subor" -runs="$RUNS" -max_len=4096 -timeout=10 -print_final_stats=1 \
  -dict=fuzz/kr1.dict -artifact_prefix="$BUILD_DIR/fuzz/" "$BUILD_DIR/fuzz/korpus" fuzz/corpus
