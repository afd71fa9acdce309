"""The game's music: three layers of one piece for the siege, and the book's theme.

The three game layers share key (D minor), tempo (90 beats a minute), bar count (32) and so
their exact length: the game starts the calm and tense layers together and fades the tense one
in, so they must stay locked bar for bar. Each layer is composed straight into a loop buffer:
notes that ring past the end come back at the beginning, and the reverb is circular, so the
last sample runs on into the first without a seam.
"""
import numpy as np

import instruments as ins
from synth import add_reverb, note_freq, place_wrapped, samples, stereo

# The siege piece ---------------------------------------------------------------------------

GAME_BEAT = 29400                  # samples: 90 beats a minute at 44100 Hz
GAME_BAR = 4 * GAME_BEAT
GAME_BARS = 32
GAME_LENGTH = GAME_BARS * GAME_BAR  # 85.33 seconds
GAME_LEAD_IN = GAME_BEAT // 8      # the files start half a sixteenth before the first bar

# name: bass root, pad voicing, arpeggio tones (MIDI notes)
CHORDS = {
    "Dm": (38, (50, 57, 62, 65), (62, 65, 69, 74)),
    "Bb": (34, (46, 53, 58, 62), (58, 62, 65, 70)),
    "Gm": (43, (43, 50, 55, 58), (55, 58, 62, 67)),
    "A": (45, (45, 52, 57, 61), (57, 61, 64, 69)),
    "F": (41, (41, 48, 53, 57), (57, 60, 65, 69)),
    "C": (36, (48, 52, 55, 60), (55, 60, 64, 67)),
}

PHRASES = (
    ("Dm", "Dm", "Bb", "Bb", "Gm", "Gm", "A", "A"),
    ("Dm", "Dm", "F", "F", "C", "C", "A", "A"),
    ("Bb", "Bb", "Gm", "Gm", "Dm", "Dm", "A", "A"),
    ("Dm", "Dm", "Bb", "Bb", "Gm", "Gm", "A", "A"),
)
GAME_CHORDS = [chord for phrase in PHRASES for chord in phrase]

# (bar in phrase, beat, length in beats, MIDI note): the theme, heard in phrases 2 and 3.
THEME = {
    1: ((0, 0, 2, 69), (0, 2, 1, 65), (0, 3, 1, 64), (1, 0, 3, 62),
        (2, 0, 2, 72), (2, 2, 1, 69), (2, 3, 1, 67), (3, 0, 3, 65),
        (4, 0, 1, 64), (4, 1, 1, 67), (4, 2, 2, 72), (5, 0, 2, 76), (5, 2, 2, 74),
        (6, 0, 2, 73), (6, 2, 2, 69), (7, 0, 4, 64)),
    2: ((0, 0, 2, 74), (0, 2, 2, 77), (1, 0, 1, 74), (1, 1, 1, 72), (1, 2, 2, 70),
        (2, 0, 2, 67), (2, 2, 1, 70), (2, 3, 1, 69), (3, 0, 4, 67),
        (4, 0, 2, 65), (4, 2, 2, 69), (5, 0, 3, 74), (5, 3, 1, 72),
        (6, 0, 2, 73), (6, 2, 2, 76), (7, 0, 4, 69)),
}


def _at(bar, beat=0.0):
    return int(bar * GAME_BAR + beat * GAME_BEAT)


def _beats(count):
    return int(count * GAME_BEAT)


def _chord_spans():
    """(first bar, bar count, chord name) for every run of one chord."""
    spans = []
    for bar, chord in enumerate(GAME_CHORDS):
        if spans and spans[-1][2] == chord and bar == spans[-1][0] + spans[-1][1]:
            spans[-1] = (spans[-1][0], spans[-1][1] + 1, chord)
        else:
            spans.append((bar, 1, chord))
    return spans


def _loop(length):
    return np.zeros((length, 2))


def _put(loop, note, start, gain=1.0, pan=0.0):
    place_wrapped(loop, stereo(note * gain, pan), start)


def _finish(loop, reverb_seconds, wet, lead_in):
    """Reverb, then the loop turned so the file starts lead_in samples before the first
    downbeat: the seam falls between two notes, never on an attack."""
    wet_loop = add_reverb(loop, reverb_seconds, wet, circular=True, damping=4000.0)
    return np.roll(wet_loop, lead_in, axis=0)


def game_calm(seconds=None):
    """Layer 0: pad, soft bass, harp arpeggios; the theme on a celesta in the middle phrases."""
    loop = _loop(GAME_LENGTH)
    for first, count, chord in _chord_spans():
        root, voicing, _ = CHORDS[chord]
        length = count * GAME_BAR + samples(1.8)
        for i, midi in enumerate(voicing):
            _put(loop, ins.pad(note_freq(midi), length, seed=first * 4 + i), _at(first),
                 0.16, pan=(i - 1.5) * 0.35)
    for bar, chord in enumerate(GAME_CHORDS):
        root, _, arp = CHORDS[chord]
        _put(loop, ins.bass(note_freq(root), GAME_BAR + samples(0.3), attack=0.06, release=0.5),
             _at(bar), 0.35)
        phrase = bar // 8
        pattern = (0, 2, 1, 3, 2, 1, 3, 2)
        played = (0, 2, 3, 5, 6) if phrase in (0, 3) else range(8)
        for eighth in played:
            midi = arp[pattern[eighth]]
            note = ins.pluck(note_freq(midi), samples(1.4), brightness=0.55)
            _put(loop, note, _at(bar, eighth / 2), 0.13 if eighth % 2 else 0.17,
                 pan=0.4 if eighth % 2 else -0.3)
    for phrase, notes in THEME.items():
        for bar, beat, length, midi in notes:
            _put(loop, ins.bell(note_freq(midi + 12), _beats(length) + samples(1.5), decay=1.1),
                 _at(phrase * 8 + bar, beat), 0.22, pan=0.1)
    return _finish(loop, 2.4, 0.32, GAME_LEAD_IN)


def _tension_notes(chord):
    _, _, arp = CHORDS[chord]
    notes = [arp[1] + 12, arp[2] + 12]
    if chord == "A":
        notes.append(70 + 12)   # the flat ninth over the dominant
    return notes


def game_tense(seconds=None):
    """Layer 1, laid over layer 0: pulsing bass, heartbeat, ticking, high tremolo strings."""
    loop = _loop(GAME_LENGTH)
    for bar, chord in enumerate(GAME_CHORDS):
        root = CHORDS[chord][0]
        low = root if root >= 38 else root + 12
        for eighth in range(8):
            accent = 1.0 if eighth in (0, 3, 6) else 0.6
            _put(loop, ins.pulse_bass(note_freq(low), samples(0.26)), _at(bar, eighth / 2),
                 0.5 * accent)
            if eighth % 2:
                _put(loop, ins.hat(decay=0.02, seed=eighth), _at(bar, eighth / 2), 0.10, pan=0.5)
        for beat in (0, 2):
            _put(loop, ins.heartbeat_thump(), _at(bar, beat), 0.55)
            _put(loop, ins.heartbeat_thump(pitch=42), _at(bar, beat + 0.3), 0.35)
    for first, count, chord in _chord_spans():
        length = count * GAME_BAR + samples(1.0)
        for i, midi in enumerate(_tension_notes(chord)):
            note = ins.tremolo_strings(note_freq(midi), length, rate=6.0, attack=count * 0.9)
            _put(loop, note, _at(first), 0.07, pan=(-0.5, 0.5, 0.0)[i])
    for phrase in range(4):
        _put(loop, ins.tom(note_freq(26), samples(1.5)), _at(phrase * 8), 0.6)
    return _finish(loop, 1.6, 0.22, GAME_LEAD_IN)


def game_danger(seconds=None):
    """Layer 2, alone once the building is nearly lost: drums, driving bass, brass, strings."""
    loop = _loop(GAME_LENGTH)
    for first, count, chord in _chord_spans():
        _, voicing, _ = CHORDS[chord]
        length = count * GAME_BAR + samples(1.0)
        for i, midi in enumerate(voicing):
            _put(loop, ins.pad(note_freq(midi), length, brightness=0.2, attack=0.4, release=0.8,
                               seed=100 + first * 4 + i), _at(first), 0.1, pan=(i - 1.5) * 0.3)
        for i, midi in enumerate(_tension_notes(chord) + [CHORDS[chord][2][3] + 12]):
            note = ins.tremolo_strings(note_freq(midi), length, rate=12.0, brightness=0.9,
                                       attack=0.3, release=0.5)
            _put(loop, note, _at(first), 0.05, pan=(-0.6, 0.6, 0.0, 0.3)[i])
    for bar, chord in enumerate(GAME_CHORDS):
        root, voicing, _ = CHORDS[chord]
        low = root if root >= 38 else root + 12
        phrase, in_phrase = divmod(bar, 8)
        for sixteenth in range(16):
            midi = low + (12 if sixteenth % 4 == 3 else 0)
            _put(loop, ins.pulse_bass(note_freq(midi), samples(0.15)), _at(bar, sixteenth / 4),
                 0.42 if sixteenth % 4 == 0 else 0.3)
            _put(loop, ins.hat(decay=0.025 if sixteenth % 2 else 0.05, seed=sixteenth), 
                 _at(bar, sixteenth / 4), 0.09 if sixteenth % 2 else 0.14, pan=0.35)
        for beat in (0, 1.5, 2) + ((3.5,) if bar % 2 else ()):
            _put(loop, ins.kick(), _at(bar, beat), 0.8)
        if in_phrase == 7:
            for k, beat in enumerate((2, 2.5, 2.75, 3, 3.25, 3.5, 3.75)):
                _put(loop, ins.tom(note_freq(50 - 2 * k)), _at(bar, beat), 0.45,
                     pan=0.4 - 0.12 * k)
            _put(loop, ins.cymbal_swell(_beats(4)), _at(bar), 0.25)
        else:
            for beat in (1, 3):
                _put(loop, ins.snare(seed=bar), _at(bar, beat), 0.55, pan=-0.1)
        stabs = (0,) if phrase == 0 else (0, 2.5)
        for beat in stabs:
            length = _beats(0.9 if beat == 0 else 0.45)
            for i, midi in enumerate(voicing[1:]):
                _put(loop, ins.brass(note_freq(midi + 12), length), _at(bar, beat), 0.09,
                     pan=(i - 1) * 0.4)
    for bar, beat, length, midi in THEME[2]:
        _put(loop, ins.brass(note_freq(midi), _beats(length) + samples(0.1)),
             _at(16 + bar, beat), 0.2, pan=-0.15)
    return _finish(loop, 1.2, 0.18, GAME_LEAD_IN)


# The book's theme --------------------------------------------------------------------------

MENU_BEAT = 33075                  # 80 beats a minute, three beats a bar
MENU_BAR = 3 * MENU_BEAT
MENU_BARS = 32
MENU_LENGTH = MENU_BARS * MENU_BAR  # 72 seconds

MENU_CHORDS = ("Dm", "Dm", "Gm", "Gm", "Bb", "Bb", "A", "A",
               "Dm", "Dm", "Gm", "Gm", "Bb", "A", "Dm", "Dm",
               "F", "F", "C", "C", "Bb", "Bb", "Dm", "Dm",
               "Gm", "Gm", "Dm", "Dm", "Bb", "Bb", "A", "A")

# One tuple of (beat, length in beats, MIDI note) a bar; a music box plays it an octave up.
LULLABY = (
    ((0, 1, 69), (1, 1, 74), (2, 1, 77)), ((0, 2, 76), (2, 1, 74)),
    ((0, 1, 74), (1, 1, 70), (2, 1, 67)), ((0, 3, 69),),
    ((0, 1, 65), (1, 1, 70), (2, 1, 74)), ((0, 2, 72), (2, 1, 74)),
    ((0, 1, 73), (1, 1, 76), (2, 1, 69)), ((0, 3, 69),),
    ((0, 1, 69), (1, 1, 74), (2, 1, 77)), ((0, 2, 81), (2, 1, 79)),
    ((0, 1, 77), (1, 1, 76), (2, 1, 74)), ((0, 3, 74),),
    ((0, 1, 74), (1, 1, 72), (2, 1, 70)), ((0, 2, 73), (2, 1, 76)),
    ((0, 3, 74),), ((2, 1, 69),),
    ((0, 1, 72), (1, 1, 77), (2, 1, 81)), ((0, 2, 79), (2, 1, 77)),
    ((0, 1, 76), (1, 1, 79), (2, 1, 76)), ((0, 3, 72),),
    ((0, 1, 74), (1, 1, 77), (2, 1, 82)), ((0, 2, 81), (2, 1, 77)),
    ((0, 1, 77), (1, 1, 76), (2, 1, 74)), ((0, 3, 69),),
    ((0, 1, 70), (1, 1, 74), (2, 1, 79)), ((0, 2, 77), (2, 1, 74)),
    ((0, 1, 76), (1, 1, 77), (2, 1, 81)), ((0, 3, 74),),
    ((0, 1, 77), (1, 1, 74), (2, 1, 70)), ((0, 2, 74), (2, 1, 72)),
    ((0, 1, 73), (1, 1, 76), (2, 1, 79)), ((0, 2, 76), (2, 1, 73)),
)


def menu_theme(seconds=None):
    """A music-box lullaby in three over warm strings and a harp: the book's music."""
    loop = _loop(MENU_LENGTH)
    at = lambda bar, beat=0.0: int(bar * MENU_BAR + beat * MENU_BEAT)  # noqa: E731
    for bar, chord in enumerate(MENU_CHORDS):
        root, voicing, arp = CHORDS[chord]
        if bar == 0 or MENU_CHORDS[bar - 1] != chord:
            count = 1
            while bar + count < MENU_BARS and MENU_CHORDS[bar + count] == chord:
                count += 1
            for i, midi in enumerate(voicing[1:]):
                _put(loop, ins.pad(note_freq(midi), count * MENU_BAR + samples(2.0),
                                   brightness=0.28, attack=1.5, release=2.0, seed=bar * 3 + i),
                     at(bar), 0.13, pan=(i - 1) * 0.5)
        _put(loop, ins.pad(note_freq(root + 12), MENU_BAR + samples(0.8), brightness=0.5,
                           attack=0.08, release=0.8, seed=500 + bar), at(bar), 0.2)
        for beat in (1, 2):
            midi = arp[(bar + beat) % 3 + 1] - 12
            _put(loop, ins.pluck(note_freq(midi), samples(1.6), brightness=0.5), at(bar, beat),
                 0.12, pan=0.35)
        for beat, length, midi in LULLABY[bar]:
            _put(loop, ins.bell(note_freq(midi + 12), samples(2.2), decay=0.9, index=1.8),
                 at(bar, beat), 0.2, pan=-0.15)
    return _finish(loop, 2.8, 0.35, MENU_BEAT // 8)
