#!/usr/bin/env bash
# Regenerates the tracing content: content/data/shapes.json, the guide pictures and picker
# icons (all from tools/shapes/strokes/*.txt) and the tracing screen's art, then checks the
# asset. Needs only Debian's python3; installs it when missing (as root).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

need=()
command -v python3 >/dev/null 2>&1 || need+=(python3)
if ((${#need[@]})); then
    if [[ $(id -u) -ne 0 ]]; then
        echo "tools/shapes/build.sh needs: sudo apt-get install -y ${need[*]}" >&2
        exit 1
    fi
    apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${need[@]}"
fi

python3 "$here/build_shapes.py"
python3 "$here/tracing_art.py"
python3 "$here/check_shapes.py"
