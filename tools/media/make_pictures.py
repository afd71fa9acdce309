#!/usr/bin/env python3
"""Draws every picture the game names, from the recipes in the pictures/ package.

Each module of pictures/ exposes PICTURES: a dict from file name (relative to the output
folder) to a function returning a PIL image. Run with --out FOLDER; --list prints the names.
"""
import argparse
import importlib
import pkgutil
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import pictures  # noqa: E402


def all_recipes():
    recipes = {}
    for module in pkgutil.iter_modules(pictures.__path__):
        if module.name.startswith("_"):
            continue
        loaded = importlib.import_module(f"pictures.{module.name}")
        for name, recipe in loaded.PICTURES.items():
            if name in recipes:
                raise SystemExit(f"picture {name} is drawn twice (pictures/{module.name}.py)")
            recipes[name] = recipe
    return recipes


def save(image, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    if path.suffix.lower() in (".jpg", ".jpeg"):
        image.convert("RGB").save(path, "JPEG", quality=90)
    else:
        image.save(path, "PNG", optimize=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True)
    parser.add_argument("--list", action="store_true")
    parser.add_argument("--stamp", type=Path)
    args = parser.parse_args()
    recipes = all_recipes()
    if args.list:
        print("\n".join(sorted(recipes)))
        return
    for name, recipe in sorted(recipes.items()):
        save(recipe(), args.out / name)
    if args.stamp:
        args.stamp.write_text("\n".join(sorted(recipes)) + "\n")


if __name__ == "__main__":
    main()
