#!/usr/bin/env bash
# Serves build/web on this machine only (127.0.0.1), as ./dev web serve.
set -euo pipefail
cd "$(dirname "$0")/../.."
port=${1:-8080}
[ -f build/web/index.html ] || { echo "No browser build yet: run ./dev web first"; exit 1; }
echo "Quibbo in the browser: http://127.0.0.1:$port/"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web
