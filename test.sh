#!/usr/bin/env bash
# Builds everything and runs every test; no display or sound card is needed.
# Usage: ./test.sh [--preset NAME] [ctest options]
set -euo pipefail
cd "$(dirname "$0")"

preset=release
if [ "${1:-}" = --preset ]; then
  preset=$2
  shift 2
fi

./build.sh --preset "$preset"
# The reference Socket.IO server and client, which the network tests play against.
if [ ! tests/interop/node_modules/.package-lock.json -nt tests/interop/package-lock.json ]; then
  (cd tests/interop && npm ci --ignore-scripts --no-audit --no-fund)
fi
exec ctest --test-dir "build/$preset" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
