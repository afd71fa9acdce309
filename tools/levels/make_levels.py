#!/usr/bin/env python3
"""Builds the game's levels, "scene.scene" and "tutorial.scene", from the building descriptions
in main_level.py and tutorial_level.py.

  make_levels.py --out DIR [--summary] [--plan]

Level designers edit the descriptions (rooms, doors, windows, item places, items, survivors,
scripts, balance) and run the build; this tool derives walls, stand points, idle spots,
cameras, lights, the building map and its barricade markers, checks that the building is sound, and writes the dotScene
XML. Python 3 standard library only.
"""
import argparse
import os
import sys

sys.dont_write_bytecode = True  # the build runs this from the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))


class Kit:
    """Every mesh the levels name, from the mesh kit (tools/meshgen). Keys are what the level
    descriptions use; switching to another kit is an edit of this table only."""

    MESHES = {
        # The building.
        "door": {"file": "door_model.mesh"},
        "doorframe": {"file": "doorframe_model.mesh"},
        "window": {"file": "window_model_00.mesh", "opening": "window"},
        # An outside door: a one-sided exit drawn as a door leaf in a door-sized hole.
        "outside_door": {"file": "door_model.mesh", "opening": "door"},
        "stairs": {"file": "stairs_3m.mesh"},
        "parapet": {"file": "roof_parapet_4m.mesh"},
        "selection_ring": {"file": "selection_ring.mesh"},
        "barricade_door_0": {"file": "barricade_door_0.mesh"},
        "barricade_door_1": {"file": "barricade_door_1.mesh"},
        "barricade_door_2": {"file": "barricade_door_2.mesh"},
        "barricade_window_0": {"file": "barricade_window_0.mesh"},
        "barricade_window_1": {"file": "barricade_window_1.mesh"},
        "barricade_window_2": {"file": "barricade_window_2.mesh"},
        # Things to lift, carry, nail, combine and use; furniture. "size" is the footprint, along
        # the front (+x) and across it, that keeps survivors' spots clear of the thing.
        "plank": {"file": "plank.mesh", "size": (2.0, 0.2)},
        "planks_bundle": {"file": "planks_bundle.mesh", "size": (2.1, 0.7)},
        "board": {"file": "board.mesh", "size": (1.2, 0.9)},
        "beam": {"file": "beam.mesh", "size": (2.4, 0.15)},
        "metal_sheet": {"file": "metal_sheet.mesh", "size": (1.2, 0.8)},
        "crate": {"file": "crate.mesh", "size": (0.6, 0.6)},
        "kitchen_table": {"file": "kitchen_table.mesh", "size": (1.4, 0.8)},
        "chair": {"file": "chair.mesh", "size": (0.44, 0.44)},
        "wardrobe": {"file": "wardrobe.mesh", "size": (0.58, 1.04)},
        "sofa": {"file": "sofa.mesh", "size": (0.9, 2.0)},
        "bookcase": {"file": "bookcase.mesh", "size": (0.35, 1.0)},
        "mattress": {"file": "mattress.mesh", "size": (1.9, 0.9)},
        "fridge": {"file": "fridge.mesh", "size": (0.65, 0.65)},
        "hammer": {"file": "hammer.mesh", "size": (0.3, 0.12)},
        "toolbox": {"file": "toolbox.mesh", "size": (0.5, 0.23)},
        "wrench": {"file": "wrench.mesh", "size": (0.35, 0.07)},
        "jerrycan": {"file": "jerrycan.mesh", "size": (0.34, 0.17)},
        "crowbar": {"file": "crowbar.mesh", "size": (0.75, 0.1)},
        "saw": {"file": "saw.mesh", "size": (0.64, 0.03)},
        "car_battery": {"file": "car_battery.mesh", "size": (0.3, 0.18)},
        "car_jack": {"file": "car_jack.mesh", "size": (0.44, 0.12)},
        "key": {"file": "key.mesh", "size": (0.1, 0.05)},
        "tyre": {"file": "tyre.mesh", "size": (0.66, 0.66)},
        "radio": {"file": "radio.mesh", "size": (0.12, 0.34)},
        "flare": {"file": "flare.mesh", "size": (0.28, 0.06)},
        "flare_lit": {"file": "flare_lit.mesh", "size": (0.18, 0.18)},
        "bus": {"file": "bus.mesh", "size": (6.4, 2.3)},
        "bus_broken": {"file": "bus_broken.mesh", "size": (6.4, 2.3)},
        "helicopter": {"file": "helicopter.mesh"},
        # The survivors' bodies.
        "survivor0": {"file": "survivor0.mesh"},
        "survivor1": {"file": "survivor1.mesh"},
        "survivor2": {"file": "survivor2.mesh"},
        "survivor3": {"file": "survivor3.mesh"},
    }
    # Wall pieces, three metres high and 0.2 thick, centred on their middle: whole pieces of
    # one to four metres, and three-metre pieces with a door or window hole in their middle.
    for _material in ("plaster", "brick"):
        for _length in (1, 2, 3, 4):
            MESHES[f"wall_{_material}_{_length}"] = {"file": f"wall_{_material}_{_length}m.mesh"}
        MESHES[f"wall_{_material}_door"] = {"file": f"wall_{_material}_door_3m.mesh"}
        MESHES[f"wall_{_material}_window"] = {"file": f"wall_{_material}_window_3m.mesh"}
    WALLS = {f"{material}_{kind}": f"wall_{material}_{kind}"
             for material in ("plaster", "brick") for kind in ("1", "2", "3", "4", "door", "window")}
    WALLS["parapet"] = "parapet"
    # Floors: one flat face at y = 0 centred on its origin, w along x and d along z.
    FLOOR = "floor_{surface}_{w}x{d}.mesh"
    FLOOR_SIZES = {(3, 6), (4, 4), (4, 6), (4, 8), (6, 6), (6, 8), (8, 8), (8, 10), (10, 10), (12, 8)}
    FLOOR_SURFACES = {"wood", "tiles", "carpet", "concrete", "gravel"}


def levels():
    import main_level
    import tutorial_level
    return [main_level.build(Kit), tutorial_level.build(Kit)]


def write(path, text):
    with open(path, "w", encoding="utf-8", newline="") as out:
        out.write(text)


def summary(level):
    lines = [f"{level.file_name}: {len(level.rooms)} rooms, {len(level.doors)} doors, {len(level.windows)} windows, "
             f"{len(level.locations)} item places, {len(level.items)} items, {len(level.triggers)} triggers, "
             f"{len(level.actions)} actions"]
    for room in sorted(level.rooms.values(), key=lambda r: r.id):
        lines.append(f"  room {room.id:02d} {room.name}: {room.rect}, floor {room.floor:g}")
    return "\n".join(lines)


def plan(level, storey):
    """A floor of the building drawn in text, one character per metre: room numbers, doors on
    the walls (D wood, M metal, R reinforced), windows (w, W if attacked from the start) and
    outside doors (o), stairwells' open upper parts (:) and the roof's parapets (=)."""
    from building import STOREY
    cells = {}
    for room in level.rooms.values():
        for s, rect in room.footprints:
            if s != storey:
                continue
            for x in range(int(rect.x0), int(rect.x1)):
                for z in range(int(rect.z0), int(rect.z1)):
                    cells[(x, z)] = (room, s != round(room.floor / STOREY))
    if not cells:
        return ""
    xs = [x for x, _ in cells]
    zs = [z for _, z in cells]
    x0, x1, z0, z1 = min(xs), max(xs) + 1, min(zs), max(zs) + 1
    width, height = 2 * (x1 - x0) + 1, 2 * (z1 - z0) + 1
    grid = [[" "] * width for _ in range(height)]

    def at(x, z):
        return cells.get((x, z))

    for gz in range(height):
        for gx in range(width):
            x, z = x0 + (gx - 1) // 2, z0 + (gz - 1) // 2
            if gx % 2 and gz % 2:
                here = at(x, z)
                grid[gz][gx] = (":" if here[1] else " ") if here else " "
            elif gx % 2:  # a horizontal wall between (x, z - 1) and (x, z)
                a, b = at(x, z0 + gz // 2 - 1), at(x, z0 + gz // 2)
                if (a and b and a[0] is b[0]) or not (a or b):
                    continue
                outdoor = all(c is None or c[0].outdoor for c in (a, b))
                grid[gz][gx] = "=" if outdoor else "-"
            elif gz % 2:  # a vertical wall between (x - 1, z) and (x, z)
                a, b = at(x0 + gx // 2 - 1, z), at(x0 + gx // 2, z)
                if (a and b and a[0] is b[0]) or not (a or b):
                    continue
                outdoor = all(c is None or c[0].outdoor for c in (a, b))
                grid[gz][gx] = "=" if outdoor else "|"

    for gz in range(0, height, 2):
        for gx in range(0, width, 2):
            arms = {"up": gz > 0 and grid[gz - 1][gx] != " ", "down": gz + 1 < height and grid[gz + 1][gx] != " ",
                    "left": gx > 0 and grid[gz][gx - 1] != " ", "right": gx + 1 < width and grid[gz][gx + 1] != " "}
            if arms["left"] and arms["right"] and not arms["up"] and not arms["down"]:
                grid[gz][gx] = grid[gz][gx - 1]
            elif arms["up"] and arms["down"] and not arms["left"] and not arms["right"]:
                grid[gz][gx] = grid[gz - 1][gx]
            elif any(arms.values()):
                grid[gz][gx] = "+"
    marks = {"wood": "D", "metal": "M", "reinforced": "R"}
    for door in level.doors:
        if round(door.y / STOREY) == storey:
            gx, gz = round(2 * (door.x - x0)), round(2 * (door.z - z0))
            grid[gz][gx] = marks.get(door.material, "?")
    for window in level.windows:
        if round(window.y / STOREY) == storey:
            gx, gz = round(2 * (window.x - x0)), round(2 * (window.z - z0))
            opening = level.kit.MESHES[window.mesh].get("opening")
            grid[gz][gx] = "o" if opening == "door" else ("W" if window.attacked else "w")
    for room in level.rooms.values():
        for s, rect in room.footprints:
            if s == storey and s == round(room.floor / STOREY):
                gx = round(2 * (rect.centre[0] - x0)) - 1
                gz = round(2 * (rect.centre[1] - z0)) - 1
                for k, ch in enumerate(f"{room.id:02d}"):
                    grid[gz][gx + k] = ch
    return "\n".join("".join(row).rstrip() for row in grid)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True, help="folder to write the scene files into")
    parser.add_argument("--summary", action="store_true", help="print what each level holds")
    parser.add_argument("--plan", action="store_true", help="draw each floor of each level in text")
    options = parser.parse_args()

    from building import LevelError
    try:
        built = levels()
        texts = [(level.file_name, level.scene_xml()) for level in built]
    except LevelError as error:
        print(f"make_levels.py: {error}", file=sys.stderr)
        return 1
    os.makedirs(options.out, exist_ok=True)
    for file_name, text in texts:
        write(os.path.join(options.out, file_name), text)
    if options.summary:
        for level in built:
            print(summary(level))
    if options.plan:
        for level in built:
            for storey in range(3):
                drawing = plan(level, storey)
                if drawing:
                    print(f"{level.file_name}, height {storey * 3}:\n{drawing}\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
