"""Finishes every clip the same way: 44.1 kHz (the engine mixes at that rate), silence trimmed to a
small margin, ends faded so nothing clicks, loudness normalised across all clips of a kind with a
peak ceiling, then OGG Vorbis.
"""
import re
import zlib
from dataclasses import dataclass

from . import loudness
from .run import run, sox, ToolError

RATE = 44100
PEAK_CEILING_DB = -1.5   # lossy encoding overshoots a little; decoded peaks stay under -1 dB
SILENT_BELOW_DB = -45.0


@dataclass(frozen=True)
class Profile:
    channels: int
    trim_db: float      # level under which leading and trailing audio counts as silence; None keeps all
    keep_before: float  # seconds kept before the first sound (soft onsets survive the trim)
    keep_after: float   # seconds kept after the last sound
    fade_in: float
    fade_out: float
    loudness: float     # target gated loudness in dBFS
    quality: int        # Vorbis quality


PROFILES = {
    # Narration: mono is enough for a voice.
    "voice": Profile(1, -50.0, 0.03, 0.12, 0.005, 0.03, -18.0, 3),
    "sfx": Profile(1, -60.0, 0.0, 0.02, 0.002, 0.01, -20.0, 4),
    # Jingles and fanfares: the reverb tail fades out instead of stopping.
    "oneshot": Profile(2, -50.0, 0.0, 0.1, 0.002, 0.3, -18.0, 4),
    # Looping tracks are cut to the loop already; any trim or fade would break the seam.
    "loop": Profile(2, None, 0.0, 0.0, 0.0, 0.0, -20.0, 3),
}


@dataclass
class Result:
    path: str
    seconds: float
    peak_db: float
    loudness_db: float
    target_db: float
    bytes: int
    recorded: bool


def peak_db(path, what):
    """Peak level of any file sox reads, floating point ones included."""
    stats = sox([str(path), "-n", "stats"], what)
    m = re.search(r"^Pk lev dB\s+(-?[\d.]+|-inf)", stats, re.M)
    if not m:
        raise ToolError(f"{what}: sox stats gave no peak level")
    return -120.0 if m.group(1) == "-inf" else float(m.group(1))


def master(clip, source, work, out_file):
    """Turns the raw render or recording `source` into the finished OGG `out_file`."""
    p = PROFILES[clip.profile]
    what = f"{clip.path} (from {clip.recording or clip.origin})"
    source_peak = peak_db(source, what)
    if source_peak < SILENT_BELOW_DB:
        raise ToolError(f"{what}: peak {source_peak:.1f} dB: the source is silent")
    conformed = work / "conformed.wav"
    effects = ["highpass", "40"] if clip.profile in ("voice", "sfx") else []
    if p.trim_db is not None:
        effects += ["pad", "0.1", "0.3"]   # so the margins kept around the sound always exist
    if clip.profile == "voice":
        # About 2.3:1 above -22 dB (the peak sits at -6 here), looking 2 ms ahead: it evens out
        # voices whose peaks stand far above their average (the diphone voice most), so every
        # voice reaches the same loudness under the ceiling.
        effects += ["compand", "0.002,0.1", "-70,-70,-22,-22,-6,-13", "0", "-90", "0.002"]
    # Renders may run past full scale in floating point; bringing the peak to -6 dB before the
    # 16-bit file (filters and resampling overshoot a little) loses nothing, since the loudness
    # is set further down anyway.
    sox([str(source), "-b", "16", "-c", str(p.channels), str(conformed),
         "gain", f"{-6.0 - source_peak:.2f}", *effects, "rate", "-v", str(RATE)], what)

    shaped = work / "shaped.wav"
    if p.trim_db is not None:
        span = loudness.active_span(conformed, p.trim_db)
        if span is None:
            raise ToolError(f"{what}: nothing above {p.trim_db} dB: the clip is silent")
        first = max(0, span[0] - int(p.keep_before * RATE))
        last = span[1] + int(p.keep_after * RATE)
        sox([str(conformed), str(shaped), "trim", f"{first}s", f"={last}s",
             "fade", "q", str(p.fade_in), "-0", str(p.fade_out)], what)
    else:
        shaped = conformed

    before = loudness.measure(shaped)
    target = clip.level if clip.level is not None else p.loudness
    gain = min(target - before.loudness_db, PEAK_CEILING_DB - before.peak_db)
    final = work / "final.wav"
    sox([str(shaped), "-b", "16", str(final), "gain", f"{gain:.2f}"], what)
    after = loudness.measure(final)
    if after.loudness_db < SILENT_BELOW_DB:
        raise ToolError(f"{what}: loudness {after.loudness_db:.1f} dB: the clip is all but silent")

    out_file.parent.mkdir(parents=True, exist_ok=True)
    # A serial derived from the path keeps rebuilds byte-identical (oggenc picks a random one).
    serial = zlib.crc32(clip.path.encode()) & 0x7FFFFFFF
    run(["oggenc", "-Q", "-q", str(p.quality), "--serial", str(serial), "-o", str(out_file),
         str(final)], what)
    return Result(clip.path, after.seconds, after.peak_db, after.loudness_db, target,
                  out_file.stat().st_size, clip.recording is not None)
