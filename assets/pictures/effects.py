"""The animations of a straight, an airplane and a bomb."""

import math

from pipeline import sheet

from . import cards, faces, people
from .cartoon import LINE, box, cord, darker, glow, inked, lighter, oval, polar, puff, shine, solid, sparkle
from .kit import (
    CINNABAR_DARK, DISPLAY, GOLD, WHITE, circle, ellipse, fading, group, lettering, path, place, radial, rect, star,
    stroke,
)

FLAME = radial("#fffbd8", "#ffe04a", "#ff8a1e", "#e8401a")


def shout(words, x, y, size):
    return lettering(words, x, y, size, outline=CINNABAR_DARK, font=DISPLAY, spacing=size * 0.06)


STRAIGHT_SIZE = (170, 70)


def straight(step):
    """Five cards sweep in from the left, then a wave runs along them. The table shows it at twice the size."""
    run = ""
    for position, rank in enumerate(("10", "J", "Q", "K", "A")[: 2 * step + 2]):
        lift = 6 * max(0, 1 - abs(position - 2 * (step - 2)) / 2)
        face = place(-cards.WIDTH / 2, -cards.HEIGHT / 2, cards.card(rank, "heart"))
        run += place(
            22 + 14 * position, 38 - lift + (position - 2) ** 2 * 0.7, face, scale=0.36, rotate=7 * (position - 2)
        )
    reach = min(170, 75 * (step + 1))
    wind = ellipse(reach / 2, 37, reach / 2, 30, fill=radial((0.3, "#ffc23c", 0.75), (1, "#ffc23c", 0))) + "".join(
        rect((x + 24 * step) % 90, y, 80, 1.2, fill=fading(WHITE, 0.9))
        for x, y in ((0, 15), (50, 22), (25, 52), (70, 58))
    )
    word = place(130, 36, shout("顺子", 0, 0, 32), scale=(0, 0.6, 1.12, 1, 1.04, 1)[step]) if step else ""
    glints = sparkle(20 + 27 * step, 12, 6) + sparkle(150 - 22 * step, 60, 4)
    return group(wind, run, word, glints, opacity=0.5 if step == 5 else 1)


PLANE_SIZE = (170, 110)
BANNER_SIZE = (160, 90)
BANNER_POSES = 4


def airplane():
    """Flies to the left. The table joins its bottom right corner to the banner's bottom left."""
    red, cream = people.SILK, "#ffe9b8"
    goggles = cord("M-42-18Q0-28 42-18", "#5a3420", 5) + "".join(
        inked(oval(x, -24, 13, 11), "#9fe3f5", 4, "#b9822c") for x in (-15, 15)
    )
    pilot = (
        people.head(people.ROUND_HEAD, people.SKIN)
        + faces.eyes(faces.open_eye())
        + faces.grin()
        + solid("M-44 6C-56-68 56-68 44 6L34-14H-34Z", "#96582e")
        + goggles
    )
    scarf = cord("M90 48Q104 38 114 42T132 34", WHITE, 4.5, 1.4)
    fuselage = solid(
        "M24 46Q60 42 70 48Q84 56 100 48L134 50L146 24Q162 18 162 34L158 64Q110 88 54 88Q30 88 22 82Z",
        red,
        stroke("M30 66H160", cream, 6),
        shine("M42 52H62"),
        depth=6,
    )
    wheel = (
        stroke("M52 86L48 98M64 86L48 98", LINE, 3)
        + inked(oval(48, 99, 8.5), "#3a3340")
        + circle(48, 99, 3.4, fill=cream)
    )
    wings = solid(
        "M58 72Q80 64 104 70L122 94Q104 102 86 96Z",
        people.BRAID,
        path(star(5, 8, 3.5), fill=red, transform="translate(94 84)"),
        depth=3,
    )
    propeller = (
        ellipse(13, 65, 7, 37, fill=WHITE, opacity=0.4)
        + shine("M9 40Q7 50 7 56M17 74Q17 84 15 92", 1.8, 0.9)
        + inked("M20 56Q2 60 4 65Q2 70 20 74Z", people.BRAID)
    )
    return (
        stroke("M156 60L170 64", cream, 1.6)
        + scarf
        + place(82, 31, pilot, scale=0.46, rotate=-8)
        + wheel
        + fuselage
        + solid(box(18, 44, 18, 43, 8), "#d5e2ec", depth=3)
        + wings
        + solid("M132 60L156 56L165 70Q150 74 132 60Z", people.BRAID, depth=2)
        + propeller
    )


def banner(pose):
    """The streamer that the airplane tows."""
    phase = 2 * math.pi * pose / BANNER_POSES

    def ripple(x):
        return math.sin(x / 19 - phase) * (1 + x / 28)

    def hem(y, places):
        return "L".join(f"{x} {y + ripple(x):.1f}" for x in places)

    along = range(20, 157, 4)
    cloth = f"M{hem(18, along)}L140 {44 + ripple(140):.1f}L{hem(70, reversed(along))}Z"
    trim = stroke(f"M{hem(23, along)}M{hem(65, along)}", GOLD, 1.6)
    words = "".join(shout(word, x, 43 + ripple(x), 38) for word, x in (("飞", 58), ("机", 98)))
    slipstream = "".join(
        rect((x + 25 * pose) % 100, y, 60, 1.6, fill=fading(WHITE, 0.8)) for x, y in ((0, 6), (55, 84))
    )
    return (
        slipstream
        + stroke("M20 19L0 44L20 69", "#ffe9b8", 1.6)
        + solid(cloth, people.SILK, trim, depth=3)
        + cord("M20 15V73", people.BRAID, 2.5, 1.2)
        + words
    )


BLAST_SIDE = 170


def bomb(colour="#3b3f55", fuse=1.0):
    """A round bomb of radius 34 whose fuse has burnt down to the given part of its length."""
    x, y = 18 + 16 * fuse, -38 - 12 * fuse
    spark = glow(x, y, 22, "#ffc23c", 0.9) + place(x, y, path(star(8, 13, 5), fill=FLAME), rotate=fuse * 70)
    return (
        cord(f"M15-32Q18 {y:g} {x:g} {y:g}", "#e3c58c", 3, 1.4)
        + place(0, 0, solid(box(-10, -41, 20, 14, 3), people.BRAID, depth=2), rotate=25)
        + solid(
            oval(0, 0, 34),
            colour,
            shine("M-24-6Q-22-20-9-24", 5),
            circle(-24, 4, 2.4, fill=WHITE, opacity=0.5),
            depth=7,
            shade=0.35,
        )
        + spark
    )


# The colour of the billows in each frame after the flash, as fire cools into smoke.
BILLOWS = ("#ffe25a", "#ffc23c", "#ff9a2a", "#f0702a", "#c4583c", "#94706c", "#a59c9e", "#bdb6b8", "#d5d0d2")


def _explosion(step, colour):
    age = step / (len(BILLOWS) - 1)
    spread = 1 - (1 - age) ** 3
    core = puff(0, 0, 56 * (1 - age * 0.7), lighter(colour, 0.35))
    billows = "".join(
        puff(
            *polar(38 + 18 * spread, 40 * billow + 12),
            (34 - billow % 3 * 4) * (1 - 0.5 * age),
            colour,
            darker(colour, 0.45),
        )
        for billow in range(9)
    )
    embers = "".join(sparkle(*polar(66 + 14 * spread, 40 * ember + 32), 8 - 5 * age, "#ffe680") for ember in range(9))
    fire = place(0, 0, path(star(11, 70, 40), fill=FLAME), rotate=age * 50, scale=1 - age) if age < 0.5 else ""
    word = place(0, 0, shout("炸弹", 0, 0, 54), scale=(0.7, 1.2)[step] if step < 2 else 0.96 + age / 7, rotate=-6)
    return group(
        glow(0, 0, 84, "#ff9a2e", 0.9 * (1 - age)), billows, core, fire, embers, word, opacity=min(1, 3.4 - 3 * age)
    )


def blast():
    """The bomb swells and bursts almost at once, to keep up with its sound."""
    yield place(0, 6, bomb(), scale=1.15, rotate=-8)
    yield glow(0, 0, 84, "#ff6a2e", 0.8) + place(0, 6, bomb("#e0452a", 0.1), scale=1.45, rotate=5)
    yield glow(0, 0, 84, "#fff0a0", 1) + path(star(12, 84, 48), fill=FLAME) + path(star(9, 54, 30), fill=WHITE)
    for step, colour in enumerate(BILLOWS):
        yield _explosion(step, colour)


sheet(
    "cardAnimation.plist",
    [
        *((f"staright0{step}.png", *STRAIGHT_SIZE, straight(step)) for step in range(6)),
        ("plan_2.png", *PLANE_SIZE, airplane()),
        *((f"plan_{number}.png", *BANNER_SIZE, banner(number % BANNER_POSES)) for number in range(4, 15)),
    ],
)
sheet(
    "pack_anim_bomb.plist",
    [
        (f"bomb_anim_{number}.png", BLAST_SIDE, BLAST_SIDE, place(BLAST_SIDE / 2, BLAST_SIDE / 2, frame))
        for number, frame in enumerate(blast(), 1)
    ],
)
