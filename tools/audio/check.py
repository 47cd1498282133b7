#!/usr/bin/env python3
"""Checks the committed audio libraries against the clips on disk and the keys the game asks for.

    check.py            content/data/audio/*.json against tools/audio/required_keys.json

Every fault is one line naming the file and the place; the last line counts what passed and failed.
Standard library only, so it runs wherever python3 does, without the audio generators.
"""
import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from audiogen import layout   # noqa: E402  (layout and jsonc use the standard library only)
import jsonc   # noqa: E402  (tools/common, put on the path by audiogen)

LANGUAGES = {"NONE": 0, "ENGLISH": 1, "PUNJABI": 2}
ENTRY_FIELDS = {"id", "playInSequence", "repeatThreshold", "audios", "lastIndex"}
GROUP_FIELDS = {"_name", "language", "clips"}
REQUIRED = Path(__file__).resolve().parent / "required_keys.json"


class Checker:
    def __init__(self):
        self.faults = []
        self.passed = 0

    def fault(self, message):
        self.faults.append(message)

    def ok(self):
        self.passed += 1


def language_name(value):
    """The enumeration name of a written Language (by name or by integer), or None."""
    if isinstance(value, str) and value in LANGUAGES:
        return value
    if isinstance(value, int) and not isinstance(value, bool):
        return next((n for n, v in LANGUAGES.items() if v == value), None)
    return None


def is_vorbis(path):
    with open(path, "rb") as f:
        head = f.read(64)
    return head.startswith(b"OggS") and b"\x01vorbis" in head


def check_clip(chk, clip, where, referenced):
    if not isinstance(clip, str) or not clip:
        chk.fault(f"{where}: a clip is a path relative to content/")
        return
    path = (layout.CONTENT / clip).resolve()
    if Path(clip).is_absolute() or layout.CONTENT.resolve() not in path.parents:
        chk.fault(f"{where}: {clip} is not inside content/")
    elif not path.is_file():
        chk.fault(f"{where}: {clip} does not exist")
    elif not is_vorbis(path):
        chk.fault(f"{where}: {clip} is not an OGG Vorbis file")
    else:
        referenced.add(path)
        chk.ok()


def read_library(chk, path, entries, referenced):
    """Validates one library file; fills entries {id: (file, {language: [clips]})}."""
    rel = path.relative_to(layout.REPO)
    try:
        doc = jsonc.load(path)
    except jsonc.JsoncError as e:
        chk.fault(str(e))
        return
    if not isinstance(doc, dict) or set(doc) != {"data"} or not isinstance(doc["data"], dict) \
            or set(doc["data"]) != {"list"} or not isinstance(doc["data"]["list"], list):
        chk.fault(f"{rel}: /: expected {{\"data\": {{\"list\": [ ... ]}}}}")
        return
    for i, entry in enumerate(doc["data"]["list"]):
        where = f"{rel}: /data/list/{i}"
        if not isinstance(entry, dict):
            chk.fault(f"{where}: an entry is an object")
            continue
        for name in sorted(set(entry) - ENTRY_FIELDS):
            chk.fault(f"{where}/{name}: unknown field")
        key = entry.get("id")
        if not isinstance(key, str) or not key:
            chk.fault(f"{where}/id: a non-empty string is required")
            continue
        if key in entries:
            chk.fault(f"{where}/id: \"{key}\" is already defined in {entries[key][0]}; "
                      "the game would ignore this one")
            continue
        if not isinstance(entry.get("playInSequence", True), bool):
            chk.fault(f"{where}/playInSequence: true or false")
        threshold = entry.get("repeatThreshold", 0.2)
        if isinstance(threshold, bool) or not isinstance(threshold, (int, float)) or not 0 <= threshold <= 1:
            chk.fault(f"{where}/repeatThreshold: a fraction in [0, 1]")
        last = entry.get("lastIndex", 0)
        if isinstance(last, bool) or not isinstance(last, int) or last < 0:
            chk.fault(f"{where}/lastIndex: a whole number >= 0")
        audios = entry.get("audios")
        if not isinstance(audios, dict) or set(audios) != {"list"} or not isinstance(audios["list"], list):
            chk.fault(f"{where}/audios: expected {{\"list\": [ ... ]}}")
            continue
        groups = {}
        for g, group in enumerate(audios["list"]):
            gwhere = f"{where}/audios/list/{g}"
            if not isinstance(group, dict):
                chk.fault(f"{gwhere}: a language group is an object")
                continue
            for name in sorted(set(group) - GROUP_FIELDS):
                chk.fault(f"{gwhere}/{name}: unknown field")
            language = language_name(group.get("language"))
            if language is None:
                chk.fault(f"{gwhere}/language: one of {', '.join(LANGUAGES)} (or 0, 1, 2)")
                continue
            if group.get("_name", language) != language:
                chk.fault(f"{gwhere}/_name: \"{group.get('_name')}\" should be \"{language}\"")
            clips = group.get("clips", [])
            if not isinstance(clips, list):
                chk.fault(f"{gwhere}/clips: an array of clip paths")
                continue
            for c, clip in enumerate(clips):
                check_clip(chk, clip, f"{gwhere}/clips/{c}", referenced)
            # The game takes the first non-empty group of a language; later ones are unreachable.
            if clips and language in groups:
                chk.fault(f"{gwhere}: a second {language} group; the game only reads the first")
            elif clips:
                groups[language] = clips
        entries[key] = (rel, groups)


def check_required(chk, entries):
    try:
        table = json.loads(REQUIRED.read_text(encoding="utf-8"))["keys"]
    except (OSError, ValueError, KeyError, TypeError) as e:
        chk.fault(f"{REQUIRED.relative_to(layout.REPO)}: cannot read the table of required keys: {e}")
        return
    for row in table:
        key, wanted = row["id"], row["clips"]
        if key not in entries:
            chk.fault(f"required key \"{key}\" ({row.get('heard', '')}): no library entry")
            continue
        rel, groups = entries[key]
        for language, count in wanted.items():
            have = len(groups.get(language, []))
            if have < count:
                chk.fault(f"{rel}: \"{key}\": {language} needs clips 0..{count - 1} "
                          f"({row.get('heard', '')}), has {have}")
            else:
                chk.ok()


def check_unreferenced(chk, referenced):
    for folder in layout.OUTPUT_DIRS.values():
        for f in sorted(folder.glob("*.ogg")) if folder.is_dir() else []:
            if f.resolve() not in referenced:
                chk.fault(f"{f.relative_to(layout.REPO)}: no library lists this clip "
                          "(stale: rerun tools/audio/build.sh)")


def main():
    chk = Checker()
    entries, referenced = {}, set()
    libraries = sorted(layout.LIBRARY_DIR.glob("*.json"))
    if not libraries:
        chk.fault(f"{layout.LIBRARY_DIR.relative_to(layout.REPO)}: no audio libraries")
    for path in libraries:
        read_library(chk, path, entries, referenced)
    check_required(chk, entries)
    check_unreferenced(chk, referenced)
    for message in chk.faults:
        print(message)
    size = sum(p.stat().st_size for p in referenced)
    print(f"audio: {len(entries)} keys in {len(libraries)} libraries, {len(referenced)} clips, "
          f"{size / 1e6:.2f} MB")
    print(f"{chk.passed} passed, {len(chk.faults)} failed")
    return 1 if chk.faults else 0


if __name__ == "__main__":
    sys.exit(main())
