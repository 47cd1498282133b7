"""Narration: plans one clip per script line and synthesises it.

English speaks with festival's HTS voice us_slt, the "_m" variants of keys with the male diphone
voice kal; Punjabi with espeak-ng's pa voice, which reads Gurmukhi. Speech runs a little slower than the
engines' default, for listeners of three to six.
"""
from . import layout, loudness
from .clip import Clip, SourceError
from .run import run, sox, ToolError
from . import script

FESTIVAL_VOICES = {
    # hts_engine's -r is the speaking rate: below 1 is slower.
    "slt": "(voice_cmu_us_slt_arctic_hts)\n"
           "(set! hts_engine_params (append hts_engine_params '((\"-r\" 0.78))))\n",
    "kal": "(voice_kal_diphone)\n(Parameter.set 'Duration_Stretch 1.29)\n",
}
ESPEAK_VOICES = {"main": ["-v", "pa+f3", "-s", "135"], "male": ["-v", "pa", "-s", "135"]}


def _engine(lang, key, keys):
    # The second voice speaks the "_m" variant of a key ("mm_intro_m" beside "mm_intro"); a key
    # that merely ends in "_m", such as the letter "t_upper_m", keeps the main voice.
    male = key.endswith("_m") and key[:-2] in keys
    if lang == "en":
        return "festival:" + ("kal" if male else "slt")
    return "espeak:" + ("male" if male else "main")


def plan():
    clips = []
    for lang in layout.LANGUAGES:
        path = layout.NARRATION_DIR / f"{lang}.txt"
        if not path.is_file():
            raise SourceError(f"{path}: the {layout.LANGUAGES[lang]} narration script is missing")
        sections = script.parse(path)
        keys = {section.key for section in sections}
        for section in sections:
            for line in section.lines:
                clips.append(Clip(
                    key=section.key, index=line.index, language=layout.LANGUAGES[lang],
                    path=layout.voice_clip(lang, section.key, line.index), library="voice",
                    profile="voice", origin=f"{path.relative_to(layout.REPO)}:{line.lineno}",
                    recipe=(line.spoken, section.options), batch=_engine(lang, section.key, keys)))
    return clips


def _scheme_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def _festival(clips, voice, work):
    raws = {c.path: work / f"raw{i}.wav" for i, c in enumerate(clips)}
    program = [FESTIVAL_VOICES[voice]]
    for c in clips:
        program.append(f"(utt.save.wave (utt.synth (Utterance Text {_scheme_string(c.recipe[0])})) "
                       f"{_scheme_string(str(raws[c.path]))} 'riff)\n")
    scm = work / "say.scm"
    scm.write_text("".join(program), encoding="utf-8")
    what = f"festival ({voice}) for {clips[0].origin} and {len(clips) - 1} more"
    output = run(["festival", "-b", str(scm)], what)
    for c in clips:
        if not raws[c.path].is_file():   # festival -b reports a Scheme error yet exits 0
            raise ToolError(f"{c.origin}: festival made no audio: {output.strip()[-400:]}")
    return raws


def _espeak(clips, variant, work):
    raws = {}
    for i, c in enumerate(clips):
        text_file = work / f"text{i}.txt"
        text_file.write_text(c.recipe[0], encoding="utf-8")
        raws[c.path] = work / f"raw{i}.wav"
        run(["espeak-ng", *ESPEAK_VOICES[variant], "-f", str(text_file), "-w", str(raws[c.path])],
            c.origin)
    return raws


def render(clips, work):
    """Synthesises clips that share one engine; returns {clip path: raw WAV}."""
    engine, _, voice = clips[0].batch.partition(":")
    raws = _festival(clips, voice, work) if engine == "festival" else _espeak(clips, voice, work)
    clipped = [(c, loudness.full_scale_samples(raws[c.path])) for c in clips]
    clipped = [f"{c.origin}: {n} samples of \"{c.recipe[0]}\"" for c, n in clipped if n]
    if clipped:
        raise ToolError("the synthesiser clipped (rephrase these lines): " + "; ".join(clipped))
    for i, c in enumerate(clips):
        options = c.recipe[1]
        if options:
            shaped = work / f"shaped{i}.wav"
            effects = ["gain", "-6"]   # pitch and tempo overshoot a full-scale voice
            if "pitch" in options:
                effects += ["pitch", str(options["pitch"])]
            if "tempo" in options:
                effects += ["tempo", "-s", str(options["tempo"])]
            sox([str(raws[c.path]), "-e", "floating-point", "-b", "32", str(shaped), *effects], c.origin)
            raws[c.path] = shaped
    return raws
