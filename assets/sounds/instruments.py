"""Synthesised instruments. Each function returns one note."""

import math
from functools import cache
from itertools import accumulate

from .audio import RATE, decaying, faded, mixed, noise, process, samples, times, with_peak


def tone(frequencies, harmonics=(1,)):
    """A wave that follows one frequency for each sample, with these strengths of its harmonics."""
    phases = list(accumulate(math.tau * frequency / RATE for frequency in frequencies))
    wave = [0.0] * len(phases)
    for number, strength in enumerate(harmonics, 1):
        wave = [sample + strength * math.sin(number * phase) for sample, phase in zip(wave, phases)]
    return wave


def struck(frequency, partials):
    """Something hit, which rings at its (frequency ratio, level, decay time) partials."""
    layers = [(decaying(tone([frequency * ratio] * samples(5 * decay)), decay), level)
              for ratio, level, decay in partials]
    return faded(mixed(*layers), 0.001, 0.02)


@cache
def plucked(frequency, ring, dullness):
    """A string: one period circulates in a delay line, and loses its overtones as it goes.

    It has died away after `ring` seconds. A `dullness` near 1 is a fingernail, and near 2 a thumb.
    """
    # The averaging filter delays by half a sample, and an all-pass filter adds the fraction that tunes the string.
    delay = RATE / frequency - 0.5
    period = int(delay - 0.1)
    tuning = (1 - (delay - period)) / (1 + (delay - period))
    loss = 0.01 ** (1 / (frequency * ring))
    pluck_point = 0.14
    overtones = [(number, math.sin(math.pi * number * pluck_point) / number ** dullness)
                 for number in range(1, min(24, int(7000 / frequency)))]
    string = [sum(level * math.sin(math.tau * number * index / period) for number, level in overtones)
              for index in range(period)]
    previous = string[-1]
    for index in range(samples(ring) - period):
        averaged = loss * (string[index] + string[index - 1]) / 2
        string.append(tuning * (averaged - string[-1]) + previous)
        previous = averaged
    return with_peak(faded(string, 0.002, 0.2), 1)


def zither(frequency, seconds):
    """Its strings are left to ring, long notes the longest."""
    return plucked(frequency, 2.2 if seconds > 0.5 else 1.3, 1.15)


def lute(frequency, _seconds):
    return plucked(frequency, 1.1, 1.6)


def bass(frequency, seconds):
    return faded(plucked(frequency, 2.0, 2.0)[:samples(seconds)], 0.006, 0.08)


@cache
def flute(frequency, seconds):
    """A bamboo flute: it slides up into the note, and a long note swells and takes on vibrato."""
    length = seconds + 0.05
    clock = times(length)
    pitch = [frequency * (1 - 0.02 * math.exp(-t / 0.025) + 0.006 * min(1, t / 0.6) ** 2 * math.sin(math.tau * 5.2 * t))
             for t in clock]
    breath = process(noise(length, seed=1), f"bandpass {2 * frequency} 1.5q lowpass 5000")
    note = mixed((tone(pitch, (1, 0.32, 0.16, 0.05, 0.025)), 1), (breath, 0.07))
    swelling = [sample * (0.75 + 0.25 * math.sin(math.pi * t / length)) for sample, t in zip(note, clock)]
    return faded(swelling, 0.045, min(0.25, length / 3))


def drum(frequency, decay):
    """Its pitch drops as the skin relaxes."""
    pitch = [frequency * (1 + 0.8 * math.exp(-t / (decay / 4))) for t in times(5 * decay)]
    return faded(decaying(tone(pitch, (1, 0.25)), decay), 0.002, 0.05)


def woodblock(frequency):
    return struck(frequency, [(1, 1, 0.025), (2.6, 0.3, 0.01)])


def finger_bell():
    return struck(2352, [(1, 1, 0.4), (2.76, 0.25, 0.15)])


def shaker():
    return with_peak(faded(decaying(process(noise(0.1, seed=2), "bandpass 6500 1.2q"), 0.025), 0.012, 0.02), 1)
