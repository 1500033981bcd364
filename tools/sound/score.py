"""Reads .score files and turns their notes into MIDI. docs/art.md describes the format."""

import re
import struct
from dataclasses import dataclass, field

# General MIDI programs and drum keys.
INSTRUMENTS = {"electric_piano": 4, "celesta": 8, "glockenspiel": 9, "music_box": 10, "vibraphone": 11, "marimba": 12,
               "xylophone": 13, "bells": 14, "nylon_guitar": 24, "muted_guitar": 28, "upright_bass": 32, "bass": 33,
               "pizzicato": 45, "harp": 46, "timpani": 47, "strings": 48, "trumpet": 56, "trombone": 57, "brass": 61,
               "clarinet": 71, "flute": 73, "kalimba": 108, "steel_drum": 114, "woodblock": 115, "taiko": 116,
               "applause": 126, "drums": 0}
DRUMS = {"kick": 36, "rim": 37, "snare": 38, "clap": 39, "hat": 42, "tom": 45, "open": 46, "crash": 49, "bongo": 60,
         "conga": 63, "shaker": 70, "claves": 75}
CHORDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11)}
STEPS_PER_BAR = 8
DRUM_CHANNEL = 9


@dataclass
class Voice:
    instrument: str
    velocity: int
    pan: int  # -63 (left) to 63
    steps: list = field(default_factory=list)


@dataclass
class Sound:
    name: str
    level: float = -18  # dBFS: the RMS of a loop, or of an effect's loudest tenth of a second
    step: float = 0.07  # seconds
    swing: float = 0  # how late every second step comes, in steps
    length: float = 1  # seconds; a loop takes its length from its chords
    chords: list = field(default_factory=list)  # one per bar
    voices: dict = field(default_factory=dict)
    layers: list = field(default_factory=list)  # SoX effect chains

    @property
    def loops(self):
        return bool(self.chords)

    @property
    def seconds(self):
        return len(self.chords) * STEPS_PER_BAR * self.step if self.loops else self.length


def read(path):
    sounds = []
    for number, text in enumerate(path.read_text().splitlines(), 1):
        if not text.strip() or text.lstrip().startswith("#"):
            continue
        try:
            if text[0] == " ":
                _read_line(sounds[-1], text)
            else:
                name, *settings = text.split()
                sounds.append(Sound(name, **{key: float(value) for key, value in (s.split("=") for s in settings)}))
        except (ValueError, TypeError, IndexError) as error:
            raise SystemExit(f"{path}:{number}: {error}")
    return sounds


def _read_line(sound, text):
    head, body = text.split(":", 1)
    kind, *settings = head.split()
    if kind == "sox":
        sound.layers.append(body.split())
    elif kind == "chords":
        sound.chords += body.split()
    elif kind not in INSTRUMENTS:
        raise ValueError(f"no instrument is called {kind}")
    elif sound.loops and any(len(bar.split()) != STEPS_PER_BAR for bar in body.split("|")):
        raise ValueError(f"a bar needs {STEPS_PER_BAR} steps")
    else:
        voice = Voice(kind, int(settings[0]), int(settings[1]) if settings[1:] else 0)
        sound.voices.setdefault(head.strip(), voice).steps += body.replace("|", " ").split()


def _semitone(letter):
    return "C D EF G A B".index(letter[0]) + {"#": 1, "b": -1, "": 0}[letter[1:]]


def _keys(word, chord):
    if word in DRUMS:
        return [DRUMS[word]]
    if note := re.fullmatch(r"([A-G][#b]?)(\d)", word):
        return [_semitone(note[1]) + 12 * (int(note[2]) + 1)]
    letter, kind = re.fullmatch(r"([A-G][#b]?)(.*)", chord).groups()
    root, tones = _semitone(letter), CHORDS[kind]
    if word == "chord":
        return [57 + (root + tone - 57) % 12 for tone in tones]  # Close voicing from A3 up.
    return [33 + (root - 33) % 12 + {"1": 0, "3": tones[1], "5": 7, "8": 12}[word]]  # Bass, from A1 up.


def _notes(sound, voice):
    """Yields (start, end, key, velocity), with times in seconds."""
    def time(index):
        return (index + sound.swing * (index % 2)) * sound.step

    count = len(sound.chords) * STEPS_PER_BAR or len(voice.steps)
    steps = [voice.steps[i % len(voice.steps)] for i in range(count)]
    for index, step in enumerate(steps):
        if step in ".-":
            continue
        end = index + 1
        while end < count and steps[end] == "-":
            end += 1
        chord = sound.chords[index // STEPS_PER_BAR] if sound.loops else None
        offbeat = sound.loops and index % 2
        for word in step.split("+"):
            for key in _keys(word, chord):
                yield time(index), time(end) - sound.step * 0.1, key, voice.velocity - 8 * offbeat


def midi(sound, seconds):
    """A MIDI file `seconds` long, at one tick a millisecond."""
    events = []
    for index, voice in enumerate(sound.voices.values()):
        channel = DRUM_CHANNEL if voice.instrument == "drums" else index + (index >= DRUM_CHANNEL)
        events += [(0, [0xC0 | channel, INSTRUMENTS[voice.instrument]]), (0, [0xB0 | channel, 10, 64 + voice.pan]),
                   (0, [0xB0 | channel, 91, 40])]
        for start, end, key, velocity in _notes(sound, voice):
            events += [(start, [0x90 | channel, key, velocity]), (end, [0x80 | channel, key, 0])]
    events.append((max(seconds, *(at for at, _ in events)), [0xFF, 0x2F, 0]))
    track, now = bytearray(), 0
    for at, message in sorted(events, key=lambda event: event[0]):
        wait, now = round(at * 1000) - now, round(at * 1000)
        track += bytes([0x80 | wait >> shift & 0x7F for shift in (14, 7) if wait >> shift] + [wait & 0x7F] + message)
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, 500) + b"MTrk" + struct.pack(">I", len(track)) + track
