"""Reads a narration script: per audio key, the sentence of every recording index.

    # comment
    [mm_intro]                    one section per audio key
    0: Welcome to Quibbo!         index: what is said (and what a person reads when recording)
    [t_upper_a]
    0: Big A | Big ay.            after a bar: the spelling the synthesiser pronounces right
    [mem_card_animal_cow_2 pitch=-300 tempo=0.9]
    0: Moo!                       options: pitch shift in cents, tempo factor (synthesis only)

Indices of a section run 0, 1, 2, ... without gaps: they are the recording indices the game asks for.
"""
import re
from dataclasses import dataclass, field

from .clip import SourceError

KEY = re.compile(r"^[a-z][a-z0-9_]*$")
SECTION = re.compile(r"^\[(?P<key>[^\]\s]+)(?P<options>[^\]]*)\]$")
LINE = re.compile(r"^(?P<index>\d+)\s*:\s*(?P<text>.*)$")
OPTIONS = {"pitch": (-1200.0, 1200.0), "tempo": (0.5, 2.0)}


@dataclass
class Line:
    index: int
    text: str        # the sentence as written for people
    spoken: str      # the sentence as handed to the synthesiser
    lineno: int


@dataclass
class Section:
    key: str
    lineno: int
    options: dict = field(default_factory=dict)
    lines: list = field(default_factory=list)


def _options(text, where):
    options = {}
    for item in text.split():
        name, sep, value = item.partition("=")
        if name not in OPTIONS or not sep:
            raise SourceError(f"{where}: unknown option '{item}' (known: pitch=<cents>, tempo=<factor>)")
        try:
            number = float(value)
        except ValueError:
            raise SourceError(f"{where}: option {name} needs a number, not '{value}'") from None
        low, high = OPTIONS[name]
        if not low <= number <= high:
            raise SourceError(f"{where}: option {name}={value} is outside [{low}, {high}]")
        options[name] = number
    return options


def parse(path):
    """Returns the sections in file order; every fault names the file and line."""
    sections, by_key, current = [], {}, None
    try:
        text = path.read_text(encoding="utf-8")
    except (OSError, UnicodeDecodeError) as e:
        raise SourceError(f"{path}: cannot read: {e}") from None
    for lineno, raw in enumerate(text.splitlines(), 1):
        line = raw.strip()
        where = f"{path}:{lineno}"
        if not line or line.startswith("#"):
            continue
        m = SECTION.match(line)
        if m:
            key = m.group("key")
            if not KEY.match(key):
                raise SourceError(f"{where}: '{key}' is not an audio key (lower case, digits, _)")
            if key in by_key:
                raise SourceError(f"{where}: [{key}] again; it began at line {by_key[key].lineno}")
            current = Section(key, lineno, _options(m.group("options"), where))
            sections.append(current)
            by_key[key] = current
            continue
        m = LINE.match(line)
        if not m:
            raise SourceError(f"{where}: expected '[key]' or '<index>: <sentence>'")
        if current is None:
            raise SourceError(f"{where}: a sentence before the first [key]")
        index = int(m.group("index"))
        if index != len(current.lines):
            raise SourceError(f"{where}: [{current.key}] index {index}, expected {len(current.lines)}")
        said, bar, spoken = m.group("text").partition("|")
        said, spoken = said.strip(), spoken.strip()
        if not said or (bar and not spoken):
            raise SourceError(f"{where}: empty sentence")
        current.lines.append(Line(index, said, spoken or said, lineno))
    for s in sections:
        if not s.lines:
            raise SourceError(f"{path}:{s.lineno}: [{s.key}] has no sentence")
    return sections
