#!/usr/bin/env python3
"""Writes the scenery pictures (skies, silhouette bands, floor and fog tiles, rocks, rubble, sky
props, in-play markers) into content/sprites/ and registers them in sprites.json.

The shapes are drawn from fixed seeds, so running it again gives the same files. Run from the
source root: python3 scripts/scenery_art.py
"""
import json
import math
import os
import random

SPRITES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "sprites")

# far sky (top, middle, horizon), silhouette band (far, near), rock fill, rock shade, accent
AREAS = {
    1: dict(name="plateau", sky=("#2b1e3f", "#8a3f4f", "#f08a4b"), band=("#6a3040", "#3e1f33"),
            rock=("#9a6a4a", "#5e3a2a", "#f0b070"), style="mesas"),
    2: dict(name="frozen", sky=("#8fb8d8", "#bcdcef", "#e8f5fb"), band=("#9fc0da", "#7096b8"),
            rock=("#cfe8f6", "#7fa8c8", "#ffffff"), style="peaks"),
    3: dict(name="ruins", sky=("#c98f48", "#e8bd7c", "#f7e1b0"), band=("#b8895a", "#8a6038"),
            rock=("#d8b47a", "#8a6a42", "#f4dcaa"), style="columns"),
    4: dict(name="bluestone", sky=("#07202a", "#0f3d46", "#1f6e6a"), band=("#0f4a4c", "#072e32"),
            rock=("#3c9c96", "#1a4e4e", "#8ff0e0"), style="crystals"),
    5: dict(name="oath", sky=("#6b4a12", "#c8902a", "#f4d37a"), band=("#9a6e24", "#6a4812"),
            rock=("#c8a04a", "#6e5020", "#fff0a0"), style="domes"),
    6: dict(name="dragontomb", sky=("#050b26", "#10265c", "#1f4a8a"), band=("#14306a", "#0a1a44"),
            rock=("#5a7cc0", "#22386e", "#bfe0ff"), style="peaks"),
    7: dict(name="highland", sky=("#4f8f6a", "#8cc79a", "#d4efc8"), band=("#5a9470", "#3a7150"),
            rock=("#a8c0a0", "#5a7a58", "#f0fff0"), style="hills"),
    8: dict(name="powercircle", sky=("#2a0a30", "#7a1a6a", "#d84a9a"), band=("#6a1a5e", "#40103e"),
            rock=("#b04a90", "#5a1a4e", "#ffb0f0"), style="spires"),
    9: dict(name="laboratory", sky=("#2e3a44", "#56666f", "#8fa0a8"), band=("#4a5862", "#2e3a44"),
            rock=("#a0aeb6", "#56646c", "#c8f4ff"), style="towers"),
    10: dict(name="mechdump", sky=("#3a1e12", "#7a3a1c", "#c0632e"), band=("#5e3018", "#3a1c0e"),
             rock=("#a8603a", "#5a2e18", "#ffb060"), style="junk"),
    11: dict(name="sealed", sky=("#1e1236", "#4a2a7a", "#8a62c2"), band=("#3e2668", "#261446"),
             rock=("#8e6cc0", "#4a3270", "#e0c8ff"), style="mesas"),
    12: dict(name="battleship", sky=("#2a0608", "#6e1014", "#c8321e"), band=("#4a1014", "#2a080a"),
             rock=("#8a9096", "#4a4e54", "#ff6040"), style="fleet"),
}

SKY_W, SKY_H, SKY_PPU = 64, 36, 20  # world units; the sky and band follow the camera
entries = {}
lists = {}


def write(name, svg, **entry):
    with open(os.path.join(SPRITES, name + ".svg"), "w") as f:
        f.write(svg)
    e = {"file": name + ".svg"}
    e.update(entry)
    entries[name] = e


def doc(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            + body + "\n</svg>\n")


def poly(points, fill, stroke=None, width=4, opacity=None):
    pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    s = f' stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round"' if stroke else ""
    o = f' opacity="{opacity}"' if opacity is not None else ""
    return f'<polygon points="{pts}" fill="{fill}"{s}{o}/>'


def glow(cx, cy, r, colour, opacity):
    rings = []
    for i in range(5, 0, -1):
        rings.append(f'<circle cx="{cx}" cy="{cy}" r="{r * i / 5:.1f}" fill="{colour}" opacity="{opacity / 2.2:.3f}"/>')
    return "".join(rings)


# ---- skies and bands ----

def sky(n, a):
    w, h = SKY_W * SKY_PPU, SKY_H * SKY_PPU
    top, mid, hor = a["sky"]
    rnd = random.Random(100 + n)
    body = [f'<rect width="{w}" height="{h}" fill="{top}"/>',
            f'<rect y="{h * 0.38:.0f}" width="{w}" height="{h * 0.62:.0f}" fill="{mid}"/>',
            f'<rect y="{h * 0.62:.0f}" width="{w}" height="{h * 0.38:.0f}" fill="{hor}"/>']
    # a low sun or a pale disc, then flat cloud bars
    sx = w * (0.55 + 0.3 * rnd.random())
    body.append(glow(sx, h * 0.5, 90, hor, 0.35))
    body.append(f'<circle cx="{sx:.0f}" cy="{h * 0.5:.0f}" r="40" fill="{hor}" opacity="0.95"/>')
    for _ in range(6):
        cx, cy = rnd.uniform(0, w), rnd.uniform(h * 0.1, h * 0.55)
        cw = rnd.uniform(120, 320)
        body.append(f'<rect x="{cx:.0f}" y="{cy:.0f}" width="{cw:.0f}" height="{rnd.uniform(10, 22):.0f}" '
                    f'rx="10" fill="{mid if cy < h * 0.38 else hor}" opacity="0.6"/>')
    write(f"bg_sky_{n}", doc(w, h, "\n".join(body)), pivot=[0.5, 0.5], size=[SKY_W, SKY_H])


def skyline(style, rnd, w, base, height):
    """Points of a silhouette along the width, from the left edge to the right."""
    pts = [(0, base)]
    x = 0.0
    while x < w:
        if style == "mesas":
            step = rnd.uniform(80, 200)
            top = base - rnd.uniform(0.3, 1.0) * height
            pts += [(x + 20, top), (x + step - 20, top), (x + step, base - 0.15 * height)]
        elif style == "peaks":
            step = rnd.uniform(70, 180)
            pts += [(x + step / 2, base - rnd.uniform(0.4, 1.0) * height), (x + step, base - 0.2 * height)]
        elif style == "columns":
            step = rnd.uniform(50, 110)
            top = base - rnd.uniform(0.3, 1.0) * height
            pts += [(x + 10, base - 0.1 * height), (x + 10, top), (x + 30, top - 8), (x + 36, top),
                    (x + 36, base - 0.1 * height), (x + step, base - 0.1 * height)]
        elif style == "crystals":
            step = rnd.uniform(40, 100)
            pts += [(x + step * 0.4, base - rnd.uniform(0.3, 1.0) * height), (x + step * 0.6, base - 0.25 * height),
                    (x + step, base - 0.15 * height)]
        elif style == "domes":
            step = rnd.uniform(90, 200)
            hh = rnd.uniform(0.4, 1.0) * height
            for i in range(9):
                t = i / 8
                pts.append((x + step * t, base - 0.1 * height - hh * math.sin(math.pi * t)))
        elif style == "hills":
            step = rnd.uniform(140, 260)
            hh = rnd.uniform(0.3, 0.8) * height
            for i in range(9):
                t = i / 8
                pts.append((x + step * t, base - 0.1 * height - hh * (0.5 - 0.5 * math.cos(2 * math.pi * t))))
        elif style == "spires":
            step = rnd.uniform(60, 150)
            pts += [(x + step / 2 - 8, base - 0.2 * height), (x + step / 2, base - rnd.uniform(0.6, 1.2) * height),
                    (x + step / 2 + 8, base - 0.2 * height), (x + step, base - 0.2 * height)]
        elif style == "towers":
            step = rnd.uniform(60, 140)
            top = base - rnd.uniform(0.3, 1.0) * height
            pts += [(x + 10, base - 0.1 * height), (x + 10, top), (x + step - 30, top), (x + step - 30, base - 0.1 * height),
                    (x + step, base - 0.1 * height)]
        elif style == "junk":
            step = rnd.uniform(40, 90)
            pts += [(x + step * rnd.uniform(0.2, 0.8), base - rnd.uniform(0.2, 0.9) * height),
                    (x + step, base - rnd.uniform(0.1, 0.4) * height)]
        elif style == "fleet":
            step = rnd.uniform(180, 320)
            top = base - rnd.uniform(0.5, 1.0) * height
            pts += [(x + 20, base - 0.1 * height), (x + 50, top), (x + step * 0.5, top), (x + step * 0.55, top - 30),
                    (x + step * 0.62, top), (x + step - 40, top), (x + step - 10, base - 0.1 * height)]
        x = pts[-1][0]
    pts.append((w, base))
    pts.append((w, base + 400))
    pts.append((0, base + 400))
    return pts


def band(n, a):
    w, h = SKY_W * SKY_PPU, 12 * SKY_PPU
    far, near = a["band"]
    rnd = random.Random(200 + n)
    body = [poly(skyline(a["style"], rnd, w, h * 0.75, h * 0.7), far),
            poly(skyline(a["style"], rnd, w, h * 1.0, h * 0.45), near)]
    # two halves: one quad as wide as this loses its right part in the software renderer
    write(f"bg_band_{n}", doc(w, h, "\n".join(body)), pivot=[0.5, 0.0], size=[SKY_W / 2, 12], grid=[2, 1])


def night(i):
    w, h = SKY_W * SKY_PPU, SKY_H * SKY_PPU
    rnd = random.Random(300 + i)
    body = [f'<rect width="{w}" height="{h}" fill="#0a1030" opacity="0.62"/>']
    for _ in range(140):
        body.append(f'<circle cx="{rnd.uniform(0, w):.0f}" cy="{rnd.uniform(0, h * 0.7):.0f}" '
                    f'r="{rnd.choice([1.5, 2, 2.5, 3.5])}" fill="#ffffff" opacity="{rnd.uniform(0.5, 1):.2f}"/>')
    if i == 0:
        body.append(glow(w * 0.2, h * 0.2, 60, "#dfe8ff", 0.3))
        body.append('<circle cx="256" cy="144" r="24" fill="#f4f6ff"/><circle cx="266" cy="138" r="20" fill="#0a1030"/>')
    else:
        body.append(glow(w * 0.78, h * 0.18, 70, "#dfe8ff", 0.3))
        body.append(f'<circle cx="{w * 0.78:.0f}" cy="{h * 0.18:.0f}" r="26" fill="#f0f2ff"/>')
        body.append(f'<path d="M0,{h * 0.35:.0f} C{w * 0.3:.0f},{h * 0.2:.0f} {w * 0.6:.0f},{h * 0.45:.0f} {w},{h * 0.28:.0f}" '
                    f'stroke="#60ffc0" stroke-width="38" fill="none" opacity="0.16"/>')
    write(f"bg_night_{i}", doc(w, h, "\n".join(body)), pivot=[0.5, 0.5], size=[SKY_W, SKY_H])


# ---- floor, deck, fog, mask ----

def floor():
    w, h = 48 * 20, 12 * 20
    rnd = random.Random(400)
    body = [f'<rect width="{w}" height="{h}" fill="#d8d8d8"/>',
            f'<rect width="{w}" height="10" fill="#ffffff"/>', f'<rect y="10" width="{w}" height="6" fill="#a8a8a8"/>']
    for i in range(4):
        y = 40 + i * 48
        body.append(f'<rect y="{y}" width="{w}" height="{6 + i * 2}" fill="#bcbcbc"/>')
    for _ in range(60):
        body.append(f'<ellipse cx="{rnd.uniform(0, w):.0f}" cy="{rnd.uniform(24, h):.0f}" rx="{rnd.uniform(4, 14):.0f}" '
                    f'ry="{rnd.uniform(3, 6):.0f}" fill="#f0f0f0"/>')
    write("bg_floor", doc(w, h, "\n".join(body)), pivot=[0.5, 1.0], size=[48, 12])
    # the battleship's deck: plates, seams and rivets in steel
    body = [f'<rect width="{w}" height="{h}" fill="#c8ccd0"/>', f'<rect width="{w}" height="12" fill="#f4f4f4"/>',
            f'<rect y="12" width="{w}" height="8" fill="#70767c"/>']
    for x in range(0, w, 120):
        body.append(f'<rect x="{x}" y="20" width="4" height="{h}" fill="#80868c"/>')
        for y in (34, 90, 150):
            body.append(f'<circle cx="{x + 14}" cy="{y}" r="4" fill="#e8ecee"/><circle cx="{x + 106}" cy="{y}" r="4" fill="#e8ecee"/>')
    for x in range(0, w, 40):
        body.append(poly([(x, 20), (x + 20, 20), (x + 8, 34), (x - 12, 34)], "#3a3a3a", opacity=0.5))
    body.append(f'<rect y="120" width="{w}" height="6" fill="#80868c"/>')
    write("bg_deck", doc(w, h, "\n".join(body)), pivot=[0.5, 1.0], size=[48, 12])
    # shade under the floor's top edge, centred on the camera
    w2 = SKY_W * 20
    write("bg_floor_shade", doc(w2, 120, f'<rect y="20" width="{w2}" height="100" fill="#000000" opacity="0.18"/>'
                                 f'<rect y="50" width="{w2}" height="70" fill="#000000" opacity="0.18"/>'),
          pivot=[0.5, 1.0], size=[SKY_W, 6])


def fog():
    # Soft banks: each bank fades out to its rim (a radial glow), so no edge cuts across the
    # fighters' legs.
    for i, (opacity, count) in enumerate(((0.22, 10), (0.12, 7))):
        w, h = 48 * 20, 8 * 20
        rnd = random.Random(500 + i)
        body = ['<defs>'
                f'<radialGradient id="bank"><stop offset="0" stop-color="#ffffff" stop-opacity="{opacity}"/>'
                f'<stop offset="0.55" stop-color="#ffffff" stop-opacity="{opacity * 0.55:.3f}"/>'
                '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient></defs>']
        for _ in range(count):
            cx, cy = rnd.uniform(0, w), rnd.uniform(h * 0.5, h * 0.85)
            rx = rnd.uniform(110, 230)
            for x in (cx, cx - w, cx + w):  # the tile repeats seamlessly
                body.append(f'<ellipse cx="{x:.0f}" cy="{cy:.0f}" rx="{rx:.0f}" ry="{rx * 0.3:.0f}" fill="url(#bank)"/>')
        write(f"bg_fog_{i}", doc(w, h, "\n".join(body)), pivot=[0.5, 0.0], size=[48, 8])


# ---- rocks and rubble ----

def rock_shape(style, rnd, k):
    """Outline of one rock in a 200 x 200 cell, ground at y = 180."""
    g = 180
    if style == "ice":
        w = rnd.uniform(70, 130)
        hh = rnd.uniform(80, 150)
        return [(100 - w / 2, g), (100 - w / 2 + 8, g - hh), (100 + w / 2 - 14, g - hh - 10), (100 + w / 2, g)]
    if style == "column":
        hh = rnd.uniform(90, 170)
        return [(70, g), (70, g - hh + 20), (60, g - hh + 10), (60, g - hh), (140, g - hh), (140, g - hh + 10),
                (130, g - hh + 20), (130, g - hh * rnd.uniform(0.2, 0.6)), (120, g - hh * 0.7 + 16), (130, g)]
    if style == "boulder":
        pts = []
        r = rnd.uniform(50, 80)
        for i in range(9):
            t = math.pi * i / 8
            rr = r * rnd.uniform(0.8, 1.1)
            pts.append((100 - math.cos(t) * rr * 1.1, g - math.sin(t) * rr * 1.3))
        return pts
    if style == "dragon":
        return [(40, g), (50, g - 60), (80, g - 90), (70, g - 140), (100, g - 100), (140, g - 96), (170, g - 70),
                (150, g - 50), (170, g - 20), (130, g - 30), (120, g)]
    if style == "statue":
        return [(60, g), (75, g - 90), (85, g - 110), (88, g - 130), (100, g - 150), (112, g - 130), (115, g - 110),
                (125, g - 90), (140, g)]
    if style == "monolith":
        hh = rnd.uniform(110, 170)
        return [(78, g), (82, g - hh), (100, g - hh - 18), (118, g - hh), (122, g)]
    if style == "lab":
        if k == 2:  # the tank both planes use
            return [(60, g), (60, g - 110), (80, g - 130), (120, g - 130), (140, g - 110), (140, g)]
        hh = rnd.uniform(70, 120)
        return [(50, g), (50, g - hh), (150, g - hh), (150, g - hh * 0.5), (170, g - hh * 0.5), (170, g)]
    if style == "junk":
        pts = [(30, g)]
        for i in range(1, 8):
            pts.append((30 + i * 20, g - rnd.uniform(30, 120)))
        pts.append((170, g))
        return pts
    return [(50, g), (60, g - 100), (140, g - 110), (150, g)]


ROCKS = [  # area, list, count, style, rubble list
    (2, "iceBlockList", 3, "ice", "iceRubbleList"),
    (3, "stoneCollumnList", 3, "column", "stoneRubbleList"),
    (4, "blueStoneList", 3, "boulder", "blueStoneRubbleList"),
    (5, "magicStoneList", 3, "boulder", "magicStoneRubbleList"),
    (6, "dragonHeadList", 2, "dragon", "dragonHeadRubbleList"),
    (7, "goddessStatueList", 2, "statue", "goddessStatueRubbleList"),
    (8, "powerCircleList", 3, "monolith", "powerCircleRubbleList"),
    (9, "laboratoryList", 3, "lab", "laboratoryRubbleList"),
    (10, "mechDumpList", 6, "junk", "mechDumpRubbleList"),
    (11, "sealedStoneList", 4, "monolith", "sealedStoneRubbleList"),
]
RUBBLE_CELLS = 3


def rocks():
    for area, list_name, count, style, rubble_name in ROCKS:
        fill, shade, accent = AREAS[area]["rock"]
        rnd = random.Random(600 + area)
        cells = []
        for k in range(count):
            pts = [(x + 200 * k, y) for x, y in rock_shape(style, rnd, k)]
            cells.append(poly(pts, fill, shade, 5))
            # a shaded half and an accent mark in the area's light
            xs = [p[0] for p in pts]
            ys = [p[1] for p in pts]
            cx, top = (min(xs) + max(xs)) / 2, min(ys)
            cells.append(poly([(cx, 180), (cx, top + 12), (max(xs) - 6, top + 20), (max(xs) - 4, 180)], shade, opacity=0.45))
            if style in ("boulder", "monolith", "statue"):
                cells.append(f'<circle cx="{cx - 12:.0f}" cy="{(top + 180) / 2:.0f}" r="10" fill="none" stroke="{accent}" stroke-width="4" opacity="0.85"/>')
            elif style in ("lab", "junk"):
                cells.append(f'<rect x="{cx - 20:.0f}" y="{top + 20:.0f}" width="22" height="10" fill="{accent}" opacity="0.8"/>')
            else:
                cells.append(poly([(cx - 20, top + 30), (cx - 6, top + 16), (cx - 4, top + 60)], accent, opacity=0.7))
        name = "rock_" + AREAS[area]["name"]
        write(name, doc(200 * count, 200, "\n".join(cells)), pivot=[0.5, 0.1], size=[4, 4], grid=[count, 1])
        lists[list_name] = [f"{name}_{k}" for k in range(count)]
        # rubble: chips of the same stone
        chips = []
        for k in range(RUBBLE_CELLS):
            pts = []
            n = rnd.randint(4, 6)
            for i in range(n):
                t = 2 * math.pi * i / n
                r = rnd.uniform(20, 40)
                pts.append((50 + 100 * k + math.cos(t) * r, 50 + math.sin(t) * r))
            chips.append(poly(pts, fill if k != 1 else shade, shade if k != 1 else fill, 4))
        rname = "rubble_" + AREAS[area]["name"]
        write(rname, doc(100 * RUBBLE_CELLS, 100, "\n".join(chips)), pivot=[0.5, 0.5], size=[1, 1], grid=[RUBBLE_CELLS, 1])
        lists[rubble_name] = [f"{rname}_{k}" for k in range(RUBBLE_CELLS)]


# ---- sky props and stage props ----

def props():
    write("planet_0", doc(200, 200, glow(100, 100, 95, "#ffd0a0", 0.35)
                           + '<circle cx="100" cy="100" r="56" fill="#e8a070" stroke="#8a4a30" stroke-width="4"/>'
                           + '<ellipse cx="100" cy="100" rx="92" ry="18" fill="none" stroke="#ffe0b0" stroke-width="6" opacity="0.8"/>'
                           + '<path d="M60,80 Q100,70 140,84" stroke="#c07050" stroke-width="8" fill="none"/>'),
          pivot=[0.5, 0.5], size=[5, 5])
    write("planet_1", doc(200, 200, glow(100, 100, 95, "#ff7060", 0.35)
                           + '<circle cx="100" cy="100" r="60" fill="#b03a3a" stroke="#5a1a1a" stroke-width="4"/>'
                           + '<circle cx="80" cy="84" r="12" fill="#8a2a2a"/><circle cx="124" cy="118" r="8" fill="#8a2a2a"/>'),
          pivot=[0.5, 0.5], size=[5, 5])
    ship = ('<polygon points="10,50 60,30 150,34 190,50 150,66 60,70" fill="{f}" stroke="{s}" stroke-width="4"/>'
            '<polygon points="70,30 100,10 120,32" fill="{s}"/><rect x="120" y="44" width="30" height="8" rx="4" fill="#9ff0ff"/>')
    cells = ship.format(f="#9aa4ae", s="#3a4048") + f'<g transform="translate(200,0)">{ship.format(f="#c8a070", s="#5a4030")}</g>'
    write("ship_flyer", doc(400, 100, cells), pivot=[0.5, 0.5], size=[3, 1.5], grid=[2, 1])
    lists["spaceShipSpriteList"] = ["ship_flyer_0", "ship_flyer_1"]
    write("ship_falling", doc(200, 100, ship.format(f="#6a6e74", s="#2a2c30")
                              + glow(24, 50, 40, "#ffb030", 0.7) + '<circle cx="18" cy="50" r="14" fill="#fff0a0"/>'),
          pivot=[0.5, 0.5], size=[3, 1.5])
    write("rocket", doc(60, 200, '<polygon points="30,4 50,50 50,150 30,170 10,150 10,50" fill="#e8ecf0" stroke="#50565c" stroke-width="4"/>'
                        '<polygon points="10,120 0,170 10,160" fill="#c03030"/><polygon points="50,120 60,170 50,160" fill="#c03030"/>'
                        '<circle cx="30" cy="70" r="8" fill="#7fd8ff"/>' + glow(30, 186, 16, "#ffb030", 0.9)),
          pivot=[0.5, 0.5], size=[0.9, 3])
    write("launch_ship", doc(300, 200, '<polygon points="150,6 210,80 220,170 80,170 90,80" fill="#b8c0c8" stroke="#40464c" stroke-width="5"/>'
                             '<polygon points="90,120 40,180 90,170" fill="#7a8088"/><polygon points="210,120 260,180 210,170" fill="#7a8088"/>'
                             '<rect x="130" y="70" width="40" height="18" rx="9" fill="#9ff0ff"/>'),
          pivot=[0.5, 0.5], size=[6, 4])
    write("carrier_ship", doc(400, 120, '<polygon points="10,70 80,40 330,40 390,60 330,90 60,96" fill="#5a6068" stroke="#22262a" stroke-width="5"/>'
                              '<rect x="150" y="18" width="70" height="24" fill="#40464c"/><rect x="300" y="56" width="40" height="8" fill="#ff6040"/>'),
          pivot=[0.5, 0.5], size=[8, 2.4])
    lists["SR_SpaceShipList"] = ["launch_ship", "carrier_ship"]
    write("flame", doc(60, 100, glow(30, 30, 30, "#ffb030", 0.8) + '<polygon points="16,10 44,10 30,96" fill="#ffd060"/>'),
          pivot=[0.5, 1.0], size=[1.2, 2])
    write("golem", doc(300, 400, '<polygon points="90,400 100,250 60,240 40,150 90,110 110,60 190,60 210,110 260,150 240,240 200,250 210,400" '
                       'fill="#5a4a58" stroke="#2a2030" stroke-width="6"/>'
                       '<rect x="125" y="90" width="16" height="10" fill="#ffb040"/><rect x="160" y="90" width="16" height="10" fill="#ffb040"/>'),
          pivot=[0.5, 0.0], size=[9, 12])
    write("crystal_mountain", doc(500, 300, '<polygon points="0,300 120,120 180,170 260,20 330,150 400,90 500,300" fill="#3a2a6a" stroke="#1a1040" stroke-width="6"/>'
                                  '<polygon points="240,300 260,20 290,300" fill="#8ff0ff" opacity="0.5"/>'
                                  '<polygon points="110,300 120,120 140,300" fill="#c0a0ff" opacity="0.45"/>'
                                  + glow(260, 60, 60, "#8ff0ff", 0.5)),
          pivot=[0.5, 0.0], size=[20, 12])
    lists["planetList"] = ["planet_0", "planet_1"]
    lists["backgroundList"] = ["bg_sky_1", "bg_night_0", "bg_night_1"]


def weather_and_markers():
    write("rain_drop", doc(10, 60, '<rect x="3" y="0" width="4" height="60" rx="2" fill="#cfe6ff" opacity="0.8"/>'),
          pivot=[0.5, 0.5], size=[0.08, 0.6])
    write("snow_flake", doc(40, 40, '<g stroke="#ffffff" stroke-width="4" stroke-linecap="round">'
                            '<line x1="20" y1="4" x2="20" y2="36"/><line x1="6" y1="12" x2="34" y2="28"/><line x1="6" y1="28" x2="34" y2="12"/></g>'),
          pivot=[0.5, 0.5], size=[0.35, 0.35])
    write("hud_arrow", doc(120, 120, '<polygon points="20,14 110,60 20,106 44,60" fill="#ffffff" stroke="#2a2a2a" stroke-width="6" stroke-linejoin="round"/>'),
          pivot=[1.0, 0.5], size=[1.2, 1.2])
    write("hud_target_circle", doc(200, 200, '<circle cx="100" cy="100" r="80" fill="none" stroke="#ffd24a" stroke-width="10" stroke-dasharray="36 18"/>'
                                   '<circle cx="100" cy="100" r="8" fill="#ffd24a"/>'),
          pivot=[0.5, 0.5], size=[2.4, 2.4])
    edge = []
    for i in range(6):
        edge.append(f'<rect x="{i * 18}" y="{i * 18}" width="{1920 - i * 36}" height="{1080 - i * 36}" fill="none" '
                    f'stroke="#c0101a" stroke-width="36" opacity="{0.42 - i * 0.06:.2f}"/>')
    write("blood_screen", doc(1920, 1080, "".join(edge)), pivot=[0.5, 0.5], size=[19.2, 10.8])
    write("speech_bubble", doc(96, 96, '<rect x="4" y="4" width="88" height="72" rx="20" fill="#ffffff" stroke="#202020" stroke-width="4"/>'
                               '<polygon points="20,74 24,94 44,74" fill="#ffffff" stroke="#202020" stroke-width="4" stroke-linejoin="round"/>'
                               '<rect x="18" y="70" width="30" height="6" fill="#ffffff"/>'),
          pivot=[0.2, 0.0], pixelsPerUnit=48, border=[24, 28, 24, 24])
    write("smoke_puff", doc(64, 64, glow(32, 32, 30, "#505050", 0.8)), pivot=[0.5, 0.5], size=[1, 1])
    write("dust_puff", doc(64, 64, glow(32, 32, 30, "#ffffff", 0.9)), pivot=[0.5, 0.5], size=[1, 1])


def main():
    for n, a in AREAS.items():
        sky(n, a)
        band(n, a)
    lists["areaSkyList"] = [f"bg_sky_{n}" for n in AREAS]
    lists["areaBandList"] = [f"bg_band_{n}_0" for n in AREAS]
    lists["areaBandRightList"] = [f"bg_band_{n}_1" for n in AREAS]
    night(0)
    night(1)
    floor()
    fog()
    rocks()
    props()
    weather_and_markers()
    path = os.path.join(SPRITES, "sprites.json")
    with open(path) as f:
        d = json.load(f)
    d["sprites"].update(entries)
    d["lists"].update(lists)
    with open(path, "w") as f:
        json.dump(d, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
