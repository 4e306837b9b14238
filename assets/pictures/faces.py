"""Eyes, brows and mouths, for a face about 84 wide whose middle is the origin."""

from .cartoon import LINE, both_sides, inked, oval
from .kit import WHITE, circle, clip, ellipse, group, linear, path, place, radial, stroke

HEART = "M0 9C-4 5-10 1-10-4C-10-10-2-11 0-5C2-11 10-10 10-4C10 1 4 5 0 9Z"
THROAT = "#7c1d1d"
TONGUE = "#f4777c"

SMILING_EYE = stroke("M-7 3Q0-8 7 3", LINE, 3.2)
SHUT_EYE = stroke("M-7 0Q0 7 7 0", LINE, 3)
SQUEEZED_EYE = stroke("M6-6L-6 0L6 5", LINE, 3.2)


def open_eye(iris="#8a4a22", lashes=False):
    eye = (
        ellipse(0, 0, 6.2, 7.8, fill=linear("#1c0c08", "#2a130b", iris), stroke=LINE, stroke_width=1)
        + circle(-1.8, -3, 2.5, fill=WHITE)
        + circle(2.3, 3.2, 1.1, fill=WHITE, opacity=0.85)
    )
    return eye + (stroke("M-7.5-3Q-4-10 2-8.5Q6-7 7.5-3", LINE, 2.2) if lashes else "")


def staring_eye(size=8, pupil=2.6, look=0):
    return inked(oval(0, 0, size, size * 1.15), WHITE, 1.8) + circle(look, 0, pupil, fill=LINE)


def sly_eye(look=0):
    white = "M-8-3H8Q8 7 0 7T-8-3Z"
    pupil = group(
        circle(look, 0, 4.6, fill=LINE), circle(look - 1.5, -0.5, 1.3, fill=WHITE), clip_path=clip(path(white))
    )
    return inked(white, WHITE, 1.4) + pupil + stroke("M-9-3H9", LINE, 2.8)


def eyes(left, right=None):
    """Two eyes lit from the same side."""
    return place(-17, 4, left) + place(17, 4, right or left)


def mirrored_eyes(right):
    return both_sides(place(17, 4, right))


def brows(slant=0, width=2.6, lift=0, colour=LINE):
    """A positive slant is cross, a negative one is worried."""
    return both_sides(place(18, -10 - lift, stroke("M-7 1Q0-3 7 1", colour, width), rotate=-slant))


def cheeks(opacity=0.6):
    return both_sides(ellipse(27, 17, 11, 8, fill=radial((0.3, "#ff6a5e", opacity), (1, "#ff6a5e", 0))))


def _open_mouth(outline, width, top, bottom):
    tongue = ellipse(0, bottom, width * 0.65, (bottom - top) * 0.42, fill=TONGUE)
    teeth = path(f"M{-width} {top - 6}V{top + 3}Q0 {top + 6} {width} {top + 3}V{top - 6}Z", fill=WHITE)
    return group(path(outline, fill=THROAT), tongue, teeth, clip_path=clip(path(outline))) + stroke(outline, LINE, 2)


def grin(width=13, drop=14, top=18):
    low = top + drop * 1.3
    outline = f"M{-width} {top}Q0 {top + 3} {width} {top}C{width} {low:g} {-width} {low:g} {-width} {top}Z"
    return _open_mouth(outline, width, top, top + drop)


def wail(width=13, drop=15, bottom=32):
    top = bottom - drop * 1.3
    outline = f"M{-width} {bottom}Q0 {bottom - 3} {width} {bottom}C{width} {top:g} {-width} {top:g} {-width} {bottom}Z"
    return _open_mouth(outline, width, bottom - drop - 1, bottom)


def smile(width=8, curve=8):
    """A closed mouth; a negative curve makes it a frown."""
    return stroke(f"M{-width} {23 - curve / 4:g}q{width} {curve} {2 * width} 0", LINE, 2.4)


def gasp(size=5):
    return inked(oval(0, 24, size * 0.85, size), THROAT)


SMIRK = stroke("M-8 23Q3 28 12 18M10 16l4 3", LINE, 2.4)
QUIVER = stroke("M-11 25q2.7-5 5.5 0t5.5 0t5.5 0t5.5 0", LINE, 2.4)
GRITTED = inked("M-14 20Q0 15 14 20Q17 30 12 30Q0 27-12 30Q-17 30-14 20Z", WHITE) + stroke(
    "M-7 19V28M0 18V28M7 19V28", LINE, 1.1
)
LIPS = inked("M-7 22Q-3 19.5 0 21Q3 19.5 7 22Q0 31-7 22Z", "#e23b4b", 1, "#8c1d23") + stroke(
    "M-8 21.5Q0 26 8 21.5", "#8c1d23", 1.2
)
