"""JSON with // and /* */ comments, as every Quibbo data file may carry them: one reader for all
the content tools (audio, shapes, art)."""
import json
import pathlib


def strip_comments(text):
    """Blanks out comments outside strings; keeps newlines so json's line numbers stay true."""
    out = []
    i, n = 0, len(text)
    in_string = False
    while i < n:
        c = text[i]
        if in_string:
            out.append(c)
            if c == "\\" and i + 1 < n:
                out.append(text[i + 1])
                i += 2
                continue
            if c == '"':
                in_string = False
            i += 1
        elif c == '"':
            in_string = True
            out.append(c)
            i += 1
        elif text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
            i = end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append("".join(ch if ch == "\n" else " " for ch in text[i:end]))
            i = end
        else:
            out.append(c)
            i += 1
    return "".join(out)


class JsoncError(ValueError):
    pass


def load(path):
    """Parses the file (a str or a Path); a fault names the file, line and column."""
    path = pathlib.Path(path)
    try:
        text = path.read_text(encoding="utf-8")
    except (OSError, UnicodeDecodeError) as e:
        raise JsoncError(f"{path}: cannot read: {e}") from None
    try:
        return json.loads(strip_comments(text))
    except json.JSONDecodeError as e:
        raise JsoncError(f"{path}:{e.lineno}:{e.colno}: {e.msg}") from None
