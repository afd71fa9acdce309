"""The GUI skin: Debian's TaharezLook (CEGUI 0.8) with the game's own mouse cursors.

As a picture recipe it draws gui/TaharezLookSkin.png: TaharezLook's picture with a row of
cursors below it. Run as a program it writes, next to that picture, the image set that names the
images of both under the image set name "TaharezLook" (so the game's cursors are
"TaharezLook/MouseGo" and so on) and the scheme "TaharezLookSkin.scheme" that loads it:

    gui.py --cegui-data /usr/share/cegui-0.8.7 --out DATA/media/gui
"""
import argparse
import math
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from PIL import Image

if __name__ == "__main__":
    sys.path.insert(0, str(Path(__file__).resolve().parent.parent))

from pictures._draw import INK, SUPERSAMPLE, canvas, finish  # noqa: E402
from pictures._style import BLOOD, BONE, EMBER, MOSS  # noqa: E402

CEGUI_DATA = Path("/usr/share/cegui-0.8.7")
CURSOR = 32
# Cursor name: where the pointer's tip is, in pixels of the cursor picture.
HOTSPOTS = {
    "MouseArrow": (1, 1), "MouseGo": (16, 16), "MouseTalk": (16, 16), "MouseTake": (16, 16),
    "MouseGive": (16, 16), "MouseBarricade": (16, 16), "MouseUnbarricade": (16, 16), "MouseCombine": (16, 16),
}
CURSORS = tuple(HOTSPOTS)


def _p(x, y):
    return x * CURSOR * SUPERSAMPLE, y * CURSOR * SUPERSAMPLE


def _w(fraction):
    return max(1, int(fraction * CURSOR * SUPERSAMPLE))


def _arrow_shape(draw):
    points = [(0.03, 0.03), (0.03, 0.8), (0.22, 0.62), (0.36, 0.94), (0.5, 0.88), (0.36, 0.57), (0.62, 0.57)]
    draw.polygon([_p(x, y) for x, y in points], fill=BONE, outline=INK, width=_w(0.06))


def _hand(draw, open_hand, colour=(236, 200, 170)):
    draw.rounded_rectangle([*_p(0.26, 0.42), *_p(0.76, 0.9)], radius=_w(0.12), fill=colour, outline=INK,
                           width=_w(0.05))
    for k in range(4):
        x = 0.3 + k * 0.115
        top = 0.12 if open_hand else 0.34
        draw.rounded_rectangle([*_p(x, top + (0.06 if k in (0, 3) else 0)), *_p(x + 0.1, 0.56)], radius=_w(0.05),
                               fill=colour, outline=INK, width=_w(0.04))
    draw.rounded_rectangle([*_p(0.08, 0.5), *_p(0.34, 0.64)], radius=_w(0.06), fill=colour, outline=INK,
                           width=_w(0.04))


def draw_cursor(name):
    image, draw = canvas((CURSOR, CURSOR))
    if name == "MouseArrow":
        _arrow_shape(draw)
    elif name == "MouseGo":
        draw.ellipse([*_p(0.06, 0.06), *_p(0.94, 0.94)], fill=MOSS + (230,), outline=INK, width=_w(0.06))
        points = [(0.24, 0.42), (0.52, 0.42), (0.52, 0.24), (0.8, 0.5), (0.52, 0.76), (0.52, 0.58), (0.24, 0.58)]
        draw.polygon([_p(x, y) for x, y in points], fill=BONE, outline=INK, width=_w(0.03))
    elif name == "MouseTalk":
        draw.rounded_rectangle([*_p(0.04, 0.12), *_p(0.96, 0.7)], radius=_w(0.2), fill=BONE, outline=INK,
                               width=_w(0.06))
        draw.polygon([_p(0.2, 0.66), _p(0.14, 0.94), _p(0.42, 0.68)], fill=BONE, outline=INK)
        draw.line([_p(0.2, 0.665), _p(0.4, 0.665)], fill=BONE, width=_w(0.06))
        for k in range(3):
            x = 0.28 + k * 0.22
            draw.ellipse([*_p(x - 0.06, 0.35), *_p(x + 0.06, 0.47)], fill=INK)
    elif name == "MouseTake":
        _hand(draw, open_hand=True)
    elif name == "MouseGive":
        _hand(draw, open_hand=False)
        draw.rectangle([*_p(0.46, 0.04), *_p(0.94, 0.4)], fill=(180, 130, 70), outline=INK, width=_w(0.05))
        draw.line([_p(0.46, 0.22), _p(0.94, 0.22)], fill=INK, width=_w(0.04))
    elif name in ("MouseBarricade", "MouseUnbarricade"):
        angle = -0.45
        cx, cy = 0.5, 0.62
        dx, dy = 0.46 * math.cos(angle), 0.46 * math.sin(angle)
        nx, ny = -math.sin(angle) * 0.1, math.cos(angle) * 0.1
        plank = [(cx - dx - nx, cy - dy - ny), (cx + dx - nx, cy + dy - ny), (cx + dx + nx, cy + dy + ny),
                 (cx - dx + nx, cy - dy + ny)]
        draw.polygon([_p(x, y) for x, y in plank], fill=(190, 136, 74), outline=INK, width=_w(0.04))
        if name == "MouseBarricade":
            draw.line([_p(0.3, 0.62), _p(0.62, 0.16)], fill=(120, 80, 44), width=_w(0.12))
            draw.polygon([_p(0.42, 0.06), _p(0.86, 0.22), _p(0.8, 0.36), _p(0.38, 0.2)], fill=(170, 176, 186),
                         outline=INK, width=_w(0.04))
        else:
            draw.line([_p(0.18, 0.94), _p(0.74, 0.12)], fill=BLOOD, width=_w(0.1))
            draw.arc([*_p(0.62, 0.04), *_p(0.92, 0.3)], 180, 360, fill=BLOOD, width=_w(0.1))
            draw.line([_p(0.56, 0.76), _p(0.94, 0.96)], fill=INK, width=_w(0.06))
    elif name == "MouseCombine":
        draw.ellipse([*_p(0.04, 0.18), *_p(0.6, 0.74)], fill=EMBER + (235,), outline=INK, width=_w(0.05))
        draw.ellipse([*_p(0.4, 0.18), *_p(0.96, 0.74)], fill=MOSS + (235,), outline=INK, width=_w(0.05))
        draw.line([_p(0.5, 0.3), _p(0.5, 0.62)], fill=BONE, width=_w(0.1))
        draw.line([_p(0.34, 0.46), _p(0.66, 0.46)], fill=BONE, width=_w(0.1))
    return finish(image, (CURSOR, CURSOR))


def atlas_layout(base_size):
    """Where each cursor goes in the skin's picture: a row below TaharezLook's own images."""
    per_row = base_size[0] // CURSOR
    return {name: ((k % per_row) * CURSOR, base_size[1] + (k // per_row) * CURSOR) for k, name in enumerate(CURSORS)}


def atlas():
    base = Image.open(CEGUI_DATA / "imagesets" / "TaharezLook.png").convert("RGBA")
    height = base.height + CURSOR * math.ceil(len(CURSORS) / (base.width // CURSOR))
    total = 1
    while total < height:
        total *= 2
    image = Image.new("RGBA", (base.width, total), (0, 0, 0, 0))
    image.paste(base, (0, 0))
    for name, place in atlas_layout(base.size).items():
        image.alpha_composite(draw_cursor(name), place)
    return image


def write_imageset(cegui_data, out):
    """TaharezLook's images under their own names and places, and the game's cursors."""
    source = ElementTree.parse(cegui_data / "imagesets" / "TaharezLook.imageset").getroot()
    base_size = Image.open(cegui_data / "imagesets" / "TaharezLook.png").size
    root = ElementTree.Element("Imageset", {key: value for key, value in source.attrib.items()})
    root.set("name", "TaharezLook")
    root.set("imagefile", "TaharezLookSkin.png")
    for image in source.findall("Image"):
        if image.get("name") not in HOTSPOTS:
            root.append(image)
    for name, (x, y) in atlas_layout(base_size).items():
        hot_x, hot_y = HOTSPOTS[name]
        ElementTree.SubElement(root, "Image", {
            "name": name, "xPos": str(x), "yPos": str(y), "width": str(CURSOR), "height": str(CURSOR),
            "xOffset": str(-hot_x), "yOffset": str(-hot_y)})
    ElementTree.indent(root, "    ")
    ElementTree.ElementTree(root).write(out / "TaharezLookSkin.imageset", encoding="utf-8", xml_declaration=True)


def write_scheme(cegui_data, out):
    """TaharezLook's widgets, with the skin's image set and the game's font "mask-14"."""
    source = ElementTree.parse(cegui_data / "schemes" / "TaharezLook.scheme").getroot()
    root = ElementTree.Element("GUIScheme", {"version": source.get("version", "5"), "name": "TaharezLookSkin"})
    ElementTree.SubElement(root, "Imageset", {"filename": "TaharezLookSkin.imageset"})
    ElementTree.SubElement(root, "Font", {"filename": "mask-14.font"})
    for child in source:
        if child.tag in ("LookNFeel", "WindowRendererSet", "FalagardMapping"):
            root.append(child)
    ElementTree.indent(root, "    ")
    ElementTree.ElementTree(root).write(out / "TaharezLookSkin.scheme", encoding="utf-8", xml_declaration=True)


PICTURES = {"gui/TaharezLookSkin.png": atlas}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--cegui-data", type=Path, default=CEGUI_DATA)
    parser.add_argument("--out", type=Path, required=True)
    args = parser.parse_args()
    for needed in ("imagesets/TaharezLook.imageset", "imagesets/TaharezLook.png", "schemes/TaharezLook.scheme"):
        if not (args.cegui_data / needed).is_file():
            raise SystemExit(f"gui.py: {args.cegui_data / needed} is missing: install libcegui-mk2-data")
    args.out.mkdir(parents=True, exist_ok=True)
    write_imageset(args.cegui_data, args.out)
    write_scheme(args.cegui_data, args.out)


if __name__ == "__main__":
    main()
