"""Sound effects: sox recipes, one list of clips per key, each clip a mix of faded segments.

    "button_click": [                          key -> its recordings, in index order
      { "level": -24,                          optional loudness target (dB), else the sfx default
        "effects": "reverb 20",                optional sox effects on the whole mix
        "segments": [
          { "synth": "0.05 sine 1500-900",     sox synth arguments; the first is the length (s)
            "effects": "lowpass 3000",         optional sox effects on this segment
            "fade": [0.002, 0.04],             fade in and out (s); every segment is faded
            "shape": "l",                      sox fade shape q, h, t, l or p (default q)
            "at": 0.1,                         start within the clip (s, default 0)
            "gain": -6,                        dB (default 0)
            "repeat": 3, "every": 0.2 } ] } ]  the segment again every 0.2 s
"""
import jsonc

from . import layout
from .clip import Clip, SourceError
from .run import sox

DEFAULT_FADE = (0.005, 0.02)
SEGMENT_FIELDS = {"synth", "effects", "fade", "shape", "at", "gain", "repeat", "every"}
CLIP_FIELDS = {"level", "effects", "segments"}
BROKEN_SWEEPS = {"triangle", "sawtooth", "square", "trapezium", "exp"}


def _where(*parts):
    return f"{layout.SFX_RECIPES.relative_to(layout.REPO)}: /" + "/".join(str(p) for p in parts)


def _number(value, where, low=None):
    if isinstance(value, bool) or not isinstance(value, (int, float)):
        raise SourceError(f"{where}: must be a number")
    if low is not None and value < low:
        raise SourceError(f"{where}: must be >= {low}")
    return float(value)


def _segment(seg, where):
    if not isinstance(seg, dict):
        raise SourceError(f"{where}: a segment is an object")
    unknown = set(seg) - SEGMENT_FIELDS
    if unknown:
        raise SourceError(f"{where}/{sorted(unknown)[0]}: unknown field")
    synth = seg.get("synth")
    if not isinstance(synth, str) or not synth.split():
        raise SourceError(f"{where}/synth: sox synth arguments are required")
    try:
        length = float(synth.split()[0])
    except ValueError:
        raise SourceError(f"{where}/synth: the first argument is the length in seconds") from None
    _number(length, f"{where}/synth length", 0.001)
    for wave_type, frequency in zip(synth.split(), synth.split()[1:]):
        if wave_type in BROKEN_SWEEPS and "/" in frequency:
            raise SourceError(f"{where}/synth: sweep {wave_type} with '-', not '/': sox's smooth "
                              "sweep gives that wave a large DC offset")
    fade = seg.get("fade", DEFAULT_FADE)
    if not (isinstance(fade, list) and len(fade) == 2):
        raise SourceError(f"{where}/fade: must be [in, out] in seconds")
    fade = [_number(f, f"{where}/fade", 0.001) for f in fade]   # never 0: an unfaded edge clicks
    shape = seg.get("shape", "q")
    if shape not in ("q", "h", "t", "l", "p"):
        raise SourceError(f"{where}/shape: one of q, h, t, l, p")
    repeat = seg.get("repeat", 1)
    if not isinstance(repeat, int) or repeat < 1:
        raise SourceError(f"{where}/repeat: a whole number >= 1")
    every = _number(seg.get("every", 0), f"{where}/every", 0) if repeat > 1 else 0.0
    if repeat > 1 and every <= 0:
        raise SourceError(f"{where}/every: needed with repeat")
    effects = seg.get("effects", "")
    if not isinstance(effects, str):
        raise SourceError(f"{where}/effects: sox effects as one string")
    return {"synth": synth.split(), "effects": effects.split(), "fade": fade, "shape": shape,
            "at": _number(seg.get("at", 0), f"{where}/at", 0),
            "gain": _number(seg.get("gain", 0), f"{where}/gain"), "repeat": repeat, "every": every}


def plan():
    recipes = jsonc.load(layout.SFX_RECIPES)
    if not isinstance(recipes, dict):
        raise SourceError(f"{_where()}: the recipes are an object of key -> clips")
    clips = []
    for key, variants in recipes.items():
        if not isinstance(variants, list) or not variants:
            raise SourceError(f"{_where(key)}: a non-empty list of clips")
        for index, variant in enumerate(variants):
            where = _where(key, index)
            if not isinstance(variant, dict) or not isinstance(variant.get("segments"), list) \
                    or not variant["segments"]:
                raise SourceError(f"{where}: a clip is an object with a non-empty 'segments' list")
            unknown = set(variant) - CLIP_FIELDS
            if unknown:
                raise SourceError(f"{where}/{sorted(unknown)[0]}: unknown field")
            segments = [_segment(s, f"{where}/segments/{i}") for i, s in enumerate(variant["segments"])]
            effects = variant.get("effects", "")
            if not isinstance(effects, str):
                raise SourceError(f"{where}/effects: sox effects as one string")
            level = variant.get("level")
            clips.append(Clip(
                key=key, index=index, language=layout.NO_LANGUAGE, path=layout.sfx_clip(key, index),
                library="sfx", profile="sfx", origin=where, recipe=(segments, effects.split()),
                level=None if level is None else _number(level, f"{where}/level"), batch="sfx"))
    return clips


FLOAT = ["-e", "floating-point", "-b", "32"]
# synth makes full-scale waves and sox clips inside its effects chain, so segments leave room to be
# mixed; the level is set when the clip is mastered.
HEADROOM_DB = -12.0


def _render_segment(seg, at, out, what):
    fade_in, fade_out = seg["fade"]
    sox(["-n", "-r", "44100", "-c", "1", *FLOAT, str(out), "synth", *seg["synth"],
         "gain", str(seg["gain"] + HEADROOM_DB), *seg["effects"],
         "fade", seg["shape"], str(fade_in), "-0", str(fade_out), "pad", f"{at:.4f}"], what)


def render(clips, work):
    raws = {}
    for n, c in enumerate(clips):
        segments, effects = c.recipe
        parts = []
        for seg in segments:
            for r in range(seg["repeat"]):
                part = work / f"c{n}_p{len(parts)}.wav"
                _render_segment(seg, seg["at"] + r * seg["every"], part, c.origin)
                parts.append(part)
        out = work / f"c{n}.wav"
        if len(parts) == 1 and not effects:
            out = parts[0]
        elif len(parts) == 1:
            sox([str(parts[0]), *FLOAT, str(out), *effects], c.origin)
        else:
            mix = [a for p in parts for a in ("-v", "1", str(p))]
            sox(["-m", *mix, *FLOAT, str(out), *effects], c.origin)
        raws[c.path] = out
    return raws
