#!/usr/bin/env bash
# Installs the Debian packages that are missing, then builds into build/release/.
# Usage: ./build.sh [--preset NAME] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")"

preset=release
if [ "${1:-}" = --preset ]; then
  preset=$2
  shift 2
fi

missing=$(comm -23 <(grep -vE '^(#|$)' packages.txt | sort -u) \
  <(dpkg-query -W -f '${db:Status-Status} ${Package} ${Provides}\n' | sed -n 's/^installed //p' | tr -s ', ' '\n' | sort -u) | xargs)
if [ -n "$missing" ]; then
  echo "Installing: $missing"
  as_root=()
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  # shellcheck disable=SC2086
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
fi

[ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
ninja -C "build/$preset" "$@"
