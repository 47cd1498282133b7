"""Quibbo's audio generators, driven by tools/audio/generate.py.

layout   where sources, recordings, clips and libraries live; clip naming
clip     the Clip record every generator plans
script   narration script reader          voice   festival / espeak-ng narration
sfx      sox recipes for sound effects    music   ABC tunes via abc2midi + fluidsynth
master   trim, fade, loudness, OGG        loudness  measuring 16-bit WAVs
library  writing the audio libraries      (JSON with comments: tools/common/jsonc.py)
run      running the external tools
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "common"))
