#!/usr/bin/python3
"""Reads a capture made by capture.sh (or a folder of baked music) and reports what a listener
would notice: long silences, clipped samples, and gaps or clicks, each with the scene the route
was in at the time.

    analyse.py CAPTURE.wav [CAPTURE.log]   one capture (the log defaults to CAPTURE.log)
    analyse.py --loops CONTENT BAKED       every tune marked %%loop: the seam where it wraps

Needs Debian's python3-numpy and sox (to decode the baked Ogg files).
"""
import argparse
import bisect
import pathlib
import subprocess
import sys
import wave

import numpy as np

FULL = 32767
SILENT_DB = -60.0  # a 10 ms window quieter than this at its peak is silent
WINDOW = 0.010


def db(x):
    return 20 * np.log10(np.maximum(x, 1e-9))


def read_wav(path):
    with wave.open(str(path), "rb") as w:
        if w.getsampwidth() != 2:
            sys.exit(f"{path}: 16-bit samples expected")
        rate, channels = w.getframerate(), w.getnchannels()
        data = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2")
    return data.reshape(-1, channels), rate


def read_timeline(path):
    """[(seconds into the capture, scene)] from the capture's log."""
    start, scenes = None, []
    if not path.exists():
        return scenes
    for line in path.read_text().splitlines():
        parts = line.split(" ", 2)
        if parts[0] == "capture" and len(parts) >= 2:
            start = float(parts[1])
        elif parts[0] == "scene" and len(parts) == 3 and start is not None:
            scenes.append((float(parts[1]) - start, parts[2]))
    return scenes


def scenes_between(timeline, a, b):
    times = [t for t, _ in timeline]
    i = max(bisect.bisect_right(times, a) - 1, 0)
    names = []
    for t, name in timeline[i:]:
        if t > b:
            break
        if not names or names[-1] != name:
            names.append(name)
    return names or ["(before the first scene)"]


def stretches(mask, min_len):
    """(start, end) index runs of True at least min_len long."""
    edges = np.diff(np.concatenate(([0], mask.astype(np.int8), [0])))
    starts, ends = np.flatnonzero(edges == 1), np.flatnonzero(edges == -1)
    keep = (ends - starts) >= min_len
    return list(zip(starts[keep], ends[keep]))


def clip_runs(samples):
    """Runs of three or more consecutive full-scale samples in one channel: a clipped wave."""
    runs = 0
    for ch in samples.T:
        full = np.abs(ch.astype(np.int32)) >= FULL
        runs += len(stretches(full, 3))
    return runs


def clicks(mono, rate):
    """Moments where the wave breaks: a sample far from where the two before it were heading
    (the second difference), against the 5 ms blocks around it. A note's attack, however loud,
    still moves smoothly; a cut, a splice or a start mid-wave does not."""
    d = np.abs(np.diff(mono, n=2))
    block = int(rate * 0.005)
    n = len(d) // block
    if n < 9:
        return []
    peaks = d[: n * block].reshape(n, block).max(axis=1)
    found = []
    for i in np.flatnonzero(peaks > 0.06):
        if i < 4 or i >= n - 4:
            continue
        around = np.concatenate((peaks[i - 4 : i], peaks[i + 1 : i + 5]))
        if peaks[i] > 10 * max(np.median(around), 1e-3):
            found.append((i * block) / rate)
    return found


def hard_edges(samples, rate):
    """A sound that starts out of digital silence, or stops into it, at more than -30 dBFS: the
    device plays that step as a click (a tune started mid-wave, a voice cut off)."""
    x = np.abs(samples.astype(np.int32)).max(axis=1)
    zero = x == 0
    run = int(rate * 0.001)
    found = []
    for a, b in stretches(zero, run):
        if b < len(x) and x[b] > 1000:
            found.append((b / rate, "starts", int(x[b])))
        if a > 0 and x[a - 1] > 1000:
            found.append((a / rate, "stops", int(x[a - 1])))
    return sorted(found)


def dropouts(level_db, window):
    """Short holes (20-300 ms) in otherwise sounding audio: the level falls 30 dB or more below
    the half second either side and comes back."""
    quiet = level_db < SILENT_DB
    found = []
    for a, b in stretches(quiet, int(0.02 / window)):
        if b - a > int(0.3 / window):
            continue
        span = int(0.5 / window)
        before = level_db[max(a - span, 0) : a]
        after = level_db[b : b + span]
        if len(before) and len(after) and min(np.median(before), np.median(after)) > SILENT_DB + 30:
            found.append((a * window, (b - a) * window))
    return found


def analyse_capture(wav_path, log_path, min_silence):
    samples, rate = read_wav(wav_path)
    timeline = read_timeline(log_path)
    seconds = len(samples) / rate
    peak = np.abs(samples.astype(np.int32)).max() if len(samples) else 0
    full = int((np.abs(samples.astype(np.int32)) >= FULL).sum())
    mono = samples.astype(np.float32).mean(axis=1) / 32768.0
    win = int(rate * WINDOW)
    n = len(mono) // win
    level = db(np.abs(mono[: n * win]).reshape(n, win).max(axis=1))
    rms = np.sqrt(np.mean(mono**2)) if len(mono) else 0

    print(f"{wav_path}: {seconds:.1f} s, peak {db(peak / 32768.0):.2f} dBFS, "
          f"RMS {db(rms):.1f} dBFS")
    print(f"  full-scale samples: {full}, clipped runs (3+ in a row): {clip_runs(samples)}")
    first = timeline[0][0] if timeline else 0.0
    silent = stretches(level < SILENT_DB, int(min_silence / WINDOW))
    silent = [(a, b) for a, b in silent if b * WINDOW > first + 0.5]  # not the start-up
    total = sum(b - a for a, b in silent) * WINDOW
    print(f"  silences over {min_silence:g} s: {len(silent)} ({total:.1f} s in all)")
    for a, b in silent:
        t0, t1 = a * WINDOW, b * WINDOW
        where = ", ".join(scenes_between(timeline, t0, t1))
        print(f"    {t0:8.2f} - {t1:8.2f} s ({t1 - t0:5.1f} s)  {where}")
    holes = dropouts(level, WINDOW)
    print(f"  dropouts (20-300 ms holes): {len(holes)}")
    for t, length in holes:
        print(f"    {t:8.2f} s ({length * 1000:.0f} ms)  {', '.join(scenes_between(timeline, t, t))}")
    edges = hard_edges(samples, rate)
    print(f"  hard starts and stops (to or from digital silence at over -30 dBFS): {len(edges)}")
    for t, what, level in edges:
        print(f"    {t:8.3f} s  {what} at {db(level / 32768.0):5.1f} dBFS  "
              f"{', '.join(scenes_between(timeline, t, t))}")
    jumps = clicks(mono, rate)
    print(f"  breaks in the wave (to listen to: a sharp attack can be one): {len(jumps)}")
    for t in jumps[:40]:
        print(f"    {t:8.3f} s  {', '.join(scenes_between(timeline, t, t))}")
    if len(jumps) > 40:
        print(f"    ... and {len(jumps) - 40} more")


def decode(path):
    raw = subprocess.run(["sox", str(path), "-t", "raw", "-e", "signed", "-b", "16", "-"],
                         check=True, capture_output=True).stdout
    info = subprocess.run(["soxi", "-c", str(path)], check=True, capture_output=True, text=True)
    channels = int(info.stdout.strip())
    rate = int(subprocess.run(["soxi", "-r", str(path)], check=True, capture_output=True,
                              text=True).stdout.strip())
    return np.frombuffer(raw, dtype="<i2").reshape(-1, channels), rate


def analyse_loops(content, baked):
    """Each looping tune as the device plays it, end into start: the jump across the wrap
    against the steps inside the clip, and the silence either side of it."""
    bad = 0
    for abc in sorted(pathlib.Path(content, "sound").rglob("*.abc")):
        if "%%loop" not in abc.read_text():
            continue
        rel = abc.relative_to(pathlib.Path(content, "sound")).with_suffix(".ogg")
        ogg = pathlib.Path(baked, "sound", rel)
        if not ogg.exists():
            print(f"{rel}: not baked")
            bad += 1
            continue
        s, rate = decode(ogg)
        x = s.astype(np.int32)
        steps = np.abs(np.diff(x, axis=0)).max(axis=1)
        wrap = int(np.abs(x[0] - x[-1]).max())
        typical = float(np.percentile(steps, 99.9))
        level = np.abs(x).max(axis=1)
        # Digital silence at the ends is a hole the player hears as a gap; a written rest is
        # only quiet (the last ring and the reverb are still there).
        gap_ms = (np.argmax(level > 0) + np.argmax(level[::-1] > 0)) * 1000 / rate
        quiet_ms = (np.argmax(level > 32) + np.argmax(level[::-1] > 32)) * 1000 / rate
        # A step across the wrap that the music never makes inside is a click: a fault. Digital
        # silence there is either a written rest (a chip tune, a sparse ambience) or a gap in
        # the bake: "listen" asks for an ear and the score.
        verdict = "ok"
        if wrap > max(4 * typical, 200):
            verdict = "FAULT"
            bad += 1
        elif gap_ms > 20:
            verdict = "listen"
        print(f"{rel}: {len(x) / rate:6.2f} s, wrap step {wrap:5d} (99.9% step {typical:6.0f}), "
              f"digital silence at the wrap {gap_ms:5.1f} ms, under -60 dBFS {quiet_ms:6.0f} ms"
              f"  {verdict}")
    return bad


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    p.add_argument("paths", nargs="+")
    p.add_argument("--loops", action="store_true", help="check baked looping tunes: CONTENT BAKED")
    p.add_argument("--silence", type=float, default=3.0, help="shortest silence reported, seconds")
    a = p.parse_args()
    if a.loops:
        if len(a.paths) != 2:
            p.error("--loops takes CONTENT BAKED")
        return 1 if analyse_loops(*a.paths) else 0
    wav = pathlib.Path(a.paths[0])
    log = pathlib.Path(a.paths[1]) if len(a.paths) > 1 else wav.with_suffix(".log")
    analyse_capture(wav, log, a.silence)
    return 0


if __name__ == "__main__":
    sys.exit(main())
