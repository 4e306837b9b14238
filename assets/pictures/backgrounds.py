"""The pictures that fill the window. They stay quiet wherever the game draws over them."""

from pipeline import picture

from . import cards, people
from .cartoon import both_sides, glow, ground_shadow, rays, sparkle, squash
from .effects import bomb
from .kit import (
    BLACK, BRUSH, CINNABAR_DARK, GOLD, GOLD_LIGHT, IVORY, JADE_LIGHT, ROSEWOOD_DARK, circle, clip, cloud, coin, ellipse,
    fading, group, lettering, linear, panel, path, place, plaque, radial, rect, stroke, text,
)
from .scenery import HEIGHT, WIDTH, lantern, parlour, teacup, teapot, tiles, veranda, vignette, wash
from .treasure import ingot, mound, stack

TITLE = "斗地主"


def felt_table(top, x_radius, y_radius, *inlay):
    """An oval table with a rosewood rim whose far edge is at `top`. The inlay is printed on the felt."""

    def ring(inset, drop=0, **style):
        return ellipse(WIDTH / 2, top + y_radius + drop, x_radius - inset * 1.3, y_radius - inset, **style)

    def line(inset, colour, width, opacity=1, drop=0):
        return ring(inset, drop, fill="none", stroke=colour, stroke_width=width, opacity=opacity)

    clouds = tiles(
        150, 96, place(38, 26, cloud(JADE_LIGHT), scale=0.5), place(113, 74, cloud(JADE_LIGHT), scale=0.5, flip=True)
    )
    weave = tiles(2, 2, rect(0, 0, 1, 1), rect(1, 1, 1, 1))
    light = radial((0, "#2b8f68"), (0.45, "#1b6b4e"), (0.8, "#124a37"), (1, "#0b3326"), centre=(0.5, 0.36), radius=0.56)
    rim_shadow = "".join(line(19, BLACK, width, 0.1) for width in (6, 12, 20, 30))
    felt = group(
        ring(19, fill=light),
        wash(clouds, 0.045),
        wash(weave, 0.05),
        line(25, JADE_LIGHT, 0.8, 0.3),
        *inlay,
        rim_shadow,
        clip_path=clip(ring(19)),
    )
    wood = linear((0, "#3f190c"), (0.3, "#7d381a"), (0.5, "#a5552a"), (0.7, "#7d381a"), (1, "#3f190c"), towards=(1, 0))
    rim = (
        ring(-5, fill=BLACK, opacity=0.3)
        + ring(0, fill=wood, stroke=ROSEWOOD_DARK, stroke_width=1.5)
        + line(5, "#ffc890", 2.2, 0.35)
        + line(10, ROSEWOOD_DARK, 0.7, 0.3)
        + line(15, ROSEWOOD_DARK, 5, 0.35)
    )
    return rim + felt + line(19, GOLD, 1.8)


def card_table():
    rings = group(circle(0, 0, 128, stroke_width=2.5), circle(0, 0, 121), fill="none", stroke=BLACK)
    emblem = place(
        400,
        236,
        squash(1, 0.52, rings),
        text(TITLE, 0, 0, 58, BLACK, BRUSH, spacing=4),
        both_sides(place(185, 2, cloud(BLACK, 3), scale=0.8)),
        opacity=0.15,
    )
    room = place(0, -46, parlour()) + wash("#1a0a05", 0.52) + lantern(177, 22, 0.62) + lantern(623, 22, 0.62)
    return room + felt_table(40, 530, 300, emblem) + vignette(0.45)


def title(size):
    """The game's name in gold on red, round the origin."""
    letters = [
        (letter, (position - 1) * size * 1.06, size * drop, size * scale, turn)
        for position, (letter, drop, scale, turn) in enumerate(
            zip(TITLE, (0.03, -0.04, 0.03), (1.08, 1, 1.04), (-7, 0, 6))
        )
    ]

    def layer(fill, outline, weight, edge=0.0):
        return "".join(
            place(x, y, lettering(letter, 0, 0, height, fill, outline, weight=weight, edge=edge), rotate=turn)
            for letter, x, y, height, turn in letters
        )

    leaf = linear((0.2, "#fffef0"), (0.5, "#ffe070"), (0.85, "#f59b1e"))
    return (
        layer(GOLD, ROSEWOOD_DARK, 0.29, 0.025) + layer("#b32416", None, 0.25) + layer(leaf, CINNABAR_DARK, 0.06, 0.018)
    )


def crest():
    """The title before a winning hand, about 380 by 250 round the origin."""
    hand = cards.fan(
        [
            cards.card("K", "club"),
            cards.card("A", "heart"),
            cards.card("2", "spade"),
            cards.joker("b"),
            cards.joker("r"),
        ],
        22,
    )
    return (
        place(0, -6, hand, scale=1.05)
        + place(0, 16, title(100))
        + coin(-168, 66, 15)
        + coin(172, -38, 12)
        + sparkle(-132, -36, 15)
        + sparkle(150, 62, 11)
        + sparkle(52, -24, 8)
    )


def landlord_playing():
    hand = cards.fan([cards.back()] * 4, 17)
    return (
        people.sleeve("M52 62Q74 112 84 72", people.SILK)
        + people.landlord()
        + place(87, 54, hand, scale=0.46, rotate=14)
        + people.hand(86, 56, rotate=14)
        + people.jewel(90, 59, 3.5)
    )


def farmer_playing():
    return (
        people.sleeve("M-42 62Q-72 108-81 68", people.INDIGO)
        + people.farmer()
        + place(-86, 32, bomb(), scale=0.66, flip=True)
        + people.hand(-83, 58, people.TANNED, rotate=-62)
    )


def splash():
    players = place(140, 252, landlord_playing(), scale=1.42, rotate=3) + place(
        676, 256, farmer_playing(), scale=1.38, rotate=-3
    )
    stakes = (
        ground_shadow(150, 462, 220)
        + stack(96, 452, 5)
        + stack(190, 450, 3)
        + ingot(142, 466, 0.9)
        + ground_shadow(668, 460, 190)
        + teapot(690, 460, 0.95)
        + teacup(606, 462, 0.9)
    )
    calm = place(400, 280, squash(1, 0.5, glow(0, 0, 230, "#12080a", 0.9)))  # behind the waiting overlay's caption
    return (
        veranda(moon=(640, 96))
        + lantern(96, 78, 0.9)
        + lantern(730, 74, 0.8)
        + rays(400, 140, 270, "#ffdf90", 0.5, 18)
        + glow(400, 140, 230, "#ffb040", 0.55)
        + calm
        + vignette(0.45)
        + players
        + felt_table(378, 900, 260)
        + stakes
        + place(400, 134, crest(), scale=0.94)
    )


def carpet():
    def edge(inset):
        return (
            f"M{92 + inset} {374 + inset / 2}H{708 - inset}L{772 - inset * 1.3} {470 - inset * 0.6}H{28 + inset * 1.3}Z"
        )

    pile = radial("#a82a1e", "#6e150e", radius=0.6)
    return (
        place(0, 3, path(edge(-3), opacity=0.35))
        + path(edge(0), fill=pile)
        + stroke(edge(7), GOLD, 2, opacity=0.6)
        + stroke(edge(14), GOLD, 0.8, opacity=0.45)
    )


def hall():
    return (
        veranda(moon=(232, 70))
        + wash("#0a1020", 0.15)
        + carpet()
        + lantern(32, 66, 0.75)
        + lantern(770, 66, 0.75)
        + vignette(0.4)
        + place(400, 70, title(48))
    )


def back_key_hint():
    key = rect(-19, -10, 38, 20, 4, fill=linear(IVORY, "#d9c9a5"), stroke=ROSEWOOD_DARK) + text(
        "Esc", 0, 0, 13, ROSEWOOD_DARK
    )
    return place(
        400,
        461,
        rect(-170, -15, 340, 30, fill=fading(BLACK, 0.6)),
        text("按返回键", -24, 0, 16, GOLD_LIGHT, anchor="end"),
        place(3, 0, key),
        text("回到大厅", 30, 0, 16, GOLD_LIGHT, anchor="start"),
    )


def page(heading, left, right, *ornaments):
    """A large board on the parlour's wall, for a page that only the back key leaves."""
    board = place(left, 50, panel(right - left, 392, fill=linear("#40200f", "#2c150b", "#200f08")))
    return (
        parlour()
        + wash("#1a0a05", 0.3)
        + vignette(0.5)
        + board
        + plaque(heading, (left + right) / 2, 48, 220, 54)
        + lantern(30, 66, 0.72)
        + lantern(770, 66, 0.72)
        + "".join(ornaments)
        + back_key_hint()
    )


def loading():
    """Lies over the common background, above the caption and the progress bar."""
    return (
        glow(400, 140, 200, "#ffb040", 0.4)
        + place(400, 148, crest(), scale=0.9)
        + rect(150, 246, 500, 60, fill=fading(BLACK, 0.5))
    )


for name, body in {
    "common_logo_bg.jpg": splash(),
    "hall_bg.jpg": hall(),
    "room_bg2.jpg": card_table(),
    "market_bg.jpg": page(
        "商城", 48, 727, ground_shadow(752, 468, 130), stack(768, 440, 9), mound(752, 472, 4), ingot(738, 474, 0.65)
    ),
    "help_bg.jpg": page("帮助", 46, 754, ground_shadow(736, 472, 150), teapot(752, 472, 0.75), teacup(688, 474, 0.7)),
    "common_bg.png": parlour() + wash("#160904", 0.8) + lantern(44, 66, 0.6) + lantern(756, 66, 0.6) + vignette(0.5),
    "loading_bg.png": loading(),
}.items():
    picture(name, WIDTH, HEIGHT, body)
picture("logo.png", 400, 240, place(200, 140, crest()))
