"""Speaks short Mandarin phrases by joining the syllables recorded in the gcin-voice package."""

from pathlib import Path
from typing import NamedTuple

from pipeline import AssetError

from .audio import RATE, faded, loudness, mix_into, peak, process, read, samples, scaled, silence

RECORDINGS = Path("/usr/share/gcin-voice/ogg")


class Voice(NamedTuple):
    file_name: str
    # Where a second tone starts and ends, in semitones from the pitch of the first tone.
    rise: tuple
    effects: str


MAN = Voice("3.ogg", (-4, 1), "highpass 80 equalizer 3000 1q 2 treble 2 5000")
WOMAN = Voice("5.ogg", (-4, -1), "highpass 120")

# Each character with its zhuyin and its tone.
NEUTRAL = 5
READINGS = {entry[0]: (entry[1:-1], int(entry[-1])) for entry in """
    一ㄧ1 二ㄦ4 两ㄌㄧㄤ3 三ㄙㄢ1 四ㄙ4 五ㄨ3 六ㄌㄧㄡ4 七ㄑㄧ1 八ㄅㄚ1 九ㄐㄧㄡ3 十ㄕ2
    勾ㄍㄡ1 圈ㄑㄩㄢ1 凯ㄎㄞ3 尖ㄐㄧㄢ1 小ㄒㄧㄠ3 大ㄉㄚ4 王ㄨㄤ2
    对ㄉㄨㄟ4 个ㄍㄜ5 带ㄉㄞ4 顺ㄕㄨㄣ4 子ㄗ5 连ㄌㄧㄢ2 飞ㄈㄟ1 机ㄐㄧ1 炸ㄓㄚ4 弹ㄉㄢ4
    不ㄅㄨ4 要ㄧㄠ4 过ㄍㄨㄛ4 起ㄑㄧ3 出ㄔㄨ1 叫ㄐㄧㄠ4 抢ㄑㄧㄤ3 地ㄉㄧ4 主ㄓㄨ3 我ㄨㄛ3 来ㄌㄞ2
    就ㄐㄧㄡ4 剩ㄕㄥ4 张ㄓㄤ1 牌ㄆㄞ2 了ㄌㄜ5
    快ㄎㄨㄞ4 点ㄉㄧㄢ3 吧ㄅㄚ5 等ㄉㄥ3 到ㄉㄠ4 花ㄏㄨㄚ1 儿ㄦ5 都ㄉㄡ1 谢ㄒㄧㄝ4
""".split()}
# The recordings' folders leave the first tone unmarked, and mark the neutral one with a 1.
TONE_SUFFIXES = {1: "", 2: "2", 3: "3", 4: "4", NEUTRAL: "1"}

# The longest that a syllable lasts, in seconds.
INNER_LENGTH = 0.21
FINAL_LENGTH = 0.38
NEUTRAL_LENGTH = 0.16

# Syllables run into each other, except where the mouth closes for a consonant.
OVERLAP = 0.02
CLOSURE = 0.015
STOPS = "ㄅㄆㄉㄊㄍㄎㄐㄑㄓㄔㄗㄘ"
COMMA_PAUSE = 0.16

# Narrows the gap between a vowel and the consonants around it, as a raised voice does.
COMPRESSOR = "compand 0.002,0.03 6:-70,-70,-38,-38,-18,-30 0 -30 0.004"
SYLLABLE_LOUDNESS = 0.15
NEUTRAL_GAIN = 0.7
SILENCE = 0.02  # of a recording's peak
PEAK_LIMIT = 0.55


def pronounce(clause):
    """The (zhuyin, tone) of each character, with the changes of tone that the next syllable causes."""
    syllables = [READINGS[character] for character in clause]
    for index, (_, next_tone) in enumerate(syllables[1:]):
        zhuyin, tone = syllables[index]
        if tone == next_tone == 3 or (clause[index] in "一不" and next_tone == 4):
            syllables[index] = zhuyin, 2
        elif clause[index] == "一":
            syllables[index] = zhuyin, 4
    return syllables


def glide(signal, start, end):
    """Plays the signal at a changing speed, which bends its pitch from `start` to `end` semitones."""
    result = []
    position = 0.0
    while position < len(signal) - 1:
        index = int(position)
        result.append(signal[index] + (signal[index + 1] - signal[index]) * (position - index))
        position += 2 ** ((start + (end - start) * (position / len(signal)) ** 2) / 12)
    return result


def recording(zhuyin, tone, voice):
    """The syllable without the silence around it. A tone that was not recorded is made from a similar one."""
    path = RECORDINGS / (zhuyin + TONE_SUFFIXES[tone]) / voice.file_name
    if path.exists():
        signal = read(path)
        threshold = SILENCE * peak(signal)
        audible = [index for index, sample in enumerate(signal) if abs(sample) > threshold]
        return signal[audible[0]:audible[-1]]
    if tone == 2:
        return glide(recording(zhuyin, 1, voice), *voice.rise)
    if tone == NEUTRAL:
        return recording(zhuyin, 3, voice)
    raise AssetError(f"{path} is missing: is gcin-voice installed (see packages.txt)?")


def syllable(zhuyin, tone, voice, final):
    signal = recording(zhuyin, tone, voice)
    if tone in (1, 3) and not final:
        # Within a phrase the first tone is not drawn out, and the third falls and does not rise again.
        signal = signal[:len(signal) * 4 // 5]
    length = NEUTRAL_LENGTH if tone == NEUTRAL else FINAL_LENGTH if final else INNER_LENGTH
    tempo = max(1, len(signal) / RATE / length)
    # Segments of 30 ms are short enough to keep a syllable's consonant and the shape of its tone.
    signal = process(signal, f"{voice.effects} {COMPRESSOR} tempo {tempo:.3f} 30 12 10")
    gain = SYLLABLE_LOUDNESS / loudness(signal, 0.1) * (NEUTRAL_GAIN if tone == NEUTRAL else 1)
    return faded(scaled(signal, min(gain, PEAK_LIMIT / peak(signal))), 0.004, 0.06 if final else 0.03)


def say(text, voice):
    track = silence()
    start = 0
    for clause in text.split("，"):
        for count, (zhuyin, tone) in enumerate(pronounce(clause), 1):
            if count > 1:
                start += samples(CLOSURE if zhuyin[0] in STOPS else -OVERLAP)
            mix_into(track, syllable(zhuyin, tone, voice, final=count == len(clause)), start)
            start = len(track)
        start += samples(COMMA_PAUSE)
    return track
