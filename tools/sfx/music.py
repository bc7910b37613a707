"""The level's two music tracks: light, cheerful loops of whole bars.

Each track is written as chords and a melody in note names; a small band plays
them (bass, chords, lead, drums). Everything is rendered with room after the
last bar, and that tail is folded onto the start, so the loop runs on without a
gap and no echo or ringing note is cut off.
"""

import random

from synth import RATE, Bus, bandpass, echo, highpass, noise, shaped, tone

BEATS_PER_BAR = 4
TAIL_SECONDS = 3.0
NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi(name):
    """'C4' is 60, 'F#3' is 54, 'Bb4' is 70."""
    pitch = NOTE_NAMES[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        pitch += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + pitch


def hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def parse_bar(text):
    """'E5:1 G5:.5 r:.5' -> [(beat, note or None, beats)]."""
    out, beat = [], 0.0
    for word in text.split():
        name, length = word.split(":")
        out.append((beat, None if name == "r" else midi(name), float(length)))
        beat += float(length)
    assert abs(beat - BEATS_PER_BAR) < 1e-6, text
    return out


CHORDS = {
    "C": ("C", [0, 4, 7]), "G": ("G", [0, 4, 7]), "Am": ("A", [0, 3, 7]), "F": ("F", [0, 4, 7]),
    "Em": ("E", [0, 3, 7]), "Dm": ("D", [0, 3, 7]), "Bb": ("Bb", [0, 4, 7]), "Gm": ("G", [0, 3, 7]),
    "G7": ("G", [0, 4, 7, 10]), "C7": ("C", [0, 4, 7, 10]),
}


def chord_root(symbol, octave):
    root, _ = CHORDS[symbol]
    return midi(root + str(octave))


def chord_notes(symbol, octave=4):
    root = chord_root(symbol, octave)
    notes = [root + i for i in CHORDS[symbol][1]]
    # Voice every chord within one octave above middle C's F, so the chords glide.
    low = midi("F3")
    return sorted(n - 12 if n > low + 12 else n for n in notes)


class Song:
    def __init__(self, bpm, chords, melody):
        assert len(chords) == len(melody)
        self.beat = round(RATE * 60.0 / bpm)  # whole samples per beat, so bars line up exactly
        self.chords = chords
        self.melody = [parse_bar(b) for b in melody]
        self.bars = len(chords)
        self.length = self.bars * BEATS_PER_BAR * self.beat

    def at(self, bar, beat):
        return int(round((bar * BEATS_PER_BAR + beat) * self.beat))

    def seconds(self, beats):
        return beats * self.beat / RATE


# --- the band -----------------------------------------------------------------

def pluck_bass(freq, seconds):
    return tone(seconds, freq, 0.55, attack=0.004, decay=0.25,
                partials=((1.0, 1.0), (2.0, 0.35), (3.0, 0.12)), release=0.03)


def soft_bass(freq, seconds):
    return tone(seconds, freq, 0.6, attack=0.01, decay=0.6, partials=((1.0, 1.0), (2.0, 0.2)), release=0.05)


def piano_stab(freq, seconds):
    # An electric-piano-like tine: a bright strike over a round body.
    return tone(seconds, freq, 0.16, attack=0.003, decay=0.18,
                partials=((1.0, 1.0), (2.0, 0.3), (3.0, 0.08), (7.0, 0.03)), release=0.03)


def pad(freq, seconds):
    return tone(seconds, freq, 0.07, attack=0.25, decay=2.5, partials=((1.0, 1.0), (2.0, 0.25), (3.0, 0.1)),
                vibrato=0.002, vibrato_rate=4.0, release=0.2)


def marimba(freq, seconds):
    return tone(max(seconds, 0.5), freq, 0.42, attack=0.002, decay=0.22,
                partials=((1.0, 1.0), (4.0, 0.18), (10.0, 0.03)), release=0.05)


def whistle_lead(freq, seconds):
    return tone(seconds, freq, 0.32, attack=0.03, decay=1.8, partials=((1.0, 1.0), (2.0, 0.06)),
                vibrato=0.006, vibrato_rate=5.5, release=0.06)


def kick():
    return tone(0.25, 150.0, 0.9, attack=0.001, decay=0.07, glide_to=45.0)


def snare(rng):
    body = tone(0.12, 190.0, 0.3, attack=0.001, decay=0.03)
    rattle = shaped(bandpass(noise(0.18, rng), 3500.0, q=0.9), 0.001, 0.045)
    return [b + 0.9 * r for b, r in zip(body + [0.0] * len(rattle), rattle)]


def hat(rng, open_hat=False):
    return shaped(highpass(noise(0.12 if open_hat else 0.05, rng), 7000.0), 0.0005, 0.05 if open_hat else 0.012)


def rim(rng):
    return shaped(bandpass(noise(0.04, rng), 1800.0, q=5.0), 0.0005, 0.008)


def shaker(rng):
    return shaped(bandpass(noise(0.07, rng), 6500.0, q=1.2), 0.012, 0.02)


def play_melody(song, bus, instrument):
    for bar, notes in enumerate(song.melody):
        for beat, note, beats in notes:
            if note is not None:
                bus.add(song.at(bar, beat), instrument(hz(note), song.seconds(beats) * 0.95))


def mixdown(song, buses):
    out = [0.0] * song.length
    for bus, gain in buses:
        for i, v in enumerate(bus.folded()):
            out[i] += gain * v
    return out


def with_echo(song, bus, delay_beats, feedback, wet):
    bus.values = echo(bus.values, song.seconds(delay_beats), feedback, wet)
    return bus


# --- track 0: a bouncy tune at 120 bpm in C -------------------------------------

SUNNY_CHORDS = ["C", "G", "Am", "F", "C", "G", "F", "G",
                "F", "G", "Em", "Am", "F", "G", "C", "G7"]
SUNNY_MELODY = [
    "E5:1 G5:.5 E5:.5 C5:1 D5:1",
    "D5:1 G5:1 B4:.5 D5:.5 G4:1",
    "C5:1 E5:.5 A5:.5 G5:1 E5:1",
    "F5:.5 E5:.5 D5:.5 C5:.5 A4:2",
    "E5:1 G5:.5 E5:.5 C6:1 G5:1",
    "B4:.5 D5:.5 G5:1 F5:.5 E5:.5 D5:1",
    "C5:.5 D5:.5 F5:1 A5:1 G5:.5 F5:.5",
    "D5:1.5 E5:.5 D5:2",
    "A4:.5 C5:.5 F5:1 E5:.5 F5:.5 A5:1",
    "G5:1.5 F5:.5 D5:1 B4:1",
    "E5:.5 G5:.5 B5:1 G5:.5 E5:.5 B4:1",
    "C5:1 E5:.5 A5:1.5 r:1",
    "F5:.5 A5:.5 C6:1 A5:.5 F5:.5 C5:1",
    "D5:.5 G5:.5 B5:1 A5:.5 G5:.5 F5:1",
    "E5:1 G5:1 C6:1.5 r:.5",
    "B4:.5 D5:.5 F5:.5 G5:.5 B5:1 r:1",
]
SUNNY = (120, SUNNY_CHORDS, SUNNY_MELODY)


def sunny():
    rng = random.Random(21)
    song = Song(*SUNNY)
    bass, chords, lead, drums = (Bus(song.length, TAIL_SECONDS) for _ in range(4))
    for bar, symbol in enumerate(song.chords):
        root = chord_root(symbol, 2)
        # Root, a jump to the octave and back, then the fifth and the octave.
        for beat, note, beats in ((0, root, 1), (1, root + 12, .5), (1.5, root, .5), (2, root + 7, 1), (3, root + 12, 1)):
            bass.add(song.at(bar, beat), pluck_bass(hz(note), song.seconds(beats) * 0.9))
        for beat in (0.5, 1.5, 2.5, 3.5):  # off-beat stabs give the bounce
            for note in chord_notes(symbol):
                chords.add(song.at(bar, beat), piano_stab(hz(note), song.seconds(0.4)))
        for beat in range(BEATS_PER_BAR):
            if beat in (0, 2):
                drums.add(song.at(bar, beat), kick())
            else:
                drums.add(song.at(bar, beat), snare(rng), 0.7)
        for eighth in range(2 * BEATS_PER_BAR):
            drums.add(song.at(bar, eighth / 2), hat(rng, open_hat=eighth == 7), 0.35 if eighth % 2 else 0.22)
        if bar % 4 == 3:
            drums.add(song.at(bar, 3.5), kick(), 0.7)
    play_melody(song, lead, marimba)
    with_echo(song, lead, 0.75, 0.3, 0.3)
    return mixdown(song, ((bass, 1.0), (chords, 1.0), (lead, 1.0), (drums, 0.8))), song


# --- track 1: a breezy, floating tune at 104 bpm in F -----------------------------

BREEZY_CHORDS = ["F", "Dm", "Bb", "C", "F", "Dm", "Gm", "C",
                 "Bb", "C", "Am", "Dm", "Gm", "C", "F", "C7"]
BREEZY_MELODY = [
    "A4:1 C5:1 F5:1.5 E5:.5",
    "D5:2 A4:1 D5:1",
    "F5:1.5 D5:.5 Bb4:1 D5:1",
    "C5:3 r:1",
    "A4:1 C5:1 F5:1 A5:1",
    "G5:.5 F5:.5 D5:1 F5:2",
    "Bb5:1 A5:.5 G5:.5 D5:1 G5:1",
    "E5:2 G5:1 E5:1",
    "D5:1 F5:1 Bb5:1.5 A5:.5",
    "G5:1 E5:1 C5:2",
    "C5:.5 E5:.5 A5:1 G5:1 E5:1",
    "F5:2 D5:1 A4:1",
    "Bb4:1 D5:1 G5:1 Bb5:1",
    "A5:1 G5:.5 E5:.5 C5:2",
    "F5:1 A5:1 C6:1.5 A5:.5",
    "G5:1 E5:1 C5:1 Bb4:1",
]
BREEZY = (104, BREEZY_CHORDS, BREEZY_MELODY)


def breezy():
    rng = random.Random(22)
    song = Song(*BREEZY)
    bass, chords, arp, lead, drums = (Bus(song.length, TAIL_SECONDS) for _ in range(5))
    for bar, symbol in enumerate(song.chords):
        root = chord_root(symbol, 2)
        for beat, note, beats in ((0, root, 1.5), (1.5, root + 7, .5), (2, root + 12, 1.5), (3.5, root + 7, .5)):
            bass.add(song.at(bar, beat), soft_bass(hz(note), song.seconds(beats) * 0.9))
        notes = chord_notes(symbol)
        for note in notes:
            chords.add(song.at(bar, 0), pad(hz(note), song.seconds(BEATS_PER_BAR)))
        # A rippling arpeggio up and down the chord, an octave up.
        order = notes + notes[-2:0:-1]
        for eighth in range(2 * BEATS_PER_BAR):
            arp.add(song.at(bar, eighth / 2), piano_stab(hz(order[eighth % len(order)] + 12), song.seconds(0.45)), 0.8)
        drums.add(song.at(bar, 0), kick())
        drums.add(song.at(bar, 2.5), kick(), 0.6)
        for beat in (1, 3):
            drums.add(song.at(bar, beat), rim(rng), 0.9)
        for eighth in range(2 * BEATS_PER_BAR):
            drums.add(song.at(bar, eighth / 2), shaker(rng), 0.22 if eighth % 2 else 0.14)
    play_melody(song, lead, whistle_lead)
    with_echo(song, lead, 1.5, 0.35, 0.35)
    with_echo(song, arp, 0.75, 0.25, 0.25)
    return mixdown(song, ((bass, 1.0), (chords, 1.0), (arp, 0.9), (lead, 1.0), (drums, 0.8))), song
