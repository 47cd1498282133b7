"""Measures a 16-bit WAV: duration, peak and a gated loudness that ignores pauses.

Loudness is the mean power of 50 ms windows, leaving out windows below -60 dBFS and then those
more than 20 dB under the mean of the rest, so a clip with a long pause measures like the same
words said without it.
"""
import array
import math
import sys
import wave
from dataclasses import dataclass

WINDOW_SECONDS = 0.05
ABSOLUTE_GATE_DB = -60.0
RELATIVE_GATE_DB = -20.0


@dataclass
class Measure:
    seconds: float
    peak_db: float
    loudness_db: float
    rms_db: float


def _db(power):
    return 10.0 * math.log10(power) if power > 0 else -120.0


def measure(path):
    with wave.open(str(path), "rb") as w:
        if w.getsampwidth() != 2:
            raise ValueError(f"{path}: expected 16-bit samples")
        channels, rate, frames = w.getnchannels(), w.getframerate(), w.getnframes()
        samples = array.array("h", w.readframes(frames))
    if sys.byteorder == "big":
        samples.byteswap()
    full = 32768.0
    peak = max((abs(s) for s in samples), default=0) / full
    step = max(1, int(rate * WINDOW_SECONDS)) * channels
    powers = []
    total = 0.0
    for start in range(0, len(samples), step):
        window = samples[start:start + step]
        energy = float(sum(s * s for s in window))
        total += energy
        powers.append(energy / (len(window) * full * full))
    loud = [p for p in powers if _db(p) > ABSOLUTE_GATE_DB]
    if loud:
        gate = _db(sum(loud) / len(loud)) + RELATIVE_GATE_DB
        loud = [p for p in loud if _db(p) > gate]
    loudness = _db(sum(loud) / len(loud)) if loud else -120.0
    rms = _db(total / (len(samples) * full * full)) if samples else -120.0
    return Measure(frames / rate if rate else 0.0, 20.0 * math.log10(peak) if peak > 0 else -120.0,
                   loudness, rms)


def active_span(path, threshold_db):
    """(first, last) frame whose level exceeds threshold_db, or None for a silent file."""
    with wave.open(str(path), "rb") as w:
        channels, frames = w.getnchannels(), w.getnframes()
        samples = array.array("h", w.readframes(frames))
    if sys.byteorder == "big":
        samples.byteswap()
    limit = 32768.0 * 10.0 ** (threshold_db / 20.0)
    first = next((i for i, s in enumerate(samples) if abs(s) > limit), None)
    if first is None:
        return None
    last = next(i for i in range(len(samples) - 1, -1, -1) if abs(samples[i]) > limit)
    return first // channels, last // channels


def full_scale_samples(path):
    """How many samples of a 16-bit WAV sit at full scale: the mark of a clipped render."""
    with wave.open(str(path), "rb") as w:
        samples = array.array("h", w.readframes(w.getnframes()))
    return sum(1 for s in samples if s >= 32767 or s <= -32767)
