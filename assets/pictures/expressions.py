"""The chat's fifteen expressions, acted by a steamed bun.

Each is a function of a pose number. A frame list names the poses in the order they are shown; frames that
repeat a pose share their pixels in the sheet.
"""

from pipeline import sheet

from . import faces, people
from .cartoon import LINE, both_sides, darker, inked, oval, polar, puff, shine, solid, sparkle, squash
from .faces import SHUT_EYE, SMILING_EYE, SQUEEZED_EYE, brows, eyes, mirrored_eyes
from .kit import DISPLAY, WHITE, coin, lettering, linear, place, star, stroke

SIDE = 100
DOUGH = "#fff1d6"
WATER = "#6cc8f5"
ROSE = "#f5405e"
BODY = "M-8-39C-16-32-48-24-48 10C-48 34-26 40 0 40S48 34 48 10C48-24 16-32 8-39Q13-49 4-46Q0-52-4-46Q-13-49-8-39Z"


def bun(*face, colour=DOUGH, tilt=0, stretch=0, x=0, y=0):
    """The bun rocks and stretches about its base."""
    pleats = both_sides(stroke("M3-38Q7-30 8-23M8-37Q19-30 24-21", darker(colour, 0.35), 1.8))
    body = solid(
        BODY, colour, pleats, faces.cheeks(), shine("M-39 0Q-37-11-29-17", 3, 0.8), depth=5, pen=2.6, shade=0.14
    )
    return place(50 + x, 90 + y, squash(1 - stretch, 1 + stretch, place(0, -40, body, *face)), scale=0.84, rotate=tilt)


def paw(x, y, colour=DOUGH):
    return solid(oval(x, y, 9, 8), colour, depth=2, shade=0.14)


def drop(x, y, scale=1, rotate=0):
    return place(
        x,
        y,
        inked("M0-9C3-4 6-1 6 3A6 6 0 0 1-6 3C-6-1-3-4 0-9Z", WATER, 1.3, "#23679c"),
        shine("M-3 2q0 3 2 4", 1.3, 0.9),
        scale=scale,
        rotate=rotate,
    )


def heart(x, y, scale=1):
    return place(x, y, inked(faces.HEART, ROSE, 1.3, "#8c1230"), shine("M-7-4q1-3 4-2", 1.6, 0.9), scale=scale)


def remark(words, x, y, size, rotate=0, fill="#ffe04a"):
    return place(x, y, lettering(words, 0, 0, size, fill, LINE, DISPLAY, weight=0.012), rotate=rotate)


def smile(pose):
    return bun(
        eyes(faces.open_eye()),
        brows(-4, lift=2),
        faces.grin(11, 10 + 2 * pose),
        paw(46 + pose, 6 - 12 * pose),
        tilt=3 - 6 * pose,
        x=-1,
    )


def laugh(pose):
    tears = both_sides(drop(35 + 4 * pose, 4 + 2 * pose, 0.8, -65))
    return (
        bun(
            mirrored_eyes(SQUEEZED_EYE),
            faces.grin(17, 16 + pose, 14),
            tears,
            stretch=0.04 * pose - 0.05,
            tilt=2 * pose - 3,
        )
        + remark("哈", 16, 22 - 3 * pose, 19, -15)
        + remark("哈", 84, 13 + 3 * pose, 19, 15)
    )


def cry(pose):
    stream = stroke("M21 7Q27 20 25 38", WATER, 8) + stroke(
        "M21 7Q27 20 25 38", WHITE, 2.2, stroke_dasharray="4 11", stroke_dashoffset=-3 * pose
    )
    splash = drop(38 + 3.5 * pose, (pose - 1.5) ** 2 * 2.6 - 6, 0.85, pose * 18 - 100)
    return bun(
        both_sides(stream, splash),
        eyes(stroke("M-8 1Q0-3 8 1", LINE, 3.4)),
        brows(-20),
        faces.wail(12, 15 + pose % 2 * 3, 33),
        stretch=0.03 * (pose % 2),
    )


def rage(pose):
    vein = place(
        27,
        -22,
        *(place(0, 0, stroke("M2.5-8Q2.5-2.5 8-2.5", "#a3120c", 2.8), rotate=90 * quarter) for quarter in range(4)),
        scale=0.9 + 0.3 * pose,
    )
    steam = place(50, 0, both_sides(puff(32 + 3 * pose, 25 - 9 * pose, 9 + 3 * pose, WHITE, LINE)))
    return steam + bun(
        eyes(faces.staring_eye(7)), brows(28, 5, -6), faces.GRITTED, vein, colour="#ff7d5c", stretch=0.07 * pose - 0.04
    )


def love(pose):
    return (
        bun(eyes(heart(0, 0, 1.1 + 0.3 * pose)), faces.grin(9, 11, 20), colour="#ffe3dc", stretch=0.03 * pose)
        + heart(85, 24 - 8 * pose, 0.8 + 0.2 * pose)
        + heart(14, 18 + 7 * pose, 0.8 - 0.2 * pose)
    )


def cool(pose):
    lens = inked("M3-5H32Q33 14 18 14Q5 14 3-5Z", linear("#14121c", "#46507a"), 2.4, "#14121c")
    glasses = both_sides(lens) + stroke("M-35-5H35", "#14121c", 3.4) + shine("M-24 8L-16-1M11 8L19-1", 2.4, 0.6)
    glint = sparkle(72, 50, (0, 0, 0, 9, 17)[pose], "#ffd83a")
    return (
        bun(eyes(faces.open_eye()), faces.SMIRK, place(0, -max(0, 2 - pose) * 13, glasses), tilt=-min(pose, 2) * 2)
        + glint
    )


def sleep(pose):
    bubble = place(6, 15, inked(oval(4 + 2.4 * pose, 2, 4 + 2.6 * pose), "#bfe8fb", 1.2, "#4a94c4"), opacity=0.85)
    snores = "".join(
        remark("Z", 66 + 11 * snore, 28 - 7 * snore, 13 + 4 * snore, 8, "#bfe8fb") for snore in range(min(pose, 3))
    )
    return (
        bun(eyes(SHUT_EYE), place(-3, 3, faces.gasp(3 + pose / 2)), bubble, stretch=0.022 * pose - 0.1, tilt=-4)
        + snores
    )


def sweat(pose):
    gloom = stroke("M-30-12v9M-24-16v11M-18-18v11", "#6f86c4", 1.8)
    return bun(
        gloom, eyes(faces.sly_eye((-4, 0, 4)[pose // 2])), faces.QUIVER, drop(35, -24 + 7 * pose, 1.2 + 0.1 * pose)
    )


def shock(pose):
    return bun(
        eyes(faces.staring_eye(9 + pose, 2.8 - 0.4 * pose)),
        brows(-10, lift=4 + pose),
        place(0, 3, faces.gasp(6 + 1.5 * pose)),
        both_sides(paw(33, 27)),
        colour="#eef3f5",
        stretch=0.04 * pose,
    ) + remark("!", 87, 22, 26 + 4 * pose, 14)


def dizzy(pose):
    spiral = place(
        0, 0, stroke("M0 0a2 2 0 0 1 4 0a4 4 0 0 1-8 0a6 6 0 0 1 12 0a8 8 0 0 1-16 0", LINE, 2), rotate=90 * pose
    )
    orbit = (polar(33, 30 * pose + 120 * third) for third in range(3))
    stars = "".join(place(50 + x, 19 + y / 4, inked(star(5, 7.5, 3.6), "#ffe04a", 1.3)) for x, y in orbit)
    return bun(eyes(spiral), faces.QUIVER, tilt=(-5, 0, 5, 0)[pose]) + stars


def rich(pose):
    rain = "".join(
        place(x, 11 + (start + 15 * pose) % 60, squash((1, 0.6, 0.3, 0.6)[(pose + start) % 4], 1, coin(0, 0, 8.5)))
        for x, start in ((10, 0), (15, 33), (84, 2), (90, 39))
    )
    cap = place(0, -7, people.skullcap(), scale=0.72)
    return bun(eyes(coin(0, 0, 10.5 + pose % 2)), faces.grin(15, 15), cap, stretch=0.03 * (pose % 2) - 0.03) + rain


def praise(pose):
    thumb = place(
        38,
        24 - 2 * pose,
        solid(
            "M-10-6C-6-12-8-26 0-25Q6-23 3-10H10Q16-9 14 0L12 10Q10 14-6 13Q-14 10-10-6Z",
            DOUGH,
            stroke("M4-3H14M4 4H13", LINE, 1.4),
            depth=2,
            shade=0.14,
        ),
        rotate=-5 * pose,
    )
    return bun(eyes(faces.open_eye(), SQUEEZED_EYE), faces.grin(12, 12), thumb, tilt=-2 * pose, x=-2) + remark(
        "赞", 20, 21, 24 + 2 * pose, -12
    )


def puzzle(pose):
    raised = place(0, -3, stroke("M10-11Q17-18 25-11", LINE, 2.6)) + stroke("M-25-9H-11", LINE, 2.6)
    return (
        bun(eyes(faces.staring_eye(7.5, 3.6, 3 * pose - 3)), raised, faces.smile(6, -5), paw(17, 34), tilt=4 * pose - 4)
        + remark("?", 84, 22, 28 + 3 * pose, 10 * pose)
        + remark("?", 16, 24, 21 - 2 * pose, -15)
    )


def kiss(pose):
    lips = stroke("M0 16q9 1 2 6q8 5-2 7", "#d12a48", 2.8)
    blown = heart(64 + 5.5 * pose, 76 - 13 * pose, 0.3 + 0.24 * pose) if pose else ""
    return (
        bun(
            eyes(SMILING_EYE if pose else faces.open_eye(), SQUEEZED_EYE if pose else None),
            faces.cheeks(0.8),
            lips,
            tilt=min(pose, 2) * 3,
            x=-5,
        )
        + blown
    )


def surrender(pose):
    wave = (-5, 0, 5)[pose]
    flag = place(
        38,
        24,
        inked(f"M0-72Q-10 {-72 + wave}-20-72T-40-72V-48Q-30 {-48 - wave}-20-48T0-48Z", WHITE),
        stroke("M0 4V-75", "#96582e", 3.4),
        rotate=8 + wave * 1.3,
    )
    return bun(
        eyes(faces.open_eye("#4aa8e0")),
        brows(-22, lift=1),
        faces.smile(8, -8),
        drop(-23, 17 + 2 * pose, 0.7),
        flag,
        paw(38, 22),
        stretch=-0.07,
        x=-3,
    )


# The chat panel tells the other players how many frames each expression has, so the counts are fixed.
EXPRESSIONS = (
    (smile, (0, 1)),
    (laugh, (0, 1, 2, 1) * 2),
    (cry, (0, 1, 2, 3, 4) * 2),
    (rage, (0, 1)),
    (love, (0, 1)),
    (cool, (0, 0, 1, 2, 2, 3, 4, 4, 3, 2, 2)),
    (sleep, (0, 0, 1, 1, 2, 2, 3, 3, 3, 2, 2, 1, 1)),
    (sweat, (0, 0, 1, 1, 2, 2, 4, 4, 4)),
    (shock, (0, 1, 2)),
    (dizzy, (0, 1, 2, 3)),
    (rich, (0, 1, 2, 3) * 3),
    (praise, (0, 1, 2, 1)),
    (puzzle, (0, 1, 2, 1)),
    (kiss, (0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4, 0, 0)),
    (surrender, (0, 1, 2, 2, 1)),
)


def frames():
    for number, (act, poses) in enumerate(EXPRESSIONS, 1):
        yield f"expression{number}.png", SIDE, SIDE, act(max(poses))
        for frame, pose in enumerate(poses, 1):
            yield f"expression{number}_{frame}.png", SIDE, SIDE, act(pose)


sheet("chat/expression.plist", frames())
