#!/usr/bin/env python3
"""Generates the bundled example project: a synthetic oil field of 36 wells and 4 infill wells.

Writes, under examples/north-field/:
  wells.csv   well heads (name, x, y, kelly-bushing elevation), UTF-8
  strata.csv  each well's strata at three grades (oil group, sub-layer, unit), UTF-8
  las/*.las   LAS 2.0 log curves (GR, SP, RT) over the interval of interest
  groups.csv  well groups for cross-sections (group, well), UTF-8
  layer-system.csv  the layer system: oil groups (grade 0) and their sub-layers (grade 1), UTF-8
  layers.csv  the layers interpreted so far (well, grade, layer, top, thickness), UTF-8: those
              of the first two rows of wells, as their strata give them

The field is a gentle anticline; tops follow its shape with small per-well noise, so that
interpolation between wells has something real to do. The infill wells, drilled later between
wells of the crest, stand within 200 m of a neighbour, the reach of the trend-surface
stratification; they have no logs yet. The output is deterministic.
"""
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "north-field")

ORIGIN_X, ORIGIN_Y = 21_612_000.0, 5_134_000.0
ROWS, COLS, SPACING = 6, 6, 300.0

# oil groups (grade 0) -> sub-layers (grade 1) -> units (grade 2), with unit thicknesses in metres
LAYOUT = [
    ("萨一", [("萨一1", [("萨一1a", 4.0), ("萨一1b", 3.0)]), ("萨一2", [("萨一2a", 5.0), ("萨一2b", 2.5)])]),
    ("萨二", [("萨二1", [("萨二1a", 6.0), ("萨二1b", 3.5)]), ("萨二2", [("萨二2a", 4.5), ("萨二2b", 4.0)])]),
    ("葡一", [("葡一1", [("葡一1a", 5.5), ("葡一1b", 3.0)]), ("葡一2", [("葡一2a", 6.5), ("葡一2b", 5.0)])]),
]
# infill wells: (name, from well, towards well), placed 0.4 of the way
INFILL = [("北3-3A", "北3-3", "北3-4"), ("北3-4A", "北3-4", "北4-4"), ("北4-3A", "北4-3", "北4-4"),
          ("北4-4A", "北4-4", "北4-5")]
LOG_TOP, LOG_BOTTOM, STEP = 980.0, 1120.0, 0.125
NULL = -999.25


def structure_top(x, y):
    """Top of the first oil group: an anticline whose crest lies in the field's middle."""
    cx, cy = ORIGIN_X + SPACING * (COLS - 1) / 2, ORIGIN_Y + SPACING * (ROWS - 1) / 2
    r2 = ((x - cx) / 900.0) ** 2 + ((y - cy) / 700.0) ** 2
    return 1000.0 + 18.0 * r2


def wells(rng):
    for row in range(ROWS):
        for col in range(COLS):
            name = f"北{row + 1}-{col + 1}"
            x = ORIGIN_X + col * SPACING + rng.uniform(-40, 40)
            y = ORIGIN_Y + row * SPACING + rng.uniform(-40, 40)
            z = 148.0 + rng.uniform(-3, 3)
            yield name, x, y, z


def well_strata(rng, x, y):
    """Rows (grade, name, parent, top, thickness) of one well, coarse grades first."""
    units, layers, groups = [], [], []
    depth = structure_top(x, y) + rng.uniform(-0.8, 0.8)
    for group, sublayers in LAYOUT:
        group_top = depth
        for sublayer, unit_list in sublayers:
            layer_top = depth
            for unit, thick in unit_list:
                t = max(0.5, thick * rng.uniform(0.8, 1.2))
                units.append((2, unit, sublayer, round(depth, 2), round(t, 2)))
                depth += t
            layers.append((1, sublayer, group, round(layer_top, 2), round(depth - layer_top, 2)))
        groups.append((0, group, "", round(group_top, 2), round(depth - group_top, 2)))
        depth += rng.uniform(1.0, 3.0)  # mudstone between oil groups
    return groups + layers + units


def curves(rng, strata):
    """GR, SP and RT samples: sands (the lower part of each unit) read low GR and high RT."""
    sands = [(top + 0.35 * thick, top + 0.85 * thick) for grade, _, _, top, thick in strata if grade == 2]
    n = int(round((LOG_BOTTOM - LOG_TOP) / STEP)) + 1
    rows = []
    for i in range(n):
        d = LOG_TOP + i * STEP
        sand = 0.0
        for top, bottom in sands:
            if top <= d <= bottom:
                mid, half = (top + bottom) / 2, (bottom - top) / 2
                sand = max(sand, math.cos((d - mid) / half * math.pi / 2))
        gr = 95.0 - 55.0 * sand + rng.gauss(0, 2.0)
        sp = -12.0 - 38.0 * sand + rng.gauss(0, 0.8)
        rt = 4.0 + 36.0 * sand ** 2 + rng.gauss(0, 0.3)
        if 1061.0 <= d < 1062.0:  # a washed-out metre the logging tool could not read
            gr = NULL
        rows.append((d, gr, sp, rt))
    return rows


def write_las(path, name, rows):
    with open(path, "w", encoding="utf-8", newline="\r\n") as f:
        f.write("~VERSION INFORMATION\n")
        f.write(" VERS.                 2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0\n")
        f.write(" WRAP.                  NO : ONE LINE PER DEPTH STEP\n")
        f.write("~WELL INFORMATION\n")
        f.write(f" STRT.M           {LOG_TOP:.4f} : START DEPTH\n")
        f.write(f" STOP.M           {LOG_BOTTOM:.4f} : STOP DEPTH\n")
        f.write(f" STEP.M           {STEP:.4f} : STEP\n")
        f.write(f" NULL.            {NULL:.2f} : NULL VALUE\n")
        f.write(" COMP.        NORTH FIELD : COMPANY\n")
        f.write(f" WELL.        {name} : WELL\n")
        f.write("~CURVE INFORMATION\n")
        f.write(" DEPT.M                   : DEPTH\n")
        f.write(" GR  .API                 : GAMMA RAY\n")
        f.write(" SP  .MV                  : SPONTANEOUS POTENTIAL\n")
        f.write(" RT  .OHMM                : TRUE RESISTIVITY\n")
        f.write("~A  DEPT       GR        SP        RT\n")
        for d, gr, sp, rt in rows:
            f.write(f"{d:9.3f} {gr:9.3f} {sp:9.3f} {rt:9.3f}\n")


# Cross-sections through the field: a west-east row, a south-north column and the crest's wells.
GROUPS = [
    ("北2东西剖面", [f"北2-{col}" for col in range(1, COLS + 1)]),
    ("3列南北剖面", [f"北{row}-3" for row in range(1, ROWS + 1)]),
    ("构造高点井组", ["北3-3", "北3-4", "北4-3", "北4-4"]),
]


def write_groups(path):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("group,well\n")
        for group, members in GROUPS:
            for well in members:
                f.write(f"{group},{well}\n")


def write_layer_system(path):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("grade,layer,parent\n")
        for group, _ in LAYOUT:
            f.write(f"0,{group},\n")
        for group, sublayers in LAYOUT:
            for sublayer, _ in sublayers:
                f.write(f"1,{sublayer},{group}\n")


def main():
    rng = random.Random(20261212)
    os.makedirs(os.path.join(OUT, "las"), exist_ok=True)
    with open(os.path.join(OUT, "wells.csv"), "w", encoding="utf-8", newline="\n") as heads, \
         open(os.path.join(OUT, "strata.csv"), "w", encoding="utf-8", newline="\n") as strata_file:
        heads.write("name,x,y,z\n")
        strata_file.write("well,grade,stratum,parent,top,thickness\n")
        placed = {}
        layer_rows = []
        for name, x, y, z in wells(rng):
            placed[name] = (x, y)
            heads.write(f"{name},{x:.2f},{y:.2f},{z:.2f}\n")
            strata = well_strata(rng, x, y)
            for grade, stratum, parent, top, thick in strata:
                strata_file.write(f"{name},{grade},{stratum},{parent},{top:.2f},{thick:.2f}\n")
                if grade < 2 and name.startswith(("北1-", "北2-")):
                    layer_rows.append(f"{name},{grade},{stratum},{top:.2f},{thick:.2f}\n")
            write_las(os.path.join(OUT, "las", f"{name}.las"), name, curves(rng, strata))
        # A generator of their own, so that the wells above stay as they were.
        infill_rng = random.Random(20261213)
        for name, start, towards in INFILL:
            (x0, y0), (x1, y1) = placed[start], placed[towards]
            x, y = x0 + 0.4 * (x1 - x0), y0 + 0.4 * (y1 - y0)
            z = 148.0 + infill_rng.uniform(-3, 3)
            heads.write(f"{name},{x:.2f},{y:.2f},{z:.2f}\n")
            for grade, stratum, parent, top, thick in well_strata(infill_rng, x, y):
                strata_file.write(f"{name},{grade},{stratum},{parent},{top:.2f},{thick:.2f}\n")
    write_groups(os.path.join(OUT, "groups.csv"))
    write_layer_system(os.path.join(OUT, "layer-system.csv"))
    with open(os.path.join(OUT, "layers.csv"), "w", encoding="utf-8", newline="\n") as f:
        f.write("well,grade,layer,top,thickness\n")
        f.writelines(layer_rows)


if __name__ == "__main__":
    main()
