"""The cast. Each figure is a bust with the middle of its head at the origin, reaching down to y = 130."""

from . import faces
from .cartoon import LINE, blossom, both_sides, box, cord, darker, glow, inked, lighter, oval, shine, solid
from .kit import WHITE, circle, ellipse, group, linear, path, place, rect, star, stroke

SKIN = "#ffd5ab"
TANNED = "#f5bc88"
FAIR = "#ffe3c9"
HAIR = "#33262e"
BRAID = "#f7c548"
STRAW = "#efc565"
SILK = "#d23a2a"
INDIGO = "#3d7fc1"
GEM = "#3fcf96"

ROUND_HEAD = "M-41-4C-41-50 41-50 41-4C43 26 24 39 0 39S-43 26-41-4Z"
PLUMP_HEAD = "M-39-8C-39-50 39-50 39-8C56 24 34 43 0 43S-56 24-39-8Z"
SLIM_HEAD = "M-39-4C-39-50 39-50 39-4C40 22 18 38 0 38S-40 22-39-4Z"
SHOULDERS = "M-16 32C-42 38-55 50-60 80L-64 130H64L60 80C55 50 42 38 16 32Z"
STOUT_SHOULDERS = "M-22 30C-54 36-68 54-73 86L-76 130H76L73 86C68 54 54 36 22 30Z"
SLIM_SHOULDERS = "M-12 33C-34 40-45 48-49 78L-53 130H53L49 78C45 48 34 40 12 33Z"


def head(outline, skin, *details, ear=8):
    ears = both_sides(inked(oval(42, 6, ear * 0.85, ear * 1.1), skin), stroke("M43 2q4 3 1 8", darker(skin, 0.35), 1.6))
    return ears + solid(outline, skin, faces.cheeks(), *details, shade=0.13)


def nose(skin, size=4):
    return ellipse(0, 12.5, size * 1.15, size * 0.9, fill=darker("#ff9f80", 0.08)) + ellipse(
        -size * 0.25, 11.3, size * 0.55, size * 0.38, fill=lighter(skin, 0.6)
    )


def jewel(x, y, radius, colour=GEM):
    return inked(oval(x, y, radius), colour, 1.4) + circle(
        x - radius * 0.3, y - radius * 0.35, radius * 0.3, fill=WHITE
    )


def hair(outline, *details):
    return solid(outline, HAIR, *details, depth=2, line="#1c1016")


def jacket(outline, colour, trim, *pattern):
    """A jacket with a standing collar and knotted buttons."""
    seams = both_sides(stroke("M41 70Q44 96 41 130", darker(colour, 0.5), 2))
    knots = "".join(cord(f"M-10 {y}H10", trim, 2.4, 1) + inked(oval(0, y, 3), trim, 1.2) for y in (64, 82, 100, 118))
    collar = both_sides(inked("M0 44Q14 42 21 31L25 42Q16 54 4 54Q0 52 0 44Z", trim, 1.8))
    return (
        solid(outline, colour, *pattern, seams, stroke("M0 50V130", darker(colour, 0.55), 2), depth=8) + knots + collar
    )


def robe(colour, trim=BRAID):
    """A court robe, wrapped over to one side."""
    lapels = cord("M-22 34L4 66", trim, 8, 1.6) + cord("M22 34Q6 66-34 100", trim, 8, 1.6)
    return solid(
        SHOULDERS, colour, path("M-20 30H20L0 62Z", fill=WHITE), medallions((-42, 68), (38, 78)), lapels, depth=8
    )


def medallions(*spots):
    """The woven coin pattern of a rich man's silk."""
    ring = circle(0, 0, 9) + rect(-3.2, -3.2, 6.4, 6.4)
    return group(*(place(x, y, ring) for x, y in spots), fill="none", stroke=BRAID, stroke_width=1.8, opacity=0.8)


def sleeve(outline, colour):
    return cord(outline, darker(colour, 0.15), 26) + place(-2, -2, stroke(outline, colour, 19))


def hand(x, y, skin=SKIN, rotate=0):
    """A closed hand, knuckles towards the viewer."""
    fingers = stroke("M-2-5H11M-3 1H12M-2 7H10", darker(skin, 0.5), 1.4)
    thumb = inked("M-11-3C-14-16-2-21 1-15Q2-10-2-5", skin)
    return place(x, y, solid(box(-13, -12, 26, 25, 10), skin, fingers, depth=2.5, shade=0.13), thumb, rotate=rotate)


def skullcap():
    gores = stroke("M0-58Q-22-48-25-24M0-58V-24M0-58Q22-48 25-24", "#15101c", 1.4)
    dome = solid("M-42-20C-42-69 42-69 42-20Z", "#37324a", gores, shine("M-31-37Q-25-49-12-52", 3.5, 0.3))
    band = solid(
        "M-44-27Q0-41 44-27L43-15Q0-28-43-15Z",
        SILK,
        stroke("M-44-24Q0-38 44-24M-44-18Q0-31 44-18", BRAID, 1.2),
        depth=1.5,
    )
    return jewel(0, -61, 6.5, SILK) + dome + band + inked(box(-9, -37, 18, 18, 6), BRAID, 1.6) + jewel(0, -28, 5.5)


def straw_hat():
    ribs = "".join(f"M0-70L{x}-12" for x in range(-66, 67, 12))
    weave = stroke(ribs, "#b98430", 1, opacity=0.7) + stroke("M-22-53Q0-47 22-53M-44-38Q0-27 44-38", "#b98430", 1.3)
    underside = inked("M-68-21Q0-40 68-21Q60-8 40-8L38-20H-38L-40-8Q-60-8-68-21Z", "#a06a26")
    cone = solid("M0-68Q30-42 68-23Q0-10-68-23Q-30-42 0-68Z", STRAW, weave, shine("M-8-57Q-26-41-48-30", 3, 0.45))
    return (
        underside
        + cone
        + cord("M-67-22Q0-13 67-22", "#dba548", 3, 1.6)
        + inked("M-7-62L0-72L7-62Q0-59-7-62Z", SILK, 1.6)
    )


def landlord(eyes=faces.eyes(faces.sly_eye(3))):
    whisker = inked("M1 16C10 11 17 19 25 18Q31 17 31 11C37 22 26 28 16 25Q6 23 1 19Z", HAIR, 1.2)
    gold_tooth = rect(3, 23.5, 4.5, 4.5, 1, fill=BRAID)
    goatee = inked("M-5 38Q0 35 5 38Q5 47 0 52Q-5 47-5 38Z", HAIR, 1.2)
    return (
        jacket(
            STOUT_SHOULDERS, SILK, BRAID, medallions((-50, 62), (50, 62), (-26, 86), (26, 86), (-60, 104), (60, 104))
        )
        + head(PLUMP_HEAD, SKIN, ear=10)
        + eyes
        + faces.brows(8, 3.6, -2)
        + faces.grin(13, 12, 22)
        + gold_tooth
        + both_sides(whisker)
        + nose(SKIN, 5.5)
        + goatee
        + skullcap()
    )


def farmer(eyes=faces.eyes(faces.open_eye())):
    patch = place(
        -40,
        84,
        inked(box(-9, -9, 18, 18, 2), "#e2a14b", 1.4),
        stroke("M-11-3h4M-11 4h4M7-3h4M7 4h4", LINE, 1.2),
        rotate=-10,
    )
    towel = solid(
        "M12 50L34 48L38 92L18 95Z", "#fbf6ea", stroke("M14 82L40 78M14 88L40 84", SILK, 2.2), depth=3
    ) + solid(
        "M-30 30Q0 46 30 30Q39 38 34 48Q0 66-34 48Q-39 38-30 30Z",
        "#fbf6ea",
        stroke("M-24 44Q0 55 22 46", "#cbbfae", 1.5),
        depth=3,
    )
    sideburns = both_sides(hair("M42-18V0Q34-4 31-18Z"))
    hat_shadow = path("M-45-30H45V-12Q0-6-45-12Z", fill="#8a3a1a", opacity=0.22)
    return (
        jacket(SHOULDERS, INDIGO, "#dfe9f2", patch)
        + towel
        + head(ROUND_HEAD, TANNED, hat_shadow)
        + sideburns
        + eyes
        + faces.brows(-4, 4.2, -0.5)
        + faces.grin(15, 14, 19)
        + nose(TANNED, 4.6)
        + place(0, -6, straw_hat(), rotate=-4)
    )


def lad():
    crop = hair(
        "M-42 2C-54-30-34-56-6-54L-2-62L6-54L18-59L19-51C44-44 50-22 42 2Q36-6 35-18Q24-18 16-29"
        "Q8-16-10-17L-6-26Q-20-15-34-17Q-36-6-42 2Z",
        shine("M-30-34Q-20-46-4-45", 3.5, 0.25),
    )
    return (
        jacket(SHOULDERS, "#2aa39a", "#fdf0cf")
        + head(ROUND_HEAD, SKIN)
        + faces.eyes(faces.open_eye())
        + faces.brows(0, 3.2)
        + faces.grin(10, 10, 20)
        + nose(SKIN, 3.2)
        + crop
    )


def _woman(fringe, mouth):
    return (
        head(SLIM_HEAD, FAIR, ear=6)
        + faces.eyes(faces.open_eye("#a8552a", lashes=True))
        + both_sides(stroke("M23-2l5-3M24 1l5-1", LINE, 1.6))
        + faces.brows(-3, 1.6, 1)
        + mouth
        + nose(FAIR, 2.2)
        + hair(fringe, shine("M-29-31Q-20-43-7-43M9-43Q16-42 21-39", 3.2, 0.25))
    )


def _noblewoman():
    parted = "M-41 10C-56-34-28-52 0-52S56-34 41 10Q36-18 14-22Q4-25 0-33Q-4-25-14-22Q-36-18-41 10Z"
    earrings = both_sides(stroke("M43 12V21", BRAID, 1.6), jewel(43, 24, 3.8))
    return _woman(parted, faces.LIPS) + earrings


def lass():
    buns = both_sides(
        cord("M44-30Q56-18 52-2", SILK, 3, 1.2), hair(oval(35, -43, 17), shine("M27-51Q35-56 43-50", 2.5, 0.25))
    )
    fringe = (
        "M-41 14C-56-34-28-51 0-51S56-34 41 14Q34 2 32-18Q22-13 13-15"
        "L10-24L7-15H-9L-13-24L-15-15Q-24-14-32-18Q-34 2-41 14Z"
    )
    flowers = blossom(-30, 66, 8, "#fff0f0") + blossom(30, 78, 8, "#fff0f0")
    return (
        jacket(SLIM_SHOULDERS, "#f0688a", "#fff0d0", flowers)
        + buns
        + _woman(fringe, faces.grin(8, 9, 20))
        + blossom(-33, -34, 10)
        + blossom(33, -34, 10)
    )


def landlady():
    bun = cord("M-36-66L40-50", BRAID, 3, 1.3) + jewel(-38, -66, 4.5, SILK) + hair(oval(0, -54, 24, 17))
    pearls = "".join(jewel(x, 62 - x * x / 38, 3.6, "#fff8ec") for x in range(-27, 28, 6))
    gown = jacket(SLIM_SHOULDERS, "#8a45a8", BRAID, medallions((-34, 76), (34, 76)))
    return gown + pearls + bun + _noblewoman() + blossom(32, -36, 14, "#ff5f6d")


def robot(hat):
    steel, light = "#d5e2ec", "#6ff5ee"
    chest = inked(box(-20, 56, 40, 26, 7), "#24364a") + "".join(
        circle(x, 67, 3.6, fill=c) for x, c in ((-11, "#ff6a5e"), (0, BRAID), (11, light))
    )
    body = (
        solid(SHOULDERS, "#a9bfd2", both_sides(stroke("M34 42Q44 70 40 130", LINE, 1.8)), depth=8)
        + chest
        + inked(box(-16, 30, 32, 17, 5), "#5a6c80")
    )
    ears = both_sides(solid(box(38, -7, 14, 28, 6), "#f39a3c", depth=2))
    eye = glow(0, 0, 15, light, 0.55) + rect(-5, -7.5, 10, 15, 5, fill=light) + circle(-1.5, -3.5, 1.8, fill=WHITE)
    screen = (
        inked(box(-35, -13, 70, 43, 16), linear("#14243a", "#24486a"))
        + faces.eyes(eye)
        + stroke("M-8 18q8 8 16 0", light, 2.8)
        + shine("M-30 2Q-30-8-20-9", 2, 0.3)
    )
    return body + ears + solid(box(-44, -40, 88, 79, 26), steel) + screen + place(0, -3, hat)


def king(colour):
    beard = hair(
        "M-40 6Q-32 22-16 19H16Q32 22 40 6C44 40 16 52 0 70C-16 52-44 40-40 6Z",
        shine("M-10 40L-4 56M10 40L4 56", 1.5, 0.25),
    )
    whisker = inked("M0 16Q14 11 28 27Q12 27 0 21Z", HAIR, 1.2)
    beads = both_sides(
        stroke("M43-62V-30", LINE, 1.5), jewel(43, -50, 3.8, SILK), jewel(43, -41, 3.8), jewel(43, -32, 3.8, SILK)
    )
    crown = (
        solid("M-40-16L-30-60H30L40-16Q0-28-40-16Z", BRAID, cord("M-42-21Q0-33 42-21", colour, 7, 1.3))
        + jewel(0, -44, 8, SILK)
        + solid("M-48-60L-40-73H40L48-60Z", colour, stroke("M-48-62H48", BRAID, 3), depth=1)
    )
    return (
        robe(colour)
        + head(ROUND_HEAD, SKIN)
        + beard
        + inked(oval(0, 26, 7, 4), "#e8756a", 1)
        + both_sides(whisker)
        + faces.eyes(faces.open_eye())
        + faces.brows(14, 4.6)
        + nose(SKIN, 4.6)
        + beads
        + crown
    )


def queen(colour):
    plume = solid("M0-34C-15-50-11-66 0-78C11-66 15-50 0-34Z", BRAID, depth=2) + jewel(0, -59, 4.6, colour)
    crown = place(
        0, -14, *(place(0, 14, plume, rotate=turn, scale=0.98 - abs(turn) / 600) for turn in (-44, 44, -22, 22, 0))
    )
    diadem = cord("M-34-32Q0-52 34-32", BRAID, 5, 1.5) + jewel(0, -41, 6.5, SILK)
    return hair("M-42-10Q-58 30-44 56H44Q58 30 42-10Z") + robe(colour) + crown + _noblewoman() + diadem


def jack(colour):
    plume = solid("M-2-58C-10-84 30-88 44-58Q32-66 26-62Q34-56 34-46Q18-66 4-56Z", SILK, depth=2)
    flaps = both_sides(
        solid("M36-22Q54-6 54 30Q42 36 34 26Q40 4 32-14Z", colour, stroke("M38 26Q46 30 54 25", BRAID, 4), depth=2)
    )
    helmet = solid("M-44-14C-46-70 46-70 44-14Q20-24 0-15Q-20-24-44-14Z", "#c9d4df", shine("M-30-36Q-24-48-12-50"))
    brim = (
        cord("M-44-15Q-20-26 0-17Q20-26 44-15", BRAID, 5, 1.5)
        + inked("M0-66L7-52L4-24H-4L-7-52Z", BRAID, 1.6)
        + jewel(0, -25, 6, colour)
    )
    plates = both_sides(
        solid("M26 40Q58 38 66 76Q44 80 30 62Z", BRAID, stroke("M32 52Q48 52 60 64", LINE, 1.4), depth=3)
    )
    return (
        robe(colour, "#e9eef3")
        + plates
        + head(ROUND_HEAD, SKIN)
        + faces.eyes(faces.open_eye())
        + faces.brows(12, 3.4, -1)
        + faces.smile()
        + nose(SKIN, 3.2)
        + plume
        + flaps
        + helmet
        + brim
    )


def jester(first, second, trim, nose_colour, face):
    horn = "M0-24C2-62 44-76 56-30Q44-44 36-38Q42-28 41-16Q20-28 0-24Z"
    cap = (
        solid("M-20-30Q-14-72 12-84Q8-60 22-30Z", trim)
        + jewel(13, -84, 6.5, first)
        + solid(horn, first)
        + place(0, 0, solid(horn, second), flip=True)
        + both_sides(jewel(56, -25, 6.5, trim))
        + cord("M-41-16Q0-32 41-16", trim, 6, 1.6)
    )
    points = "".join(
        place(0, 18, inked("M-13 14L0 54L13 14Z", colour), jewel(0, 56, 4.5, trim), rotate=turn)
        for turn, colour in ((-56, WHITE), (56, WHITE), (-28, trim), (28, trim), (0, WHITE))
    )
    motley = solid(SHOULDERS, first, rect(0, 20, 70, 120, fill=second), depth=8)
    paint = place(-17, 4, path(star(4, 17, 7), fill=first, opacity=0.55))
    return motley + points + head(ROUND_HEAD, "#fff6ee", paint) + face + jewel(0, 13, 6.5, nose_colour) + cap
