"""Seat photos and the other framed portraits, the landlord's tag and the winners' banners."""

from pipeline import picture

from . import faces, people
from .cartoon import both_sides, darker, glow, inked, lighter, rays, solid, sparkle
from .kit import (
    CINNABAR_DARK, GILT, GOLD, GOLD_DARK, IVORY, LACQUER, PAPER, ROSEWOOD_DARK, clip, group, inset_rect, lettering,
    linear, place, radial, rect, stroke,
)

SIDE = 140


def portrait(figure, backdrop):
    light = radial(lighter(backdrop, 0.6), backdrop, darker(backdrop, 0.3), centre=(0.5, 0.42), radius=0.75)
    scene = rect(0, 0, SIDE, SIDE, fill=light) + rays(70, 66, 110, opacity=0.35) + place(70, 75, figure, scale=0.94)
    return (
        inset_rect(SIDE, SIDE, 0, 24, fill=ROSEWOOD_DARK)
        + group(scene, clip_path=clip(inset_rect(SIDE, SIDE, 5, 24)))
        + inset_rect(SIDE, SIDE, 7, 24, fill="none", stroke=ROSEWOOD_DARK, stroke_width=1.5, opacity=0.5)
        + inset_rect(SIDE, SIDE, 4, 24, fill="none", stroke=GILT, stroke_width=4.5)
    )


def landlord_tag():
    pennant = "M4 6H40V76L22 89L4 76Z"
    return (
        inked(pennant, LACQUER, 5, ROSEWOOD_DARK)
        + stroke(pennant, GILT, 2.4)
        + lettering("地", 22, 25, 28, outline=CINNABAR_DARK)
        + lettering("主", 22, 56, 28, outline=CINNABAR_DARK)
    )


def victory_banner(words, figure, colour):
    tail = solid("M120 50H176L162 71L176 92H120Z", darker(colour, 0.3), depth=0) + inked(
        "M120 92L142 84H120Z", ROSEWOOD_DARK
    )
    trim = stroke("M-142 41Q0 29 142 41M-142 80Q0 68 142 80", GOLD, 1.6)
    ribbon = solid("M-142 36Q0 24 142 36V85Q0 73-142 85Z", colour, trim, depth=3)
    medal = place(-148, 8, portrait(figure, "#f5b942"), scale=0.6, rotate=-6)
    return place(
        180,
        4,
        glow(0, 52, 56, GOLD, 0.5),
        both_sides(tail),
        ribbon,
        place(0, 6, medal),
        lettering(words, 38, 54, 41, spacing=2),
        sparkle(128, 28, 9),
        sparkle(-42, 22, 6),
    )


LAUGHING = faces.eyes(faces.SMILING_EYE)
GUEST = portrait(people.lad(), "#6db9e8")

for name, figure, backdrop in (
    ("landlordmale2", people.landlord(), "#f5b942"),
    ("landlordfemale", people.landlady(), "#f5b942"),
    ("peasantmale2", people.farmer(), "#7fcb8a"),
    ("aihost_peasant", people.robot(people.straw_hat()), "#5fa8dc"),
    ("aihost_landlord", people.robot(people.skullcap()), "#f5b942"),
):
    picture(f"room_photo_{name}.png", SIDE, SIDE, portrait(figure, backdrop))
# The margin centres it under the bag of the sign-in form.
picture("login_info_photo.png", SIDE + 20, SIDE, place(20, 0, GUEST))
# The player's own page shows these two at many times a seat's size.
for name, photo in (("male", GUEST), ("female", portrait(people.lass(), "#8fd6cf"))):
    picture(f"room_photo_default{name}.png", 2 * SIDE, 2 * SIDE, place(0, 0, photo, scale=2))
picture(
    "room_hud_nameplate.png",
    190,
    42,
    rect(1.5, 1.5, 187, 39, 19.5, fill=linear(IVORY, PAPER), stroke=GOLD_DARK, stroke_width=2.5),
)
picture("room_hud_landlord.png", 44, 92, landlord_tag())
picture("room_result_landlordwin2.png", 360, 110, victory_banner("地主胜利", people.landlord(LAUGHING), people.SILK))
picture("room_result_peasantwin2.png", 360, 110, victory_banner("农民胜利", people.farmer(LAUGHING), "#23966a"))
