#!/usr/bin/env python3
"""Writes the world tours' hole tables, assets/StageData/TourStageData_N.json, from the holes that the stadiums play.

    build/release/tandrel-course check | tools/tours/tours.py

The holes are sorted by their window, widest first, and cut into four groups of rising difficulty. A tour's holes are
drawn from those groups: each tour starts a little harder than the one before and climbs to its last hole, so that the
mean window narrows from tour to tour (which tandrel-course check then proves). Run it again after holes are added to a
stadium, and commit what it writes.
"""
import json
import math
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
STAGE_DATA = ROOT / "assets" / "StageData"
GROUPS = 4


def read_json(path):
    return json.loads(re.sub(r"^\s*//.*$", "", path.read_text(), flags=re.M))


def stadium_holes():
    names = set()
    for path in sorted(STAGE_DATA.glob("newStageData_[0-9].json")):
        names.update(read_json(path)["stagename"])
    return names


def windows(lines, holes):
    found = {}
    for line in lines:
        match = re.match(r"ok\s+(\S+)\s+window\s+(\d+)°", line)
        if match and match.group(1) in holes:
            found[match.group(1)] = int(match.group(2))
    missing = holes - found.keys()
    if missing:
        sys.exit("tours.py: no window for " + ", ".join(sorted(missing)) + ": pipe in tandrel-course check")
    return found


def groups_of(found):
    ordered = sorted(found, key=lambda name: (-found[name], name))
    size = len(ordered) / GROUPS
    return [ordered[round(i * size):round((i + 1) * size)] for i in range(GROUPS)]


def tour_table(number, holes, lives, groups):
    start = (number - 1) / 8 * 1.5           # the first hole's group, from the easiest up to half way
    climb = 1 + (number - 1) / 8             # how far a tour climbs to its last hole
    stages = []
    for slot in range(holes):
        level = min(GROUPS - 1, math.floor(start + climb * slot / (holes - 1) + 0.5))
        stages.append({"stageList": groups[level], "MaxLife": lives})
    return stages


def write(number, zone, stages):
    rows = ",\n".join("    " + json.dumps(stage, ensure_ascii=False) for stage in stages)
    text = ("// Written by tools/tours/tours.py from the stadiums' holes; each entry is drawn from its list.\n"
            f'{{ "zoningIndex": {zone}, "stages": [\n{rows} ] }}\n')
    (STAGE_DATA / f"TourStageData_{number}.json").write_text(text)


def main():
    holes = stadium_holes()
    groups = groups_of(windows(sys.stdin, holes))
    tours = json.loads((ROOT / "assets" / "Economy" / "modes.json").read_text())["tours"]
    for number, tour in enumerate(tours, start=1):
        lives = 5 if number <= 6 else 4
        write(number, number - 1, tour_table(number, tour["holes"], lives, groups))
    for level, group in enumerate(groups):
        print(f"group {level + 1}: {', '.join(group)}")


if __name__ == "__main__":
    main()
