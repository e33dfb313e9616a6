#!/usr/bin/env python3
"""A street at dusk, lamps clipped in every frame, a white van crossing dark asphalt.

Usage: dusk.py SIZE OUTDIR [--camera-curve [NAME]]   (as quay.py)

Writes DUSK_1..5 (the van) and DFREE_1..5 (no van), .jpg and .tif, and
dusk_truth.json (region means, the van's box per frame, decode check).

Measuring boxes (x0, y0, x1, y1 at 6000x4000) and mean Y, the lamps' light
included:
  dusk sky (vertical gradient)                  2000, 150-3000, 450   0.209
  the left lamp's glow, beside the head         1150,1050-1300,1200   1.77
  a lit shop window (RGB 1/0.7/0.38)            4350,1750-4650,1950   0.52
  brick house front (60 px courses)             3500,1500-4200,1700   0.044
  asphalt, coarse grain (+-40 %, s 1.5 px)      4200,2900-5400,3400   0.0102
  near pavement, where the lamps stand          4400,3600-5300,3900   0.062
  doorway in deep shadow, beyond the glows      3920,1980-4080,2230   0.0015
Lamps: heads at (1000, 1150) and (5000, 1150), r 45, Y 400 (clipped in
every frame), a sodium tint; each glow a narrow part (1/e at 180 px) and a
wide one (1/e at 900 px), the left one warmer, the right one whiter.
Van: white body (Y 0.55), 700 px wide, y 2050-2750, dark windscreen and
side window, wheels Y 0.012 (nothing of the van is as dark as the
doorway); centres x 2000, 2280, 2560, 2840, 3120 in frames -4 .. +4 EV, so
every position overlaps the next; measuring box the side panel, centre
-320 .. +180, y 2300-2580.
EXIF: Orrin "OR-24 Test", f/5.6, ISO 400, 1/500 .. 1/2 s, bias -4..+4,
DateTimeOriginal 2026:11:03 17:42:05..09.
"""
import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bracket as B  # noqa: E402

W, H = B.FULL_W, B.FULL_H
PREFIX, FREE_PREFIX = "DUSK", "DFREE"
DECK = "asphalt"   # the ground round the van (the quay's "deck" in the truth file)
SEED = 9303
EVS = [-4, -2, 0, 2, 4]
MOVER_X = [2000, 2280, 2560, 2840, 3120]
BOXES = {
    "sky": (2000, 150, 3000, 450),
    "glow": (1150, 1050, 1300, 1200),
    "window": (4350, 1750, 4650, 1950),
    "house": (3500, 1500, 4200, 1700),
    "asphalt": (4200, 2900, 5400, 3400),
    "pavement": (4400, 3600, 5300, 3900),
    "doorway": (3920, 1980, 4080, 2230),
}
# Each region's light before the lamps' is added (the doorway lies beyond it).
TARGET = {"sky": 0.20, "window": 0.45, "house": 0.022,
          "asphalt": 0.0055, "pavement": 0.060, "doorway": 0.0015}
TIMES = ["1/500", "1/125", "1/30", "1/8", "1/2"]
LAMPS = ((1000, 1150, [1.0, 0.62, 0.30]), (5000, 1150, [1.0, 0.80, 0.60]))
HORIZON = 1300      # the lowest roof
FAR_KERB = 2250     # the far pavement from here, the asphalt from STREET
STREET = 2400
NEAR_KERB = 3500    # the near pavement below, where the lamps stand


def EXIF(i):
    return {"Make": "Orrin", "Model": "OR-24 Test", "FNumber": 5.6, "ISO": 400,
            "ExposureTime": TIMES[i], "ExposureCompensation": EVS[i],
            "DateTimeOriginal": "2026:11:03 17:42:%02d" % (5 + i)}


def _grain():
    """Coarse asphalt grain: Gaussian noise blurred with sigma 1.5 px, +-40 %."""
    import cv2
    rng = np.random.default_rng(SEED)
    n = rng.standard_normal((H, W), dtype=np.float32)
    n = cv2.GaussianBlur(n, (0, 0), 1.5)
    n /= n.std()
    return 1.0 + np.clip(0.2 * n, -0.4, 0.4)


def _scale_to(img, mask, box, target):
    """Scale the pixels under mask so that the box's mean Y is the target."""
    x0, y0, x1, y1 = box
    y = B.luma(img[y0:y1, x0:x1])
    m = mask[y0:y1, x0:x1]
    k = (target * y.size - float(y[~m].sum())) / float(y[m].sum())
    img[mask] *= np.float32(k)


def base():
    img = np.zeros((H, W, 3), np.float32)
    yy, xx = np.mgrid[0:H, 0:W].astype(np.float32)
    # sky: deep blue above, a paler band towards the roofs
    sky = yy < HORIZON
    grad = 0.35 + 1.3 * (yy / HORIZON) ** 2
    img[sky] = B.set_y([0.35, 0.55, 1.0], 1.0) * grad[sky][:, None]
    _scale_to(img, sky, BOXES["sky"], TARGET["sky"])
    # house fronts under a roof line stepping between 700 and 1300
    roof = 700 + 300 * ((xx // 900) % 3)
    houses = (yy >= roof) & (yy < FAR_KERB)
    # brick courses of 60 px with 6 px of mortar, the joints every 180 px,
    # every other course half a brick on
    course = yy.astype(np.int32) // 60
    mortar = ((yy.astype(np.int32) % 60) < 6) | \
             (((xx.astype(np.int32) + 90 * (course % 2)) % 180) < 6)
    brick = np.where(mortar, np.float32(0.55), np.float32(1.0) + np.float32(0.12) * np.sin(course * 2.3 + xx // 180))
    img[houses] = B.set_y([0.7, 0.6, 0.55], 1.0) * brick[houses][:, None]
    _scale_to(img, houses, BOXES["house"], TARGET["house"])
    del roof, houses, sky, grad, course, mortar, brick
    # a lit shop window and a few upstairs windows, warm
    img[1750:1950, 4350:4650] = B.set_y([1.0, 0.7, 0.38], TARGET["window"])
    for wx, wy in ((400, 1500), (2300, 1350), (3150, 1600), (3700, 1200), (5650, 1300)):
        img[wy:wy + 120, wx:wx + 90] = B.set_y([1.0, 0.75, 0.45], 0.25)
    # the far pavement, the asphalt with its grain, the near pavement
    img[FAR_KERB:STREET] = B.set_y([0.7, 0.7, 0.7], 0.02)
    street = (yy >= STREET) & (yy < NEAR_KERB)
    img[street] = B.set_y([0.9, 0.92, 1.0], 1.0) * _grain()[street][:, None]
    _scale_to(img, street, BOXES["asphalt"], TARGET["asphalt"])
    img[NEAR_KERB:NEAR_KERB + 20] = B.set_y([0.6, 0.6, 0.6], 0.03)
    img[NEAR_KERB + 20:] = B.set_y([0.7, 0.7, 0.72], TARGET["pavement"])
    del street
    # lamp posts, standing on the near pavement
    for lx, ly, _ in LAMPS:
        img[ly + 40:NEAR_KERB + 200, lx - 18:lx + 18] = B.set_y([0.5, 0.5, 0.5], 0.008)
        img[ly - 60:ly - 40, lx - 70:lx + 70] = B.set_y([0.5, 0.5, 0.5], 0.01)
    # the lamps' light on top of everything: a narrow glow and a wide one
    for lx, ly, tint in LAMPS:
        d = np.hypot(xx - lx, yy - ly)
        glow = 6.0 * np.exp(-d / 180.0) + 0.04 * np.exp(-d / 900.0)
        img += glow[..., None] * B.set_y(tint, 1.0)
        img[d <= 45] = B.set_y(tint, 400.0)
        del d, glow
    # a doorway in deep shadow, painted over the glows: the darkest place
    # of the scene, with or without the van
    img[1950:2250, 3900:4100] = B.set_y([0.5, 0.5, 0.6], TARGET["doorway"])
    return img


def mover_box(cx):
    return (cx - 320, 2300, cx + 180, 2580)


def mover(img, cx):
    """The van, 700 px wide, y 2050-2750: a white body (Y 0.55) with the cab
    to the right, a dark windscreen and side window, dark wheels."""
    x0, x1 = cx - 350, cx + 350
    white = B.set_y([0.93, 0.96, 1.0], 0.55)
    img[2050:2680, x0:x1 - 170] = white           # the box body
    img[2250:2680, x1 - 170:x1] = white           # the cab, lower
    img[2160:2250, x1 - 170:x1 - 60] = white      # the cab's roof slope
    img[2160:2330, x1 - 150:x1 - 10] = B.set_y([0.3, 0.35, 0.45], 0.02)   # windscreen
    img[2120:2200, x0 + 40:x0 + 200] = B.set_y([0.3, 0.35, 0.45], 0.03)   # side window
    img[2600:2620, x0:x1] = B.set_y([0.5, 0.5, 0.5], 0.08)                # the rubbing strip
    yy, xx = np.mgrid[2600:2750, x0:x1]
    for wx in (x0 + 130, x1 - 130):
        wheel = np.hypot(xx - wx, yy - 2670) <= 78
        img[2600:2750, x0:x1][wheel] = B.set_y([0.5, 0.5, 0.5], 0.012)


def main():
    w, h, outdir = B.parse_args(sys.argv[1:], __doc__)
    info = B.render_bracket(sys.modules[__name__], w, h, outdir)
    print("regions", {k: round(v, 5) for k, v in info["regions"].items()})
    for m in info["movers"]:
        print("mover", m)
    print("decode check", info["decode_check"])


if __name__ == "__main__":
    main()
