#!/usr/bin/env python3
"""render.py [NAME...]: renders the scores beside this file to assets/sound/, and measures what it wrote.

Fails if a sound clips, misses its level or clicks where it loops.
"""

import array
import itertools
import math
import subprocess
import sys
import tempfile
from pathlib import Path

import score

HERE = Path(__file__).resolve().parent
OUTPUT = HERE.parents[1] / "assets" / "sound"
SOUNDFONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"
RATE = 44100
RAW = ["-t", "f32", "-r", RATE]
TAIL_SECONDS = 3
PEAK_LIMIT_DB = -3
LEVEL_TOLERANCE_DB = 3


def run(*command, data=None):
    return subprocess.run([str(word) for word in command], input=data, stdout=subprocess.PIPE, check=True).stdout


def sox(source, channels, *effects, data=None):
    """Returns interleaved samples. -R makes noise repeat, so that an unchanged score gives an unchanged file."""
    return array.array("f", run("sox", "-R", "-V1", *source, *RAW, "-c", channels, "-", *effects, data=data))


def decibels(amplitude):
    return 20 * math.log10(max(amplitude, 1e-9))


def peak(samples):
    return decibels(max(map(abs, samples)))


def loudness(sound, samples):
    energy = [0, *itertools.accumulate(sample * sample for sample in samples)]
    window = len(samples) if sound.loops else min(RATE // 10, len(samples))
    return decibels(math.sqrt(max(b - a for a, b in zip(energy, energy[window:])) / window))


def play_notes(sound, channels):
    with tempfile.TemporaryDirectory() as folder:
        notes, wave = Path(folder, "notes.mid"), Path(folder, "notes.wav")
        notes.write_bytes(score.midi(sound, sound.seconds + TAIL_SECONDS))
        run("fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-C", 0, "-g", 0.5, "-r", RATE, "-O", "float",
            "-F", wave, SOUNDFONT, notes)
        return sox([wave], channels)


def mix(sound, channels):
    """Whatever rings on past the end of a loop is folded onto its start; an effect fades out instead."""
    layers = [sox(["-r", RATE, "-n"], channels, *chain) for chain in sound.layers]
    if sound.voices:
        layers.append(play_notes(sound, channels))
    count = round(sound.seconds * RATE) * channels
    samples = array.array("f", bytes(4 * count))
    for layer in layers:
        for index, sample in enumerate(layer if sound.loops else layer[:count]):
            samples[index % count] += sample
    if sound.loops:
        return samples
    return sox([*RAW, "-c", 1, "-"], 1, "highpass", 50, "lowpass", 9000, "fade", "h", 0.001, f"{count}s",
               sound.seconds * 0.35, data=samples.tobytes())


def seam(samples):
    """The jump from the last frame of a stereo loop to its first, over the largest step of the 10 ms around it."""
    around = RATE // 200 * 2
    steps = [abs(a - b) for part in (samples[-around:], samples[:around]) for a, b in zip(part, part[2:])]
    return max(abs(samples[side] - samples[side - 2]) for side in (0, 1)) / max(steps)


def render(sound):
    """Returns whether the encoded file passes its measurements."""
    channels = 2 if sound.loops else 1
    samples = mix(sound, channels)
    gain = min(sound.level - loudness(sound, samples), PEAK_LIMIT_DB - peak(samples))
    path = OUTPUT / ("music" if sound.loops else "effects") / f"{sound.name}.ogg"
    path.parent.mkdir(parents=True, exist_ok=True)
    run("sox", "-R", *RAW, "-c", channels, "-", "-C", 4, "--comment", "", path, "gain", gain, data=samples.tobytes())

    heard = sox([path], channels)
    level, top, jump = loudness(sound, heard), peak(heard), seam(heard) if sound.loops else 0
    passes = abs(level - sound.level) <= LEVEL_TOLERANCE_DB and top < -1 and jump <= 1 and len(heard) == len(samples)
    print(f"{sound.name:16}{sound.seconds:6.2f} s  level {level:5.1f} dB  peak {top:5.1f} dB" +
          (f"  seam {jump:.2f}" if sound.loops else "") + ("" if passes else "  FAILED"))
    return passes


def main(names):
    sounds = {sound.name: sound for path in sorted(HERE.glob("*.score")) for sound in score.read(path)}
    if unknown := set(names) - set(sounds):
        sys.exit(f"No score is called {', '.join(sorted(unknown))}")
    sys.exit(0 if all([render(sounds[name]) for name in names or sounds]) else 1)


if __name__ == "__main__":
    main(sys.argv[1:])
