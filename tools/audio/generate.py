#!/usr/bin/env python3
"""Makes every audio clip and the audio libraries from content/audio/src (run via build.sh).

    generate.py                 everything
    generate.py --only voice    re-render one kind (voice, sfx or music); the libraries are
                                still written from all sources
Human recordings under content/audio/recordings replace the clips they are named after.
"""
import argparse
import os
import sys
import tempfile
import time
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from audiogen import layout, library, master, music, sfx, voice
from audiogen.clip import SourceError
from audiogen.run import ToolError

GENERATORS = {"voice": voice, "sfx": sfx, "music": music}
BATCH_SIZE = 24   # festival loads its voice once per batch


def plan():
    clips = []
    for generator in GENERATORS.values():
        clips += generator.plan()
    seen = {}
    for c in clips:
        if c.path in seen:
            raise SourceError(f"{c.origin}: {c.path} is made twice (also by {seen[c.path].origin})")
        seen[c.path] = c
        recording = layout.find_recording(c.path)
        if recording:
            c.recording = str(recording.relative_to(layout.REPO))
    return clips


def check_recordings(clips):
    """A recording that names no planned clip is a typo or a line missing from the script."""
    wanted = {layout.recording_stem(c.path) for c in clips}
    for f in sorted(layout.RECORDINGS.rglob("*")) if layout.RECORDINGS.is_dir() else []:
        if f.is_file() and f.suffix in layout.RECORDING_SUFFIXES and f.with_suffix("") not in wanted:
            raise SourceError(f"{f.relative_to(layout.REPO)}: no script line, recipe or tune makes "
                              "this clip; add the line first (same key and index)")


def make(job):
    """Worker: renders a batch of clips of one generator (or takes their recordings) and masters them."""
    kind, clips = job
    results = []
    with tempfile.TemporaryDirectory(prefix="quibbo-audio-") as tmp:
        work = Path(tmp)
        synthetic = [c for c in clips if not c.recording]
        raws = GENERATORS[kind].render(synthetic, work) if synthetic else {}
        for n, c in enumerate(clips):
            source = layout.REPO / c.recording if c.recording else raws[c.path]
            step = work / f"master{n}"
            step.mkdir()
            results.append(master.master(c, source, step, layout.CONTENT / c.path))
    return results


def jobs(clips, kinds):
    batches = {}
    for c in clips:
        if c.library in kinds:
            batches.setdefault((c.library, c.batch), []).append(c)
    out = []
    for (kind, _), group in batches.items():
        size = BATCH_SIZE if kind == "voice" else 4
        out += [(kind, group[i:i + size]) for i in range(0, len(group), size)]
    # Long music renders first, so the short voice batches fill the gaps at the end.
    return sorted(out, key=lambda j: j[0] != "music")


def remove_stale(clips):
    wanted = {(layout.CONTENT / c.path).resolve() for c in clips}
    removed = 0
    for folder in layout.OUTPUT_DIRS.values():
        for f in folder.glob("*.ogg") if folder.is_dir() else []:
            if f.resolve() not in wanted:
                f.unlink()
                removed += 1
    return removed


def report(results, clips, seconds):
    by_kind = {}
    for c in clips:
        by_kind.setdefault(c.library, []).append(c)
    total = 0
    for kind in GENERATORS:
        sizes = [(layout.CONTENT / c.path).stat().st_size for c in by_kind.get(kind, [])
                 if (layout.CONTENT / c.path).is_file()]
        total += sum(sizes)
        print(f"  {kind:6} {len(by_kind.get(kind, [])):4} clips  {sum(sizes) / 1e6:6.2f} MB")
    recorded = sum(1 for c in clips if c.recording)
    print(f"  total  {len(clips):4} clips  {total / 1e6:6.2f} MB; {recorded} from recordings, "
          f"{len(clips) - recorded} synthetic; made {len(results)} in {seconds:.0f} s")
    short = [r for r in results if r.loudness_db < r.target_db - 1.5]
    for r in short:
        print(f"  {r.path}: {r.loudness_db:.1f} dB, its peaks keep it under the {r.target_db:.0f} dB target")
    if results:
        loud = sorted(results, key=lambda r: r.loudness_db)
        print(f"  quietest {loud[0].path} {loud[0].loudness_db:.1f} dB, "
              f"loudest {loud[-1].path} {loud[-1].loudness_db:.1f} dB, "
              f"highest peak {max(r.peak_db for r in results):.1f} dB")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--only", choices=sorted(GENERATORS), action="append")
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count() or 2)
    args = parser.parse_args()
    start = time.monotonic()
    try:
        clips = plan()
        check_recordings(clips)
        documents = library.build(clips)
        if not layout.SOUNDFONT.is_file():
            raise ToolError(f"{layout.SOUNDFONT}: the FluidR3 GM soundfont is missing (run tools/audio/build.sh)")
        results = []
        with ProcessPoolExecutor(max_workers=args.jobs) as pool:
            for batch in pool.map(make, jobs(clips, set(args.only or GENERATORS))):
                results += batch
        if not args.only:
            removed = remove_stale(clips)
            if removed:
                print(f"  removed {removed} clips that no source makes any more")
        for path in library.write(documents):
            print(f"  wrote {path.relative_to(layout.REPO)}")
    except (SourceError, ToolError) as e:
        print(f"audio: {e}", file=sys.stderr)
        return 1
    report(results, clips, time.monotonic() - start)
    return 0


if __name__ == "__main__":
    sys.exit(main())
