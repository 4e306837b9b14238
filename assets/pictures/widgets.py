"""Pieces of interface that several screens are assembled from."""

from pipeline import picture

from .kit import (
    BLACK, BRUSH, GILT, GOLD, GOLD_LIGHT, INK, IVORY, JADE_TONE, PAPER, ROSEWOOD_DARK, WHITE, button, button_outline,
    circle, cloud, ellipse, frame, group, inset_rect, lettering, linear, panel, place, plaque, radial, rect, shadow,
    text,
)

# The size of "button_null.png", and so of every button that the game shades with it.
MASKED_BUTTON = (170, 58)
DEEP_JADE_TONE = JADE_TONE._replace(light="#36a578", middle="#1d7f58", dark="#125c3f")


def masked_buttons(*rows, size=None):
    """Registers a standard button for each (name, caption, tone)."""
    for name, caption, tone in rows:
        picture(name, *MASKED_BUTTON, button(*MASKED_BUTTON, caption, tone, size))


def blank_button(width, height, radius=None):
    """A darker button, on which the game's plain white labels stand out."""
    return button(width, height, tone=DEEP_JADE_TONE, radius=radius, shine=0.22)


def shade(width, height, radius=None):
    return button_outline(width, height, radius, fill=BLACK, opacity=0.5)


def button_pair(name, pressed_name, width, height, caption, tone):
    face = button(width, height, caption, tone)
    picture(name, width, height, face)
    picture(pressed_name, width, height, face + shade(width, height))


def square_picture(name, size, emblem, span=64):
    """Registers a picture filled by an emblem that is drawn round the origin and `span` points wide."""
    picture(name, size, size, place(size / 2, size / 2, emblem, scale=size / span))


def medallion(radius, tone=JADE_TONE):
    """A gold-rimmed disc round the origin."""
    return (
        circle(0, 0, radius, fill=ROSEWOOD_DARK, filter=shadow(radius * 0.05, radius * 0.04))
        + circle(0, 0, radius * 0.97, fill=GILT)
        + circle(0, 0, radius * 0.87, fill=radial(tone.light, tone.middle, tone.edge, centre=(0.5, 0.25), radius=0.85))
        + circle(0, 0, radius * 0.87, fill="none", stroke=tone.edge, stroke_width=radius * 0.03)
        + ellipse(0, -radius * 0.44, radius * 0.58, radius * 0.36, fill=linear((0, WHITE, 0.35), (1, WHITE, 0)))
    )


def flanking_clouds(x, y, distance, scale, opacity=0.55):
    """Two clouds that face each other across (x, y)."""
    pair = (place(x + side * distance, y, cloud(), scale=scale, flip=side < 0) for side in (-1, 1))
    return group(*pair, opacity=opacity)


def titled_panel(title, x, y, width, height, trim=1):
    """A panel with its title board astride the top edge. The board rises 22 * trim above y."""
    board = plaque(title, width / 2, 4 * trim, (90 + 32 * max(len(title), 3)) * trim, 50 * trim)
    return place(x, y, panel(width, height, 16 * trim, trim=trim), board)


def caption(words, x, y, size=24, anchor="start"):
    """Names the value that the game writes beside it."""
    return lettering(words, x, y, size, GOLD, font=BRUSH, weight=0.015, edge=0.03, anchor=anchor, spacing=size * 0.08)


def hint(words, x, y, size=15):
    return text(words, x, y, size, GOLD_LIGHT, opacity=0.7, spacing=size * 0.08)


def paper(x, y, width, height, radius=8):
    """A light inset, for text that the game draws in black or dark blue."""
    fill = linear((0, "#cdbb92"), (0.14, IVORY), (1, PAPER))
    return rect(x, y, width, height, radius, fill=fill, stroke=INK, stroke_opacity=0.6, stroke_width=1.2)


def text_field(width, height):
    return inset_rect(width, height, 0, 16, fill=GILT) + paper(4, 4, width - 8, height - 8, 12)


def labelled_field(name, emblem):
    """Registers a field whose text the game sets in (150, 23, 388, 87), with an emblem to the left of that."""
    box = place(30, 24, frame(516, 85, 18)) + paper(142, 32, 396, 69, 11)
    picture(name, 560, 133, box + place(88, 66, emblem))
