"""The look that all pictures share: palette, paints, lettering, buttons, panels and ornaments.

Everything here returns a self-contained fragment of SVG, measured in design points with y running
down. Fragments are joined with `+` or `group`.
"""

import hashlib
import math
import random
from typing import NamedTuple
from xml.sax.saxutils import escape

FELT = "#14503c"
JADE = "#2f9c72"
JADE_LIGHT = "#7fdcae"
JADE_DARK = "#0a2e23"
ROSEWOOD = "#3a1d12"
ROSEWOOD_LIGHT = "#63331e"
ROSEWOOD_DARK = "#1e0d07"
GOLD = "#e8c170"
GOLD_LIGHT = "#fff3c4"
GOLD_DARK = "#a8701f"
CINNABAR = "#c0392b"
CINNABAR_LIGHT = "#f0705a"
CINNABAR_DARK = "#6e150e"
IVORY = "#fdf7e7"
PAPER = "#f1e2bd"
INK = "#2a1a12"
WHITE = "#ffffff"
BLACK = "#000000"

DISPLAY = "Smiley Sans"  # slanted and lively: exclamations and numbers
BRUSH = "LXGW WenKai"  # calligraphic: titles and seals
PLAIN = "WenQuanYi Micro Hei"  # matches the labels that the game draws


class Definition:
    """A gradient, filter, clip or pattern. Give it as an attribute's value to `element`."""

    def __init__(self, tag, *children, **attributes):
        self.id = "d" + hashlib.sha1(element(tag, *children, **attributes).encode()).hexdigest()[:10]
        self.svg = element("defs", element(tag, *children, id=self.id, **attributes))


def element(tag, *children, **attributes):
    """An SVG element. Underscores in attribute names become hyphens, and None leaves one out."""
    definitions, written = "", ""
    for name, value in attributes.items():
        if isinstance(value, Definition):
            definitions += value.svg
            value = f"url(#{value.id})"
        elif isinstance(value, float):
            value = f"{value:.5g}"
        if value is not None:
            written += f' {name.replace("_", "-")}="{value}"'
    return f"{definitions}<{tag}{written}>{''.join(children)}</{tag}>"


def group(*children, **style):
    return element("g", *children, **style)


def place(x, y, *children, scale=1, rotate=0, flip=False, **style):
    """Moves the children's origin to (x, y); `flip` mirrors them left to right."""
    transform = f"translate({x:g} {y:g}) rotate({rotate:g}) scale({-scale if flip else scale:g} {scale:g})"
    return group(*children, transform=transform, **style)


def rect(x, y, width, height, radius=0, **style):
    return element("rect", x=x, y=y, width=width, height=height, rx=max(radius, 0), **style)


def inset_rect(width, height, inset, radius=0, **style):
    """A rectangle that runs `inset` inside one of the given size and corner radius."""
    return rect(inset, inset, width - 2 * inset, height - 2 * inset, radius - inset, **style)


def circle(x, y, radius, **style):
    return element("circle", cx=x, cy=y, r=radius, **style)


def ellipse(x, y, x_radius, y_radius, **style):
    return element("ellipse", cx=x, cy=y, rx=x_radius, ry=y_radius, **style)


def path(outline, **style):
    return element("path", d=outline, **style)


def stroke(outline, colour, width, **style):
    """An unfilled line with round ends and joints."""
    rounded = {"stroke_linecap": "round", "stroke_linejoin": "round"}
    return path(outline, fill="none", stroke=colour, stroke_width=width, **(rounded | style))


def star(points, outer, inner):
    """The outline of a star round the origin, with one point upwards."""
    corners = []
    for corner in range(2 * points):
        radius, angle = (outer, inner)[corner % 2], math.pi * corner / points
        corners.append(f"{radius * math.sin(angle):.2f} {-radius * math.cos(angle):.2f}")
    return "M" + "L".join(corners) + "Z"


def _stops(stops):
    """A stop is a colour (evenly spaced), (offset, colour) or (offset, colour, opacity)."""
    for index, stop in enumerate(stops):
        offset, colour, *opacity = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        yield element("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else 1)


def linear(*stops, towards=(0, 1)):
    """A gradient across the shape, downwards unless `towards` says otherwise."""
    return Definition("linearGradient", *_stops(stops), x1=0, y1=0, x2=towards[0], y2=towards[1])


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    return Definition("radialGradient", *_stops(stops), cx=centre[0], cy=centre[1], r=radius)


def clip(*shapes):
    """For `clip_path=`."""
    return Definition("clipPath", *shapes)


def _filter(*primitives):
    return Definition(
        "filter", *primitives, x="-40%", y="-40%", width="180%", height="180%", color_interpolation_filters="sRGB"
    )


def blur(radius):
    """For `filter=`."""
    return _filter(element("feGaussianBlur", stdDeviation=radius))


def shadow(drop=2, softness=2, opacity=0.5, colour=BLACK):
    """For `filter=`. With no drop and a light colour it is a glow."""
    return _filter(
        element("feGaussianBlur", stdDeviation=softness),
        element("feOffset", dy=drop, result="cast"),
        element("feFlood", flood_color=colour, flood_opacity=opacity),
        element("feComposite", in2="cast", operator="in"),
        element("feMerge", "<feMergeNode/>", '<feMergeNode in="SourceGraphic"/>'),
    )


GILT = linear((0, GOLD_LIGHT), (0.45, GOLD), (1, GOLD_DARK))
GOLD_LEAF = linear((0.15, "#fffbe6"), (0.55, "#ffdf85"), (0.9, "#f0a935"))
WOOD = linear((0, ROSEWOOD_LIGHT), (0.3, ROSEWOOD), (1, "#28130b"))
LACQUER = linear((0, "#e0533f"), (0.5, CINNABAR), (1, "#8c1d13"))


def fading(colour, opacity=1):
    """A paint that is solid in the middle and fades out to the left and right."""
    return linear((0, colour, 0), (0.25, colour, opacity), (0.75, colour, opacity), (1, colour, 0), towards=(1, 0))


def text(words, x, y, size, fill=IVORY, font=PLAIN, anchor="middle", spacing=0, **style):
    """One line of text, whose middle (not its baseline) is at height y."""
    return element(
        "text",
        escape(words),
        x=x,
        y=y + size * 0.36,
        font_family=font,
        font_size=size,
        font_weight="bold" if font == BRUSH else None,
        text_anchor=anchor,
        letter_spacing=spacing or None,
        fill=fill,
        **style,
    )


def lettering(words, x, y, size, fill=GOLD_LEAF, outline=ROSEWOOD_DARK, font=BRUSH, weight=0.035, edge=0.075, **layout):
    """Heavy outlined text for titles and captions. `weight` and `edge` are fractions of the size."""

    def layer(paint, thickness, drop=0):
        pen = {"stroke": paint, "stroke_width": size * thickness, "stroke_linejoin": "round"}
        return text(words, x, y + drop, size, paint, font, **pen, **layout)

    rim = weight + 2 * edge
    return (layer(outline, rim, size * 0.05) + layer(outline, rim) if outline else "") + layer(fill, weight)


class Tone(NamedTuple):
    """The colours of a button: its face from top to bottom, its edge and its caption."""

    light: str
    middle: str
    dark: str
    edge: str
    caption: str = WHITE


GOLD_TONE = Tone("#ffe9a0", "#f7b93e", "#dc8418", "#7d3f0a")
JADE_TONE = Tone("#8be6b8", "#33a878", "#1a7a55", "#0b3f2c")
RED_TONE = Tone("#fa9078", "#d6452f", "#a32516", "#59100a")
WOOD_TONE = Tone("#96593a", "#63331e", "#41200f", ROSEWOOD_DARK, GOLD_LIGHT)
BLUE_TONE = Tone("#a3d8f7", "#4499d6", "#2a6cab", "#143a63")
GREY_TONE = Tone("#c4c0b8", "#8f8b84", "#6c6862", "#3a3733", "#e8e5df")


def button_outline(width, height, radius=None, **style):
    """The silhouette of `button`, which leaves room for its shadow."""
    margin = height * 0.04
    tall = height - 3 * margin
    return rect(margin, margin / 2, width - 2 * margin, tall, tall / 2 if radius is None else radius, **style)


def button(width, height, caption="", tone=JADE_TONE, size=None, radius=None, shine=0.5):
    """A glossy button that fills the given size; a pill unless it is given a corner radius."""
    unit = height * 0.04
    corner = height * 0.44 if radius is None else radius

    def face(inset, bottom, **style):
        x, y = unit + inset, unit / 2 + inset
        return rect(x, y, width - 2 * x, height - y - bottom, corner - inset, **style)

    gloss = linear((0, WHITE, shine), (0.48, WHITE, shine / 6), (0.5, WHITE, 0))
    body = (
        button_outline(width, height, radius, fill=tone.edge, filter=shadow(unit, unit * 0.55, 0.55))
        + face(unit * 0.35, unit * 3.3, fill=GILT)
        + face(unit * 1.1, unit * 4.05, fill=linear(tone.light, tone.middle, tone.dark))
        + face(unit * 1.7, unit * 4.65, fill=gloss)
    )
    if not caption:
        return body
    size = size or min(height * 0.47, (width - height * 0.55) / len(caption))
    spacing = size * (0.22 if len(caption) == 2 else 0.04)
    return body + lettering(caption, width / 2, height * 0.44, size, tone.caption, tone.edge, PLAIN, spacing=spacing)


def cloud(colour=GOLD, width=2.5, **style):
    """An auspicious cloud drawn in line round the origin, about 100 by 44."""
    outline = (
        "M-24 6a5 5 0 1 0-5-7a10 10 0 0 0 10 17H22c10 0 16-5 28-3c-8-8-16-6-22-6"
        "M-19 16c-22 4-30-24-9-27c0-14 22-18 28-6c10-8 26 0 22 11c10 2 10 14-1 14a5 5 0 0 1-3-9"
        "M0-17c5 9-1 18-8 16a5 5 0 0 1 0-9"
    )
    return stroke(outline, colour, width, **style)


def fret(length, height, colour=GOLD, **style):
    """A band of the key pattern that starts at the origin and runs to the right."""
    keys = max(1, round(length / (height * 1.25)))
    across, up = length / keys / 5, height / 4
    turns = ((-4, 4), (3, -2), (-1, 1), (-1, -2), (3, 4))
    key = "".join(f"v{down * up:g}h{right * across:g}" for down, right in turns)
    return path(f"M0 {height:g}" + key * keys, fill="none", stroke=colour, stroke_width=height / 9, **style)


def corners(width, height, inset, size, colour=GOLD, **style):
    """A key-pattern bracket in each corner of a rectangle."""
    bracket = path("M0 24V10H10V0H24M0 0H6V16H3M0 0V6H16V3", fill="none", stroke=colour, stroke_width=1.3)
    return group(
        *(
            group(bracket, transform=f"translate({x:g} {y:g}) scale({across * size / 24:g} {down * size / 24:g})")
            for x, across in ((inset, 1), (width - inset, -1))
            for y, down in ((inset, 1), (height - inset, -1))
        ),
        **style,
    )


def frame(width, height, radius=16, fill=WOOD, trim=1):
    """A rosewood board with a gold edge, whose thickness `trim` scales."""
    edge = inset_rect(width, height, 2.5 * trim, radius, fill=fill, stroke=GILT, stroke_width=2.6 * trim)
    return inset_rect(width, height, 0, radius, fill=ROSEWOOD_DARK) + edge


def grain(width, height, inset, scale=1):
    """Faint wavering lines that make a flat fill read as wood."""
    chance = random.Random(1)
    half = width / 2 - inset
    lines, y = [], inset + 6 * scale
    while y < height - inset - 6 * scale:
        bend, drift = chance.uniform(-5, 5) * scale, chance.uniform(-2, 2) * scale
        outline = f"M{inset:g} {y:.1f}q{half / 2:g} {bend:.1f} {half:g} {drift:.1f}t{half:g} {-drift:.1f}"
        colour, strength = chance.choice(((BLACK, 0.13), (BLACK, 0.08), ("#c9784a", 0.05)))
        lines.append(stroke(outline, colour, chance.uniform(0.5, 2) * scale, stroke_opacity=strength))
        y += chance.uniform(2, 7) * scale
    return "".join(lines)


def panel(width, height, radius=16, fill=WOOD, trim=1):
    """A `frame` with wood grain, an inlaid line and corner brackets."""
    return (
        frame(width, height, radius, fill, trim)
        + grain(width, height, 8 * trim, trim)
        + inset_rect(width, height, 7 * trim, radius, fill="none", stroke=GOLD, stroke_width=0.7 * trim, opacity=0.35)
        + corners(width, height, 12 * trim, 22 * trim, opacity=0.6)
    )


def well(x, y, width, height, radius=8, opacity=0.38):
    """A sunken area of a panel, for the game's own labels."""
    return rect(
        x, y, width, height, radius, fill=BLACK, fill_opacity=opacity, stroke=linear((0, BLACK, 0.6), (1, GOLD, 0.35))
    )


def rule(x, y, length, thickness=1.2, opacity=0.7):
    """A gold line that fades out at both ends."""
    return rect(x, y - thickness / 2, length, thickness, fill=fading(GOLD, opacity))


def plaque(words, x, y, width, height, fill=LACQUER):
    """A lacquered title board centred on (x, y)."""
    half, tall, notch = width / 2 - 2, height / 2 - 2, height * 0.22
    side = (
        f"q0 {notch:g} {notch:g} {notch:g}"
        f"q{notch * 1.2:g} {tall - notch:g} 0 {2 * (tall - notch):g}"
        f"q{-notch:g} 0 {-notch:g} {notch:g}"
    )
    end = half - notch * 1.6
    wing = f"M-1 {-tall:g}H{end:g}{side}H-1"
    board = path(wing, fill=fill, stroke=GILT, stroke_width=height * 0.055, stroke_linejoin="round")
    size = min(height * 0.62, (width - height) / max(len(words), 1) * 0.9)
    title = lettering(words, 0, -height * 0.02, size, outline=CINNABAR_DARK, spacing=size * 0.12)
    return place(x, y, group(board, place(0, 0, board, flip=True), filter=shadow(1, 1)), title)


def coin(x, y, radius):
    """A gold coin with a square hole, seen face on."""
    return place(
        x,
        y,
        circle(0, 0, 19.3, fill=linear("#ffefad", "#f2b632", "#c47d12"), stroke="#7d4a0a", stroke_width=1.4),
        circle(0, 0, 14.8, fill=linear("#dd9a1f", "#ffdb70"), stroke="#a8690f", stroke_width=1),
        rect(-5.5, -5.5, 11, 11, 1, fill="#6b3a08", stroke=GOLD_LIGHT, stroke_width=1.5),
        stroke("M-15-8A17 17 0 0 1-4-16.5", WHITE, 1.6, opacity=0.8),
        scale=radius / 20,
    )
