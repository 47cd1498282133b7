#!/usr/bin/env bash
# The browser test: installs its driver from the lockfile once, then plays build/web in headless
# Chromium (tools/web/test/play.js, or the script named, e.g. measure.js). Screenshots land in
# build/web-test/.
set -euo pipefail
cd "$(dirname "$0")/test"
[ -f ../../../build/web/quibbo.wasm ] || { echo "No browser build yet: run ./dev web first"; exit 1; }
if [ ! -d node_modules ] || [ package-lock.json -nt node_modules ]; then
  npm ci --no-audit --no-fund --loglevel=error
fi
exec node "${1:-play.js}"
