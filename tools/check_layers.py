#!/usr/bin/env python3
"""Fails when a file includes a header of a layer above its own.

The layers, bottom to top: engine, services, model, kit (gui/kit), modules,
gui (the rest of gui/), app. A file may include headers of its own layer and
of the layers below it. Tests follow the layer they test: tests/gui/kit is
the kit's, tests/modules the modules', and so on; test support of a layer is
open to the tests of the layers above it.

    tools/check_layers.py [source folder]

Prints one line per include that points upward and exits 1 if there is one.
"""

import os
import re
import sys

LAYERS = ["engine", "services", "model", "kit", "modules", "gui", "app"]

# Folder prefix -> layer, longest prefix first.
SOURCE_PREFIXES = [
    ("gui/kit/", "kit"),
    ("engine/", "engine"),
    ("services/", "services"),
    ("model/", "model"),
    ("modules/", "modules"),
    ("gui/", "gui"),
    ("app/", "app"),
]
TEST_PREFIXES = [("tests/" + prefix, layer) for prefix, layer in SOURCE_PREFIXES]

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def layer_of(path, prefixes):
    for prefix, layer in prefixes:
        if path.startswith(prefix):
            return layer
    return None


def rank(layer):
    return LAYERS.index(layer)


def resolve(root, including, target):
    """The include's path from the source folder, or None when it is not ours."""
    if os.path.isfile(os.path.join(root, target)):
        return os.path.normpath(target)
    beside = os.path.normpath(os.path.join(os.path.dirname(including), target))
    if os.path.isfile(os.path.join(root, beside)):
        return beside
    return None


def check(root):
    faults = []
    for top in ["engine", "services", "model", "gui", "modules", "app", "tests"]:
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp", ".c")):
                    continue
                path = os.path.relpath(os.path.join(folder, name), root)
                is_test = path.startswith("tests/")
                own = layer_of(path, TEST_PREFIXES if is_test else SOURCE_PREFIXES)
                if own is None:
                    continue  # shared test support: tests/support
                with open(os.path.join(root, path), encoding="utf-8", errors="replace") as text:
                    for number, line in enumerate(text, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        target = resolve(root, path, match.group(1))
                        if target is None:
                            continue
                        if target.startswith("tests/"):
                            other = layer_of(target, TEST_PREFIXES)
                        else:
                            other = layer_of(target, SOURCE_PREFIXES)
                        if other is None:
                            continue
                        if target.startswith("tests/") and not is_test:
                            faults.append(f"{path}:{number}: product code includes test code {target}")
                        elif rank(other) > rank(own):
                            faults.append(f"{path}:{number}: {own} includes {target} of the {other} layer")
    return faults


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    faults = check(os.path.abspath(root))
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} includes point to a higher layer")
        return 1
    print("layers: every include points to its own layer or below")
    return 0


if __name__ == "__main__":
    sys.exit(main())
