"""One clip the pipeline makes: which library entry and recording it is, and how it is finished."""
from dataclasses import dataclass, field


class SourceError(Exception):
    """A fault in a source file; the message names the file and the place."""


@dataclass
class Clip:
    key: str               # audio key of the library entry
    index: int             # recording index within its language group
    language: str          # ENGLISH, PUNJABI or NONE
    path: str              # the OGG, relative to content/
    library: str           # "voice", "sfx" or "music": the library file that lists it
    profile: str           # mastering profile name (master.PROFILES)
    origin: str            # "file:line" of its source, for messages
    recipe: object = None  # generator-specific description of how to render it
    level: float = None    # loudness target in dB (gated RMS); None takes the profile's
    batch: str = ""        # clips with the same batch are rendered by one generator call
    recording: str = field(default=None, compare=False)  # set when a human recording replaces it
