#!/usr/bin/env python3
"""Writes the animation events of the fighter's base clips into content/anim/figgan.json.

The clips' curves are authored elsewhere; this table is the one place the base clips' timed
events are kept. Clips the table does not name (the bosses' own moves) keep the events authored
in figgan.json. Run it after changing the table (or the clips' lengths) and commit both files:

    python3 scripts/anim_events.py
"""
import json
import pathlib

CLIPS = pathlib.Path(__file__).resolve().parent.parent / "content" / "anim" / "figgan.json"

# Sound numbers of the effect table.
SFX_ATTACK = [0, 1, 2, 3, 4]


def ev(time, function, **arg):
    e = {"time": time, "function": function}
    e.update(arg)
    return e


def swing(kind, fx, fy, mult, on, off, length, sound):
    """A one-hit swing: zone sized and (for enemies) shown at the start, collider on for the
    hit window, then attackingNow cleared just before the end."""
    return [
        ev(0, "AttackingNowON"),
        ev(0, "ChangeAttackZone", string=f"{kind},0,0,0"),
        ev(0, "ShowAttackZone", string=f"{kind},0,0,0"),
        ev(round(on * 0.6, 3), "PlaySound", int=sound),
        ev(on, "AttackZoneColOn", string=f"{kind},{fx},{fy},{mult}"),
        ev(off, "AttackZoneColOn", string=kind),
        ev(off, "HideAttackZone"),
        ev(round(length - 0.02, 3), "AttackingNowOFF"),
    ]


def spin(length):
    """Two hits of a combo step each (-1: the combo tables give the multiplier)."""
    return [
        ev(0, "AttackingNowON"),
        ev(0, "BodyTrailSwtich", float=1.0),
        ev(0, "ChangeAttackZone", string="CircleCol,0,0,0"),
        ev(0, "ShowAttackZone", string="CircleCol,0,0,0"),
        ev(0.15, "PlaySound", int=SFX_ATTACK[3]),
        ev(0.2, "AttackZoneColOn", string="CircleCol,25,20,-1"),
        ev(0.3, "AttackZoneColOn", string="CircleCol"),
        ev(0.35, "AttackZoneColOn", string="CircleCol,25,20,-1"),
        ev(0.45, "AttackZoneColOn", string="CircleCol"),
        ev(0.45, "HideAttackZone"),
        ev(0.6, "BodyTrailSwtich", float=0.0),
        ev(round(length - 0.02, 3), "AttackingNowOFF"),
    ]


def hits(kind, fx, fy, mult, times, width=0.08):
    """Collider on and off around each time: one hit per time."""
    out = []
    for t in times:
        out.append(ev(round(t, 3), "AttackZoneColOn", string=f"{kind},{fx},{fy},{mult}"))
        out.append(ev(round(t + width, 3), "AttackZoneColOn", string=kind))
    return out


def combo(length, kind, fx, fy, times, extra=()):
    """A combo step: each hit takes its multiplier from the combo tables (-1)."""
    return sorted(
        [ev(0, "AttackingNowON"), ev(0, "BodyTrailSwtich", float=1.0), ev(0, "ChangeAttackZone", string=f"{kind},0,0,0"),
         ev(0.02, "PlaySound", int=SFX_ATTACK[3])]
        + hits(kind, fx, fy, -1, times) + list(extra)
        + [ev(round(length - 0.1, 3), "BodyTrailSwtich", float=0.0), ev(round(length - 0.02, 3), "AttackingNowOFF")],
        key=lambda e: e["time"])


def weapon_second(kind_clip, combo_name, length, fx, fy):
    """The second tap swing; with a combo weapon it runs on into the weapon's combo."""
    return [ev(0, "ChangeWeaponTrailShowingTime", float=0.2)] + swing(kind_clip, fx, fy, 1, 0.22, 0.34, length, SFX_ATTACK[2])[:-1] + [
        ev(round(length - 0.1, 3), "PlayAnimation", string=combo_name),
        ev(round(length - 0.02, 3), "AttackingNowOFF"),
    ]


def shot(length, fire):
    """A shooting swing: the attack starts late in the clip, so only the shot and the end fire."""
    return [ev(round(length * 0.5, 3), *fire[:1], **fire[1]), ev(round(length - 0.02, 3), "AttackingNowOFF")]


def player_events(length):
    """The player's weapon clips (curves by scripts/player_clips.py)."""
    return {
        "Figgan_WeaponAttackSecond0": weapon_second("BoxCol", "Figgan_Combo_SwordSpinAttack0", length, 30, 20),
        "Figgan_WeaponAttackFirst1": [ev(0, "ChangeWeaponTrailShowingTime", float=0.2)]
        + swing("BoxCol", 35, 5, 1, 0.22, 0.34, length, SFX_ATTACK[2]),
        "Figgan_WeaponAttackSecond1": weapon_second("BoxCol", "Figgan_Combo_AxeJumpSpinAttack0", length, 30, 25),
        "Figgan_WeaponAttackFirst2": swing("BoxCol", 35, 8, 1, 0.16, 0.26, length, SFX_ATTACK[2]),
        "Figgan_WeaponAttackSecond2": weapon_second("BoxCol", "Figgan_Combo_SpearMultipleStab0", length, 35, 8),
        "Figgan_WeaponAttackFirst3": [ev(0, "ChangeWeaponTrailShowingTime", float=0.2)]
        + swing("BoxCol", 30, 30, 1, 0.26, 0.38, length, SFX_ATTACK[2]),
        "Figgan_WeaponAttackSecond3": weapon_second("BoxCol", "Figgan_Combo_HammerAttack0", length, 30, 30),
        "Figgan_WeaponAttackFirst4": shot(length, ("ShootArrow1", {"int": 0})),
        "Figgan_WeaponAttackSecond4": shot(length, ("ShootMultipleArrow1", {"int": 0})),
        "Figgan_WeaponAttackFirst5": shot(length, ("ShootArrow1", {"int": 0})),
        "Figgan_WeaponAttackSecond5": shot(length, ("ShootArrow1", {"int": 0})),
        # The Staff's swipe plays this from a fifth of its length.
        "Figgan_Throwing1": [ev(0.25, "PlaySound", int=SFX_ATTACK[4]), ev(0.25, "Throwing", int=1),
                             ev(round(length - 0.02, 3), "AttackingNowOFF")],
        "Figgan_SwipeAttack1": [ev(0, "AttackingNowON"), ev(0, "ChangeVelocityForSwipeAttack"), ev(0, "BodyTrailSwtich", float=1.0),
                                ev(0.15, "ShootArrow1", int=-5), ev(0.3, "ShootArrow1", int=5), ev(0.35, "StopVelocity"),
                                ev(0.4, "BodyTrailSwtich", float=0.0), ev(round(length - 0.02, 3), "AttackingNowOFF")],
        "Figgan_Guard3": [ev(0.1, "StopVelocity")],
        "Figgan_SpecialAttack6": [ev(0, "AttackingNowON"), ev(0.25, "ShootMultipleArrow1", int=0),
                                  ev(0.45, "ShootMultipleArrow1", int=8), ev(round(length - 0.02, 3), "AttackingNowOFF")],
        "Figgan_SpecialAttack12": combo(length, "CircleCol", 20, 25, [0.05 + 0.3 * i for i in range(6)],
                                        [ev(0, "ChangeVelocityForSwipeAttack"), ev(round(length - 0.05, 3), "StopVelocity")]),
        # The charged ball leaves at the end of the spin, and the dash it starts is no attack.
        "Figgan_SpecialAttack13": sorted([ev(0, "AttackingNowON"), ev(0, "ChangeVelocityForSwipeAttack"), ev(0, "BodyTrailSwtich", float=1.0),
                                   ev(0.02, "PlaySound", int=SFX_ATTACK[3])]
        + hits("CircleCol", 25, 20, 1, [0.05, 0.22]) + [ev(0.15, "StopVelocity"), ev(0.45, "BodyTrailSwtich", float=0.0),
                                                         ev(0.45, "AttackingNowOFF"),
                                                         ev(0.45, "SpecialSwipeAttack", string="SwipeAttackAndEnergyBall")],
                                         key=lambda e: e["time"]),
        "Figgan_SpecialMotionBow0": [ev(0, "AttackingNowON"), ev(0.3, "Throwing", int=1), ev(round(length - 0.02, 3), "AttackingNowOFF")],
        "Figgan_Combo_Fist0": combo(length, "BoxCol", 20, 15, [0.15, 0.45, 0.75]),
        "Figgan_Combo_SwordLanding0": combo(length, "CircleCol", 25, 30, [0.2, 0.45],
                                            [ev(0.1, "SpecialSwipeAttack", string="SwipeAttackGroundHitSkill1")]),
        "Figgan_Combo_SwordSpinAttack0": combo(length, "CircleCol", 25, 35, [0.8, 0.95, 1.1], [ev(0.05, "FunctionWorks", int=1)]),
        "Figgan_Combo_AxeLanding0": combo(length, "CircleCol", 30, 25, [0.2, 0.45]),
        "Figgan_Combo_AxeJumpSpinAttack0": combo(length, "CircleCol", 20, 20, [0.45, 0.65, 0.85, 1.05],
                                                 [ev(0.15, "ChangeVelocityForAngle", string="75,18")]),
        "Figgan_Combo_SpearLanding0": combo(length, "BoxCol", 35, 10, [0.2, 0.4]),
        "Figgan_Combo_SpearMultipleStab0": combo(length, "BoxCol", 25, 6, [0.16 + 0.16 * i for i in range(5)]),
        "Figgan_Combo_HammerLanding0": combo(length, "BoxCol", 30, 30, [0.3], [ev(0.35, "FunctionWorks", int=4)]),
        "Figgan_Combo_HammerAttack0": combo(length, "CircleCol", 20, 35, [0.9],
                                            [ev(0.1, "ChangeVelocityForAngle", string="80,16"),
                                             ev(0.9, "FunctionWorks", int=5)]),
    }


def enemy_events(length):
    """The enemies' variants of the shared moves (curves by scripts/enemy_clips.py) fire what the
    clip they stand in for fires, at its times."""
    throw = [ev(0.2, "PlaySound", int=SFX_ATTACK[4]), ev(0.2, "Throwing", int=0)]
    volley = [ev(0, "AttackingNowON"), ev(0, "ChangeWeaponTrailShowingTime", float=0.1), ev(0.3, "ShootArrow1", int=0),
              ev(0.68, "ShootArrow1", int=1000), ev(0.97, "AttackingNowOFF")]
    return {
        "Figgan_Run1": [ev(0, "RunningSpeed")],
        "Figgan_Run2": [ev(0, "RunningSpeed")],
        "Figgan_Throwing3": throw,
        "Figgan_Throwing4": throw,
        "Figgan_MotionOfEnemy1": spin(length),
        "Figgan_MotionOfEnemy2": spin(length),
        "Figgan_MotionOfEnemy3": spin(length),
        "Figgan_WeaponAttackFirst13": [ev(0, "ChangeWeaponTrailShowingTime", float=0.2)]
        + swing("BoxCol", 30, 10, 1, 0.22, 0.36, length, SFX_ATTACK[2]),
        "Figgan_WeaponAttackSecond13": [ev(0, "ChangeWeaponTrailShowingTime", float=0.2)]
        + swing("BoxCol", 30, 20, 1, 0.22, 0.36, length, SFX_ATTACK[2]),
        "Figgan_BootsBossShot2": volley,
    }


def events_for(name, length):
    table = {
        "Figgan_Run0": [ev(0, "RunningSpeed")],
        "Figgan_Dash0": [ev(0, "BodyTrailSwtich", float=1.0), ev(0.28, "BodyTrailSwtich", float=0.0)],
        "Figgan_FrontPunchR0": swing("BoxCol", 20, 10, 1, 0.16, 0.26, length, SFX_ATTACK[0]),
        "Figgan_FrontPunchL0": swing("BoxCol", 20, 10, 1, 0.16, 0.26, length, SFX_ATTACK[0]),
        "Figgan_FrontKickR0": swing("BoxCol", 25, 15, 1, 0.2, 0.32, length, SFX_ATTACK[1]),
        "Figgan_FrontKickL0": swing("BoxCol", 25, 15, 1, 0.2, 0.32, length, SFX_ATTACK[1]),
        "Figgan_WeaponAttackFirst0": [ev(0, "ChangeWeaponTrailShowingTime", float=0.2)]
        + swing("BoxCol", 30, 10, 1, 0.22, 0.36, length, SFX_ATTACK[2]),
        "Figgan_WeaponAttackSecond0": [ev(0, "ChangeWeaponTrailShowingTime", float=0.2)]
        + swing("BoxCol", 30, 20, 1, 0.22, 0.36, length, SFX_ATTACK[2]),
        "Figgan_SwipeAttack0": [
            ev(0, "AttackingNowON"),
            ev(0, "ChangeVelocityForSwipeAttack"),
            ev(0, "BodyTrailSwtich", float=1.0),
            ev(0, "ChangeAttackZone", string="CircleCol,0,0,0"),
            ev(0.1, "PlaySound", int=SFX_ATTACK[3]),
            ev(0.15, "AttackZoneColOn", string="CircleCol,30,20,1"),
            # A short dash: at the swipe's 100 units per second it carries the fighter 15 units.
            ev(0.15, "StopVelocity"),
            ev(0.45, "AttackZoneColOn", string="CircleCol"),
            ev(0.5, "BodyTrailSwtich", float=0.0),
            ev(round(length - 0.02, 3), "AttackingNowOFF"),
        ],
        # A hit ends any swing it interrupts; a weapon boss answers as it recovers.
        "Figgan_Damaged0": [ev(0, "AttackZoneColOn", string="BoxCol"), ev(0, "AttackingNowOFF"),
                            ev(0.4, "DefenceAndAttack", int=2)],
        "Figgan_Throwing0": [ev(0.2, "PlaySound", int=SFX_ATTACK[4]), ev(0.2, "Throwing", int=0)],
        "Figgan_SpecialMotion0": spin(length),
        "Figgan_SpecialMotion1": spin(length),
        "Figgan_SpecialMotion2": spin(length),
        "Figgan_SpecialMotion3": spin(length),
    }
    table.update(player_events(length))
    table.update(enemy_events(length))
    return table.get(name)


def main():
    data = json.loads(CLIPS.read_text())
    for clip in data["clips"]:
        events = events_for(clip["name"], clip["length"])
        if events is None:
            continue
        clip.pop("events", None)
        if events:
            assert all(0 <= e["time"] <= clip["length"] for e in events), clip["name"]
            clip["events"] = events
    CLIPS.write_text(json.dumps(data, indent=1) + "\n")


if __name__ == "__main__":
    main()
