#!/usr/bin/env python3
"""Checks that every content generator in scripts/ reproduces the content as it stands: each one
runs on a scratch copy of scripts/ and content/, and any file it would change or add is reported.
A generator that falls behind hand edits of its output would otherwise undo them when next run.

    python3 scripts/check_generators.py
"""
import filecmp
import pathlib
import shutil
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
GENERATORS = [
    "player_clips.py",
    "anim_events.py",
    "enemy_clips.py",
    "gem_boss_clips.py",
    "draw_pickup_sprites.py",
    "scenery_art.py",
    "weapon_tier_icons.py",
]


def differences(cmp, prefix=""):
    out = [prefix + name for name in cmp.diff_files + cmp.right_only + cmp.left_only]
    for name, sub in cmp.subdirs.items():
        out += differences(sub, prefix + name + "/")
    return out


def main():
    failed = []
    for generator in GENERATORS:
        with tempfile.TemporaryDirectory() as tmp:
            scratch = pathlib.Path(tmp)
            shutil.copytree(ROOT / "scripts", scratch / "scripts")
            shutil.copytree(ROOT / "content", scratch / "content")
            run = subprocess.run([sys.executable, str(scratch / "scripts" / generator)], cwd=scratch,
                                 capture_output=True, text=True)
            if run.returncode != 0:
                failed.append(f"{generator}: exit {run.returncode}\n{run.stderr}")
                continue
            changed = differences(filecmp.dircmp(ROOT / "content", scratch / "content", ignore=[]))
            if changed:
                failed.append(f"{generator} would change: " + ", ".join(sorted(changed)))
    for line in failed:
        print(line, file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
