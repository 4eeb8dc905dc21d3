#!/usr/bin/env python3
"""How dangerous each boss is: a table from headless runs of build/default/figgan-sim.

For every hidden boss (stages 100 to 110) and every area boss (50 to 66), a player who does
nothing: when he falls. An area boss is met alone twice: where the player first meets it in play
(the first area and wave level of the normal wave tables that bring it, read from
core/AllAreasInfoNormal.cpp) and in area 1 at wave level 1. For the hidden bosses also the test
player (--bot): when the boss falls.

    python3 scripts/boss_table.py                    # seed 1, 120 s of no input, 300 s of bot
    python3 scripts/boss_table.py --seeds 1,2,3      # the worst of several seeds
    python3 scripts/boss_table.py --capes 14 --only hidden
    python3 scripts/boss_table.py --sim /tmp/old-sim # another build

A cell reads "died 41.2" (seconds), "alive" (the run ended first; "a hint stopped the game" when a
blow over 90 opened the beginner's dodge hint, which holds time until it is closed), "down 63.0"
(the boss fell) or "standing". With several seeds the idle column shows the latest fall and the bot column the
latest win, so one standing boss or one survived run shows.
"""
import argparse
import concurrent.futures
import os
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
HIDDEN = list(range(100, 111))
AREA = list(range(50, 67))


def first_meetings():
    """{boss number: (area, level)} of its first entry in the normal wave tables."""
    text = (ROOT / "core/AllAreasInfoNormal.cpp").read_text()
    found = {}
    for area, body in re.findall(r"// Area (\d+), normal\.(.*?)\}\);", text, re.S):
        body = body[body.index("Build({") + 7:]
        depth, level = 0, 0
        for token in re.finditer(r"\{(\d+), [0-9.]+, -?[0-9.]+\}|[{}]", body):
            t = token.group(0)
            if t == "{":
                depth += 1
                if depth == 1:
                    level += 1
            elif t == "}":
                depth -= 1
            else:
                found.setdefault(int(token.group(1)), (int(area), level))
    return found


def run(sim, args):
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    out = subprocess.run([sim] + args, capture_output=True, text=True, env=env, check=False)
    if out.returncode != 0:
        sys.exit(f"figgan-sim {' '.join(args)} failed: {out.stderr.strip()}")
    return out.stdout


def died_at(text):
    m = re.search(r"died at ([0-9.]+)", text)
    return float(m.group(1)) if m else None


def hp_left(text):
    m = re.search(r"player: hp ([0-9]+) of", text)
    return int(m.group(1)) if m else None


def held(text):
    return "how-to panel: open" in text


def boss_down_at(text):
    m = re.search(r"hidden boss: down at ([0-9.]+)", text)
    return float(m.group(1)) if m else None


def worst(values):
    """The latest of the times, None (never) beating every time."""
    return None if any(v is None for v in values) else max(values)


def cell(value, yes, no):
    return no if value is None else f"{yes} {value:.1f}"


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--sim", default=str(ROOT / "build/default/figgan-sim"))
    ap.add_argument("--seeds", default="1")
    ap.add_argument("--capes", type=int, default=0)
    ap.add_argument("--idle-seconds", type=float, default=120)
    ap.add_argument("--bot-seconds", type=float, default=300)
    ap.add_argument("--only", choices=["hidden", "area"])
    ap.add_argument("--jobs", type=int, default=8)
    a = ap.parse_args()
    seeds = [s for s in a.seeds.split(",") if s]

    meetings = first_meetings()
    jobs = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=a.jobs) as pool:
        for seed in seeds:
            common = ["--seed", seed, "--capes", str(a.capes)]
            if a.only != "area":
                for n in HIDDEN:
                    stage = ["--stage", f"hidden:{n}"] + common
                    jobs[("idle", n, seed)] = pool.submit(run, a.sim, stage + ["--seconds", str(a.idle_seconds)])
                    jobs[("bot", n, seed)] = pool.submit(run, a.sim, stage + ["--seconds", str(a.bot_seconds), "--bot"])
            if a.only != "hidden":
                for n in AREA:
                    stage = ["--stage", f"boss:{n}"] + common + ["--seconds", str(a.idle_seconds)]
                    jobs[("idle", n, seed)] = pool.submit(run, a.sim, stage)
                    if n in meetings:
                        area, level = meetings[n]
                        stage = ["--stage", f"boss:{n}:{area}", "--level", str(level)] + common
                        jobs[("play", n, seed)] = pool.submit(run, a.sim, stage + ["--seconds", str(a.idle_seconds)])
        done = {k: f.result() for k, f in jobs.items()}

    print(f"capes {a.capes}, seeds {','.join(seeds)}; no input for {a.idle_seconds:g} s, the bot for {a.bot_seconds:g} s")
    print("| boss | no input: player | bot: boss | in play: where | in play, no input: player |")
    print("|---|---|---|---|---|")
    def idle_cell(kind, n):
        idle = worst([died_at(done[(kind, n, s)]) for s in seeds])
        left = max((hp_left(done[(kind, n, s)]) or 0) for s in seeds)
        stopped = any(held(done[(kind, n, s)]) for s in seeds)
        alive = "alive, a hint stopped the game" if stopped else "alive"
        return f"{cell(idle, 'died', alive)}{'' if idle is not None else f' (hp {left})'}"

    for n in (HIDDEN if a.only != "area" else []) + (AREA if a.only != "hidden" else []):
        row = f"| {n} | {idle_cell('idle', n)} | "
        if n in HIDDEN:
            bot = worst([boss_down_at(done[("bot", n, s)]) for s in seeds])
            row += cell(bot, "down", "standing") + " | - | -"
        elif n in meetings:
            area, level = meetings[n]
            row += f"- | area {area}, level {level} | {idle_cell('play', n)}"
        else:
            row += "- | never met | -"
        print(row + " |")


if __name__ == "__main__":
    main()
