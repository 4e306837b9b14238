"""Running the external programs that do the rendering."""

import subprocess


class AssetError(Exception):
    """A fault in a source or a missing tool, worded for the person who builds."""


def run(command, stdin=b"", environment=None):
    """Returns what the command writes to its standard output."""
    try:
        result = subprocess.run([str(word) for word in command], input=stdin, env=environment, capture_output=True)
    except FileNotFoundError:
        raise AssetError(f"{command[0]} is not installed (see packages.txt)") from None
    if result.returncode != 0:
        raise AssetError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout
