#!/usr/bin/env python3
"""Checks that the English names of the letters and digits can be told apart by ear.

    check_names.py            the 62 clips t_upper_*, t_lower_*, t_number_* (English, clip 0)

An offline recogniser (pocketsphinx with its US English model) listens to each clip and chooses
among the 62 names; a name it takes for another is one a child could mishear too. At least
MINIMUM must be recognised; the misses are listed either way. Exits 77 (skipped) when the
recogniser or sox is not installed (`./dev` installs both).
"""
import shutil
import string
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from audiogen import layout   # noqa: E402

MINIMUM = 58
NUMBERS = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"]
SKIPPED = 77


def names():
    """(audio key, the words a listener should hear), in the game's order."""
    out = [(f"t_upper_{c}", f"big {c}") for c in string.ascii_lowercase]
    out += [(f"t_lower_{c}", f"little {c}") for c in string.ascii_lowercase]
    out += [(f"t_number_{i}", word) for i, word in enumerate(NUMBERS)]
    return out


def recognise(clip, grammar, work):
    wav = work / "clip.wav"
    subprocess.run(["sox", str(clip), "-r", "16000", "-c", "1", "-b", "16", str(wav)], check=True)
    done = subprocess.run(["pocketsphinx_continuous", "-infile", str(wav), "-jsgf", str(grammar),
                           "-logfn", "/dev/null"], capture_output=True, text=True, check=True)
    return " ".join(done.stdout.split())


def main():
    if not shutil.which("pocketsphinx_continuous") or not shutil.which("sox"):
        print("skipped: pocketsphinx_continuous or sox is not installed (./dev installs them)")
        return SKIPPED
    table = names()
    with tempfile.TemporaryDirectory() as tmp:
        work = Path(tmp)
        grammar = work / "names.gram"
        grammar.write_text("#JSGF V1.0;\ngrammar names;\npublic <name> = "
                           + " | ".join(words for _, words in table) + " ;\n", encoding="ascii")
        misses = []
        for key, words in table:
            path = "content/" + layout.voice_clip("en", key, 0)
            clip = layout.REPO / path
            if not clip.is_file():
                misses.append(f"{path}: missing")
                continue
            heard = recognise(clip, grammar, work)
            if heard != words:
                misses.append(f"{path}: \"{words}\" heard as \"{heard or 'nothing'}\"")
    for miss in misses:
        print(miss)
    recognised = len(table) - len(misses)
    print(f"{recognised} of {len(table)} names recognised (at least {MINIMUM} must be)")
    return 0 if recognised >= MINIMUM else 1


if __name__ == "__main__":
    sys.exit(main())
