#!/usr/bin/env python3
"""Fails when a source under src/ includes a folder above it or beside it.

The layers depend downward only (docs/architecture.md): engine <- core <- shell <- levels <- app,
the device hosts on the engine, and the online folders beside the core. Tests and tools may
include anything. Run from the top of the tree, or name it with --root.
"""

import argparse
import pathlib
import re
import sys

# Each folder of src/ (the longest prefix wins) and the folders its sources may include.
ENGINE = ("engine/",)
ALLOWED = {
    "engine/": ENGINE,
    "host/": ENGINE + ("host/",),
    "core/": ENGINE + ("core/",),
    "shell/": ENGINE + ("core/", "shell/"),
    "levels/common/": ENGINE + ("core/", "shell/", "levels/common/"),
    "online/skiff/": ENGINE + ("online/skiff/",),
    "online/tessel/": ENGINE + ("online/tessel/",),
    "online/telemetry/": ENGINE + ("online/telemetry/", "online/skiff/"),
    "online/frontend/": ENGINE + ("core/", "online/skiff/", "online/tessel/", "online/frontend/"),
    "app/": None,  # the program: everything
}
CHAPTER = re.compile(r"levels/(chapter\d+)/")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCES = (".h", ".hpp", ".cpp", ".cc")


def allowed_for(rel):
    """The include prefixes a source at `rel` (relative to src/) may use, or None for any."""
    chapter = CHAPTER.match(rel)
    if chapter:
        return ENGINE + ("core/", "shell/", "levels/common/", f"levels/{chapter.group(1)}/")
    best = max((p for p in ALLOWED if rel.startswith(p)), key=len, default=None)
    if best is None:
        return ()  # a folder the table does not know may include nothing until it is placed
    return ALLOWED[best]


def breaches(src):
    for path in sorted(src.rglob("*")):
        if path.suffix not in SOURCES or not path.is_file():
            continue
        rel = path.relative_to(src).as_posix()
        allowed = allowed_for(rel)
        if allowed is None:
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            target = m.group(1)
            if "/" not in target:  # a header beside the source
                target = (path.parent.relative_to(src) / target).as_posix()
            if not target.startswith(allowed):
                yield f"src/{rel}:{number}: includes \"{m.group(1)}\" against the layers"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=".", help="the top of the tree")
    args = parser.parse_args()
    found = list(breaches(pathlib.Path(args.root) / "src"))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
