#!/usr/bin/env python3
"""Times, in one run, `orvan-cli exif summary` against `exiv2 -pe` over the same 200 generated
camera-sized pictures: one process each over all files, runs interleaved, best of seven, page
cache warm. Gives wall-clock time and CPU time (user + system), since a shared machine makes the
wall clock noisy.

Usage: bench/exif/compare_exiv2.py [BUILD_DIR]   (exiv2 comes from `apt-get install exiv2`)
"""
import os
import resource
import shutil
import subprocess
import sys
import tempfile
import time

PICTURES = 200
RUNS = 7


def measure(command):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return wall, cpu


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "build")
    folder = os.environ.get("ORVAN_BENCH_DIR", os.path.join(tempfile.gettempdir(), "orvan-exif-bench"))
    if shutil.which("exiv2") is None:
        sys.exit("exiv2 is missing: apt-get install exiv2")

    subprocess.run([os.path.join(build, "bench/exif/write_bench_pictures"), folder, str(PICTURES)], check=True)
    files = sorted(os.path.join(folder, name) for name in os.listdir(folder) if name.startswith("picture"))
    megabytes = sum(os.path.getsize(path) for path in files) / 1e6
    for path in files:
        with open(path, "rb") as picture:
            while picture.read(1 << 20):
                pass

    commands = {
        "orvan-cli exif summary": [os.path.join(build, "src/cli/orvan-cli"), "exif", "summary", *files],
        "exiv2 -pe": ["exiv2", "-pe", *files],
    }
    best = {name: (float("inf"), float("inf")) for name in commands}
    for _ in range(RUNS):
        for name, command in commands.items():
            wall, cpu = measure(command)
            best[name] = (min(best[name][0], wall), min(best[name][1], cpu))

    print(f"files: {len(files)} ({megabytes:.0f} MB), best of {RUNS}")
    for name, (wall, cpu) in best.items():
        print(f"{name:24} wall {wall * 1000:7.1f} ms   cpu {cpu * 1000:7.1f} ms   "
              f"({wall * 1e6 / len(files):.0f} us wall per file)")
    orvan, exiv2 = best["orvan-cli exif summary"], best["exiv2 -pe"]
    print(f"ratio orvan/exiv2        wall {orvan[0] / exiv2[0]:.2f}   cpu {orvan[1] / exiv2[1]:.2f}")


if __name__ == "__main__":
    main()
