#!/usr/bin/env python3
"""Draws the pictures of the benchmark window: the test picture
Benchmark1.png (3840 x 768, five scenes of 768 x 768 side by side, one per
timed phase: a backlit mountain lake for tone mapping, a tiled facade for the
rotation, a stone wall with bark and grass for the detail extraction, a
market of coloured awnings for the hue shift and a still life with hard
outlines for the sketch), the 63 x 63 speedometer dial Tacho.png and the
16 x 16 star marks Star000.png, Star025.png, Star050.png, Star075.png and
Star100.png (empty, a quarter, half, three quarters and full). Writes the SVG
sources to resources/images/sources/benchmark/, renders them with
rsvg-convert (Debian: librsvg2-bin) into resources/images/ and prints the qrc
lines. Run from the repository root; the PNGs are kept in the repository."""
import math
import os
import random
import subprocess

SOURCES = "resources/images/sources/benchmark"
IMAGES = "resources/images"
TILE = 768


def document(width, height, body):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n  ' + "\n  ".join(body) + "\n</svg>\n")


def lake(rng):
    """Backlit scene with a bright sky and deep shadows: much to compress."""
    body = ['<defs><linearGradient id="lsky" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#1d3f7a"/><stop offset="0.55" stop-color="#f6c27a"/>'
            '<stop offset="1" stop-color="#fff1c8"/></linearGradient>'
            '<radialGradient id="lsun" cx="0.62" cy="0.42" r="0.2">'
            '<stop offset="0" stop-color="#ffffff"/><stop offset="0.3" stop-color="#fff6d8"/>'
            '<stop offset="1" stop-color="#fff6d8" stop-opacity="0"/></radialGradient>'
            '<linearGradient id="lwater" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#e8b070"/><stop offset="1" stop-color="#0c1a2c"/></linearGradient></defs>',
            f'<rect width="{TILE}" height="{TILE}" fill="url(#lsky)"/>',
            f'<rect width="{TILE}" height="{TILE}" fill="url(#lsun)"/>']
    for i in range(9):
        x, y, w = rng.uniform(0, 700), rng.uniform(40, 240), rng.uniform(80, 220)
        body.append(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{w:.0f}" ry="{w / 6:.0f}" '
                    f'fill="#fff4e4" opacity="{rng.uniform(0.25, 0.6):.2f}"/>')
    body.append('<path d="M0 420 L90 300 L150 350 L260 210 L350 330 L420 280 L520 360 L610 250 '
                'L700 340 L768 300 V470 H0Z" fill="#3a3f58"/>')
    body.append('<path d="M0 470 L120 380 L230 440 L330 390 L470 450 L560 400 L768 460 V500 H0Z" fill="#1b2130"/>')
    body.append(f'<rect y="495" width="{TILE}" height="273" fill="url(#lwater)"/>')
    for i in range(40):
        y = 500 + i * 6.5
        x = 476 - i * 2 + rng.uniform(-10, 10)
        body.append(f'<rect x="{x:.0f}" y="{y:.0f}" width="{18 + i * 3:.0f}" height="2" fill="#fff3d0" '
                    f'opacity="{max(0.05, 0.8 - i * 0.02):.2f}"/>')
    body.append('<path d="M0 768 V600 Q60 560 90 610 L120 520 L150 620 Q200 640 260 768Z" fill="#06090f"/>')
    for x in (60, 95, 130):
        body.append(f'<path d="M{x} 640 L{x - 22} 700 H{x + 22}Z M{x} 590 L{x - 18} 650 H{x + 18}Z" fill="#03060a"/>')
    return body


def facade(rng):
    """Regular windows and tiles with straight lines: shows every turn and zoom."""
    body = [f'<rect width="{TILE}" height="{TILE}" fill="#c9b89a"/>']
    for row in range(0, TILE, 32):
        shift = 16 if (row // 32) % 2 else 0
        for col in range(-32, TILE, 64):
            shade = rng.randint(-18, 18)
            r, g, b = 190 + shade, 160 + shade, 120 + shade
            body.append(f'<rect x="{col + shift + 1}" y="{row + 1}" width="62" height="30" '
                        f'fill="rgb({r},{g},{b})"/>')
    for wy in range(48, 720, 128):
        for wx in range(48, 720, 112):
            lit = rng.random() < 0.35
            glass = "#ffd98a" if lit else "#2c3e56"
            body.append(f'<rect x="{wx - 6}" y="{wy - 6}" width="72" height="92" fill="#ece4d4"/>')
            body.append(f'<rect x="{wx}" y="{wy}" width="60" height="80" fill="{glass}"/>')
            body.append(f'<path d="M{wx + 30} {wy} v80 M{wx} {wy + 36} h60" stroke="#ece4d4" stroke-width="5"/>')
    body.append('<circle cx="384" cy="384" r="110" fill="none" stroke="#7a2e22" stroke-width="14"/>')
    body.append('<path d="M384 280 V488 M280 384 H488" stroke="#7a2e22" stroke-width="8"/>')
    return body


def texture(rng):
    """Stone, bark and grass: fine detail everywhere for the local contrast."""
    body = [f'<rect width="{TILE}" height="{TILE}" fill="#6e6457"/>']
    y = 0
    while y < 420:
        h = rng.randint(40, 80)
        x = -rng.randint(0, 60)
        while x < TILE:
            w = rng.randint(70, 150)
            g = rng.randint(90, 170)
            body.append(f'<rect x="{x + 3}" y="{y + 3}" width="{w - 6}" height="{h - 6}" rx="9" '
                        f'fill="rgb({g},{g - 8},{g - 22})"/>')
            for _ in range(6):
                cx, cy = x + rng.uniform(8, w - 8), y + rng.uniform(8, h - 8)
                d = rng.randint(-35, 35)
                body.append(f'<circle cx="{cx:.0f}" cy="{cy:.0f}" r="{rng.uniform(2, 7):.1f}" '
                            f'fill="rgb({g + d},{g + d - 8},{g + d - 20})"/>')
            x += w
        y += h
    body.append('<rect y="420" width="300" height="348" fill="#3b2a1c"/>')
    for i in range(60):
        x = rng.uniform(0, 300)
        body.append(f'<path d="M{x:.0f} 420 q{rng.uniform(-12, 12):.0f} 170 {rng.uniform(-8, 8):.0f} 348" '
                    f'stroke="#{rng.choice(["1e140c", "5a4430", "77604a"])}" stroke-width="{rng.uniform(1, 4):.1f}" '
                    'fill="none"/>')
    body.append('<rect x="300" y="420" width="468" height="348" fill="#2f4a1c"/>')
    for i in range(700):
        x = rng.uniform(300, 768)
        h = rng.uniform(40, 200)
        g = rng.randint(90, 200)
        body.append(f'<path d="M{x:.0f} 768 q{rng.uniform(-20, 20):.0f} {-h / 2:.0f} {rng.uniform(-30, 30):.0f} {-h:.0f}" '
                    f'stroke="rgb({g // 3},{g},{g // 4})" stroke-width="1.4" fill="none"/>')
    return body


def market(rng):
    """Strong colours in every hue: the hue shift moves each of them."""
    body = ['<defs><linearGradient id="msky" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#4aa8e8"/><stop offset="1" stop-color="#bfe4f8"/></linearGradient></defs>',
            f'<rect width="{TILE}" height="{TILE}" fill="url(#msky)"/>']
    hues = [0, 30, 55, 120, 180, 220, 275, 320]
    for i, x in enumerate(range(0, TILE, 96)):
        hue = hues[i % len(hues)]
        body.append(f'<rect x="{x}" y="160" width="96" height="340" fill="hsl({hue},35%,80%)"/>')
        for s in range(0, 96, 16):
            colour = f"hsl({hue},85%,50%)" if (s // 16) % 2 == 0 else "#fafafa"
            body.append(f'<path d="M{x + s} 200 h16 l6 60 h-16z" fill="{colour}"/>')
    for i in range(140):
        cx, cy = rng.uniform(10, 758), rng.uniform(520, 760)
        hue = rng.choice(hues) + rng.randint(-12, 12)
        body.append(f'<circle cx="{cx:.0f}" cy="{cy:.0f}" r="{rng.uniform(10, 26):.0f}" '
                    f'fill="hsl({hue},{rng.randint(60, 95)}%,{rng.randint(35, 60)}%)"/>')
        body.append(f'<circle cx="{cx - 5:.0f}" cy="{cy - 6:.0f}" r="4" fill="#ffffff" opacity="0.5"/>')
    body.append('<rect y="500" width="768" height="14" fill="#5a3a22"/>')
    return body


def still_life(rng):
    """Clear shapes with soft shading and hard outlines for the pencil."""
    body = ['<defs><radialGradient id="sbg" cx="0.3" cy="0.25" r="0.9">'
            '<stop offset="0" stop-color="#efe6d6"/><stop offset="1" stop-color="#6e5a46"/></radialGradient>'
            '<radialGradient id="sapple" cx="0.35" cy="0.35" r="0.7">'
            '<stop offset="0" stop-color="#ffd0a0"/><stop offset="0.4" stop-color="#d8402a"/>'
            '<stop offset="1" stop-color="#5a1008"/></radialGradient>'
            '<linearGradient id="sjug" x1="0" y1="0" x2="1" y2="0">'
            '<stop offset="0" stop-color="#2a3e6a"/><stop offset="0.35" stop-color="#a8c0e8"/>'
            '<stop offset="1" stop-color="#14203a"/></linearGradient></defs>',
            f'<rect width="{TILE}" height="{TILE}" fill="url(#sbg)"/>',
            '<rect y="520" width="768" height="248" fill="#8a6a48"/>',
            '<path d="M0 520 H768" stroke="#3a2a18" stroke-width="4"/>']
    for i in range(30):
        y = 540 + i * 8
        body.append(f'<path d="M0 {y} Q384 {y + rng.uniform(-6, 6):.0f} 768 {y}" stroke="#6a4e32" '
                    'stroke-width="1" fill="none"/>')
    body.append('<path d="M300 560 C280 470 300 330 340 300 V240 H420 V300 C470 330 490 470 470 560Z" '
                'fill="url(#sjug)" stroke="#0c1222" stroke-width="5"/>')
    body.append('<path d="M470 340 C560 330 560 470 468 480" fill="none" stroke="#0c1222" stroke-width="12"/>')
    for cx, cy, r in ((180, 520, 70), (580, 540, 58), (250, 585, 50)):
        body.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#sapple)" stroke="#2a0804" stroke-width="4"/>')
        body.append(f'<path d="M{cx} {cy - r} q6 -26 22 -32" stroke="#3a2a10" stroke-width="5" fill="none"/>')
    body.append('<ellipse cx="660" cy="600" rx="70" ry="22" fill="#e8e4da" stroke="#2a2418" stroke-width="4"/>')
    body.append('<path d="M110 180 h200 v140 h-200z" fill="#d8cbb0" stroke="#3a2a18" stroke-width="10"/>')
    body.append('<path d="M130 300 L180 230 L220 270 L260 210 L290 300Z" fill="#5a7a4a"/>')
    return body


def dial():
    """The speedometer: a dark disc, a scale from -120 to +120 degrees coloured
    red, yellow and green as the needle is, ticks every 24 degrees."""
    c = 31.5
    body = [f'<circle cx="{c}" cy="{c}" r="30.5" fill="#1a1c22" fill-opacity="0.82" stroke="#c8ccd4" '
            'stroke-width="1.5"/>']
    steps = 48
    for i in range(steps):
        a0 = -120 + 240 * i / steps
        a1 = -120 + 240 * (i + 1) / steps + 0.5
        f = (i + 0.5) / steps * 2
        k = min(int(f), 1)
        t = f - k
        stops = [(255, 0, 0), (255, 255, 0), (0, 255, 0)]
        col = tuple(int(stops[k + 1][j] * t + stops[k][j] * (1 - t)) for j in range(3))
        r = 25.5

        def pt(a):
            return c + r * math.sin(math.radians(a)), c - r * math.cos(math.radians(a))
        (x0, y0), (x1, y1) = pt(a0), pt(a1)
        body.append(f'<path d="M{x0:.2f} {y0:.2f} A{r} {r} 0 0 1 {x1:.2f} {y1:.2f}" fill="none" '
                    f'stroke="rgb{col}" stroke-width="4"/>')
    for i in range(11):
        a = math.radians(-120 + 24 * i)
        r0, r1 = (17.5, 23) if i % 5 == 0 else (20, 23)
        body.append(f'<path d="M{c + r0 * math.sin(a):.2f} {c - r0 * math.cos(a):.2f} '
                    f'L{c + r1 * math.sin(a):.2f} {c - r1 * math.cos(a):.2f}" stroke="#e8eaf0" '
                    f'stroke-width="{1.6 if i % 5 == 0 else 1}"/>')
    body.append(f'<circle cx="{c}" cy="{c}" r="4" fill="#c8ccd4"/>')
    return body


STAR = "M8 1.2 L9.9 5.6 L14.7 6.0 L11.1 9.1 L12.2 13.8 L8 11.3 L3.8 13.8 L4.9 9.1 L1.3 6.0 L6.1 5.6Z"


def star(quarters):
    """A star outline filled from the left by quarters / 4 of its width."""
    width = 1.3 + 13.4 * quarters / 4
    return ['<defs><clipPath id="part">'
            f'<rect x="0" y="0" width="{width:.2f}" height="16"/></clipPath></defs>',
            f'<path d="{STAR}" fill="#3a3d46" stroke="#9aa0ad" stroke-width="0.9" stroke-linejoin="round"/>',
            f'<path d="{STAR}" fill="#f0b03c" clip-path="url(#part)"/>',
            f'<path d="{STAR}" fill="none" stroke="#b07818" stroke-width="0.9" stroke-linejoin="round" '
            f'opacity="{1 if quarters else 0}"/>']


def render(name, width, height, body, lines):
    source = os.path.join(SOURCES, name + ".svg")
    with open(source, "w") as out:
        out.write(document(width, height, body))
    subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), source, "-o",
                    os.path.join(IMAGES, name + ".png")], check=True)
    lines.append(f'    <file alias="{name}.png">images/{name}.png</file>')


def main():
    os.makedirs(SOURCES, exist_ok=True)
    rng = random.Random(1024)
    lines = []
    tiles = []
    for k, scene in enumerate((lake, facade, texture, market, still_life)):
        tiles.append(f'<svg x="{k * TILE}" y="0" width="{TILE}" height="{TILE}" viewBox="0 0 {TILE} {TILE}">'
                     + "".join(scene(rng)) + "</svg>")
    render("Benchmark1", 5 * TILE, TILE, tiles, lines)
    render("Tacho", 63, 63, dial(), lines)
    for quarters in range(5):
        render(f"Star{quarters * 25:03d}", 16, 16, star(quarters), lines)
    print("\n".join(lines))


if __name__ == "__main__":
    main()
