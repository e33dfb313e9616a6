#!/usr/bin/env python3
"""Fails when the folders and the libraries do not tell the same layers.

The layers, bottom to top: engine, services, model, kit, modules, gui, app.
Each is one top folder of the source tree and one library, lmv_<layer>, that
builds every product file below that folder and nothing else (the programs of
app/, app/main.cpp and app/openclcheck/, are built on their own).

Two checks:
- folder = library: every lmv_add_library() of the top CMakeLists.txt builds
  exactly its own folder, and every product file below a layer's folder is
  built by that layer's library;
- includes: a file may include headers of its own layer and of the layers
  below it. Tests follow the layer they test: tests/kit is the kit's,
  tests/modules the modules', and so on; test support of a layer is open to
  the tests of the layers above it.

    tools/check_layers.py [source folder]

Prints one line per fault and exits 1 if there is one.
"""

import os
import re
import sys

LAYERS = ["engine", "services", "model", "kit", "modules", "gui", "app"]

# Folders of app/ that hold programs, not the library.
PROGRAM_FILES = ["app/main.cpp", "app/openclcheck/"]

PRODUCT_ENDINGS = (".h", ".cpp", ".c")

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
ADD_LIBRARY = re.compile(r"^\s*lmv_add_library\(\s*(\w+)(.*?)\)", re.MULTILINE | re.DOTALL)
KEYWORDS = {"DIRS", "EXCLUDE", "LIBS", "PCH"}


def layer_of(path):
    """The layer of a path below the source folder, or None."""
    if path.startswith("tests/"):
        path = path[len("tests/"):]
    top = path.split("/", 1)[0]
    return top if top in LAYERS and "/" in path else None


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


def product_files(root, top):
    for folder, _, files in os.walk(os.path.join(root, top)):
        for name in sorted(files):
            if name.endswith(PRODUCT_ENDINGS):
                yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def libraries(root):
    """lmv_add_library() calls of the top CMakeLists.txt: name -> (DIRS, EXCLUDE)."""
    with open(os.path.join(root, "CMakeLists.txt"), encoding="utf-8") as text:
        cmake = re.sub(r"#[^\n]*", "", text.read())
    found = {}
    for match in ADD_LIBRARY.finditer(cmake):
        words = match.group(2).split()
        lists = {}
        key = None
        for word in words:
            if word in KEYWORDS:
                key = word
                lists.setdefault(key, [])
            elif key:
                lists[key].append(word.strip('"').rstrip("/"))
        found[match.group(1)] = (lists.get("DIRS", []), lists.get("EXCLUDE", []))
    return found


def below(path, folder):
    return path == folder or path.startswith(folder + "/")


def check_libraries(root):
    faults = []
    libs = libraries(root)
    for name, (dirs, _) in sorted(libs.items()):
        layer = name[len("lmv_"):] if name.startswith("lmv_") else None
        if layer not in LAYERS:
            faults.append(f"CMakeLists.txt: library {name} is not one of the layers")
        elif dirs != [layer]:
            faults.append(f"CMakeLists.txt: library {name} builds {' '.join(dirs) or 'nothing'}, not {layer}/")
    for layer in LAYERS:
        if f"lmv_{layer}" not in libs:
            faults.append(f"CMakeLists.txt: no library lmv_{layer} builds {layer}/")
        for path in product_files(root, layer):
            if any(path == p or (p.endswith("/") and path.startswith(p)) for p in PROGRAM_FILES):
                continue
            builders = sorted(name for name, (dirs, excluded) in libs.items()
                              if any(below(path, d) for d in dirs) and not any(below(path, e) for e in excluded))
            if builders != [f"lmv_{layer}"]:
                faults.append(f"{path}: in the {layer} folder but built by {', '.join(builders) or 'no library'}")
    return faults


def check_includes(root):
    faults = []
    for top in LAYERS + ["tests"]:
        for path in product_files(root, top):
            is_test = path.startswith("tests/")
            own = layer_of(path)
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
                    other = layer_of(target)
                    if other is None:
                        continue
                    if target.startswith("tests/") and not is_test:
                        faults.append(f"{path}:{number}: product code includes test code {target}")
                    elif rank(other) > rank(own):
                        faults.append(f"{path}:{number}: {own} includes {target} of the {other} layer")
    return faults


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    faults = check_libraries(root) + check_includes(root)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} faults in the layers")
        return 1
    print("layers: every folder is built by its own library, every include points to its own layer or below")
    return 0


if __name__ == "__main__":
    sys.exit(main())
