"""The list of files to make, and bringing a folder up to date with it."""

import hashlib
import json
import multiprocessing
import os
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path
from typing import Callable, NamedTuple

from .tools import AssetError

# Maps each file that an earlier run made to the digest of its recipe.
MANIFEST = ".rendered.json"


class Output(NamedTuple):
    digest: str
    make: Callable[[], bytes]


_outputs = {}


def output(name, recipe, make):
    """Registers a file. `make()` returns its bytes, and is called again only when the repr of `recipe` changes."""
    if name in _outputs:
        raise AssetError(f"{name} is defined twice")
    _outputs[name] = Output(hashlib.sha256(repr(recipe).encode()).hexdigest(), make)


def data_file(name, content):
    output(name, content, lambda: content)


def _write_atomically(path, content):
    path.parent.mkdir(parents=True, exist_ok=True)
    partial = path.with_name(f".{path.name}.{os.getpid()}")
    partial.write_bytes(content)
    partial.replace(path)


def _make(folder, name):
    _write_atomically(folder / name, _outputs[name].make())


def _read_manifest(folder):
    try:
        return json.loads((folder / MANIFEST).read_text())
    except (OSError, ValueError):
        return {}


def update(folder: Path):
    """Makes the files that are missing or changed, in parallel, and removes those no longer registered."""
    made = _read_manifest(folder)
    for name in made.keys() - _outputs.keys():
        (folder / name).unlink(missing_ok=True)
    made = {name: entry.digest for name, entry in _outputs.items()
            if made.get(name) == entry.digest and (folder / name).exists()}
    # Forgetting the old digests first keeps the manifest true if this run is interrupted.
    pending = {name: None for name in _outputs if name not in made}
    _write_atomically(folder / MANIFEST, json.dumps(made | pending).encode())

    failures = []
    # Forked workers inherit the registered outputs, which could not be pickled.
    with ProcessPoolExecutor(len(os.sched_getaffinity(0)), multiprocessing.get_context("fork")) as pool:
        # The slowest files, the sounds, are registered last and so start first.
        jobs = {name: pool.submit(_make, folder, name) for name in reversed(pending)}
        for name, job in jobs.items():
            try:
                job.result()
                made[name] = _outputs[name].digest
            except AssetError as error:
                failures.append(f"{name}: {error}")
    _write_atomically(folder / MANIFEST, json.dumps(pending | made).encode())
    if failures:
        raise AssetError("\n".join(sorted(failures)))
    if pending:
        print(f"Rendered {len(pending)} of {len(_outputs)} files")
