#!/usr/bin/env python3
"""Writes the curves of the player's weapon clips and the player's entries of the clip lists they
are chosen from into content/anim/figgan.json: per weapon kind the idle, tap attacks, swipe,
throw, catch, charged moves, combos and landing-slam follow-ups. The enemies' and bosses' clips
and list entries live in that file itself and are left as they are. The player clips' events are
kept in scripts/anim_events.py; run both after a change and commit the result (on an unchanged
tree both leave the file as it is):

    python3 scripts/player_clips.py && python3 scripts/anim_events.py
"""
import json
import pathlib

CLIPS = pathlib.Path(__file__).resolve().parent.parent / "content" / "anim" / "figgan.json"

# Bone -> (path, property, rest value). The rig is drawn facing left.
BONES = {
    "chest": ("Body/Chest", "localRotation.z", -4),
    "armF": ("Body/Chest/ArmF", "localRotation.z", 14),
    "foreF": ("Body/Chest/ArmF/ForeArm", "localRotation.z", -40),
    "armB": ("Body/Chest/ArmB", "localRotation.z", -4),
    "foreB": ("Body/Chest/ArmB/ForeArm", "localRotation.z", -45),
    "legF": ("Body/Chest/LegF", "localRotation.z", -14),
    "shinF": ("Body/Chest/LegF/Shin", "localRotation.z", 14),
    "legB": ("Body/Chest/LegB", "localRotation.z", 12),
    "shinB": ("Body/Chest/LegB/Shin", "localRotation.z", 8),
    "y": ("Body", "localPosition.y", 1.66),
    "spin": ("Body", "localRotation.z", 0),
}

# Key poses; a bone left out keeps its rest value.
REST = {}
WIND = {"chest": 14, "armF": 150, "foreF": -30, "armB": 140, "foreB": -30, "legF": -8, "shinF": 6}
SLASH = {"chest": -22, "armF": -100, "foreF": -10, "armB": -90, "foreB": -10, "legF": -30, "shinF": 30, "y": 1.5}
OVERHEAD = {"chest": 10, "armF": 175, "foreF": -5, "armB": 170, "foreB": -5, "y": 1.7}
CHOP = {"chest": -30, "armF": -60, "foreF": 0, "armB": -55, "foreB": 0, "legF": -35, "shinF": 35, "y": 1.4}
# An arm's angle grows toward the back (0 hangs down, 180 points up): a weapon aimed ahead lies
# near -90 (upper arm and forearm added).
GUARD_SPEAR = {"chest": -8, "armF": -50, "foreF": -35, "armB": -30, "foreB": -60, "legF": -24, "shinF": 20}
STAB = {"chest": -16, "armF": -88, "foreF": -4, "armB": -75, "foreB": -10, "legF": -34, "shinF": 30, "legB": 20, "y": 1.55}
DRAW = {"chest": -2, "armF": -90, "foreF": 0, "armB": -80, "foreB": 70}
LOOSE = {"chest": -2, "armF": -90, "foreF": 0, "armB": -40, "foreB": 10}
CAST = {"chest": 6, "armF": 160, "foreF": 10, "armB": 120, "foreB": -20, "y": 1.75}
CROUCH = {"chest": -20, "legF": -50, "shinF": 70, "legB": -10, "shinB": 60, "y": 1.1}
LEAP = {"chest": 8, "armF": 120, "foreF": -20, "armB": 110, "foreB": -20, "legF": -40, "shinF": 60, "legB": 30, "shinB": 50}
CATCH = {"chest": 4, "armF": 120, "foreF": -60, "armB": 20, "foreB": -60, "legF": -20, "shinF": 20}
IDLE_AXE = {"chest": -8, "armF": 40, "foreF": -70, "armB": 30, "foreB": -70, "legF": -20, "shinF": 20, "legB": 16}
IDLE_SPEAR = {"chest": -6, "armF": 60, "foreF": -70, "armB": 40, "foreB": -60, "legF": -22, "shinF": 18, "legB": 16}
IDLE_LOW = {"chest": -6, "armF": 24, "foreF": -20, "armB": 6, "foreB": -50, "legF": -18, "shinF": 16}
# The second weapon strike of a kind is another move than its first: a spear's low lunge from a
# drawn-back guard, a hammer's rising uppercut from low, a bow's high volley, a staff's forward
# thrust.
SPEAR_DRAWN = {"chest": 4, "armF": -10, "foreF": -70, "armB": 0, "foreB": -80, "legF": -14, "shinF": 12, "legB": 18}
LUNGE = {"chest": -26, "armF": -78, "foreF": 0, "armB": -66, "foreB": -8, "legF": -48, "shinF": 50, "legB": 28,
         "shinB": 10, "y": 1.35}
LOW_WIND = {"chest": 10, "armF": 40, "foreF": -10, "armB": 30, "foreB": -10, "legF": -24, "shinF": 34, "y": 1.4}
UPPERCUT = {"chest": -12, "armF": -140, "foreF": -10, "armB": -130, "foreB": -10, "legF": -30, "shinF": 24, "legB": 20,
            "y": 1.75}
DRAW_HIGH = {"chest": 8, "armF": -125, "foreF": 0, "armB": -115, "foreB": 70}
LOOSE_HIGH = {"chest": 8, "armF": -125, "foreF": 0, "armB": -70, "foreB": 10}
STAFF_BACK = {"chest": 6, "armF": 40, "foreF": 30, "armB": 20, "foreB": -40}
STAFF_THRUST = {"chest": -14, "armF": -95, "foreF": 0, "armB": -30, "foreB": -30, "legF": -30, "shinF": 26, "y": 1.6}
FLOAT = {"chest": 4, "armF": 60, "foreF": -30, "armB": 30, "foreB": -40, "legF": -30, "shinF": 50, "legB": 10, "shinB": 40, "y": 1.9}


def spin(turns, pose=SLASH):
    """A pose turned by a number of full turns (for the body's spin keys)."""
    p = dict(pose)
    p["spin"] = -360 * turns
    return p


def clip(name, length, keys, loop=False):
    """keys: (time, pose) in time order; every bone gets a key at every time."""
    curves = []
    for bone, (path, prop, rest) in BONES.items():
        if bone == "spin" and not any("spin" in pose for _, pose in keys):
            continue
        values = [[round(t, 3), pose.get(bone, rest)] for t, pose in keys]
        curves.append({"path": path, "property": prop, "interp": "smooth", "keys": values})
    return {"name": name, "length": length, "loop": loop, "curves": curves}


# The bare run's legs, lean and bob and its free arm, key by key (the run clip itself is drawn in the
# content file).
ARMED_RUN_LEGS = [
    {"chest": -14, "armB": 45, "foreB": -40, "legF": -45, "shinF": 60, "legB": 35, "shinB": 20, "y": 1.6},
    {"chest": -14, "armB": 0, "foreB": -60, "legF": -5, "shinF": 30, "legB": 5, "shinB": 30, "y": 1.72},
    {"chest": -14, "armB": -50, "foreB": -80, "legF": 35, "shinF": 20, "legB": -45, "shinB": 60, "y": 1.6},
    {"chest": -14, "armB": 0, "foreB": -60, "legF": -5, "shinF": 30, "legB": 5, "shinB": 30, "y": 1.72},
    {"chest": -14, "armB": 45, "foreB": -40, "legF": -45, "shinF": 60, "legB": 35, "shinB": 20, "y": 1.6},
]


def pose(base=None, **bones):
    p = dict(base or {})
    p.update(bones)
    return p


def run_cycle(name, length, stride, lean, low, arms=None):
    """A run whose legs swing by stride; arms pump unless held (arms: bone -> value)."""
    q = length / 4
    keys = []
    for i, phase in enumerate((1, 0, -1, 0, 1)):
        p = {"chest": lean, "legF": -stride * phase - 5 * (phase == 0), "legB": stride * phase + 5 * (phase == 0),
             "shinF": 60 if phase == 1 else (20 if phase == -1 else 32),
             "shinB": 20 if phase == 1 else (60 if phase == -1 else 32),
             "armF": 45 * phase, "foreF": -60 - 20 * phase, "armB": -45 * phase, "foreB": -60 + 20 * phase,
             "y": low + (0.12 if phase == 0 else 0.0)}
        p.update(arms or {})
        if arms and phase == 0:
            p["foreF"] = arms.get("foreF", p["foreF"]) - 6
        keys.append((q * i, p))
    return clip(name, length, keys, loop=True)


def landing(name, impact, settle, length=0.35, hold=0.1):
    """Touch-down: the impact pose at once, held a moment, then a short rise into the stance."""
    return clip(name, length, [(0, impact), (hold, pose(impact, y=impact["y"] - 0.08)), (length, settle)])


def swing(name, length, wind, hit, hold=None):
    hold = hold or hit
    return clip(name, length, [(0, REST), (length * 0.15, wind), (length * 0.35, hit), (length * 0.6, hold), (length, REST)])


def spin_clip(name, length, turns, pose=SLASH, start=REST):
    keys = [(0, start), (length * 0.1, WIND)]
    for i in range(1, turns + 1):
        keys.append((length * (0.1 + 0.7 * i / turns), spin(i, pose)))
    # Settle from the last full turn: the body root's angle is back where it started.
    last = dict(REST)
    last["spin"] = -360 * turns
    keys.append((length, last))
    return clip(name, length, keys)


def jump_clip(name, length, turns, land=CHOP):
    keys = [(0, REST), (length * 0.1, CROUCH), (length * 0.25, LEAP)]
    for i in range(1, turns + 1):
        keys.append((length * (0.25 + 0.45 * i / turns), spin(i, OVERHEAD)))
    end = dict(land)
    end["spin"] = -360 * turns
    keys.append((length * 0.8, end))
    rest = dict(REST)
    rest["spin"] = -360 * turns
    keys.append((length, rest))
    return clip(name, length, keys)


def stabs(name, length, count):
    keys = [(0, REST), (length * 0.08, GUARD_SPEAR)]
    step = 0.8 / count
    for i in range(count):
        keys.append((length * (0.08 + step * (i + 0.5)), STAB))
        keys.append((length * (0.08 + step * (i + 1)), GUARD_SPEAR))
    keys.append((length, REST))
    return clip(name, length, keys)


def player_clips():
    return [
        clip("Figgan_Idle1", 1.2, [(0, IDLE_AXE), (0.6, dict(IDLE_AXE, chest=-10, y=1.62)), (1.2, IDLE_AXE)], loop=True),
        clip("Figgan_Idle2", 1.2, [(0, IDLE_SPEAR), (0.6, dict(IDLE_SPEAR, chest=-8, y=1.62)), (1.2, IDLE_SPEAR)], loop=True),
        clip("Figgan_Idle3", 1.2, [(0, IDLE_LOW), (0.6, dict(IDLE_LOW, chest=-8, y=1.62)), (1.2, IDLE_LOW)], loop=True),
        clip("Figgan_Idle5", 1.6, [(0, FLOAT), (0.8, dict(FLOAT, y=2.0)), (1.6, FLOAT)], loop=True),
        # Armed: the bare run's stride, with the weapon hand held up in front.
        clip("Figgan_Run1", 0.5, [(t, dict(ARMED_RUN_LEGS[i], armF=-55 - 3 * (i % 2), foreF=-55 - 6 * (i % 2)))
                                  for i, t in enumerate((0, 0.125, 0.25, 0.375, 0.5))], loop=True),
        # Axe: a deep squat, the axe held low in both hands.
        landing("Figgan_Landing5",
                {"chest": 26, "armF": -32, "foreF": -22, "armB": -22, "foreB": -30, "legF": -70, "shinF": 108,
                 "legB": 34, "shinB": 98, "y": 1.05}, IDLE_AXE),
        # Spear: down on the back knee with the spear levelled.
        landing("Figgan_Landing6",
                {"chest": 10, "armF": 62, "foreF": -82, "armB": 50, "foreB": -62, "legF": -58, "shinF": 82,
                 "legB": 52, "shinB": 112, "y": 1.08}, IDLE_SPEAR),
        # Hammer, bow, staff and blade: a wide squat, weapon hand out for balance.
        landing("Figgan_Landing7",
                {"chest": 20, "armF": -82, "foreF": -18, "armB": 42, "foreB": -40, "legF": -55, "shinF": 96,
                 "legB": 46, "shinB": 90, "y": 1.1}, IDLE_LOW),
        swing("Figgan_WeaponAttackFirst1", 0.6, OVERHEAD, CHOP),
        swing("Figgan_WeaponAttackSecond1", 0.6, WIND, SLASH),
        swing("Figgan_WeaponAttackFirst2", 0.5, GUARD_SPEAR, STAB),
        swing("Figgan_WeaponAttackSecond2", 0.5, SPEAR_DRAWN, LUNGE),
        swing("Figgan_WeaponAttackFirst3", 0.65, OVERHEAD, CHOP),
        swing("Figgan_WeaponAttackSecond3", 0.65, LOW_WIND, UPPERCUT),
        swing("Figgan_WeaponAttackFirst4", 0.6, DRAW, LOOSE),
        swing("Figgan_WeaponAttackSecond4", 0.6, DRAW_HIGH, LOOSE_HIGH),
        swing("Figgan_WeaponAttackFirst5", 0.6, CAST, dict(CAST, armF=100)),
        swing("Figgan_WeaponAttackSecond5", 0.6, STAFF_BACK, STAFF_THRUST),
        swing("Figgan_Throwing1", 0.5, CAST, dict(LOOSE, armF=-70)),
        clip("Figgan_SwipeAttack1", 0.5, [(0, REST), (0.1, CROUCH), (0.2, DRAW), (0.3, LOOSE), (0.4, DRAW), (0.5, REST)]),
        clip("Figgan_Guard3", 0.4, [(0, CATCH), (0.2, dict(CATCH, y=1.5)), (0.4, IDLE_LOW)]),
        clip("Figgan_SpecialAttack6", 0.7, [(0, REST), (0.1, CROUCH), (0.25, DRAW), (0.35, LOOSE), (0.45, DRAW), (0.55, LOOSE), (0.7, REST)]),
        spin_clip("Figgan_SpecialAttack12", 2.0, 6, STAB, GUARD_SPEAR),
        spin_clip("Figgan_SpecialAttack13", 0.8, 2),
        clip("Figgan_SpecialMotionBow0", 0.6, [(0, REST), (0.15, CROUCH), (0.3, dict(CROUCH, armF=-40, foreF=0)), (0.6, REST)]),
        clip("Figgan_Combo_Fist0", 0.9, [(0, CROUCH), (0.15, dict(SLASH, armF=-70)), (0.3, CROUCH), (0.45, dict(SLASH, armB=-70)),
                                         (0.6, LEAP), (0.75, dict(OVERHEAD, armF=120)), (0.9, REST)]),
        spin_clip("Figgan_Combo_SwordLanding0", 0.8, 1, SLASH, CROUCH),
        clip("Figgan_Combo_SwordSpinAttack0", 1.4, [(0, REST), (0.1, CATCH), (0.6, dict(CATCH, chest=-10)), (0.7, WIND),
                                                    (0.85, spin(1)), (1.0, spin(2)), (1.15, spin(3)),
                                                    (1.4, dict(REST, spin=-1080))]),
        spin_clip("Figgan_Combo_AxeLanding0", 0.8, 1, CHOP, CROUCH),
        jump_clip("Figgan_Combo_AxeJumpSpinAttack0", 1.5, 3),
        stabs("Figgan_Combo_SpearLanding0", 0.6, 2),
        stabs("Figgan_Combo_SpearMultipleStab0", 1.0, 5),
        clip("Figgan_Combo_HammerLanding0", 0.8, [(0, CROUCH), (0.2, OVERHEAD), (0.35, LOOSE), (0.8, REST)]),
        jump_clip("Figgan_Combo_HammerAttack0", 1.4, 1),
    ]


# The player's entries of the clip lists, by weapon kind. The lists are shared: the enemies' and
# bosses' entries (and the clips they name) are authored in figgan.json itself, so only the
# entries named here are set; every other entry stays as the file has it, and a list shorter than
# the player needs is padded with its filler.
PLAYER_ENTRIES = {
    # list: (size the player needs, filler, {index: clip})
    "idle": (6, "Figgan_Idle0", {0: "Figgan_Idle0", 1: "Figgan_Idle1", 2: "Figgan_Idle2", 3: "Figgan_Idle3",
                                 5: "Figgan_Idle5"}),
    "run": (2, "Figgan_Run0", {0: "Figgan_Run0", 1: "Figgan_Run1"}),
    "landing": (8, "Figgan_Landing0", {0: "Figgan_Landing0", 5: "Figgan_Landing5", 6: "Figgan_Landing6",
                                       7: "Figgan_Landing7"}),
    "weaponAttackFirst": (6, "Figgan_WeaponAttackFirst0",
                          {i: f"Figgan_WeaponAttackFirst{i}" for i in range(6)}),
    "weaponAttackSecond": (6, "Figgan_WeaponAttackSecond0",
                           {i: f"Figgan_WeaponAttackSecond{i}" for i in range(6)}),
    "throwing": (2, "Figgan_Throwing0", {0: "Figgan_Throwing0", 1: "Figgan_Throwing1"}),
    "swipeAttack": (2, "Figgan_SwipeAttack0", {0: "Figgan_SwipeAttack0", 1: "Figgan_SwipeAttack1"}),
    "guard": (4, "Figgan_Guard0", {0: "Figgan_Guard0", 3: "Figgan_Guard3"}),
    "specialAttack": (14, "Figgan_SpecialAttack0", {6: "Figgan_SpecialAttack6", 12: "Figgan_SpecialAttack12",
                                                     13: "Figgan_SpecialAttack13"}),
    "specialMotion": (1, "Figgan_SpecialMotionBow0", {0: "Figgan_SpecialMotionBow0"}),
    "comboForFist": (1, "Figgan_Combo_Fist0", {0: "Figgan_Combo_Fist0"}),
    "comboForSword": (2, "", {0: "Figgan_Combo_SwordLanding0", 1: "Figgan_Combo_SwordSpinAttack0"}),
    "comboForAxe": (2, "", {0: "Figgan_Combo_AxeLanding0", 1: "Figgan_Combo_AxeJumpSpinAttack0"}),
    "comboForSpear": (2, "", {0: "Figgan_Combo_SpearLanding0", 1: "Figgan_Combo_SpearMultipleStab0"}),
    "comboForHammer": (2, "", {0: "Figgan_Combo_HammerLanding0", 1: "Figgan_Combo_HammerAttack0"}),
}


def clip_lists(existing):
    lists = dict(existing)
    for key, (size, filler, entries) in PLAYER_ENTRIES.items():
        names = list(lists.get(key, []))
        names += [filler] * (size - len(names))
        for i, name in entries.items():
            names[i] = name
        lists[key] = names
    return lists


def main():
    data = json.loads(CLIPS.read_text())
    by_name = {c["name"]: c for c in data["clips"]}
    for new in player_clips():
        old = by_name.get(new["name"])
        if old:
            old.update({k: new[k] for k in ("length", "loop", "curves")})
        else:
            data["clips"].append(new)
    data["clipLists"] = clip_lists(data["clipLists"])
    CLIPS.write_text(json.dumps(data, indent=1) + "\n")


if __name__ == "__main__":
    main()
