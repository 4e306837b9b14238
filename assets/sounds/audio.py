"""Working on signals, which are sequences of samples between -1 and 1, and registering them as sound files."""

import io
import math
import random
import wave
from array import array
from itertools import accumulate
from pathlib import Path

from pipeline import AssetError, output, run

RATE = 44100
SOUND_FOLDER = "music/sound/"


def samples(seconds):
    return round(seconds * RATE)


def times(seconds):
    """The time of each sample of a signal of this length."""
    return [index / RATE for index in range(samples(seconds))]


def noise(seconds, seed):
    generator = random.Random(seed)
    return [2 * generator.random() - 1 for _ in range(samples(seconds))]


def silence(length=0):
    return array("f", [0]) * length


def _raw_format(channels):
    return ["-t", "f32", "-r", RATE, "-c", channels]


def read(path):
    return array("f", run(["sox", "-R", path, *_raw_format(1), "-"]))


def process(signal, effects, channels=1):
    """Runs a mono signal through sox's effects, which see it peak at -18 dB. Two channels come back interleaved."""
    headroom = 8 * peak(signal)  # sox clips at full scale between effects.
    quiet = scaled(signal, 1 / headroom).tobytes()
    result = run(["sox", "-R", *_raw_format(1), "-", *_raw_format(channels), "-", *effects.split()], quiet)
    return scaled(array("f", result), headroom)


def scaled(signal, gain):
    return array("f", (sample * gain for sample in signal))


def peak(signal):
    return max(map(abs, signal))


def with_peak(signal, level):
    return scaled(signal, level / peak(signal))


def loudness(signal, seconds):
    """The root mean square of the loudest stretch of this length."""
    width = min(samples(seconds), len(signal))
    energy = [0, *accumulate(sample * sample for sample in signal)]
    return math.sqrt(max(after - before for before, after in zip(energy, energy[width:])) / width)


def decaying(signal, seconds):
    """The signal dying away, to about a third after each `seconds`."""
    return [sample * math.exp(-index / (seconds * RATE)) for index, sample in enumerate(signal)]


def faded(signal, attack, release):
    """The signal eased in and out over these times, so that neither end clicks."""
    result = list(signal)
    for seconds, first, direction in ((attack, 0, 1), (release, -1, -1)):
        length = min(samples(seconds), len(result))
        for index in range(length):
            result[first + direction * index] *= math.sin(math.pi / 2 * index / length) ** 2
    return result


def mix_into(track, signal, start=0, gain=1):
    """Adds the signal to the track from the sample `start` on, lengthening the track as needed."""
    end = start + len(signal)
    track.extend(silence(end - len(track)))
    track[start:end] = array("f", (old + gain * new for old, new in zip(track[start:end], signal)))


def mixed(*layers):
    """The sum of (signal, peak level) layers."""
    track = silence()
    for signal, level in layers:
        mix_into(track, with_peak(signal, level))
    return track


def _wav(signal, channels):
    if peak(signal) > 1:
        raise AssetError(f"the sound clips, at {peak(signal):.2f} of full scale")
    file = io.BytesIO()
    with wave.open(file, "wb") as writer:
        writer.setparams((channels, 2, RATE, 0, "NONE", ""))
        writer.writeframes(array("h", (round(sample * 32767) for sample in signal)))
    return file.getvalue()


def sound(name, make, sources, channels=1):
    """Registers the signal that `make()` returns; it is made again when one of the `sources` files changes.

    The file is a WAV whatever its name ends in: the game's loader goes by content.
    """
    recipe = [Path(source).read_text(encoding="utf-8") for source in (__file__, *sources)]
    output(SOUND_FOLDER + name, recipe, lambda: _wav(make(), channels))
