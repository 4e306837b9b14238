"""Small emblems for buttons and fields. Each is drawn round the origin and spans about 64 points."""

from .kit import (
    BRUSH, CINNABAR, CINNABAR_DARK, DISPLAY, GILT, GOLD, GOLD_LEAF, IVORY, JADE, JADE_DARK, JADE_LIGHT, LACQUER, PAPER,
    ROSEWOOD, ROSEWOOD_DARK, WHITE, circle, coin, ellipse, group, lettering, linear, path, place, rect, stroke, text,
)

PARCHMENT = linear(IVORY, PAPER)


def inked(*shapes):
    return group(*shapes, stroke=ROSEWOOD_DARK, stroke_width=2.4, stroke_linejoin="round")


def bold_line(outline, colour, edge, width):
    return stroke(outline, edge, width * 1.45) + stroke(outline, colour, width)


def tick():
    return bold_line("M-20 1L-6 16L21-17", "#5fe08f", JADE_DARK, 11)


def cross():
    return bold_line("M-17-17L17 17M17-17L-17 17", "#ff6a55", CINNABAR_DARK, 11)


def chevron():
    """Points upwards."""
    return bold_line("M-20 10L0-10L20 10", GOLD, ROSEWOOD_DARK, 9)


def person(fill=GOLD_LEAF):
    return inked(path("M-25 28C-25 10-13 4 0 4S25 10 25 28Z", fill=fill), circle(0, -12, 15, fill=fill))


def padlock():
    return bold_line("M-13-2V-13a13 13 0 0 1 26 0V-2", IVORY, ROSEWOOD_DARK, 7) + inked(
        rect(-22, -5, 44, 34, 6, fill=GOLD_LEAF), path("M-2 12a4 4 0 1 1 4 0v8h-4Z", fill=ROSEWOOD_DARK)
    )


def speaker():
    body = inked(path("M-27-10H-15L1-24V24L-15 10H-27Z", fill=GOLD_LEAF))
    return body + bold_line("M10-9q7 9 0 18M18-19q15 19 0 38", IVORY, ROSEWOOD_DARK, 5)


def robot():
    return (
        stroke("M0-16V-25", ROSEWOOD_DARK, 4)
        + inked(
            circle(0, -26, 5, fill=CINNABAR),
            rect(-32, -3, 64, 17, 5, fill=GOLD),
            rect(-26, -17, 52, 44, 13, fill=linear(WHITE, "#b9c7d2")),
            rect(-19, -8, 38, 19, 9, fill=JADE_DARK),
        )
        + "".join(circle(x, 1.5, 4.5, fill=JADE_LIGHT) for x in (-9, 9))
        + stroke("M-7 18q7 4 14 0", ROSEWOOD_DARK, 2.4)
    )


def speech():
    balloon = "M-14-24H14a17 17 0 0 1 17 17v4a17 17 0 0 1-17 17H0L-17 27L-14 14a17 17 0 0 1-17-17v-4a17 17 0 0 1 17-17Z"
    return inked(path(balloon, fill=PARCHMENT)) + "".join(circle(x, -5, 4.4, fill=CINNABAR) for x in (-14, 0, 14))


def smiley():
    eyes = "".join(ellipse(x, -7, 3.4, 5, fill=ROSEWOOD_DARK) for x in (-10, 10))
    return inked(circle(0, 0, 27, fill=GOLD_LEAF)) + eyes + stroke("M-14 7q14 17 28 0", ROSEWOOD_DARK, 4)


def scroll():
    rods = (rect(-28, y, 56, 9, 4.5, fill=LACQUER) for y in (-29, 20))
    return inked(rect(-22, -23, 44, 46, fill=PARCHMENT), *rods) + stroke("M-13-10H13M-13 0H13M-13 10H4", ROSEWOOD, 3.2)


def book():
    return (
        inked(rect(-21, -25, 46, 54, 4, fill=PAPER), rect(-24, -29, 45, 53, 4, fill=linear("#4f93cf", "#27578f")))
        + stroke("M-16-27V22M-23-19h7M-23-3h7M-23 13h7", IVORY, 1.6)
        + lettering("?", 2, -3, 42, font=BRUSH, weight=0.07, edge=0.04)
    )


def stall():
    stripes = (
        path(f"M{9.6 * k - 24:g}-26h9.6L{12.8 * k - 19.2:g}-8a6.4 7 0 0 1-12.8 0Z", fill=(LACQUER, IVORY)[k % 2])
        for k in range(5)
    )
    return (
        inked(rect(-25, -10, 50, 34, fill=ROSEWOOD))
        + coin(0, 11, 12)
        + inked(rect(-29, 19, 58, 9, 2, fill=GILT), *stripes)
    )


def coins():
    return coin(-15, 10, 17) + coin(16, 11, 16) + coin(0, -7, 21)


def phone():
    handset = inked(rect(-22, -30, 37, 60, 7, fill=PARCHMENT), rect(-17, -23, 27, 41, 2, fill=linear(JADE_LIGHT, JADE)))
    credit = inked(circle(14, 11, 16, fill=LACQUER)) + text("¥", 14, 11, 26, GOLD_LEAF, DISPLAY)
    return handset + circle(-3.5, 24, 2.2, fill=ROSEWOOD_DARK) + credit


def playing_cards():
    def card(rank, turn):
        face = rect(-16, -68, 32, 46, 4, fill=PARCHMENT, stroke=ROSEWOOD_DARK, stroke_width=1.4)
        diamond = path("M3-48l8 10.5l-8 10.5l-8-10.5Z", fill=CINNABAR)
        return place(0, 44, face, text(rank, -8, -58, 16, CINNABAR, DISPLAY), diamond, rotate=turn)

    return card("Q", -19) + card("K", 0) + card("A", 19)
