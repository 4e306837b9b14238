"""The hall's four room buttons, from the beginners' to the high rollers'."""

from pipeline import picture

from . import faces, people
from .cartoon import box, cord, darker, glow, inked, lighter, rays, solid
from .kit import (
    BLACK, GILT, GOLD, GOLD_LEAF, ROSEWOOD_DARK, WHITE, clip, cloud, group, lettering, linear, path, place, radial,
    rect, star, stroke,
)
from .scenery import teacup
from .treasure import bag, ingot, mound, stack

WIDTH, HEIGHT = 165, 215
WALLS = box(-73, 26, 146, 182, 11)


def roof(colour):
    """Glazed tiles with upturned eaves."""
    eaves = "M-79 20Q-72 38-50 38H50Q72 38 79 20"
    gutters = "".join(f"M{row * 7} 10Q{row * 8} 26 {row * 11} 40" for row in range(-7, 8))
    tiling = solid(
        eaves + "Q58 26 46 10H-46Q-58 26-79 20Z",
        darker(colour, 0.25),
        stroke(gutters, darker(colour, 0.6), 1.8),
        depth=3,
    )
    return (
        tiling
        + cord(eaves, GOLD, 3, 1.4)
        + cord("M-54 4Q-50 10-42 10H42Q50 10 54 4", GOLD, 4, 1.4)
        + people.jewel(0, 7.5, 6, people.SILK)
    )


def room_button(level, caption, colour, host, emblem):
    """The room's host in a pavilion, with an emblem and one star for each level."""
    light = radial(lighter(colour, 0.65), colour, darker(colour, 0.35), centre=(0.5, 0.38), radius=0.7)
    clouds = place(-56, 70, cloud(WHITE), scale=0.45, opacity=0.45) + place(
        58, 112, cloud(WHITE), scale=0.4, flip=True, opacity=0.45
    )
    scene = (
        rect(-80, 26, 160, 182, fill=light)
        + rays(0, 96, 130, opacity=0.45)
        + clouds
        + glow(0, 96, 70, WHITE, 0.4)
        + rect(-80, 36, 160, 18, fill=linear((0, BLACK, 0.45), (1, BLACK, 0)))
        + place(0, 101, host, scale=0.8)
        + inked("M-80 166Q0 154 80 166V215H-80Z", linear(darker(colour, 0.3), darker(colour, 0.72)), 2.4, GOLD)
    )
    stars = (
        place((position - (level - 1) / 2) * 16, 159, inked(star(5, 8, 4), GOLD_LEAF, 1.3)) for position in range(level)
    )
    return place(
        WIDTH / 2,
        0,
        place(0, 3, stroke(WALLS, BLACK, 8), opacity=0.3),
        stroke(WALLS, ROSEWOOD_DARK, 8),
        group(scene, clip_path=clip(path(WALLS))),
        stroke(WALLS, GILT, 4.5),
        roof(colour),
        place(0, 3, emblem),
        *stars,
        lettering(caption, 0, 186, 31, spacing=3),
    )


ROOMS = (
    ("新手场", "#3fb872", people.farmer(), teacup(50, 160, 0.95)),
    ("初级场", "#3b97dc", people.lass(), stack(56, 150, 5) + stack(42, 158, 2)),
    ("中级场", "#a35ad0", people.landlady(), bag(51, 161, 0.48)),
    (
        "高级场",
        "#ee6a2c",
        people.landlord(faces.eyes(faces.SMILING_EYE)),
        place(-54, 162, mound(0, 0, 3), scale=0.7) + ingot(55, 146, 0.5, 6) + ingot(54, 163, 0.56),
    ),
)

BUTTONS = [room_button(level, *room) for level, room in enumerate(ROOMS, 1)]

for level, button in enumerate(BUTTONS, 1):
    picture(f"room_level{level}.png", WIDTH, HEIGHT, button)
