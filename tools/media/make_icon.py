#!/usr/bin/env python3
"""Draws the game's desktop icon: a lit window of the besieged house, boarded up with two
planks, with claw marks across the night outside. Writes the freedesktop "hicolor" sizes as
SIZExSIZE/apps/quellmark.png under --out."""
import argparse
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFilter

sys.path.insert(0, str(Path(__file__).resolve().parent))
from pictures._draw import mix, shade  # noqa: E402
from pictures._style import BLOOD, DUSK, EMBER, NIGHT  # noqa: E402

SIZES = (16, 24, 32, 48, 64, 128, 256)
DRAWN = 1024
WOOD = (170, 116, 62)
NAIL = (170, 176, 186)
FRAME = (70, 52, 40)


def _plank(draw, start, end, width):
    (x0, y0), (x1, y1) = start, end
    length = ((x1 - x0) ** 2 + (y1 - y0) ** 2) ** 0.5
    nx, ny = -(y1 - y0) / length * width / 2, (x1 - x0) / length * width / 2
    draw.polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)], fill=WOOD,
                 outline=shade(WOOD, 0.45), width=DRAWN // 96)
    for t in (0.1, 0.9):
        cx, cy = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        r = DRAWN // 40
        draw.ellipse([cx - r, cy - r, cx + r, cy + r], fill=NAIL, outline=shade(NAIL, 0.5), width=DRAWN // 256)


def icon():
    size = DRAWN
    image = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    corner = size // 6
    draw.rounded_rectangle([0, 0, size - 1, size - 1], radius=corner, fill=NIGHT + (255,))

    # The window's light spills into the night around it.
    glow = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    ImageDraw.Draw(glow).rectangle([size * 0.22, size * 0.2, size * 0.78, size * 0.82], fill=EMBER + (150,))
    glow = glow.filter(ImageFilter.GaussianBlur(size // 14))
    mask = Image.new("L", (size, size), 0)
    ImageDraw.Draw(mask).rounded_rectangle([0, 0, size - 1, size - 1], radius=corner, fill=255)
    image.paste(glow, (0, 0), Image.composite(glow, Image.new("RGBA", (size, size)), mask))
    draw = ImageDraw.Draw(image)

    left, top, right, bottom = size * 0.25, size * 0.22, size * 0.75, size * 0.8
    draw.rectangle([left - size * 0.04, top - size * 0.04, right + size * 0.04, bottom + size * 0.04], fill=FRAME)
    steps = 24
    for k in range(steps):
        y0 = top + (bottom - top) * k / steps
        y1 = top + (bottom - top) * (k + 1) / steps
        draw.rectangle([left, y0, right, y1], fill=mix((255, 214, 140), EMBER, k / (steps - 1)))
    bar = size * 0.025
    draw.rectangle([(left + right) / 2 - bar / 2, top, (left + right) / 2 + bar / 2, bottom], fill=FRAME)
    draw.rectangle([left, (top + bottom) / 2 - bar / 2, right, (top + bottom) / 2 + bar / 2], fill=FRAME)

    # Claw marks on the glass, then the planks nailed across.
    for k in range(3):
        x = left + size * (0.1 + 0.07 * k)
        draw.line([(x, top + size * 0.06), (x + size * 0.12, top + size * 0.3)], fill=BLOOD, width=size // 40)
    plank = size * 0.13
    _plank(draw, (left - size * 0.08, top + size * 0.12), (right + size * 0.08, bottom - size * 0.2), plank)
    _plank(draw, (left - size * 0.08, bottom - size * 0.1), (right + size * 0.08, top + size * 0.26), plank)

    draw.rounded_rectangle([0, 0, size - 1, size - 1], radius=corner, outline=DUSK + (255,), width=size // 48)
    return image


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True)
    parser.add_argument("--sizes", type=int, nargs="+", default=SIZES)
    args = parser.parse_args()
    drawn = icon()
    for size in args.sizes:
        path = args.out / f"{size}x{size}" / "apps" / "quellmark.png"
        path.parent.mkdir(parents=True, exist_ok=True)
        drawn.resize((size, size), Image.LANCZOS).save(path, "PNG", optimize=True)


if __name__ == "__main__":
    main()
