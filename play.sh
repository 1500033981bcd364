#!/usr/bin/env bash
# Builds the game if it has changed, and starts it. ./play.sh --help lists the options.
set -euo pipefail
here=$(dirname "$0")
"$here/build.sh" tandrel tandrel-server
exec "$here/build/release/tandrel" "$@"
