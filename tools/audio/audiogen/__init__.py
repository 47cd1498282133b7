"""Quibbo's audio generators, driven by tools/audio/generate.py.

layout   where sources, recordings, clips and libraries live; clip naming
clip     the Clip record every generator plans
script   narration script reader          voice   festival / espeak-ng narration
sfx      sox recipes for sound effects    music   ABC tunes via abc2midi + fluidsynth
master   trim, fade, loudness, OGG        loudness  measuring 16-bit WAVs
library  writing the audio libraries      jsonc   JSON with comments
run      running the external tools
"""
