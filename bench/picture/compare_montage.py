#!/usr/bin/env python3
"""Times, in one run, `orvan-cli index` against ImageMagick's `montage -tile 5x4 -geometry
240x180+5+15`, once with and once without `-define jpeg:size=480x360` (which lets the JPEG
library reduce while decoding), over the same 200 generated 12-megapixel pictures: one process
each over all pictures, runs interleaved, medians of five, page cache warm. Gives wall-clock and
CPU time (user + system); goal: orvan-cli at least 3 times faster than montage with the size hint.

Usage: bench/picture/compare_montage.py [BUILD_DIR]   (montage comes from `apt-get install imagemagick`)
"""
import os
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

PICTURES = 200
RUNS = 5


def measure(command):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    done = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, check=False)
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    problem = done.stderr.decode(errors="replace").strip().splitlines()[-1:] if done.returncode else []
    return wall, cpu, problem


def fresh(folder):
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    return folder


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "build")
    work = os.environ.get("ORVAN_BENCH_DIR", os.path.join(tempfile.gettempdir(), "orvan-index-bench"))
    if shutil.which("montage") is None:
        sys.exit("montage is missing: apt-get install imagemagick")

    pictures = os.path.join(work, "pictures")
    subprocess.run([os.path.join(build, "bench/picture/write_twelve_megapixel_set"), pictures, str(PICTURES)],
                   check=True)
    files = sorted(os.path.join(pictures, name) for name in os.listdir(pictures))[:PICTURES]
    for path in files:
        with open(path, "rb") as picture:
            while picture.read(1 << 20):
                pass

    out = os.path.join(work, "out")
    geometry = ["-tile", "5x4", "-geometry", "240x180+5+15"]
    commands = {
        "orvan-cli index": lambda: [os.path.join(build, "src/cli/orvan-cli"), "index", pictures, "--out",
                                    fresh(out)],
        "montage, size hint": lambda: ["montage", "-define", "jpeg:size=480x360", *files, *geometry,
                                       os.path.join(fresh(out), "sheet.jpg")],
        "montage": lambda: ["montage", *files, *geometry, os.path.join(fresh(out), "sheet.jpg")],
    }
    times = {name: [] for name in commands}
    problems = {}
    for _ in range(RUNS):
        for name, command in commands.items():
            wall, cpu, problem = measure(command())
            times[name].append((wall, cpu))
            if problem:
                problems[name] = problem[0]
    shutil.rmtree(out, ignore_errors=True)

    print(f"pictures: {len(files)} of 4000 x 3000, medians of {RUNS}, {os.cpu_count()} cores")
    median = {}
    for name, runs in times.items():
        wall = statistics.median(run[0] for run in runs)
        cpu = statistics.median(run[1] for run in runs)
        median[name] = (wall, cpu)
        failed = f"   FAILED: {problems[name]}" if name in problems else ""
        print(f"{name:20} wall {wall:7.2f} s   cpu {cpu:7.2f} s{failed}")
    orvan = median["orvan-cli index"]
    for name in ("montage, size hint", "montage"):
        other = median[name]
        print(f"{name} / orvan-cli: wall {other[0] / orvan[0]:.1f} x   cpu {other[1] / orvan[1]:.1f} x")


if __name__ == "__main__":
    main()
