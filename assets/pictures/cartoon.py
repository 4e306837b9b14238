"""The illustrations' manner: inked outlines, cel shading, glows and sparkles."""

import math

from .kit import BLACK, WHITE, circle, clip, group, linear, path, place, radial, stroke

LINE = "#3b1a10"


def mix(colour, other, amount):
    """`colour` moved towards `other`; both are written #rrggbb."""
    channels = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(start + (end - start) * amount) for start, end in channels).hex()


def lighter(colour, amount=0.3):
    return mix(colour, "#fffbe8", amount)


def darker(colour, amount=0.25):
    """Shadows lean towards red, which keeps them from looking muddy."""
    return mix(colour, "#4a1018", amount)


def oval(x, y, x_radius, y_radius=None):
    """The outline of an ellipse."""
    arc = f"a{x_radius:g} {y_radius or x_radius:g} 0 1 0"
    return f"M{x - x_radius:g} {y:g}{arc} {2 * x_radius:g} 0{arc} {-2 * x_radius:g} 0Z"


def box(x, y, width, height, radius):
    """The outline of a rounded rectangle."""
    across, down, arc = width - 2 * radius, height - 2 * radius, f"a{radius:g} {radius:g} 0 0 1"
    return (
        f"M{x + radius:g} {y:g}h{across:g}{arc} {radius:g} {radius:g}v{down:g}{arc} {-radius:g} {radius:g}"
        f"h{-across:g}{arc} {-radius:g} {-radius:g}v{-down:g}{arc} {radius:g} {-radius:g}Z"
    )


def inked(outline, fill, pen=2, line=LINE):
    """A flat shape with an outline."""
    return path(outline, fill=fill, stroke=line, stroke_width=pen, stroke_linejoin="round")


def solid(outline, colour, *details, depth=4, pen=2.2, line=LINE, shade=0.22):
    """A shape lit from the upper left, with a crescent of shadow `depth` wide. Details are cut to its outline."""
    lit = place(-depth * 0.8, -depth * 0.8, path(outline, fill=linear(lighter(colour, 0.25), colour, colour)))
    body = group(path(outline, fill=darker(colour, shade)), lit, *details, clip_path=clip(path(outline)))
    return body + stroke(outline, line, pen)


def cord(outline, colour, width, pen=2):
    """A thick outlined line: a rope, a stalk, a handle."""
    return stroke(outline, LINE, width + 2 * pen) + stroke(outline, colour, width)


def shine(outline, width=3, opacity=0.55):
    return stroke(outline, WHITE, width, opacity=opacity)


def both_sides(*children):
    """The children and their mirror image about x = 0."""
    return group(*children) + place(0, 0, *children, flip=True)


def squash(across, down, *children):
    return group(*children, transform=f"scale({across:g} {down:g})")


def polar(radius, degrees):
    """The point at an angle measured clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def around(count, *children):
    """Copies of the children turned evenly about the origin."""
    return "".join(place(0, 0, *children, rotate=360 * copy / count) for copy in range(count))


def glow(x, y, radius, colour, opacity=0.6):
    """A pool of light. A gradient, since a blur of this size is slow to render."""
    return circle(x, y, radius, fill=radial((0, colour, opacity), (0.45, colour, opacity * 0.35), (1, colour, 0)))


def ground_shadow(x, y, width, opacity=0.5):
    return place(x, y, squash(1, 0.22, circle(0, 0, width / 2, fill=radial((0.5, BLACK, opacity), (1, BLACK, 0)))))


def rays(x, y, radius, colour=WHITE, opacity=0.25, count=14):
    """A sunburst that fades towards its rim."""
    spread = radius * math.pi / count / 2
    ray = path(f"M0 0L{-spread:.1f} {-radius}H{spread:.1f}Z", fill=linear((0, colour, 0), (1, colour, opacity)))
    return place(x, y, around(count, ray))


def sparkle(x, y, size, colour="#fffbe0"):
    return place(
        x, y, path("M0-10Q1.2-1.2 10 0Q1.2 1.2 0 10Q-1.2 1.2-10 0Q-1.2-1.2 0-10Z", fill=colour), scale=size / 10
    )


def puff(x, y, radius, colour, line=None, **style):
    """A billow of smoke or steam."""
    lobes = [(*polar(radius * 0.56, 20 + 60 * lobe), radius * (0.46, 0.38, 0.43)[lobe % 3]) for lobe in range(6)]
    lobes.append((0, 0, radius * 0.6))

    def layer(paint, grow=0, shift=0):
        return group(*(circle(across - shift, down - shift, size + grow) for across, down, size in lobes), fill=paint)

    rim = layer(line, 1.5) if line else ""
    return place(x, y, rim, layer(mix(colour, "#3a2030", 0.2)), layer(colour, -radius * 0.08, radius * 0.055), **style)


def blossom(x, y, radius, colour="#ffb3c4"):
    """A plum flower."""
    petal = circle(0, -5.6, 4.4, fill=colour, stroke=darker(colour, 0.4), stroke_width=0.8)
    return place(x, y, around(5, petal), circle(0, 0, 3, fill="#ffe27a"), scale=radius / 10)
