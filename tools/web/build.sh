#!/usr/bin/env bash
# Builds the browser version into build/web: the libraries first (cached), then the game with emcmake.
set -euo pipefail
cd "$(dirname "$0")/../.."

bash tools/web/apt-sources.sh
# emscripten's JavaScript optimiser needs Debian's node modules (acorn), which a Node from
# elsewhere does not look for.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
libraries=$(bash tools/web/deps.sh | tail -n 1)
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
emcmake cmake --preset web -DQUIBBO_WEB_LIBRARIES="$libraries" "${launcher[@]}" >/dev/null
jobs=${QUIBBO_WEB_JOBS:-$(nproc)}
[ "$jobs" -gt 4 ] && jobs=4   # as for the libraries: the machine may be shared
cmake --build --preset web -j "$jobs" --target quibbo quibbo_page
echo "The browser build is in build/web; ./dev web serve opens it on this machine."
