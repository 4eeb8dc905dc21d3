#!/usr/bin/env python3
"""Writes the equipment list's weapon pictures of tiers 1 to 12 from the seven tier-0 drawings.

A weapon id is kind + 7 x tier (kinds 1 to 7: sword, battle axe, spear, war hammer, bow, staff,
blade); tiers 1 to 6 recolour the metal and trim, tiers 7 to 12 are tiers 1 to 6 with a lightning
glow around the metal and a bolt across it. Run from the source root; it also rewrites the
weaponSpriteList of content/sprites/sprites.json.
"""
import json
import os
import re

SPRITES = os.path.join("content", "sprites")
KINDS = ["sword", "battle_axe", "spear", "war_hammer", "bow", "staff", "blade"]
METAL = ["#d8dde6", "#cfd5de", "#9aa3b0"]
METAL_LIGHT = "#c3cad4"
METAL_STROKE = ["#6b7280", "#5d6470", "#4b525c"]
TRIM, TRIM_STROKE = "#f2c14e", "#8a6a1c"
ORB, ORB_STROKE = "#8fe3ff", "#2f8fb8"
BOW_WOOD = "#a8743f"
# metal, metal stroke, trim, orb (the staff's stone), bow's inner wood, per tier word 1 to 6:
# abandoned, deformed, groomed, decorated, glossy, shining.
TIERS = [
    ("#a08672", "#5a4636", "#8c7a55", "#9fb3a8", "#8a6a48"),
    ("#7f8391", "#41444d", "#9c8a5c", "#b59cff", "#6e5a46"),
    ("#f1f4f8", "#6b7280", "#f2c14e", "#8fe3ff", "#c08a50"),
    ("#dfe3ea", "#6b7280", "#ff7a3d", "#ff9a6b", "#c9864a"),
    ("#c4ecff", "#3f7fa6", "#ffffff", "#e6fbff", "#d9a066"),
    ("#ffe27a", "#9a7413", "#fff3b0", "#fff6c8", "#e8b860"),
]
GLOW = "#6fe8ff"


def recolour(svg, tier):
    metal, stroke, trim, orb, wood = TIERS[tier - 1]
    for m in METAL:
        svg = svg.replace(m, metal)
    svg = svg.replace(METAL_LIGHT, "#ffffff" if tier >= 3 else metal)
    for s in METAL_STROKE:
        svg = svg.replace(s, stroke)
    svg = svg.replace(TRIM, trim).replace(TRIM_STROKE, stroke)
    svg = svg.replace(ORB, orb).replace(ORB_STROKE, stroke)
    return svg.replace(BOW_WOOD, wood)


def lightning(svg, width, height):
    # A soft cyan glow under every outlined shape, and one bolt down the middle.
    shapes = re.findall(r"<(?:path|rect|circle)[^>]*/>", svg)
    glow = []
    for s in shapes:
        g = re.sub(r'fill="[^"]*"', 'fill="none"', s)
        g = re.sub(r'stroke="[^"]*"', 'stroke="%s"' % GLOW, g)
        drawn = re.search(r'stroke-width="([^"]*)"', s)
        wide = float(drawn.group(1)) + 5 if drawn else 6
        g = re.sub(r'stroke-width="[^"]*"', 'stroke-width="%g"' % wide, g)
        if "stroke=" not in g:
            g = g.replace("/>", ' stroke="%s" stroke-width="6"/>' % GLOW)
        glow.append(g.replace("/>", ' stroke-opacity="0.45"/>'))
    cx, top = width / 2, height * 0.12
    step = height * 0.07
    bolt = '<path d="M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f" fill="none" stroke="#e8fdff" ' \
           'stroke-width="2.5" stroke-linecap="round" stroke-linejoin="round"/>' % (
               cx + 3, top, cx - 3, top + step, cx + 3, top + 2 * step, cx - 2, top + 3 * step)
    head, rest = svg.split(">", 1)
    return head + ">\n  " + "\n  ".join(glow) + rest.replace("</svg>", "  " + bolt + "\n</svg>")


def main():
    with open(os.path.join(SPRITES, "sprites.json")) as f:
        table = json.load(f)
    names = ["weapon_none"] + KINDS[:]
    for wid in range(8, 92):
        kind, tier = (wid - 1) % 7, (wid - 1) // 7
        word = tier - 6 if tier > 6 else tier
        with open(os.path.join(SPRITES, KINDS[kind] + ".svg")) as f:
            svg = recolour(f.read(), word)
        w, h = (float(v) for v in re.search(r'viewBox="0 0 (\S+) (\S+)"', svg).groups())
        if tier > 6:
            svg = lightning(svg, w, h)
        name = "weapon_icon_%02d" % wid
        with open(os.path.join(SPRITES, name + ".svg"), "w") as f:
            f.write(svg)
        entry = dict(table["sprites"][KINDS[kind]])
        entry["file"] = name + ".svg"
        table["sprites"][name] = entry
        names.append(name)
    table["lists"]["weaponSpriteList"] = names
    with open(os.path.join(SPRITES, "sprites.json"), "w") as f:
        json.dump(table, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
