#!/usr/bin/env python3
"""Writes the curves of the enemies' and bosses' own variants of the shared moves into
content/anim/figgan.json, and the entries of the clip lists that name them: the armed and the low
run, the landings, the jumps, the guards, the grenade throws, the special spins and the heavy
swings that particular enemies pick by index. The clips' events are kept in scripts/anim_events.py,
beside the base clips they copy their timing from. Run both after a change and commit the result
(on an unchanged tree both leave the file as it is):

    python3 scripts/enemy_clips.py && python3 scripts/anim_events.py

Poses follow scripts/player_clips.py: the rig is drawn facing left; an arm or leg turned negative
swings forward, positive back; a positive chest leans forward.
"""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from player_clips import CROUCH, REST, clip, landing, pose, run_cycle  # noqa: E402

CLIPS = pathlib.Path(__file__).resolve().parent.parent / "content" / "anim" / "figgan.json"


# The gorilla's stance (its idle's first key), where its landing settles.
GORILLA = {"chest": -34, "armF": -22, "foreF": -18, "armB": -10, "foreB": -20, "legF": -34, "shinF": 40,
           "legB": 22, "shinB": 30, "y": 1.42}
# The shield bearer braced behind the shield on its front forearm.
SHIELD_WALL = {"chest": 16, "armF": -70, "foreF": -75, "armB": 30, "foreB": -70, "legF": -46, "shinF": 62,
               "legB": 40, "shinB": 48, "y": 1.34}
# A weapon raised across the head against a blow from the front.
HIGH_BLOCK = {"chest": -10, "armF": -140, "foreF": 80, "armB": -120, "foreB": 70, "legF": -32, "shinF": 26,
              "legB": 30, "shinB": 22, "y": 1.56}


def throw(name, wind, release, follow):
    """The grenade throws keep the base throw's timing: the item leaves at 0.2 s of 0.5."""
    return clip(name, 0.5, [(0, REST), (0.12, wind), (0.2, release), (0.3, follow), (0.5, REST)])


def special(name, keys):
    """The bosses' special moves keep the base special's length (hits at 0.2 and 0.35 s)."""
    return clip(name, 0.7, [(0, REST)] + keys + [(0.7, REST)])


def swing(name, wind, strike, hold, length=0.55):
    """A heavy weapon swing on the base swing's timing: the blow lands at 0.22 s, ends at 0.36."""
    return clip(name, length, [(0, REST), (0.12, wind), (0.22, strike), (0.36, hold), (length, REST)])


def enemy_clips():
    return [
        # Low and long: the body pitched forward, both arms swept back.
        run_cycle("Figgan_Run2", 0.5, 50, 22, 1.45, {"armF": 70, "foreF": -20, "armB": 80, "foreB": -15}),
        # The gorilla drops on both fists and rises into its crouch.
        landing("Figgan_GorillaLanding",
                {"chest": -10, "armF": -35, "foreF": -5, "armB": -25, "foreB": -5, "legF": -60, "shinF": 95,
                 "legB": 48, "shinB": 80, "y": 1.0}, GORILLA, length=0.4, hold=0.12),
        # One knee down, a hand to the ground, the other arm flung back.
        landing("Figgan_Landing2",
                {"chest": 34, "armF": -28, "foreF": 12, "armB": 100, "foreB": -20, "legF": -82, "shinF": 118,
                 "legB": 66, "shinB": 64, "y": 0.95}, REST),
        # A tuck jump: knees pulled high, arms forward.
        clip("Figgan_Jumping1", 0.3, [(0, pose(CROUCH, armF=60, armB=50)),
                                      (0.1, {"chest": 14, "armF": -70, "foreF": -30, "armB": -50, "foreB": -40,
                                             "legF": -105, "shinF": 135, "legB": -70, "shinB": 130, "y": 1.9}),
                                      (0.3, {"chest": 12, "armF": -64, "foreF": -34, "armB": -46, "foreB": -42,
                                             "legF": -100, "shinF": 130, "legB": -66, "shinB": 126, "y": 1.9})]),
        clip("Figgan_JumpingLoop1", 0.6, [(0, {"chest": 12, "armF": -64, "foreF": -34, "armB": -46, "foreB": -42,
                                               "legF": -100, "shinF": 130, "legB": -66, "shinB": 126, "y": 1.9}),
                                          (0.3, {"chest": 8, "armF": -80, "foreF": -24, "armB": -60, "foreB": -34,
                                                 "legF": -92, "shinF": 122, "legB": -58, "shinB": 120, "y": 1.92}),
                                          (0.6, {"chest": 12, "armF": -64, "foreF": -34, "armB": -46, "foreB": -42,
                                                 "legF": -100, "shinF": 130, "legB": -66, "shinB": 126, "y": 1.9})],
             loop=True),
        # The mech spider pushes off on straightened legs and hangs them spread in the air.
        clip("Figgan_MechSpiderJump", 0.3, [(0, {"chest": 4, "legF": 122, "shinF": -148, "legB": -122, "shinB": 148,
                                                 "armF": -128, "foreF": 152, "armB": -106, "foreB": 136, "y": 0.4}),
                                            (0.1, {"chest": -2, "legF": 80, "shinF": -95, "legB": -80, "shinB": 95,
                                                   "armF": -95, "foreF": 110, "armB": -80, "foreB": 100, "y": 0.9}),
                                            (0.3, {"chest": 0, "legF": 88, "shinF": -105, "legB": -88, "shinB": 105,
                                                   "armF": -100, "foreF": 118, "armB": -85, "foreB": 106, "y": 0.85})]),
        clip("Figgan_MechSpiderJumpLoop", 0.6, [(0, {"chest": 0, "legF": 88, "shinF": -105, "legB": -88, "shinB": 105,
                                                     "armF": -100, "foreF": 118, "armB": -85, "foreB": 106, "y": 0.85}),
                                                (0.3, {"chest": 2, "legF": 94, "shinF": -112, "legB": -94, "shinB": 112,
                                                       "armF": -106, "foreF": 126, "armB": -90, "foreB": 112, "y": 0.8}),
                                                (0.6, {"chest": 0, "legF": 88, "shinF": -105, "legB": -88, "shinB": 105,
                                                       "armF": -100, "foreF": 118, "armB": -85, "foreB": 106, "y": 0.85})],
             loop=True),
        # The weapon bosses block high; the shield bearer crouches behind its shield.
        clip("Figgan_Guard1", 0.4, [(0, REST), (0.06, HIGH_BLOCK), (0.4, pose(HIGH_BLOCK, y=1.54))]),
        clip("Figgan_Guard2", 0.4, [(0, REST), (0.1, SHIELD_WALL), (0.4, pose(SHIELD_WALL, y=1.3))]),
        # An overhand lob: the arm rises in front, goes back over the head and whips over the top.
        throw("Figgan_Throwing3",
              {"chest": -16, "armF": -200, "foreF": -30, "armB": -40, "foreB": -30, "legF": -30, "shinF": 20,
               "legB": 26, "shinB": 14, "y": 1.6},
              {"chest": 8, "armF": -140, "foreF": 0, "armB": 20, "foreB": -40, "legF": -30, "shinF": 14,
               "legB": 20, "shinB": 10, "y": 1.72},
              {"chest": 14, "armF": -100, "foreF": -10, "armB": 30, "foreB": -40, "legF": -32, "shinF": 18,
               "legB": 22, "shinB": 12, "y": 1.66}),
        # A low underarm bowl: down on the knees, the arm sweeps from behind along the ground.
        throw("Figgan_Throwing4",
              {"chest": 22, "armF": 80, "foreF": -10, "armB": -40, "foreB": -50, "legF": -52, "shinF": 64,
               "legB": 42, "shinB": 54, "y": 1.28},
              {"chest": 12, "armF": -70, "foreF": -10, "armB": 10, "foreB": -50, "legF": -52, "shinF": 64,
               "legB": 42, "shinB": 54, "y": 1.36},
              {"chest": 8, "armF": -100, "foreF": -14, "armB": 14, "foreB": -50, "legF": -46, "shinF": 54,
               "legB": 36, "shinB": 46, "y": 1.45}),
        # The fighter's special: a rising slash, then a cut down.
        special("Figgan_MotionOfEnemy1", [
            (0.1, pose(CROUCH, armF=120, foreF=-20, armB=110, foreB=-20, chest=22)),
            (0.2, {"chest": -16, "armF": -170, "foreF": -10, "armB": -160, "foreB": -10, "legF": -20, "shinF": 10,
                   "y": 1.86}),
            (0.27, {"chest": -8, "armF": -185, "foreF": -20, "armB": -175, "foreB": -20, "y": 1.8}),
            (0.35, {"chest": 26, "armF": -40, "foreF": -5, "armB": -30, "foreB": -5, "legF": -40, "shinF": 44,
                    "legB": 30, "shinB": 30, "y": 1.4}),
            (0.5, {"chest": 24, "armF": -36, "foreF": -5, "armB": -28, "foreB": -5, "legF": -40, "shinF": 44,
                   "legB": 30, "shinB": 30, "y": 1.42})]),
        # Two low sweeps, back and forth along the ground.
        special("Figgan_MotionOfEnemy2", [
            (0.1, {"chest": -10, "armF": 100, "foreF": -10, "armB": 90, "foreB": -20, "legF": -40, "shinF": 50,
                   "legB": 40, "shinB": 40, "y": 1.34}),
            (0.2, {"chest": 30, "armF": -92, "foreF": -4, "armB": -80, "foreB": -10, "legF": -56, "shinF": 70,
                   "legB": 50, "shinB": 50, "y": 1.16}),
            (0.27, {"chest": 18, "armF": 60, "foreF": -10, "armB": 50, "foreB": -20, "legF": -56, "shinF": 70,
                    "legB": 50, "shinB": 50, "y": 1.2}),
            (0.35, {"chest": 32, "armF": -104, "foreF": -4, "armB": -92, "foreB": -10, "legF": -60, "shinF": 74,
                    "legB": 52, "shinB": 54, "y": 1.14}),
            (0.5, {"chest": 28, "armF": -100, "foreF": -4, "armB": -88, "foreB": -10, "legF": -58, "shinF": 72,
                   "legB": 50, "shinB": 52, "y": 1.16})]),
        # A hop into a two-handed chop.
        special("Figgan_MotionOfEnemy3", [
            (0.1, pose(CROUCH, armF=40, armB=30)),
            (0.2, {"chest": -6, "armF": 175, "foreF": -5, "armB": 170, "foreB": -5, "legF": -60, "shinF": 90,
                   "legB": -20, "shinB": 100, "y": 2.1}),
            (0.35, {"chest": 30, "armF": -60, "foreF": 0, "armB": -55, "foreB": 0, "legF": -40, "shinF": 44,
                    "legB": 34, "shinB": 36, "y": 1.36}),
            (0.5, {"chest": 28, "armF": -56, "foreF": 0, "armB": -52, "foreB": 0, "legF": -40, "shinF": 44,
                   "legB": 34, "shinB": 36, "y": 1.38})]),
        # The axe boss: a two-handed chop from far behind the head, and a wide flat cleave.
        swing("Figgan_WeaponAttackFirst13",
              {"chest": -18, "armF": 200, "foreF": -10, "armB": 190, "foreB": -10, "legF": -20, "shinF": 10,
               "legB": 20, "shinB": 10, "y": 1.72},
              {"chest": 34, "armF": -50, "foreF": 0, "armB": -45, "foreB": 0, "legF": -44, "shinF": 48,
               "legB": 30, "shinB": 30, "y": 1.32},
              {"chest": 32, "armF": -44, "foreF": 0, "armB": -40, "foreB": 0, "legF": -44, "shinF": 48,
               "legB": 30, "shinB": 30, "y": 1.34}),
        swing("Figgan_WeaponAttackSecond13",
              {"chest": -12, "armF": 120, "foreF": -20, "armB": 105, "foreB": -20, "legF": -26, "shinF": 20,
               "legB": 24, "shinB": 14, "y": 1.5},
              {"chest": 20, "armF": -110, "foreF": -6, "armB": -100, "foreB": -6, "legF": -42, "shinF": 40,
               "legB": 34, "shinB": 22, "y": 1.42},
              {"chest": 24, "armF": -135, "foreF": -6, "armB": -125, "foreB": -6, "legF": -42, "shinF": 40,
               "legB": 34, "shinB": 22, "y": 1.44}),
        # The boots boss's second shot: the same volley from a low braced stance.
        clip("Figgan_BootsBossShot2", 1.0, [
            (0, REST),
            (0.1, {"chest": 10, "armF": 60, "foreF": -20, "armB": 40, "foreB": -60, "legF": -48, "shinF": 64,
                   "legB": 40, "shinB": 50, "y": 1.3}),
            (0.26, {"chest": 10, "armF": 60, "foreF": -20, "armB": 40, "foreB": -60, "legF": -48, "shinF": 64,
                    "legB": 40, "shinB": 50, "y": 1.3}),
            (0.32, {"chest": 2, "armF": 64, "foreF": -20, "armB": 20, "foreB": -20, "legF": -48, "shinF": 64,
                    "legB": 40, "shinB": 50, "y": 1.34}),
            (0.5, {"chest": 10, "armF": 60, "foreF": -20, "armB": 40, "foreB": -60, "legF": -48, "shinF": 64,
                   "legB": 40, "shinB": 50, "y": 1.3}),
            (0.64, {"chest": 10, "armF": 60, "foreF": -20, "armB": 40, "foreB": -60, "legF": -48, "shinF": 64,
                    "legB": 40, "shinB": 50, "y": 1.3}),
            (0.7, {"chest": 2, "armF": 64, "foreF": -20, "armB": 20, "foreB": -20, "legF": -48, "shinF": 64,
                   "legB": 40, "shinB": 50, "y": 1.34}),
            (0.9, {"chest": 8, "armF": 58, "foreF": -20, "armB": 36, "foreB": -56, "legF": -44, "shinF": 58,
                   "legB": 36, "shinB": 46, "y": 1.34}),
            (1.0, REST)]),
        # The saw boss waits with both hands up, weight shifting.
        clip("Figgan_Idle7", 1.2, [(0, {"chest": 10, "armF": -50, "foreF": -70, "armB": -30, "foreB": -80,
                                        "legF": -24, "shinF": 24, "legB": 22, "shinB": 20, "y": 1.6}),
                                   (0.6, {"chest": 14, "armF": -56, "foreF": -66, "armB": -36, "foreB": -76,
                                          "legF": -28, "shinF": 30, "legB": 24, "shinB": 26, "y": 1.55}),
                                   (1.2, {"chest": 10, "armF": -50, "foreF": -70, "armB": -30, "foreB": -80,
                                          "legF": -24, "shinF": 24, "legB": 22, "shinB": 20, "y": 1.6})], loop=True),
    ]


# The entries these clips fill: list -> {index: clip}. Every other entry stays as the file has it.
ENTRIES = {
    "idle": {7: "Figgan_Idle7"},
    "run": {2: "Figgan_Run2"},
    "jumping": {1: "Figgan_Jumping1", 2: "Figgan_MechSpiderJump"},
    "jumpingLoop": {1: "Figgan_JumpingLoop1", 2: "Figgan_MechSpiderJumpLoop"},
    "landing": {1: "Figgan_GorillaLanding", 2: "Figgan_Landing2"},
    "guard": {1: "Figgan_Guard1", 2: "Figgan_Guard2"},
    "throwing": {3: "Figgan_Throwing3", 4: "Figgan_Throwing4"},
    "motionOfEnemy": {1: "Figgan_MotionOfEnemy1", 2: "Figgan_MotionOfEnemy2", 3: "Figgan_MotionOfEnemy3"},
    "weaponAttackFirst": {13: "Figgan_WeaponAttackFirst13"},
    "weaponAttackSecond": {7: "Figgan_BootsBossShot2", 13: "Figgan_WeaponAttackSecond13"},
}


def main():
    data = json.loads(CLIPS.read_text())
    by_name = {c["name"]: c for c in data["clips"]}
    for new in enemy_clips():
        old = by_name.get(new["name"])
        if old:
            old.update({k: new[k] for k in ("length", "loop", "curves")})
        else:
            data["clips"].append(new)
    lists = data["clipLists"]
    for key, entries in ENTRIES.items():
        names = lists[key]
        for i, name in entries.items():
            names += [names[0]] * (i + 1 - len(names))
            names[i] = name
    CLIPS.write_text(json.dumps(data, indent=1) + "\n")


if __name__ == "__main__":
    main()
