"""The tea house and the lake outside it, for a window of 800 by 480."""

import random

from .cartoon import blossom, both_sides, box, cord, glow, inked, mix, oval, shine, solid, sparkle
from .kit import (
    BLACK, CINNABAR_DARK, GILT, GOLD, GOLD_LIGHT, ROSEWOOD_DARK, WOOD, Definition, circle, ellipse, fading, fret, group,
    lettering, linear, path, place, radial, rect, stroke,
)

WIDTH, HEIGHT = 800, 480
LAMPLIGHT = "#ffb454"
TIMBER = "#2b130b"
HORIZON = 262


def wash(paint, opacity=1):
    return rect(0, 0, WIDTH, HEIGHT, fill=paint, opacity=opacity)


def vignette(strength):
    return wash(radial((0.5, BLACK, 0), (1, "#0c0403", strength), radius=0.75))


def tiles(width, height, *drawing):
    """A paint that repeats the drawing."""
    return Definition("pattern", *drawing, width=width, height=height, patternUnits="userSpaceOnUse")


def lantern(x, y, scale=1):
    """A lit silk lantern, on a cord long enough to reach the ceiling."""
    silk = radial("#ffe39a", "#ff8a3c", "#e23a22", "#9c1710", centre=(0.5, 0.55), radius=0.58)
    ribs = "".join(
        ellipse(0, 0, radius, 26, fill="none", stroke="#a82010", stroke_width=0.9, opacity=0.5)
        for radius in (11, 21, 29)
    )
    fringe = stroke("".join(f"M{strand * 0.6:g} 42L{strand} 68" for strand in range(-5, 6, 2)), "#e2452a", 1.7)
    caps = "".join(rect(-13, top, 26, 7, 2, fill=GILT, stroke=CINNABAR_DARK) for top in (-30, 23))
    return place(
        x,
        y,
        glow(0, 0, 105, LAMPLIGHT, 0.5),
        stroke(f"M0 {-y / scale:g}V40", "#8a5a24", 1.6),
        fringe,
        circle(0, 39, 3.6, fill=GOLD),
        inked(oval(0, 0, 34, 26), silk, 1.2, CINNABAR_DARK),
        ribs,
        caps,
        lettering("福", 0, 0, 25, "#8c160c", None, weight=0.02),
        scale=scale,
    )


def lattice_window(x, y, width, height):
    """Paper lit from behind a fret of thin bars."""
    bars = tiles(
        28,
        28,
        path(
            "M0 0H28V28H0ZM7 7H21V21H7ZM14 0V7M14 21V28M0 14H7M21 14H28", fill="none", stroke=TIMBER, stroke_width=2.2
        ),
    )
    paper = radial("#ffe2a0", "#f0a04a", "#a8521f", radius=0.8)
    return place(
        x,
        y,
        rect(0, 0, width, height, fill=paper),
        rect(0, 0, width, height, fill=bars, stroke=TIMBER, stroke_width=8),
        rect(-4, -4, width + 8, height + 8, fill="none", stroke="#8a4d28", stroke_width=1.5),
    )


def pillar(x, bottom, width=34):
    lacquer = linear(
        (0, "#4d0e09"), (0.3, "#c8432c"), (0.42, "#dc5c3c"), (0.7, "#9c2216"), (1, "#400b07"), towards=(1, 0)
    )
    half = width / 2
    bands = "".join(rect(-half - 1, top, width + 2, 6, 1, fill=GILT) for top in (44, bottom - 26))
    return place(
        x,
        0,
        rect(-half, 0, width, bottom, fill=lacquer),
        bands,
        rect(-half - 6, bottom - 14, width + 12, 18, 7, fill=linear("#8d7a6a", "#3c2e28")),
    )


def beam():
    return (
        rect(0, 26, WIDTH, 22, fill=linear((0, BLACK, 0.5), (1, BLACK, 0)))
        + rect(0, 0, WIDTH, 28, fill=WOOD)
        + place(0, 8, fret(WIDTH, 11, opacity=0.5))
        + rect(0, 26, WIDTH, 2.4, fill=GILT)
    )


def floor(top):
    boards = "".join(f"M{400 + board * 44} {top}L{400 + board * 78} {HEIGHT}" for board in range(-10, 11))
    return (
        rect(0, top, WIDTH, HEIGHT - top, fill=linear("#6a3419", "#48210f", "#2a1208"))
        + stroke(boards, ROSEWOOD_DARK, 1.3, opacity=0.55)
        + ellipse(400, top + 36, 400, 70, fill=radial((0, LAMPLIGHT, 0.28), (1, LAMPLIGHT, 0)))
        + rect(0, top, WIDTH, 18, fill=linear((0, BLACK, 0.5), (1, BLACK, 0)))
    )


def _peaks(seed, colour, tallest, count):
    """A range of steep, round-topped hills whose feet are lost in mist."""
    dice = random.Random(seed)
    hills = ""
    for hill in range(count):
        x = (hill + dice.random()) * WIDTH / count
        high = tallest * dice.uniform(0.6, 1) * (0.55 + 0.45 * abs(x - 400) / 400)
        wide = high * dice.uniform(0.6, 0.85) + 20
        outline = "M-1 0C-.55-.1-.5-.5-.36-.56C-.26-.6-.24-1-.02-1C.2-1 .22-.7.34-.62C.5-.55.5-.1 1 0Z"
        hills += path(
            outline, transform=f"translate({x:.0f} {HORIZON}) scale({wide * dice.choice((-1, 1)):.0f} {high:.0f})"
        )
    return group(hills, fill=linear(colour, mix(colour, "#f0b48a", 0.08), mix(colour, "#f0b48a", 0.42)))


def _pagoda(x, y, scale):
    storey = (
        rect(-15, -18, 30, 18, fill="#1b2b3c")
        + "".join(rect(left, -12, 5, 9, fill="#ffcf70") for left in (-11, -2.5, 6))
        + path("M-30-23Q-18-18-11-29H11Q18-18 30-23Q24-14 0-15Q-24-14-30-23Z", fill="#122030")
    )
    storeys = [place(0, level * (level * 1.3 - 26), storey, scale=1 - 0.13 * level) for level in range(5)]
    return place(
        x,
        y,
        glow(0, -45, 70, LAMPLIGHT, 0.35),
        *storeys,
        stroke("M0-95V-114", "#122030", 2.5),
        path("M-90 14Q-50-4-20-1H20Q55-2 90 14Z", fill="#16283a"),
        scale=scale,
    )


def lake(moon):
    """Dusk over the water, with the moon at the given point."""
    dice = random.Random(7)
    sky = rect(0, 0, WIDTH, HORIZON, fill=linear((0, "#10213f"), (0.42, "#27527a"), (0.74, "#8a7f96"), (1, "#f7b47c")))
    stars = "".join(sparkle(dice.uniform(0, WIDTH), dice.uniform(20, 150), dice.uniform(1, 3.2)) for _ in range(60))
    disc = glow(*moon, 110, "#fff0c0", 0.5) + circle(
        *moon, 27, fill=radial("#fffdf0", "#ffeab0", centre=(0.4, 0.4), radius=0.7)
    )
    wisps = "".join(
        rect(moon[0] + x, moon[1] + y, length, 5, 2.5, fill=fading("#ffe3c8", 0.45))
        for x, y, length in ((-80, 12, 110), (-20, 21, 120))
    )
    water = rect(0, HORIZON, WIDTH, HEIGHT - HORIZON, fill=linear((0, "#d99c7c"), (0.14, "#4d6684"), (0.5, "#16304a")))
    ripples = "".join(
        rect(
            dice.uniform(0, WIDTH),
            HORIZON + dice.uniform(3, 70),
            dice.uniform(30, 90),
            1.3,
            fill=fading("#ffe3b0", 0.5),
        )
        for _ in range(60)
    )
    return (
        sky
        + stars
        + disc
        + wisps
        + _peaks(3, "#55688e", 170, 9)
        + _peaks(11, "#2f4e6e", 135, 8)
        + _peaks(5, "#1c3850", 80, 7)
        + water
        + ripples
        + _pagoda(580, HORIZON - 4, 0.9)
        + _pagoda(220, HORIZON - 1, 0.5)
    )


def plum_branch():
    """Grows from the origin to the right."""
    wood = stroke("M0 0Q40 4 62 22T128 34", "#1f100c", 6) + stroke(
        "M128 34L170 26M48 12Q70-6 104-4M84 32Q92 54 118 62M24 2Q28 30 48 44", "#1f100c", 2.8
    )
    flowers = (
        (40, 6, 8),
        (72, -2, 7),
        (102, -5, 8),
        (68, 27, 9),
        (100, 54, 7),
        (120, 62, 6),
        (118, 31, 8),
        (146, 31, 7),
        (168, 25, 5),
        (46, 43, 7),
        (29, 24, 6),
    )
    return wood + "".join(blossom(*flower) for flower in flowers)


def balustrade(top, bottom):
    tall = bottom - top
    panel = tiles(
        80,
        tall,
        path(f"M0 0V{tall}M80 0V{tall}", stroke=TIMBER, stroke_width=9),
        path(
            f"M16 15H64V{tall - 15}H16ZM0 {tall / 2}H16M64 {tall / 2}H80M30 0V15M50 0V15M30 {tall}v-15M50 {tall}v-15",
            fill="none",
            stroke=TIMBER,
            stroke_width=3.4,
        ),
    )
    return place(
        0,
        top,
        rect(0, 0, WIDTH, tall, fill=panel),
        rect(0, -5, WIDTH, 10, fill=linear("#b0622f", "#5a2a14", TIMBER)),
        rect(0, tall - 6, WIDTH, 8, fill=TIMBER),
    )


def veranda(moon):
    """The tea house's open side: the lake between two red pillars."""
    bracket = path(
        "M-366 28H-250V40H-280V54H-310V70H-336V96H-352V124H-366"
        "M-280 28V40H-322V54H-310M-336 70H-352V40H-338V28M-366 54H-322M-352 96H-366M-336 54V70",
        fill="none",
        stroke=TIMBER,
        stroke_width=4.5,
    )
    side = place(-380, 128, plum_branch(), rotate=-8, scale=0.9) + bracket + pillar(-382, 334, 38)
    return lake(moon) + floor(322) + balustrade(278, 322) + place(400, 0, both_sides(side)) + beam()


def parlour():
    """A panelled wall with lit windows."""
    bays = range(48, 700, 148)
    windows = "".join(lattice_window(x, 52, 112, 224) for x in bays)
    panels = "".join(inked(box(x, 304, 112, 52, 5), "#34170c", 1.5, "#70391c") for x in bays)
    return (
        wash(linear("#2a130a", "#512713", "#3a1b0e"))
        + windows
        + panels
        + floor(374)
        + pillar(12, 384)
        + pillar(788, 384)
        + beam()
    )


def teacup(x, y, scale=1):
    china = {"pen": 1.5, "depth": 3, "shade": 0.15}
    steam = stroke("M-4-30q-6-8 0-15t0-15M6-31q5-6 0-12", "#fff", 2.4, opacity=0.35)
    return place(
        x,
        y,
        solid(oval(0, -1, 24, 6), "#e4eef0", **china),
        solid("M-18-22C-17-6-10-2 0-2S17-6 18-22Z", "#f2f7f5", stroke("M-18-16Q0-8 18-16", "#2f62ad", 2.5), **china),
        inked(oval(0, -22, 18, 4.5), "#c98a2c", 1.5),
        steam,
        scale=scale,
    )


def teapot(x, y, scale=1):
    china = "#f2f7f5"
    painting = (
        stroke("M-36-42Q0-32 36-42M-36-12Q0 0 36-12", "#2f62ad", 2.6)
        + blossom(0, -22, 10, "#4a80cc")
        + both_sides(blossom(20, -25, 6, "#4a80cc"))
    )
    return place(
        x,
        y,
        cord("M30-42C60-52 58-12 30-14", china, 5),
        solid("M-30-32Q-42-32-44-50H-55Q-54-12-28-10Z", china, depth=2),
        solid(
            "M-18-52C-46-42-42-4-18 0H18C42-4 46-42 18-52Z",
            china,
            painting,
            shine("M-27-30Q-27-40-19-44"),
            shade=0.15,
            depth=6,
        ),
        inked(oval(0, -63, 5), GOLD_LIGHT),
        solid("M-21-51Q0-70 21-51Q0-46-21-51Z", "#4a80cc", depth=2),
        scale=scale,
    )
