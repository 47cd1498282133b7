"""Runs the external generators; a failure names the tool, the clip and the tool's own words."""
import subprocess


class ToolError(Exception):
    pass


def run(args, what, stdin=None):
    """Runs args (a list: nothing goes through a shell); returns stdout+stderr as text."""
    try:
        p = subprocess.run(args, input=stdin, capture_output=True, text=True, timeout=600)
    except FileNotFoundError:
        raise ToolError(f"{what}: {args[0]} is not installed (run tools/audio/build.sh)") from None
    except subprocess.TimeoutExpired:
        raise ToolError(f"{what}: {args[0]} did not finish in 10 minutes") from None
    output = (p.stdout or "") + (p.stderr or "")
    if p.returncode != 0:
        raise ToolError(f"{what}: {args[0]} failed ({p.returncode}): {output.strip()[-800:]}")
    return output


def sox(args, what):
    # -R: noise, dither and anything random repeat exactly, so a rebuild yields the same files.
    # -V2 shows warnings, and a clipped sample is a fault of the recipe, not something to ship.
    output = run(["sox", "-R", "-V2", *args], what)
    if "clipped" in output:
        raise ToolError(f"{what}: sox clipped samples: {output.strip()[-400:]}")
    return output
