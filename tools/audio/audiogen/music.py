"""Music: tunes in ABC notation, rendered with abc2midi and fluidsynth on the FluidR3 GM font.

tracks.json names the tunes:  "bg_memory": { "abc": "memory.abc", "loopBars": 16 }.
A track with loopBars loops without a seam: the tune is rendered once, cut after exactly that many
bars, and the reverb and release that ring past the cut are laid over the beginning, which is what
the start of the next time round would hear. A track without loopBars is played once and fades
out with its tail.
"""
import re
from fractions import Fraction

import jsonc

from . import layout
from .clip import Clip, SourceError
from .master import RATE
from .run import run, sox, ToolError

TRACK_FIELDS = {"abc", "loopBars", "level"}
FLOAT = ["-e", "floating-point", "-b", "32"]


def _where(*parts):
    return f"{(layout.MUSIC_DIR / 'tracks.json').relative_to(layout.REPO)}: /" + "/".join(map(str, parts))


def _header(abc_path, field):
    m = re.search(rf"^{field}:\s*(.+?)\s*$", abc_path.read_text(encoding="utf-8"), re.M)
    return m.group(1) if m else None


def loop_samples(abc_path, bars):
    """Length of `bars` bars in samples, from the tune's M: metre and Q: tempo (Q:1/4=100 form)."""
    metre, tempo = _header(abc_path, "M"), _header(abc_path, "Q")
    metre = {"C": "4/4", "C|": "2/2"}.get(metre, metre)
    mq = re.fullmatch(r"(\d+)/(\d+)\s*=\s*(\d+)", tempo or "")
    if not metre or not re.fullmatch(r"\d+/\d+", metre) or not mq:
        raise SourceError(f"{abc_path}: a looping tune needs M:<n>/<d> and Q:<n>/<d>=<bpm>")
    bar = Fraction(metre)                       # in whole notes
    beat, bpm = Fraction(int(mq.group(1)), int(mq.group(2))), int(mq.group(3))
    seconds = bars * bar / beat * Fraction(60, bpm)
    return round(seconds * RATE)


def plan():
    tracks_path = layout.MUSIC_DIR / "tracks.json"
    tracks = jsonc.load(tracks_path)
    if not isinstance(tracks, dict):
        raise SourceError(f"{_where()}: an object of key -> track")
    clips = []
    for key, track in tracks.items():
        if not isinstance(track, dict) or not isinstance(track.get("abc"), str):
            raise SourceError(f"{_where(key)}: needs \"abc\": the tune's file name")
        unknown = set(track) - TRACK_FIELDS
        if unknown:
            raise SourceError(f"{_where(key, sorted(unknown)[0])}: unknown field")
        abc = layout.MUSIC_DIR / track["abc"]
        if not abc.is_file() or abc.parent != layout.MUSIC_DIR:
            raise SourceError(f"{_where(key, 'abc')}: no tune {track['abc']} beside tracks.json")
        bars = track.get("loopBars")
        if bars is not None and (not isinstance(bars, int) or bars < 1):
            raise SourceError(f"{_where(key, 'loopBars')}: a whole number of bars >= 1")
        level = track.get("level")
        if level is not None and (isinstance(level, bool) or not isinstance(level, (int, float))):
            raise SourceError(f"{_where(key, 'level')}: a loudness in dB")
        clips.append(Clip(
            key=key, index=0, language=layout.NO_LANGUAGE, path=layout.music_clip(key),
            library="music", profile="loop" if bars else "oneshot",
            origin=str(abc.relative_to(layout.REPO)),
            recipe=(abc, loop_samples(abc, bars) if bars else None), level=level, batch="music"))
    return clips


def _frames(path, what):
    info = run(["soxi", "-V1", "-s", str(path)], what)
    return int(info.strip())


def render_one(clip, work):
    abc, loop = clip.recipe
    midi, raw = work / f"{clip.key}.mid", work / f"{clip.key}.wav"
    said = run(["abc2midi", str(abc), "-o", str(midi)], clip.origin)
    problems = [l for l in said.splitlines() if re.search(r"error|warning", l, re.I)]
    if problems:
        raise ToolError(f"{clip.origin}: abc2midi: {'; '.join(problems)}")
    run(["fluidsynth", "-ni", "-q", "-g", "0.5", "-r", str(RATE), "-O", "float", "-T", "wav",
         "-F", str(raw), str(layout.SOUNDFONT), str(midi)], clip.origin)
    if loop is None:
        return raw
    total = _frames(raw, clip.origin)
    if total < loop:
        raise ToolError(f"{clip.origin}: the tune lasts {total} samples, shorter than its loop of {loop}")
    if total - loop >= loop:
        raise ToolError(f"{clip.origin}: the tail after the loop is longer than the loop itself")
    head, tail, looped = work / "head.wav", work / "tail.wav", work / f"{clip.key}_loop.wav"
    sox([str(raw), *FLOAT, str(head), "trim", "0s", f"{loop}s"], clip.origin)
    if total == loop:
        return head
    sox([str(raw), *FLOAT, str(tail), "trim", f"{loop}s"], clip.origin)
    # -m pads the shorter tail with silence, so the mix keeps exactly the loop's length.
    sox(["-m", "-v", "1", str(head), "-v", "1", str(tail), *FLOAT, str(looped)], clip.origin)
    return looped


def render(clips, work):
    return {c.path: render_one(c, work) for c in clips}
