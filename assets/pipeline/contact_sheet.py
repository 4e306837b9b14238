"""One page of named drawings, for judging them side by side."""

from fnmatch import fnmatchcase
from html import escape

from .drawings import Frame, arrange, drawings, rasterize
from .tools import AssetError

PAGE_WIDTH = 1700
GAP = 10
CAPTION_HEIGHT = 16
CAPTION_LETTER_WIDTH = 6


def draw(patterns, zoom, path):
    chosen = [drawing for drawing in drawings if any(fnmatchcase(drawing.name, pattern) for pattern in patterns)]
    if not chosen:
        raise AssetError(f"no picture or frame matches {' '.join(patterns)}")
    cells = []
    for drawing in chosen:
        width, height = drawing.pixels(zoom)
        cells.append((max(width, CAPTION_LETTER_WIDTH * len(drawing.name)), height + CAPTION_HEIGHT))
    corners, size = arrange(cells, PAGE_WIDTH, GAP)

    body = '<rect width="100%" height="100%" fill="#56665f"/>'
    for drawing, (x, y) in zip(chosen, corners):
        body += f'<text x="{x}" y="{y + 11}" font-size="11" fill="#fff">{escape(drawing.name)}</text>'
        body += drawing.placed(x, y + CAPTION_HEIGHT, zoom)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(rasterize(Frame(path.name, *size, body).document(scale=1)))
