"""The sounds of the table: the deal and the bomb."""

import math
import random

from . import instruments
from .audio import decaying, faded, mix_into, mixed, noise, process, samples, silence, sound, with_peak

CARDS_DEALT = 17
DEAL_INTERVAL = 0.1


def flick(seed):
    """One card: it slides off the pack, and lands with a snap."""
    chance = random.Random(seed)
    slide = faded(process(noise(0.06, seed), f"bandpass {chance.uniform(3200, 4400)} 0.9q"), 0.04, 0.02)
    snap = decaying(process(noise(0.05, -seed), f"bandpass {chance.uniform(1500, 2100)} 0.7q"), 0.007)
    landing = faded(mixed((snap, 1), (instruments.drum(190, 0.012), 0.3)), 0.0005, 0.01)
    card = with_peak(slide, 0.3)
    mix_into(card, landing, samples(0.045), chance.uniform(0.7, 1))
    return card


def deal():
    track = silence()
    for card in range(CARDS_DEALT):
        mix_into(track, flick(card + 1), samples(card * DEAL_INTERVAL))
    return with_peak(track, 0.45)


def bomb():
    """The blast is short in the range of speech, so that the call that goes with it can be understood."""
    crack = decaying(process(noise(0.4, seed=1), "lowpass 4000"), 0.05)
    roar = decaying(process(noise(1.8, seed=2), "lowpass 700"), 0.25)
    rumble = decaying(process(noise(1.8, seed=3), "lowpass 140 highpass 35"), 0.5)
    blast = mixed((crack, 0.7), (roar, 0.9), (rumble, 1), (instruments.drum(50, 0.22), 0.7))
    return with_peak(faded([math.tanh(1.3 * sample) for sample in blast], 0.002, 0.5), 0.45)


sound("fapai.wav", deal, [__file__, instruments.__file__])
sound("bomb.wav", bomb, [__file__, instruments.__file__])
