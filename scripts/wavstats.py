#!/usr/bin/env python3
"""Measures a 16-bit PCM .wav (mono or stereo): peak, loudness, clipping, stereo spread and the
low/high energy split, to judge the game's mix by numbers.

    scripts/wavstats.py run.wav [more.wav ...]

Prints per file: length, peak (dBFS), samples at full scale (|s| >= 32767), seconds holding a
full-scale sample, the longest run of equal full-scale samples (flat tops), RMS (dBFS), the
left/right correlation, and the share of the energy below 200 Hz and above 4 kHz (fourth-order
Butterworth splits of the mid signal). Pure Python: a minute of stereo takes a few seconds.
"""
import array
import math
import struct
import sys


def read_wav(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:4] != b"RIFF" or data[8:12] != b"WAVE":
        raise ValueError(f"{path}: not a RIFF/WAVE file")
    pos, fmt, pcm = 12, None, None
    while pos + 8 <= len(data):
        tag, size = data[pos:pos + 4], struct.unpack("<I", data[pos + 4:pos + 8])[0]
        body = data[pos + 8:pos + 8 + size]
        if tag == b"fmt ":
            fmt = struct.unpack("<HHIIHH", body[:16])
        elif tag == b"data":
            pcm = body
        pos += 8 + size + (size & 1)
    if not fmt or pcm is None:
        raise ValueError(f"{path}: no fmt or data chunk")
    audio_format, channels, rate, _, _, bits = fmt
    if audio_format != 1 or bits != 16:
        raise ValueError(f"{path}: {bits}-bit format {audio_format}, want 16-bit PCM")
    samples = array.array("h")
    samples.frombytes(pcm[: len(pcm) // 2 * 2])
    if sys.byteorder == "big":
        samples.byteswap()
    return channels, rate, bits, samples


def biquad(x, b0, b1, b2, a1, a2):
    y = [0.0] * len(x)
    x1 = x2 = y1 = y2 = 0.0
    for i, v in enumerate(x):
        o = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, v, y1, o
        y[i] = o
    return y


def butter2(kind, fc, rate):
    w = 2 * math.pi * fc / rate
    c, s = math.cos(w), math.sin(w)
    alpha = s / math.sqrt(2)
    a0 = 1 + alpha
    if kind == "low":
        b = ((1 - c) / 2, 1 - c, (1 - c) / 2)
    else:
        b = ((1 + c) / 2, -(1 + c), (1 + c) / 2)
    return (b[0] / a0, b[1] / a0, b[2] / a0, -2 * c / a0, (1 - alpha) / a0)


def energy(x):
    return math.fsum(v * v for v in x)


def stats(path):
    channels, rate, bits, s = read_wav(path)
    frames = len(s) // channels
    left = s[0::channels]
    right = s[1::channels] if channels > 1 else left
    peak = max((abs(v) for v in s), default=0)
    full = [i for i, v in enumerate(s) if v >= 32767 or v <= -32767]
    full_seconds = len({(i // channels) // rate for i in full})
    longest, run = 0, 0
    for ch in (left, right) if channels > 1 else (left,):
        prev = None
        for v in ch:
            if (v >= 32767 or v <= -32767) and v == prev:
                run += 1
            else:
                run = 1 if (v >= 32767 or v <= -32767) else 0
            longest = max(longest, run)
            prev = v
    total = math.fsum(float(v) * v for v in s)
    rms = math.sqrt(total / max(1, len(s))) / 32768.0
    sl = math.fsum(float(v) * v for v in left)
    sr = math.fsum(float(v) * v for v in right)
    slr = math.fsum(float(a) * b for a, b in zip(left, right))
    corr = slr / math.sqrt(sl * sr) if sl > 0 and sr > 0 else 1.0
    mid = [(a + b) * 0.5 for a, b in zip(left, right)]
    e = energy(mid)
    low = biquad(biquad(mid, *butter2("low", 200, rate)), *butter2("low", 200, rate))
    high = biquad(biquad(mid, *butter2("high", 4000, rate)), *butter2("high", 4000, rate))
    lo_share = energy(low) / e if e > 0 else 0.0
    hi_share = energy(high) / e if e > 0 else 0.0

    def db(x):
        return 20 * math.log10(x) if x > 0 else float("-inf")

    print(f"{path}: {channels} ch, {rate} Hz, {bits} bit, {frames / rate:.2f} s")
    print(f"  peak {db(peak / 32768.0):.2f} dBFS, full-scale samples {len(full)} in {full_seconds} s, "
          f"longest flat top {longest}")
    print(f"  rms {db(rms):.2f} dBFS, L/R correlation {corr:.3f}")
    print(f"  energy below 200 Hz {100 * lo_share:.1f} %, above 4 kHz {100 * hi_share:.1f} %")


def main(argv):
    if len(argv) < 2 or argv[1] in ("-h", "--help"):
        print(__doc__.strip())
        return 0 if len(argv) >= 2 else 2
    for p in argv[1:]:
        try:
            stats(p)
        except (OSError, ValueError) as e:
            print(f"wavstats: {e}", file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
