#!/usr/bin/env python3
"""Writes the animation events of the fighter's base clips into content/anim/figgan.json.

The clips' curves are authored elsewhere; this table is the one place their timed events are
kept. Run it after changing the table (or the clips' lengths) and commit both files:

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
            ev(0.45, "AttackZoneColOn", string="CircleCol"),
            ev(0.5, "StopVelocity"),
            ev(0.5, "BodyTrailSwtich", float=0.0),
            ev(round(length - 0.02, 3), "AttackingNowOFF"),
        ],
        # A hit ends any swing it interrupts.
        "Figgan_Damaged0": [ev(0, "AttackZoneColOn", string="BoxCol"), ev(0, "AttackingNowOFF")],
        "Figgan_Throwing0": [ev(0.2, "PlaySound", int=SFX_ATTACK[4]), ev(0.2, "Throwing", int=0)],
        "Figgan_SpecialMotion0": spin(length),
        "Figgan_SpecialMotion1": spin(length),
        "Figgan_SpecialMotion2": spin(length),
        "Figgan_SpecialMotion3": spin(length),
    }
    return table.get(name)


def main():
    data = json.loads(CLIPS.read_text())
    for clip in data["clips"]:
        events = events_for(clip["name"], clip["length"])
        clip.pop("events", None)
        if events:
            assert all(0 <= e["time"] <= clip["length"] for e in events), clip["name"]
            clip["events"] = events
    CLIPS.write_text(json.dumps(data, indent=1) + "\n")


if __name__ == "__main__":
    main()
