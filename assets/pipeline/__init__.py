"""What the sources in pictures/ and sounds/ use to register the files that the game loads."""

from .drawings import Frame, picture, sheet
from .outputs import output
from .tools import AssetError, run

__all__ = ["AssetError", "Frame", "output", "picture", "run", "sheet"]
