#!/usr/bin/env bash
# Set-up, release build, then the game. Arguments after "--" go to arena: ./run.sh -- --seconds 2
set -euo pipefail
cd "$(dirname "$0")"
tools/setup
cmake --preset release >/dev/null
cmake --build --preset release --target arena
[ "${1:-}" = "--" ] && shift
exec build/release/apps/arena/arena --assets assets "$@"
