"""The background music: a pentatonic tune for zither and flute, in three strains, that loops."""

import random
import re

from . import instruments
from .audio import mix_into, process, samples, silence, sound, with_peak

BEATS_PER_MINUTE = 104
EIGHTH = 30 / BEATS_PER_MINUTE
EIGHTHS_PER_BAR = 8
TONIC = 392.0
SEMITONES = {"1": 0, "2": 2, "3": 4, "4": 5, "5": 7, "6": 9}
PEAK = 0.36

# The score is in numbered notation. Each word lasts an eighth, which its notes share; ' and , move a note
# an octave up and down, - holds the note before, and 0 is a rest.
THEME = """
    3 - 5 65 3 - 2 1   | 6, - 1 2 3 - - 0   | 2 - 3 53 2 - 1 6,  | 5, 6, 1 3 2 - - 0
    3 - 5 6 1' - 6 5   | 6 1' 6 53 6 - - 0  | 5 - 3 5 2 32 1 6,  | 1 - 2 6, 1 - - 0
"""
THEME_CHORDS = "G Em Am D G Em D G"
SONG = """
    6 - - 1' 2' - 1' 6 | 5 - 3 5 1' - - 0   | 6 - - 1' 6 5 3 2   | 3 - - 56 3 - - 0
    2 - - 3 5 - 6 -    | 1' - 2' 3' 2' 1' 6 - | 6 - 1' 6 5 - 3 5 | 2 - 3 6 5 - - 0
"""
SONG_CHORDS = "Em G C G Am Em C D"
# The zither fills the flute's long notes.
SONG_ANSWERS = """
    6, - - - 0 0 0 0   | 0 0 0 0 0 65 32 1  | 6, - - - 0 0 0 0   | 0 0 0 0 0 5,6, 12 3
    6, - - - 0 0 0 0   | 3 - - - 0 0 0 0    | 1 - - - 0 0 0 0    | 0 0 0 0 0 2'1'6 532 16,5,
"""
THEME_ANSWERS = """
    1 - - - 5, - - -   | 3, - - - 0 1' 6 5  | 6, - - - 2 - - -   | 2 - - - 0 6 5 2
    1 - - - 3 - - -    | 3 - - - 0 3' 2' 1' | 2 - - - 5, - - -   | 5, - - - 0 5,6, 1 2
"""
# Each chord's notes from the root up, as the lute spreads them.
CHORDS = {"G": "1 5 1' 3'", "Em": "6, 3 6 1'", "Am": "2 6 1' 2'", "C": "4, 1 6 1'", "D": "5, 2 5 2'"}
BOUNCING = "{0} {2} {1} {2} {0} {3} {1} {2}"
FLOWING = "{0} {1} {2} {3} - {2} {1} {2}"
BASS_LINE = "{0} - - {0} {1} - {0} -"


def accompaniment(pattern, chords):
    return " ".join(pattern.format(*CHORDS[chord].split()) for chord in chords.split())


def notes(score):
    """The [start, length, semitones from the tonic] of each note, with times in eighths."""
    result = []
    for eighth, word in enumerate(score.replace("|", " ").split()):
        if word == "-":
            result[-1][1] += 1
        group = re.findall(r"([1-6])([',]?)", word)
        for index, (degree, octave) in enumerate(group):
            semitones = SEMITONES[degree] + {"'": 12, "": 0, ",": -12}[octave]
            result.append([eighth + index / len(group), 1 / len(group), semitones])
    return result


def play(instrument, score, octave=0):
    """The part, with the notes on the beat leaned on and none exactly in time, as a player would."""
    player = random.Random(score)
    track = silence()
    for start, length, semitones in notes(score):
        note = instrument(TONIC * 2 ** (octave + semitones / 12), length * EIGHTH)
        stress = (1 if start % 2 == 0 else 0.8) * player.uniform(0.9, 1)
        mix_into(track, note, samples(start * EIGHTH + player.uniform(0, 0.008)), stress)
    return track


def beat(bars):
    """The percussion. Each pattern repeats, and gives the strength of the stroke on each eighth."""
    patterns = [
        (instruments.drum(82, 0.09), 1.0, "90006000" "90036000"),
        (instruments.woodblock(784), 0.5, "00700070" "00700750"),
        (instruments.woodblock(1176), 0.35, "00000000" "00000007"),
        (instruments.shaker(), 0.25, "4747"),
        (instruments.finger_bell(), 0.2, "9".ljust(4 * EIGHTHS_PER_BAR, "0")),
    ]
    track = silence()
    for stroke, level, pattern in patterns:
        for eighth in range(bars * EIGHTHS_PER_BAR):
            if strength := int(pattern[eighth % len(pattern)]):
                mix_into(track, stroke, samples(eighth * EIGHTH), level * strength / 9)
    return track


def in_room(track, pan, reverberance):
    """The part in stereo, placed from -1 (left) to 1 (right), with time for its echo to die away."""
    effects = f"highpass 35 pad 0 2 remix 1v{1 - pan / 2} 1v{1 + pan / 2} reverb {reverberance} 60 70"
    return process(track, effects, channels=2)


def tune():
    chords = f"{THEME_CHORDS} {SONG_CHORDS} {THEME_CHORDS}"
    bars = len(chords.split())
    silent_strain = "0 " * EIGHTHS_PER_BAR * len(THEME_CHORDS.split())
    spread_chords = " ".join([accompaniment(BOUNCING, THEME_CHORDS), accompaniment(FLOWING, SONG_CHORDS),
                              accompaniment(BOUNCING, THEME_CHORDS)])
    parts = [
        (in_room(play(instruments.zither, THEME + SONG_ANSWERS + THEME_ANSWERS), -0.4, 55), 1.0),
        (in_room(play(instruments.flute, silent_strain + SONG + THEME), 0.3, 65), 0.42),
        (in_room(play(instruments.lute, spread_chords, octave=-1), 0.5, 45), 0.33),
        (in_room(play(instruments.bass, accompaniment(BASS_LINE, chords), octave=-2), 0, 5), 0.36),
        (in_room(beat(bars), -0.2, 30), 0.3),
    ]
    # What still rings after the last bar is heard under the first, so the loop has no seam.
    length = 2 * samples(bars * EIGHTHS_PER_BAR * EIGHTH)
    loop = silence(length)
    for part, level in parts:
        mix_into(loop, part[:length], gain=level)
        mix_into(loop, part[length:], gain=level)
    return with_peak(loop, PEAK)


sound("music1.wav", tune, [__file__, instruments.__file__], channels=2)
