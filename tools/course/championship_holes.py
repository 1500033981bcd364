#!/usr/bin/env python3
"""Writes the championship's 18 holes from the stadiums' holes, easiest first.

Each of the 18 steps draws one of a few neighbouring holes (two, or more when there are many holes), in the order of the
angle window that `tandrel-course check` finds, widest first, so that no step's mean window is wider than the one before
(which tandrel-course check then proves). Holes of the same window go by how forgiving they are: the angle window times
the power window, shared between the strokes that the hole needs. Run it from the repository's root after holes have
been added to the stadiums (assets/StageData/newStageData_1..6.json), with tandrel-course built:

    ./build.sh -j3 tandrel-course && tools/course/championship_holes.py
"""
import json
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "assets/StageData/WorldShipStageData_1.json"
STEPS = 18
LIVES = 5
LINE = re.compile(r"^ok\s+(\S+)\s+window\s+(\d+)° by\s+(\d+) power.*?;(.*)$")


def read(path):
    """A table of ours, whose lines may begin with a // comment."""
    lines = path.read_text().splitlines()
    return json.loads("\n".join(line for line in lines if not line.lstrip().startswith("//")))


def stadium_holes():
    names = []
    for number in range(1, 7):
        table = read(ROOT / f"assets/StageData/newStageData_{number}.json")
        names += [name for name in table["stagename"] if name not in names]
    return names


def measure(names):
    """Each hole's angle window, and its forgiveness."""
    course = ROOT / "build/release/tandrel-course"
    result = subprocess.run([str(course), "check", *names], capture_output=True, text=True, cwd=ROOT)
    found = {}
    for line in result.stdout.splitlines():
        match = LINE.match(line)
        if match:
            strokes = 1 + match.group(4).count(", then")
            window = int(match.group(2))
            found[match.group(1)] = (window, window * int(match.group(3)) / strokes)
    missing = [name for name in names if name not in found]
    if missing:
        sys.exit("tandrel-course did not prove: " + " ".join(missing) + "\n" + result.stdout + result.stderr)
    return found


def main():
    names = stadium_holes()
    score = measure(names)
    ordered = sorted(names, key=lambda name: (-score[name][0], -score[name][1], name))
    # Neighbouring steps share holes, and every hole has a step.
    size = max(2, -(-len(ordered) // STEPS) + 1)
    steps = []
    for step in range(STEPS):
        low = min(round(step * (len(ordered) - size) / (STEPS - 1)), len(ordered) - size)
        steps.append(ordered[low:low + size])
    zone = read(OUT).get("zoningIndex", 8)
    rows = ",\n".join(f'    {{ "stageList": {json.dumps(pair)}, "MaxLife": {LIVES} }}' for pair in steps)
    OUT.write_text('// The championship: 18 holes from the stadiums, each a draw among a few of about the same difficulty,\n'
                   '// easiest first. Written by tools/course/championship_holes.py.\n'
                   f'{{ "zoningIndex": {zone}, "stages": [\n{rows} ] }}\n')
    for step, pair in enumerate(steps, 1):
        print(f"{step:2} " + " / ".join(f"{name} ({score[name][0]}°, {score[name][1]:.0f})" for name in pair))


if __name__ == "__main__":
    main()
