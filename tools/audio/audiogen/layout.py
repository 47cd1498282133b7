"""Where Quibbo's audio sources live, where the generated clips go, and how clips are named."""
from pathlib import Path

REPO = Path(__file__).resolve().parents[3]
CONTENT = REPO / "content"
AUDIO = CONTENT / "audio"

SOURCES = AUDIO / "src"
NARRATION_DIR = SOURCES / "narration"      # <lang>.txt, one script per narration language
MUSIC_DIR = SOURCES / "music"              # *.abc tunes and tracks.json
SFX_RECIPES = SOURCES / "sfx.json"
ENTRY_OPTIONS = SOURCES / "entries.json"   # per-key playInSequence / repeatThreshold
RECORDINGS = AUDIO / "recordings"          # human recordings that replace generated clips

LIBRARY_DIR = CONTENT / "data" / "audio"

# The MIT-licensed FluidR3 GM font by explicit path: the default-GM alternative may point at
# another font on a given machine.
SOUNDFONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")

# Narration languages: folder code -> the Language enumeration name the libraries use.
LANGUAGES = {"en": "ENGLISH", "pa": "PUNJABI"}
NO_LANGUAGE = "NONE"

OUTPUT_DIRS = {
    "voice_en": AUDIO / "voice" / "en",
    "voice_pa": AUDIO / "voice" / "pa",
    "sfx": AUDIO / "sfx",
    "music": AUDIO / "music",
}

RECORDING_SUFFIXES = (".wav", ".flac", ".ogg")


def voice_clip(lang, key, index):
    return f"audio/voice/{lang}/{key}_{index}.ogg"


def sfx_clip(key, index):
    return f"audio/sfx/{key}_{index}.ogg"


def music_clip(key):
    return f"audio/music/{key}.ogg"


def recording_stem(clip_path):
    """recordings/<folder>/<name> for a clip path: voice clips by language code, the rest by kind.

    audio/voice/en/mm_intro_0.ogg -> recordings/en/mm_intro_0
    audio/sfx/dog_0.ogg           -> recordings/sfx/dog_0
    audio/music/bg_memory.ogg     -> recordings/music/bg_memory
    """
    parts = Path(clip_path).parts           # ("audio", "voice", "en", "x_0.ogg") or ("audio", "sfx", ...)
    folder = parts[2] if parts[1] == "voice" else parts[1]
    return RECORDINGS / folder / Path(parts[-1]).stem


def find_recording(clip_path):
    stem = recording_stem(clip_path)
    for suffix in RECORDING_SUFFIXES:
        candidate = stem.with_suffix(suffix)
        if candidate.is_file():
            return candidate
    return None
