#!/usr/bin/env python3
"""Synthesises every sound of catalogue.py into the game's sound folder.

Each sound is rendered with numpy, brought to its loudness class, fitted to its exact length,
written as 16-bit WAV and encoded: Ogg Vorbis with oggenc, MP3 with lame for the names ending
in .mp3 (lame writes the gapless header, so decoders give back exactly the frames written and
the music still loops without a seam). The folder also gets catalogue.txt, one line a sound:
name, category, frames at 44100 Hz, "loop" or "once". Files the catalogue no longer lists are
removed. Items that the given levels place and the fixed table does not name get lift and
lay-down sounds chosen by their mesh.

  make_sounds.py --out build/share/quellmark/assets/sound [--levels A.scene ...] [--jobs N]
                 [--only PATTERN]
  make_sounds.py --list            names, categories and lengths
  make_sounds.py --markdown        the table of docs/media.md
"""
import argparse
import fnmatch
import functools
import multiprocessing
import os
import shutil
import subprocess
import sys
import tempfile
import time
import wave
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import numpy as np  # noqa: E402

import catalogue  # noqa: E402
from synth import RATE, normalise, samples  # noqa: E402

MANIFEST = "catalogue.txt"


def fit(signal, sound):
    """Exact length: loops must come out exact; one-shots are padded or cut with a fade."""
    frames = sound.frames
    if sound.loop:
        if signal.shape[0] != frames:
            raise ValueError(f"loop is {signal.shape[0]} frames long, the catalogue says {frames}")
        return signal
    if signal.shape[0] >= frames:
        signal = signal[:frames].copy()
    else:
        pad = np.zeros((frames - signal.shape[0],) + signal.shape[1:])
        signal = np.concatenate([signal, pad])
    start, end = min(samples(0.001), frames), min(samples(0.02), frames)
    ramp_in, ramp_out = np.linspace(0, 1, start), np.linspace(1, 0, end)
    if signal.ndim == 2:
        ramp_in, ramp_out = ramp_in[:, None], ramp_out[:, None]
    signal[:start] *= ramp_in
    signal[frames - end:] *= ramp_out
    return signal


def render(sound):
    signal = np.asarray(sound.recipe(sound.seconds), dtype=np.float64)
    if signal.ndim not in (1, 2) or (signal.ndim == 2 and signal.shape[1] != 2):
        raise ValueError(f"recipe gave an array of shape {signal.shape}")
    if not np.all(np.isfinite(signal)):
        raise ValueError("recipe gave values that are not finite")
    signal = fit(signal, sound)
    measure, rms_db, peak_db = catalogue.LEVELS[sound.level]
    return np.clip(normalise(signal, rms_db, peak_db, measure), -1.0, 1.0)


def write_wav(path, signal):
    pcm = np.round(signal * 32767).astype("<i2")
    with wave.open(str(path), "wb") as out:
        out.setnchannels(signal.shape[1] if signal.ndim == 2 else 1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(pcm.tobytes())


def encode(wav, target, sound, tools):
    if target.suffix == ".mp3":
        command = [tools["lame"], "--quiet", "--noreplaygain", "-V", "2", str(wav), str(target)]
    elif target.suffix == ".ogg":
        quality = "5" if sound.level.startswith("music") else "4"
        command = [tools["oggenc"], "--quiet", "-q", quality, "-o", str(target), str(wav)]
    else:
        raise ValueError(f"no encoder for {target.suffix} files")
    result = subprocess.run(command, capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError(f"{Path(command[0]).name} failed: {result.stderr.strip()}")


@functools.lru_cache(maxsize=None)
def catalogue_of(levels):
    return {sound.name: sound for sound in catalogue.sounds(levels)}


def make_one(job):
    name, out_dir, scratch, tools, levels = job
    sound = catalogue_of(levels)[name]
    began = time.monotonic()
    try:
        signal = render(sound)
        target = Path(out_dir) / name
        target.parent.mkdir(parents=True, exist_ok=True)
        wav = Path(scratch) / (name.replace("/", "_") + ".wav")
        write_wav(wav, signal)
        partial = target.with_name(target.name + ".part" + target.suffix)
        encode(wav, partial, sound, tools)
        os.replace(partial, target)
        wav.unlink()
    except Exception as error:  # reported with the sound's name by the parent
        return name, f"{type(error).__name__}: {error}", 0.0
    return name, None, time.monotonic() - began


def remove_stale(out_dir, names):
    for path in sorted(out_dir.rglob("*"), reverse=True):
        relative = path.relative_to(out_dir).as_posix()
        if path.is_file() and relative not in names and relative != MANIFEST:
            path.unlink()
        elif path.is_dir() and not any(path.iterdir()):
            path.rmdir()


def write_manifest(out_dir, sounds):
    lines = [f"{s.name}\t{s.category}\t{s.frames}\t{'loop' if s.loop else 'once'}" for s in sounds]
    (out_dir / MANIFEST).write_text("\n".join(lines) + "\n")


def markdown(sounds):
    """The documentation's table of the fixed catalogue."""
    rows = ["| file (under assets/sound/) | category | length | what it is |",
            "|---|---|---|---|"]
    for s in sounds:
        rows.append(f"| `{s.name}` | {s.category} | {s.seconds:.2f} s{' loop' if s.loop else ''} "
                    f"| {s.description} |")
    rows += ["", "| item mesh | lift and lay-down sound material |", "|---|---|"]
    for mesh, (material, weight) in catalogue.MESH_MATERIALS.items():
        rows.append(f"| `{mesh}.mesh` | {material}{f', weight {weight}' if weight != 1.0 else ''} |")
    return "\n".join(rows)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", type=Path, help="the game's sound folder (assets/sound)")
    parser.add_argument("--stamp", type=Path, help="file written once every sound is made")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--only", help="make only the sounds whose names match this pattern")
    parser.add_argument("--levels", nargs="*", default=[], type=Path,
                        help="scene files whose Item_NNN entities get lift and lay-down sounds")
    parser.add_argument("--oggenc", default="oggenc", help="the Ogg Vorbis encoder to run")
    parser.add_argument("--lame", default="lame", help="the MP3 encoder to run")
    parser.add_argument("--list", action="store_true")
    parser.add_argument("--markdown", action="store_true")
    args = parser.parse_args()

    levels = tuple(str(path) for path in args.levels)
    try:
        sounds = list(catalogue_of(levels).values())
    except ValueError as error:
        sys.exit(f"make_sounds: {error}")
    if args.list:
        for s in sounds:
            print(f"{s.name}\t{s.category}\t{s.seconds:.2f}")
        return 0
    if args.markdown:
        print(markdown(catalogue.SOUNDS))
        return 0
    if not args.out:
        parser.error("--out is needed to make sounds")
    tools = {}
    for tool, package in (("oggenc", "vorbis-tools"), ("lame", "lame")):
        tools[tool] = shutil.which(getattr(args, tool))
        if not tools[tool]:
            sys.exit(f"make_sounds: {getattr(args, tool)} cannot be run: install {package} "
                     "(the setup script does)")

    chosen = [s for s in sounds if not args.only or fnmatch.fnmatch(s.name, args.only)]
    # Longest first, so the music does not end up alone at the tail of the queue.
    chosen.sort(key=lambda s: -s.seconds)
    args.out.mkdir(parents=True, exist_ok=True)
    began = time.monotonic()
    failures = []
    with tempfile.TemporaryDirectory(prefix="quellmark-sounds-") as scratch:
        jobs = [(s.name, str(args.out), scratch, tools, levels) for s in chosen]
        with multiprocessing.Pool(max(1, args.jobs)) as pool:
            for name, error, seconds in pool.imap_unordered(make_one, jobs):
                if error:
                    failures.append(f"sound {name}: {error}")
    for failure in failures:
        print(f"make_sounds: {failure}", file=sys.stderr)
    if failures:
        return 1
    if not args.only:
        remove_stale(args.out, {s.name for s in sounds})
        write_manifest(args.out, sounds)
    print(f"make_sounds: {len(chosen)} sounds in {time.monotonic() - began:.1f} s")
    if args.stamp:
        args.stamp.write_text(f"{len(chosen)} sounds\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
