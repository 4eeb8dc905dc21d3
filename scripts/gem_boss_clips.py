#!/usr/bin/env python3
"""Writes the clips of the plasma-rifle and missile gem bosses into content/anim/gem_boss_weapons.json
(curves, events and the missile boss's own clip list); the shared clip lists that pick the others
are in content/anim/figgan.json. Run after a change and commit the result:

    python3 scripts/gem_boss_clips.py
"""
import json
import pathlib

OUT = pathlib.Path(__file__).resolve().parent.parent / "content" / "anim" / "gem_boss_weapons.json"

# Bone -> (path, property, rest value). The rig is drawn facing left; a negative arm angle swings
# the arm forward, and a held weapon points along the forearm past the hand.
BONES = {
    "chest": ("Body/Chest", "localRotation.z", -6),
    "armF": ("Body/Chest/ArmF", "localRotation.z", 24),
    "foreF": ("Body/Chest/ArmF/ForeArm", "localRotation.z", -20),
    "armB": ("Body/Chest/ArmB", "localRotation.z", 6),
    "foreB": ("Body/Chest/ArmB/ForeArm", "localRotation.z", -50),
    "legF": ("Body/Chest/LegF", "localRotation.z", -18),
    "shinF": ("Body/Chest/LegF/Shin", "localRotation.z", 16),
    "legB": ("Body/Chest/LegB", "localRotation.z", 12),
    "shinB": ("Body/Chest/LegB/Shin", "localRotation.z", 8),
    "y": ("Body", "localPosition.y", 1.66),
}

REST = {}
# The weapon level at chest height, the other hand under it.
AIM = {"chest": -4, "armF": -90, "foreF": 0, "armB": -70, "foreB": -20}
AIM_UP = dict(AIM, armF=-112, armB=-92, chest=4)
AIM_DOWN = dict(AIM, armF=-68, armB=-50, chest=-10)
RAISED = {"chest": 12, "armF": -160, "foreF": -10, "armB": -140, "foreB": -30, "legF": -10, "shinF": 8}
SMASH = {"chest": -26, "armF": -40, "foreF": 0, "armB": -30, "foreB": -10, "legF": -38, "shinF": 36, "legB": 20,
         "y": 1.45}
LOW = {"chest": -14, "armF": -10, "foreF": -10, "armB": 0, "foreB": -30, "legF": -30, "shinF": 30, "y": 1.55}
UPSWING = {"chest": 10, "armF": -150, "foreF": 0, "armB": -125, "foreB": -20, "legB": 24, "shinB": 20, "y": 1.7}
KNEEL = dict(AIM, chest=-8, legF=-70, shinF=100, legB=-20, shinB=110, y=1.05)
KNEEL_KICK = dict(KNEEL, chest=12, armF=-118, armB=-98, foreB=-30, y=1.1)
TUCK = {"chest": -20, "armF": -14, "foreF": 0, "armB": -10, "foreB": -40, "legF": -70, "shinF": 100, "legB": -40,
        "shinB": 100, "y": 1.6}
TUCK_KICK = dict(TUCK, armF=-30, chest=-10)




def aim_at(degrees, **extra):
    """The weapon pointed forward and `degrees` above level, the other hand under it."""
    pose = {"chest": -4, "armF": -(90 + degrees), "foreF": 0, "armB": -(70 + degrees), "foreB": -30}
    pose.update(extra)
    return pose


SHOULDER = dict(aim_at(25), chest=4)
BRACE = dict(aim_at(35), chest=-10, legF=-60, shinF=90, legB=10, shinB=60, y=1.2)
BRACE_KICK = dict(BRACE, chest=6, armF=-140, armB=-118)
SKY = dict(aim_at(70), chest=10, legB=18, shinB=14)
SKY_KICK = dict(aim_at(80), chest=16, legB=22, shinB=18, y=1.6)


def curves(keys):
    out = []
    for bone, (path, prop, rest) in BONES.items():
        out.append({"path": path, "property": prop, "interp": "smooth",
                    "keys": [[t, pose.get(bone, rest)] for t, pose in keys]})
    return out


def clip(name, length, keys, events):
    return {"name": name, "length": length, "loop": False, "curves": curves(keys),
            "events": [dict(time=t, function=f, **arg) for t, f, arg in events]}


def strike_events(on, off, shot_events, zone="CircleCol"):
    return ([(0.0, "AttackingNowON", {}), (0.0, "ChangeAttackZone", {"string": zone + ",0,0,0"}),
             (0.0, "ShowAttackZone", {"string": zone + ",0,0,0"}), (on - 0.04, "PlaySound", {"int": 2}),
             (on, "AttackZoneColOn", {"string": zone + ",25,15,1"}), (off, "AttackZoneColOn", {"string": zone}),
             (off, "HideAttackZone", {})] + shot_events)


CLIPS = [
    # The rifle swung down from over the head, then a lightning ball straight ahead.
    clip("Figgan_PlasmaRifleStrike", 0.6,
         [(0, REST), (0.1, RAISED), (0.2, SMASH), (0.32, SMASH), (0.42, AIM), (0.6, REST)],
         strike_events(0.18, 0.3, [(0.44, "ShootArrow1", {"int": 360}), (0.58, "AttackingNowOFF", {})])),
    # Swung up from low, then one ball 20 degrees up and one 20 degrees down.
    clip("Figgan_PlasmaRifleStrike2", 0.66,
         [(0, REST), (0.1, LOW), (0.2, UPSWING), (0.3, UPSWING), (0.4, AIM_UP), (0.5, AIM_DOWN), (0.66, REST)],
         strike_events(0.18, 0.3, [(0.4, "ShootArrow1", {"int": 30}), (0.5, "ShootArrow1", {"int": -30}),
                                   (0.64, "AttackingNowOFF", {})])),
    # Down on one knee, a plasma pulse ahead whose blast scorches the ground, a ball after it.
    clip("Figgan_PlasmaRifleKneelShot", 0.9,
         [(0, REST), (0.16, KNEEL), (0.34, KNEEL), (0.42, KNEEL_KICK), (0.56, KNEEL), (0.66, KNEEL_KICK),
          (0.9, REST)],
         [(0.0, "AttackingNowON", {}), (0.34, "ShootArrow1", {"int": 0}), (0.36, "GroundHittedCrackEffect", {}),
          (0.4, "HideAttackZone", {}), (0.62, "ShootArrow1", {"int": 360}), (0.86, "AttackingNowOFF", {})]),
    # The back jump: knees up, a pulse straight down that lifts it higher.
    clip("Figgan_PlasmaRifleBackJump", 0.7,
         [(0, REST), (0.14, TUCK), (0.3, TUCK), (0.36, TUCK_KICK), (0.55, TUCK), (0.7, REST)],
         [(0.0, "AttackingNowON", {}), (0.3, "ShootArrow1", {"int": -90}), (0.66, "AttackingNowOFF", {})]),
    # The launcher: clubbed down from over the head, and swung up from low.
    clip("Figgan_MissileLauncherSwing", 0.6,
         [(0, REST), (0.1, RAISED), (0.2, SMASH), (0.34, SMASH), (0.6, REST)],
         strike_events(0.18, 0.3, [(0.58, "AttackingNowOFF", {})], "BoxCol")),
    clip("Figgan_MissileLauncherSwing2", 0.6,
         [(0, REST), (0.1, LOW), (0.2, UPSWING), (0.34, UPSWING), (0.6, REST)],
         strike_events(0.18, 0.3, [(0.58, "AttackingNowOFF", {})], "BoxCol")),
    # Special 0: one missile off the shoulder.
    clip("Figgan_MissileBossShot", 0.7,
         [(0, REST), (0.15, SHOULDER), (0.3, SHOULDER), (0.36, aim_at(40, chest=10)), (0.5, SHOULDER), (0.7, REST)],
         [(0.0, "AttackingNowON", {}), (0.3, "ShootArrow1", {"int": 25}), (0.32, "HideAttackZone", {}),
          (0.66, "AttackingNowOFF", {})]),
    # Special 1: one missile low, one high.
    clip("Figgan_MissileBossDoubleShot", 0.9,
         [(0, REST), (0.15, aim_at(10)), (0.28, aim_at(10)), (0.34, aim_at(22, chest=8)), (0.45, aim_at(45)),
          (0.55, aim_at(45)), (0.61, aim_at(58, chest=10)), (0.9, REST)],
         [(0.0, "AttackingNowON", {}), (0.28, "ShootArrow1", {"int": 10}), (0.55, "ShootArrow2", {"int": 45}),
          (0.58, "HideAttackZone", {}), (0.86, "AttackingNowOFF", {})]),
    # Special 2: down on one knee, the butt struck on the ground, the fan.
    clip("Figgan_MissileBossFan", 1.0,
         [(0, REST), (0.2, BRACE), (0.45, BRACE), (0.52, BRACE_KICK), (0.7, BRACE), (1.0, REST)],
         [(0.0, "AttackingNowON", {}), (0.2, "GroundHittedCrackEffect", {}), (0.45, "ShootArrow1", {"int": 35}),
          (0.5, "HideAttackZone", {}), (0.96, "AttackingNowOFF", {})]),
    # Special 3: a sky shot; a series replays it from 0.4 of the clip, before the shot.
    clip("Figgan_MissileBossSkyShot", 0.8,
         [(0, REST), (0.2, SKY), (0.5, SKY), (0.56, SKY_KICK), (0.66, SKY), (0.8, REST)],
         [(0.0, "AttackingNowON", {}), (0.5, "ShootArrow1", {"int": 70}), (0.52, "HideAttackZone", {}),
          (0.76, "AttackingNowOFF", {})]),
]

if __name__ == "__main__":
    lists = {"enemy109Motions": ["Figgan_MissileBossShot", "Figgan_MissileBossDoubleShot", "Figgan_MissileBossFan",
                                 "Figgan_MissileBossSkyShot"]}
    OUT.write_text(json.dumps({"clips": CLIPS, "clipLists": lists}, indent=1) + "\n")
