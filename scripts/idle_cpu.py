#!/usr/bin/env python3
"""Measures how much CPU the desktop game takes while nobody touches it.

Starts build/default/figgan under a virtual display (Xvfb, started here unless --display names
one), waits for it to settle, then reads the whole process's CPU time (every thread: utime +
stime of /proc/PID/stat) over a window of seconds and prints it as a share of one core.

    python3 scripts/idle_cpu.py                 # the title demo, nothing touched
    python3 scripts/idle_cpu.py --still         # area 1 paused by Escape: a still screen
    python3 scripts/idle_cpu.py --threads       # also each thread's share
    python3 scripts/idle_cpu.py --still --shot F.png   # and what the screen showed
    python3 scripts/idle_cpu.py --play --stage battleship   # a stage in play, nobody touching it

It also prints the peak resident memory (VmHWM) and the game's frame stats from its log
(FIGGAN_FRAME_STATS: frames presented a second, the longest frame, frames over 33 ms).

--still starts a stage and presses Escape through the X test extension, so the screen is the
paused game. Sound goes to SDL's dummy driver; the data folder is a fresh one.
"""
import argparse
import ctypes
import os
import pathlib
import shutil
import subprocess
import struct
import sys
import tempfile
import time
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
TICKS = os.sysconf("SC_CLK_TCK")


def cpu_ticks(stat_path):
    """utime + stime of a /proc stat file (the name in brackets may hold spaces)."""
    text = pathlib.Path(stat_path).read_text()
    fields = text[text.rindex(")") + 2:].split()
    return int(fields[11]) + int(fields[12])


def thread_ticks(pid):
    out = {}
    for task in pathlib.Path(f"/proc/{pid}/task").iterdir():
        try:
            name = (task / "comm").read_text().strip()
            out[(task.name, name)] = cpu_ticks(task / "stat")
        except OSError:
            pass  # the thread ended
    return out


def press_escape(display):
    """Moves the pointer to the middle of the screen (focus follows it without a window
    manager) and taps Escape."""
    x11 = ctypes.CDLL("libX11.so.6")
    xtst = ctypes.CDLL("libXtst.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    dpy = x11.XOpenDisplay(display.encode())
    if not dpy:
        sys.exit(f"idle_cpu: cannot open display {display}")
    x11.XDisplayWidth.argtypes = x11.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
    xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
    x11.XFlush.argtypes = x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    w, h = x11.XDisplayWidth(dpy, 0), x11.XDisplayHeight(dpy, 0)
    xtst.XTestFakeMotionEvent(dpy, 0, w // 2, h // 2, 0)
    x11.XFlush(dpy)
    time.sleep(0.3)
    escape = x11.XKeysymToKeycode(dpy, 0xFF1B)
    xtst.XTestFakeKeyEvent(dpy, escape, 1, 0)
    xtst.XTestFakeKeyEvent(dpy, escape, 0, 0)
    x11.XFlush(dpy)
    x11.XCloseDisplay(dpy)


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


def save_screen(display, path):
    """Writes what the virtual screen shows as a PNG (32-bit TrueColor screens only)."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XDisplayWidth.argtypes = x11.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XGetImage.restype = ctypes.POINTER(XImage)
    x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                              ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    dpy = x11.XOpenDisplay(display.encode())
    w, h = x11.XDisplayWidth(dpy, 0), x11.XDisplayHeight(dpy, 0)
    img = x11.XGetImage(dpy, x11.XDefaultRootWindow(dpy), 0, 0, w, h, 0xFFFFFFFF, 2).contents
    if img.bits_per_pixel != 32:
        sys.exit("idle_cpu: --shot reads 32-bit screens only")
    raw = ctypes.string_at(img.data, img.bytes_per_line * h)
    rows = b"".join(b"\0" + bytes(v for px in range(w) for v in (raw[y * img.bytes_per_line + 4 * px + 2],
                                                                 raw[y * img.bytes_per_line + 4 * px + 1],
                                                                 raw[y * img.bytes_per_line + 4 * px]))
                    for y in range(h))
    x11.XCloseDisplay(dpy)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(rows, 6)) + chunk(b"IEND", b"")
    pathlib.Path(path).write_bytes(png)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--binary", default=str(ROOT / "build/default/figgan"))
    ap.add_argument("--display", help="an X display already running (default: start Xvfb)")
    ap.add_argument("--seconds", type=float, default=10.0, help="measuring window")
    ap.add_argument("--warmup", type=float, default=4.0, help="seconds before measuring")
    ap.add_argument("--still", action="store_true", help="measure a stage paused by Escape")
    ap.add_argument("--play", action="store_true", help="measure a stage in play (--stage), untouched")
    ap.add_argument("--stage", default="area:1", help="the stage --still pauses or --play plays")
    ap.add_argument("--threads", action="store_true", help="print each thread's share too")
    ap.add_argument("--shot", help="save what the screen shows after the window as a PNG")
    args = ap.parse_args()

    xvfb = None
    display = args.display
    if not display:
        if not shutil.which("Xvfb"):
            sys.exit("idle_cpu: no Xvfb (scripts/deps installs it), or give --display")
        display = f":{90 + os.getpid() % 500}"
        xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x720x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1.0)
    data = tempfile.mkdtemp(prefix="figgan-idle-")
    env = dict(os.environ, DISPLAY=display, SDL_AUDIODRIVER="dummy", FIGGAN_DATA_DIR=data, FIGGAN_FRAME_STATS="1")
    env.pop("SDL_VIDEODRIVER", None)
    cmd = [args.binary] + (["--stage", args.stage] if args.still or args.play else [])
    game = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        time.sleep(args.warmup)
        if game.poll() is not None:
            sys.exit(f"idle_cpu: the game ended ({game.returncode}): {game.stderr.read().decode()}")
        if args.still:
            press_escape(display)
            time.sleep(1.0)
        before, threads_before = cpu_ticks(f"/proc/{game.pid}/stat"), thread_ticks(game.pid)
        t0 = time.monotonic()
        time.sleep(args.seconds)
        after, threads_after = cpu_ticks(f"/proc/{game.pid}/stat"), thread_ticks(game.pid)
        wall = time.monotonic() - t0
        if args.shot:
            save_screen(display, args.shot)
        share = 100.0 * (after - before) / TICKS / wall
        what = f"{args.stage} paused by Escape" if args.still else f"{args.stage} in play" if args.play else "title demo"
        peak = next((line.split()[1] for line in pathlib.Path(f"/proc/{game.pid}/status").read_text().splitlines()
                     if line.startswith("VmHWM:")), "?")
        print(f"{what}: {share:.1f} % of a core (all threads, {wall:.1f} s), peak memory {int(peak) / 1024:.0f} MB")
        if args.threads:
            for key, ticks in sorted(threads_after.items(), key=lambda kv: -(kv[1] - threads_before.get(kv[0], 0))):
                used = ticks - threads_before.get(key, 0)
                if used:
                    print(f"  {key[1]:<16} {100.0 * used / TICKS / wall:5.1f} %")
        log = pathlib.Path(data) / "figgan.log"
        if log.exists():
            for line in log.read_text().splitlines():
                if "renderer" in line or "vsync" in line or "paced" in line or "frame stats" in line:
                    print("  log:", line.split("] ", 1)[-1])
    finally:
        game.terminate()
        try:
            game.wait(5)
        except subprocess.TimeoutExpired:
            game.kill()
        if xvfb:
            xvfb.terminate()
            xvfb.wait()
        shutil.rmtree(data, ignore_errors=True)


if __name__ == "__main__":
    main()
