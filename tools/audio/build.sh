#!/usr/bin/env bash
# Regenerates all of Quibbo's audio (narration, music, sound effects) and the audio libraries
# from the sources under content/audio/src. Installs the generators it needs first.
#   tools/audio/build.sh            everything
#   tools/audio/build.sh --check    only verify the committed libraries and clips
set -euo pipefail
cd "$(dirname "$0")/../.."

# FluidR3 GM is the MIT soundfont; fluid-soundfont-gs and the GPL timidity fonts must not slip in,
# so recommends stay off.
AUDIO_PACKAGES=(festival festvox-us-slt-hts festvox-kallpc16k festlex-cmu espeak-ng sox
                libsox-fmt-all vorbis-tools abcmidi fluidsynth fluid-soundfont-gm python3)

ensure_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "The audio tools need these packages first:"
    echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}"
    exit 1
  fi
  echo "Installing ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

if [ "${1:-}" = "--check" ]; then
  exec python3 tools/audio/check.py
fi

ensure_packages "${AUDIO_PACKAGES[@]}"
python3 tools/audio/generate.py "$@"
python3 tools/audio/check.py
