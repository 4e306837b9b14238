"""Pictures and sprite sheets: SVG in design points, rendered to PNG."""

import base64
import math
import os
import plistlib
from pathlib import Path, PurePosixPath
from typing import NamedTuple
from xml.etree import ElementTree

from .outputs import data_file, output
from .tools import AssetError, run

PIXELS_PER_POINT = 2
# Clear pixels around each frame of a sheet, so that filtering never samples a neighbour.
FRAME_PADDING = 4
FONT_SETTINGS = Path(__file__).with_name("fonts.conf")
NAMESPACES = 'xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"'


class Frame(NamedTuple):
    """A named drawing. `body` is SVG markup in points, with the origin at the top left."""

    name: str
    width: float
    height: float
    body: str

    def pixels(self, scale=PIXELS_PER_POINT):
        return math.ceil(self.width * scale), math.ceil(self.height * scale)

    def document(self, scale=PIXELS_PER_POINT):
        width, height = self.pixels(scale)
        return (f'<svg {NAMESPACES} width="{width}" height="{height}" '
                f'viewBox="0 0 {self.width} {self.height}">{self.body}</svg>')

    def placed(self, x, y, scale=PIXELS_PER_POINT):
        """The drawing as an element of a page. It stays a document of its own, so ids cannot clash."""
        document = self.document(scale).encode()
        try:
            ElementTree.fromstring(document)  # rsvg-convert would silently leave a broken image out.
        except ElementTree.ParseError as error:
            raise AssetError(f"{self.name} is not well-formed: {error}") from None
        width, height = self.pixels(scale)
        return (f'<image x="{x}" y="{y}" width="{width}" height="{height}" '
                f'href="data:image/svg+xml;base64,{base64.b64encode(document).decode()}"/>')


# Every picture and sheet frame, in the order of registration.
drawings = []


def rasterize(document):
    for folder in ElementTree.parse(FONT_SETTINGS).iter("dir"):
        if not Path(folder.text).is_dir():
            raise AssetError(f"the fonts in {folder.text} are not installed (see packages.txt)")
    environment = {"PATH": os.environ.get("PATH", os.defpath), "LC_ALL": "C.UTF-8",
                   "FONTCONFIG_FILE": str(FONT_SETTINGS)}
    return run(["rsvg-convert", "--unlimited"], document.encode(), environment)


def arrange(sizes, page_width, gap):
    """Lays boxes out in rows, in order. Returns their top left corners and the size that they cover."""
    corners = []
    x = y = right = bottom = gap
    for width, height in sizes:
        if x > gap and x + width + gap > page_width:
            x, y = gap, bottom
        corners.append((x, y))
        x += width + gap
        right, bottom = max(right, x), max(bottom, y + height + gap)
    return corners, (right, bottom)


def picture(name, width, height, body):
    """Registers a picture. It is a PNG file whatever its name ends in: the game's loader goes by content."""
    drawing = Frame(name, width, height, body)
    drawings.append(drawing)
    document = drawing.document()
    output(name, (document, FONT_SETTINGS.read_text()), lambda: rasterize(document))


def sheet(plist_name, frames):
    """Registers a sprite sheet of (name, width, height, body) frames: the .plist, and a .png beside it.

    Frames that are drawn alike share one rectangle of the texture.
    """
    frames = [Frame(*frame) for frame in frames]
    drawings.extend(frames)
    distinct = sorted({frame.document(): frame for frame in frames}.values(), key=lambda frame: -frame.height)
    sizes = [frame.pixels() for frame in distinct]
    area = sum((width + FRAME_PADDING) * (height + FRAME_PADDING) for width, height in sizes)
    corners, size = arrange(sizes, 1.1 * math.sqrt(area), FRAME_PADDING)

    corner_of = {frame.document(): corner for frame, corner in zip(distinct, corners)}
    entries = {}
    for frame in frames:
        if frame.name in entries:
            raise AssetError(f"{plist_name} has two frames named {frame.name}")
        entries[frame.name] = {"frame": "{{%d,%d},{%d,%d}}" % (*corner_of[frame.document()], *frame.pixels())}
    texture = PurePosixPath(plist_name).with_suffix(".png")
    data_file(plist_name, plistlib.dumps({"frames": entries, "metadata": {"textureFileName": texture.name}}))

    def render():
        body = "".join(frame.placed(*corner) for frame, corner in zip(distinct, corners))
        return rasterize(Frame(texture.name, *size, body).document(scale=1))

    output(str(texture), (distinct, corners, size, FONT_SETTINGS.read_text()), render)
