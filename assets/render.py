#!/usr/bin/python3
"""Renders the game's pictures, sounds and data files into a folder, skipping those that are up to date."""

import argparse
import importlib
import pkgutil
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from pipeline import AssetError, contact_sheet, outputs

SOURCES = Path(__file__).resolve().parent
PACKAGES = ("pictures", "sounds")


def load_sources():
    """Imports every source module; each registers what it makes."""
    for package in PACKAGES:
        for module in pkgutil.walk_packages([str(SOURCES / package)], f"{package}."):
            importlib.import_module(module.name)
    for path in sorted((SOURCES / "data").glob("*")):
        outputs.data_file(path.name, path.read_bytes())


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path, help="the folder to render into, or the contact sheet's PNG file")
    parser.add_argument("--contact", nargs="+", metavar="PATTERN",
                        help="draw the pictures and frames whose names match (as in 'room_*') on one page")
    parser.add_argument("--zoom", type=float, default=1, help="pixels to the point on the contact sheet")
    arguments = parser.parse_args()
    try:
        load_sources()
        if arguments.contact:
            contact_sheet.draw(arguments.contact, arguments.zoom, arguments.output)
        else:
            outputs.update(arguments.output)
    except AssetError as error:
        sys.exit(f"render.py: {error}")


if __name__ == "__main__":
    main()
