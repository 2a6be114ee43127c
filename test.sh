#!/usr/bin/env bash
# Set-up, dev build (AddressSanitizer + UndefinedBehaviorSanitizer), then every test.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup
cmake --preset dev >/dev/null
cmake --build --preset dev
ctest --preset dev "$@"
