"""The playing cards: the parts that the table composes a card from, and whole cards for other pictures."""

from pipeline import sheet

from . import faces, people
from .cartoon import around, box, lighter
from .kit import (
    GILT, GOLD, RED_TONE, WHITE, Definition, circle, clip, group, inset_rect, linear, path, place, radial, rect, stroke,
)
from .table import bid_mark

WIDTH, HEIGHT, CORNER = 77, 104, 7
RED, BLACK = "#d21f1f", "#1d1b24"
INKS = {"r": RED, "b": BLACK}
ROBES = {"r": people.SILK, "b": "#34569c"}

# Outlines 20 wide round the origin.
SUITS = {
    "spade": (
        BLACK,
        "M0-10C3-5 9.5-2.5 9.5 2.5C9.5 7.5 3 8 1 4Q1.3 8 4 10H-4Q-1.3 8-1 4C-3 8-9.5 7.5-9.5 2.5C-9.5-2.5-3-5 0-10Z",
    ),
    "heart": (RED, "M0 10C-3 5-9.7 1-9.7-4.2C-9.7-10.5-1.5-11 0-4.8C1.5-11 9.7-10.5 9.7-4.2C9.7 1 3 5 0 10Z"),
    "club": (
        BLACK,
        "M-2.8-1.5A4.7 4.7 0 1 1 2.8-1.5A4.7 4.7 0 1 1 1 4.5Q1.3 8 4 10H-4Q-1.3 8-1 4.5A4.7 4.7 0 1 1-2.8-1.5Z",
    ),
    "diamond": (RED, "M0-10Q3.5-4.5 8.5 0Q3.5 4.5 0 10Q-3.5 4.5-8.5 0Q-3.5-4.5 0-10Z"),
}

# Pen strokes 15 wide and 21 tall: bolder and more even than any installed font at this size.
GLYPHS = {
    "2": "M.5 5.5C.5-2 14.5-2 14.5 6C14.5 12 2 14 .5 21H15",
    "3": "M1 0H14L6.5 8C17 7 17.5 21 7.5 21Q2 21 .3 17",
    "4": "M11.5 21V0L-.5 15H16",
    "5": "M13.5 0H2.5L1.5 9.5C7 5.5 15 7.5 15 14C15 22 4 23 .5 18",
    "6": "M12.5 1C5-2.5 .3 4 .3 13.5C.3 23.5 15 23.5 15 14.2C15 6 3 6 .5 13",
    "7": "M0 0H15Q7.5 9 5.5 21",
    "8": "M7.5 9.5C-.8 9.5-.8 0 7.5 0S15.8 9.5 7.5 9.5C-2.5 9.5-2.5 21 7.5 21S17.5 9.5 7.5 9.5Z",
    "9": "M2.5 20C10 23.5 14.7 17 14.7 7.5C14.7-2.5 0-2.5 0 6.8C0 15 12 15 14.5 8",
    "10": "M-1 1.8L1 0V21M15 0C6.5 0 6.5 21 15 21S23.5 0 15 0Z",
    "J": "M6 0H15M12 0V14.5C12 23 1 23 .5 15.5",
    "Q": "M8 0C-3 0-3 20.5 8 20.5S19 0 8 0ZM8.5 14.5L16.5 22",
    "K": "M1 0V21M14.5 0L1.5 13M6.5 8.5L15.5 21",
    "A": "M-.3 21L8 0L16.3 21M3 15H13",
    "O": "M7.5 0C-3 0-3 21 7.5 21S18 0 7.5 0Z",
    "E": "M14 0H1V21H14M1 10.5H12",
    "R": "M1 21V0H8C16.5 0 16.5 11.5 8 11.5H1M8 11.5L15 21",
}
RANKS = ("3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2")
COURT = {"J": people.jack, "Q": people.queen, "K": people.king}
FIGURE_WIDTH, FIGURE_HEIGHT = 58, 78
JOKERS = {
    "r": people.jester(
        people.SILK, "#2a9d6a", people.BRAID, RED, faces.eyes(faces.open_eye()) + faces.grin(16, 14, 20)
    ),
    "b": people.jester(
        "#3c4152",
        "#8b93a6",
        "#d9dde6",
        "#59617a",
        faces.eyes(faces.open_eye("#59617a"), faces.SMILING_EYE) + faces.smile(13, 13),
    ),
}

FRONT = (
    inset_rect(WIDTH, HEIGHT, 0, CORNER, fill="#6f6250")
    + inset_rect(WIDTH, HEIGHT, 0.8, CORNER, fill=linear("#fffffb", "#fdf8ea", "#f1e6cb"))
    + inset_rect(WIDTH, HEIGHT, 1.4, CORNER, fill="none", stroke=WHITE, stroke_width=1)
)


def back():
    rings = group(
        *(circle(x, y, 5) for x, y in ((0, 0), (10, 0), (0, 10), (10, 10), (5, 5))),
        fill="none",
        stroke=GOLD,
        stroke_width=0.5,
    )
    brocade = Definition("pattern", rings, x=3.5, y=2, width=10, height=10, patternUnits="userSpaceOnUse")
    petal = path("M-7-13C-9-19-3-20 0-24C3-20 9-19 7-13Z", fill=GOLD, stroke="#7a150e", stroke_width=0.8)
    rosette = (
        around(8, petal)
        + circle(0, 0, 15.5, fill="#8c1a12", stroke=GILT, stroke_width=2)
        + around(4, place(0, -6.8, path(SUITS["spade"][1], fill=GOLD), scale=0.5))
    )
    return (
        FRONT
        + inset_rect(WIDTH, HEIGHT, 4, CORNER + 1, fill=radial("#d5402e", "#8c1a12", radius=0.75))
        + inset_rect(WIDTH, HEIGHT, 7.5, CORNER + 3, fill=brocade, fill_opacity=0.5, stroke=GOLD, stroke_width=1.2)
        + place(WIDTH / 2, HEIGHT / 2, rosette)
    )


def index(rank, ink):
    return place(3.6, 3, stroke(GLYPHS[rank], ink, 4.5))


def joker_index(ink):
    letters = (
        place(3, 2 + 15.5 * row, stroke(GLYPHS[letter], ink, 5.2), scale=0.54) for row, letter in enumerate("JOKER")
    )
    return "".join(letters)


def pip(suit, size):
    ink, outline = SUITS[suit]
    return place(size / 2, size / 2, path(outline, fill=linear(lighter(ink, 0.16), ink)), scale=size / 20.4)


def figure(bust):
    """A bust that stands on the card's lower edge, clear of the index."""
    return group(
        place(34, 44, bust, scale=0.38), clip_path=clip(path(box(0, -10, FIGURE_WIDTH, FIGURE_HEIGHT + 10, 4)))
    )


def card(rank, suit):
    """A whole card with its top left corner at the origin, laid out as the table does."""
    ink = SUITS[suit][0]
    if rank in COURT:
        picture = _in_figure_corner(COURT[rank](ROBES["r" if ink == RED else "b"]))
    else:
        picture = place(34, 61, pip(suit, 38))
    return FRONT + place(5, 5, index(rank, ink)) + place(7, 35, pip(suit, 19)) + picture


def joker(colour):
    return FRONT + place(5, 5, joker_index(INKS[colour])) + _in_figure_corner(JOKERS[colour])


def _in_figure_corner(bust):
    return place(WIDTH - 5 - FIGURE_WIDTH, HEIGHT - 5 - FIGURE_HEIGHT, figure(bust))


def fan(cards, step=16):
    """Cards spread about the origin, which is just below the middle one."""
    first = -step * (len(cards) - 1) / 2
    shade = rect(-2, 0, WIDTH, HEIGHT + 1, CORNER, opacity=0.2)
    return "".join(
        place(0, 0, place(-WIDTH / 2, -HEIGHT - 8, shade, face), rotate=first + step * position)
        for position, face in enumerate(cards)
    )


def frames():
    yield "room_cardfront.png", WIDTH, HEIGHT, FRONT
    yield "room_cardback.png", WIDTH, HEIGHT, back()
    yield "card_block.png", WIDTH, HEIGHT, inset_rect(WIDTH, HEIGHT, 0, CORNER, fill="#12305a", opacity=0.36)
    for suit in SUITS:
        yield f"room_color_s{suit}.png", 19, 19, pip(suit, 19)
        yield f"room_color_b{suit}.png", 38, 38, pip(suit, 38)
    for colour, ink in INKS.items():
        for rank in RANKS:
            yield f"room_card_{colour}{rank}.png", 28, 28, index(rank, ink)
        for rank, bust in COURT.items():
            yield f"room_color_{colour}{rank}.png", FIGURE_WIDTH, FIGURE_HEIGHT, figure(bust(ROBES[colour]))
        yield f"room_card_{colour}joker.png", 14, 78, joker_index(ink)
        yield f"room_card_joker{colour}.png", FIGURE_WIDTH, FIGURE_HEIGHT, figure(JOKERS[colour])
    for points in (1, 2, 3):
        yield f"room_hud_point{points}.png", *bid_mark(f"{points}分", RED_TONE)


sheet("cardItem.plist", frames())
