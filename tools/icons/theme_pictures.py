"""Renders icon pictures drawn as SVG bodies on the 24 x 24 grid of
make_action_icons into the sizes of the icon theme "silk" and lists them in
resources/kit_resources.qrc (once). Used by the icon scripts that draw whole
families of buttons; run them from the repository root."""
import os
import re
import subprocess

from make_action_icons import THEME, SIZES, svg

QRC = "resources/kit_resources.qrc"


def _register(paths):
    """Adds the theme pictures `paths` (relative to resources/) to the qrc."""
    with open(QRC) as f:
        text = f.read()
    missing = [p for p in paths if f'>{p}</file>' not in text]
    if not missing:
        return
    lines = "".join(f'    <file alias="{p[len("icons/silk/"):]}">{p}</file>\n' for p in missing)
    # Into the first block of the theme.
    block = re.search(r'<qresource prefix="/icons/silk">\n', text)
    end = text.index("  </qresource>", block.end())
    text = text[:end] + lines + text[end:]
    tmp = QRC + ".tmp"
    with open(tmp, "w") as f:
        f.write(text)
    os.replace(tmp, QRC)


def render(icons, group, sizes=SIZES, canvas=(24, 24)):
    """icons: name -> SVG body; group: the folder of the SVG sources."""
    sources = os.path.join("resources/icons/sources", group)
    os.makedirs(sources, exist_ok=True)
    paths = []
    for name, body in sorted(icons.items()):
        source = os.path.join(sources, f"{name}.svg")
        with open(source, "w") as f:
            f.write(svg(body) if canvas == (24, 24) else _svg(body, canvas))
        for size in sizes:
            folder = size if isinstance(size, str) else f"{size}x{size}"
            os.makedirs(os.path.join(THEME, folder), exist_ok=True)
            png = os.path.join(THEME, folder, f"{name}.png")
            width, height = (canvas if isinstance(size, str) else (size, size))
            subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), source, "-o", png], check=True)
            paths.append(f"icons/silk/{folder}/{name}.png")
    _register(paths)


def _svg(body, canvas):
    w, h = canvas
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'  {body}\n</svg>\n')
