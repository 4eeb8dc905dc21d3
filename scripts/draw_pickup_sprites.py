#!/usr/bin/env python3
"""Draws the armour, gem, debris, shield and stun-marker pictures into content/sprites and
registers them (and their lists) in sprites.json. Run again after changing a row."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "content", "sprites")


def darker(hex_colour, f=0.55):
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % (int(r * f), int(g * f), int(b * f))


def svg(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
            % (w, h, w, h, body))


def shape(d, fill, extra=""):
    return '  <path d="%s" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"%s/>' % (
        d, fill, darker(fill), extra)


# ---- helms: 72 x 56, the head's top half ----
DOME = "M8 50 Q8 6 36 6 Q64 6 64 50 L52 50 L52 38 L20 38 L20 50 Z"


def helm(family, colour, accent):
    parts = []
    if family == "cone":
        parts.append(shape("M6 50 L66 50 L52 40 L38 2 L24 40 Z", colour))
        parts.append(shape("M14 44 L58 44 L58 50 L14 50 Z", accent))
    elif family == "cap":
        parts.append(shape("M10 40 Q10 10 36 10 Q62 10 62 40 Z", colour))
        parts.append(shape("M40 36 L70 38 L70 44 L40 42 Z", accent))
    elif family == "hood":
        parts.append(shape("M6 54 Q4 4 36 4 Q68 4 66 54 L54 54 L54 30 L18 30 L18 54 Z", colour))
        parts.append(shape("M24 20 L32 20 L32 26 L24 26 Z M40 20 L48 20 L48 26 L40 26 Z", accent))
    elif family == "hair":
        parts.append(shape("M8 46 L4 22 L16 30 L14 8 L28 22 L36 2 L44 22 L58 8 L56 30 L68 22 L64 46 Z", colour))
    elif family == "mask":
        parts.append(shape("M12 20 L60 20 L60 46 Q36 56 12 46 Z", colour))
        parts.append('  <circle cx="26" cy="32" r="6" fill="%s"/><circle cx="46" cy="32" r="6" fill="%s"/>'
                     % (accent, accent))
    elif family == "patch":
        parts.append(shape("M6 26 Q36 4 66 26 L66 32 L6 32 Z", colour))
        parts.append(shape("M38 34 L56 34 L56 46 Q47 52 38 46 Z", accent))
    elif family == "band":
        parts.append(shape("M4 24 L68 24 L68 36 L4 36 Z", colour))
        parts.append(shape("M60 30 L70 44 L64 46 Z", accent))
    elif family == "horse":
        parts.append(shape("M14 54 Q6 24 30 10 L34 2 L40 10 Q66 14 68 40 L60 50 L44 44 L40 54 Z", colour))
        parts.append('  <circle cx="46" cy="22" r="3" fill="%s"/>' % accent)
    elif family == "football":
        parts.append(shape(DOME, colour))
        parts.append('  <path d="M52 30 L70 30 M52 40 L70 40 M62 30 L62 48" stroke="%s" stroke-width="4" '
                     'stroke-linecap="round" fill="none"/>' % accent)
    else:
        parts.append(shape(DOME, colour))
        if "visor" in family:
            parts.append(shape("M22 24 L50 24 L50 30 L22 30 Z", accent))
        if "plume" in family:
            parts.append(shape("M32 6 Q30 -2 44 2 Q56 6 60 18 Q48 8 40 8 Z", accent))
        if "horns" in family:
            parts.append(shape("M10 26 Q0 14 4 2 Q10 16 18 18 Z M62 26 Q72 14 68 2 Q62 16 54 18 Z", accent))
        if "crest" in family:
            parts.append(shape("M30 6 L36 0 L42 6 L42 12 L30 12 Z", accent))
        if "nose" in family:
            parts.append(shape("M33 22 L39 22 L39 46 L33 46 Z", accent))
    return svg(72, 56, "\n".join(parts))


HELMS = [
    ("dome visor", "#b8c0cc", "#2a3140"), ("dome nose", "#c48a3a", "#6b4a1c"), ("cap", "#3f8f4a", "#d9c36a"),
    ("cone", "#6a3fb0", "#f2c14e"), ("hood", "#2b2b33", "#c0392b"), ("dome visor crest", "#8d96a3", "#3b4350"),
    ("hair", "#ff7a1a", "#ffd54f"), ("dome visor plume", "#a7b0bd", "#d33a3a"), ("cap", "#2f6fd0", "#f0f0f0"),
    ("dome horns", "#9aa2ad", "#efe6cf"), ("mask", "#6b7a3a", "#1d2410"), ("football", "#d04a2f", "#f5f5f5"),
    ("hair", "#3a3a44", "#7a7a88"), ("patch", "#b02a2a", "#1a1a1a"), ("dome crest nose", "#e0b43c", "#7a5a12"),
    ("cap", "#e0e0e8", "#e23b3b"), ("mask", "#c0392b", "#f2c14e"), ("band", "#2a2a33", "#ff4d4d"),
    ("horse", "#8a5a32", "#1a1a1a"), ("dome horns crest visor", "#2f7f7a", "#b6f0e8"),
]

# ---- bracers: 40 x 56, a forearm guard ----


def bracer(style, colour, accent):
    parts = [shape("M8 6 L32 6 L34 50 L6 50 Z", colour)]
    parts.append(shape("M6 16 L34 16 L34 22 L6 22 Z M6 36 L34 36 L34 42 L6 42 Z", accent))
    if style == "spikes":
        parts.append(shape("M34 12 L40 16 L34 20 Z M34 28 L40 32 L34 36 Z", accent))
    elif style == "claws":
        parts.append(shape("M10 50 L12 56 L16 50 Z M18 50 L20 56 L24 50 Z M26 50 L28 56 L32 50 Z", accent))
    elif style == "glove":
        parts.append(shape("M4 30 Q4 54 20 54 Q38 54 36 30 Z", accent))
    elif style == "baton":
        parts.append(shape("M30 8 L38 8 L38 52 L30 52 Z", accent))
    return svg(40, 56, "\n".join(parts))


BRACERS = [
    ("plain", "#8a6a4a", "#5a4030"), ("plain", "#9a9a9a", "#5a5a5a"), ("plain", "#7a8a9a", "#3a4a5a"),
    ("spikes", "#b8c0cc", "#4a5260"), ("plain", "#6a3fb0", "#d9c36a"), ("spikes", "#d9c9a0", "#7a6a40"),
    ("glove", "#d03030", "#f5f5f5"), ("plain", "#e0b43c", "#7a5a12"), ("claws", "#8a5a32", "#f0e0c0"),
    ("baton", "#2f3f6f", "#c0c8d8"), ("spikes", "#5a6a5a", "#2a3a2a"), ("spikes", "#4a7a9a", "#d0e8f0"),
    ("claws", "#9a3a2a", "#f2c14e"), ("claws", "#e8e0d0", "#8a8070"), ("claws", "#4a4a5a", "#c0c0d0"),
]

# ---- boots: 48 x 48, a shin and foot ----


def boot(style, colour, accent):
    parts = [shape("M12 2 L30 2 L30 32 L44 36 Q46 46 40 46 L10 46 Z", colour)]
    parts.append(shape("M10 40 L44 40 L44 46 L10 46 Z", accent))
    if style == "heel":
        parts.append(shape("M10 46 L16 46 L16 36 L10 36 Z", accent))
    elif style == "clown":
        parts.append(shape("M30 34 Q48 28 46 44 L30 46 Z", accent))
    elif style == "strap":
        parts.append(shape("M12 12 L30 12 L30 16 L12 16 Z M12 22 L30 22 L30 26 L12 26 Z", accent))
    elif style == "plate":
        parts.append(shape("M14 6 L28 6 L28 28 L14 28 Z", accent))
    return svg(48, 48, "\n".join(parts))


BOOTS = [
    ("plain", "#8a8a8a", "#4a4a4a"), ("strap", "#a08060", "#5a4030"), ("strap", "#7a5a3a", "#4a3020"),
    ("plain", "#d8a0c0", "#f5e6ef"), ("strap", "#c0a070", "#6a5030"), ("plate", "#b8c0cc", "#4a5260"),
    ("clown", "#e23b3b", "#f2c14e"), ("heel", "#8a5a32", "#d9c36a"), ("plate", "#6a6a70", "#3a3a40"),
    ("plate", "#7aa0c0", "#d0e0f0"), ("plate", "#5a6070", "#e0a030"), ("heel", "#e040a0", "#1a1a1a"),
    ("plate", "#4a9a8a", "#c0f0e0"), ("plate", "#a0a8b8", "#e8ecf2"), ("plate", "#2f7f7a", "#b6f0e8"),
]

GEMS = ["#38d8f0", "#b06af0", "#4ade80", "#f05a7a", "#f2c14e"]

GEM = "M24 4 L42 18 L24 44 L6 18 Z"
GEM_FACETS = "M6 18 L42 18 M16 18 L24 4 L32 18 L24 44 L16 18"


def gem(colour):
    return svg(48, 48, shape(GEM, colour) + '\n  <path d="%s" fill="none" stroke="%s" stroke-width="2" '
               'stroke-linejoin="round"/>' % (GEM_FACETS, darker(colour)))


OTHERS = {
    # The mech spider's parts: shell, upper leg, lower leg, eye, core.
    "mech_part_0": svg(64, 40, shape("M4 36 Q6 6 32 4 Q58 6 60 36 Z", "#6b7380") +
                       '\n  <path d="M14 30 L50 30" stroke="#e05a2a" stroke-width="3"/>'),
    "mech_part_1": svg(56, 16, shape("M4 4 L52 6 L52 12 L4 12 Z", "#7a828f")),
    "mech_part_2": svg(56, 16, shape("M4 6 L44 4 L54 10 L44 12 L4 10 Z", "#5a626f")),
    "mech_part_3": svg(32, 32, shape("M4 16 A12 12 0 1 1 28 16 A12 12 0 1 1 4 16 Z", "#3a404a") +
                       '\n  <circle cx="16" cy="16" r="5" fill="#ff5a3a"/>'),
    "mech_part_4": svg(32, 32, shape("M6 6 L26 6 L26 26 L6 26 Z", "#8a929f") +
                       '\n  <path d="M10 16 L22 16 M16 10 L16 22" stroke="#38d8f0" stroke-width="3"/>'),
    "mech_piece_0": svg(24, 24, shape("M2 8 L14 2 L22 12 L10 22 Z", "#7a828f")),
    "mech_piece_1": svg(24, 24, shape("M4 4 L20 6 L18 18 L6 20 Z", "#5a626f")),
    "mech_piece_2": svg(24, 24, shape("M12 2 L22 20 L2 20 Z", "#a0a8b4")),
    "metal_scrap": svg(40, 24, shape("M2 14 L10 4 L24 8 L38 2 L34 18 L18 22 Z", "#8a8f99")),
    "stun_ball_closed": svg(40, 40, shape("M4 20 A16 16 0 1 1 36 20 A16 16 0 1 1 4 20 Z", "#3a4a6a") +
                            '\n  <path d="M4 20 L36 20" stroke="#9ad8ff" stroke-width="3"/>'),
    "stun_ball_open": svg(40, 40, shape("M4 16 A16 16 0 0 1 36 16 Z", "#3a4a6a") +
                          "\n" + shape("M4 24 A16 16 0 0 0 36 24 Z", "#3a4a6a") +
                          '\n  <circle cx="20" cy="20" r="5" fill="#bff4ff"/>'),
    "etc_colour_icon": svg(40, 40, '  <circle cx="20" cy="20" r="16" fill="#f0f0f0" stroke="#8a8f99" stroke-width="2"/>'),
    "etc_play_icon": svg(40, 40, shape("M10 4 L34 20 L10 36 Z", "#f2c14e")),
    "lightning_shield": svg(96, 112, '  <path d="M48 4 L90 28 L90 84 L48 108 L6 84 L6 28 Z" fill="#5fe8ff" '
                            'fill-opacity="0.22" stroke="#bff6ff" stroke-width="3" stroke-linejoin="round"/>\n'
                            '  <path d="M48 4 L48 108 M6 28 L90 84 M90 28 L6 84" stroke="#9ff0ff" '
                            'stroke-opacity="0.5" stroke-width="2"/>'),
    "lightning_shield_broken": svg(96, 112, '  <path d="M48 4 L90 28 L78 40 Z M90 44 L90 84 L70 74 Z '
                                   'M48 108 L30 96 L56 88 Z M6 84 L6 50 L22 66 Z M6 28 L30 18 L20 36 Z" '
                                   'fill="#5fe8ff" fill-opacity="0.35" stroke="#bff6ff" stroke-width="3" '
                                   'stroke-linejoin="round"/>'),
    "shock_ring": svg(80, 32, '  <ellipse cx="40" cy="16" rx="34" ry="10" fill="none" stroke="#fff36a" '
                      'stroke-width="4"/>\n  <path d="M12 12 L20 20 L28 10 L36 22 L44 10 L52 22 L60 10 L68 20" '
                      'fill="none" stroke="#bff6ff" stroke-width="2" stroke-linejoin="round"/>'),
    "stun_crackle": svg(64, 64, '  <path d="M32 2 L26 24 L38 28 L22 62 M6 20 L24 30 L14 42 L30 50 '
                        'M58 16 L42 30 L54 40 L38 52" fill="none" stroke="#e8fdff" stroke-width="3" '
                        'stroke-linejoin="round" stroke-linecap="round"/>\n  <path d="M32 2 L26 24 L38 28 L22 62" '
                        'fill="none" stroke="#5fd8ff" stroke-opacity="0.5" stroke-width="8"/>'),
}

SIZES = {  # world size (width) of the pictures
    "helm": 0.9, "bracer": 0.5, "boots": 0.6, "gem": 0.8, "mech_part_0": 1.6, "mech_part_1": 1.4,
    "mech_part_2": 1.4, "mech_part_3": 0.8, "mech_part_4": 0.8, "mech_piece_0": 0.4, "mech_piece_1": 0.4,
    "mech_piece_2": 0.4, "metal_scrap": 0.8, "stun_ball_closed": 0.8, "stun_ball_open": 0.8,
    "etc_colour_icon": 0.8, "etc_play_icon": 0.8, "lightning_shield": 3.2, "lightning_shield_broken": 3.2,
    "shock_ring": 2.2, "stun_crackle": 1.0,
}


def main():
    files = {}
    lists = {"helmSpriteList": [], "bracersSpriteList": [], "bootsSpriteList": [], "gemSpriteList": []}
    empty = svg(8, 8, "")
    for name, n, draw, rows, key in (("helm", 21, helm, HELMS, "helmSpriteList"),
                                     ("bracer", 16, bracer, BRACERS, "bracersSpriteList"),
                                     ("boots", 16, boot, BOOTS, "bootsSpriteList")):
        for i in range(n):
            sprite = "%s_%02d" % (name, i)
            files[sprite] = (draw(*rows[i - 1]) if i > 0 else empty, SIZES[name])
            lists[key].append(sprite)
    for i, colour in enumerate(GEMS):
        sprite = "gem" if i == 0 else "gem_%d" % i
        files[sprite] = (gem(colour), SIZES["gem"])
        lists["gemSpriteList"].append(sprite)
    for sprite, text in OTHERS.items():
        files[sprite] = (text, SIZES[sprite])
    lists["mechSpiderBodyPartList"] = ["mech_part_%d" % i for i in range(5)]

    path = os.path.join(OUT, "sprites.json")
    with open(path) as f:
        table = json.load(f)
    for sprite, (text, width) in files.items():
        with open(os.path.join(OUT, sprite + ".svg"), "w") as f:
            f.write(text)
        table["sprites"][sprite] = {"file": sprite + ".svg", "pivot": [0.5, 0.5], "width": width}
    table["lists"].update(lists)
    etc = table["lists"].get("etcSpriteList", [])
    # 6 and 7 are the equipment list's cape and colour panes, whose pictures are drawn with that list.
    for i, sprite in ((4, "stun_ball_closed"), (5, "stun_ball_open"), (6, "cape_tintable"), (7, "player_colour_icon"),
                      (8, "etc_play_icon"), (9, "metal_scrap")):
        while len(etc) <= i:
            etc.append(sprite)
        etc[i] = sprite
    table["lists"]["etcSpriteList"] = etc
    with open(path, "w") as f:
        json.dump(table, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
