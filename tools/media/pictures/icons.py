"""Icons of the survivors' tabs and of the item panel: orders and their progress
("action_" + base + "_" + k), beliefs ("belief_" + n), what an item is good for ("u_", "b_",
"bc_" + n, stockable, defense) and the items themselves ("item_" + kind, named by the levels)."""
import math

from pictures._draw import COOL, INK, SUPERSAMPLE, badge, canvas, centred, finish, progress_ring, shade
from pictures._style import BLOOD, BONE, DUSK, EMBER, MOSS, NIGHT, SLATE, font

SIZE = 64
WOOD = (170, 116, 62)
DARK_WOOD = (96, 60, 32)
METAL = (170, 176, 186)


def _s(fraction):
    return fraction * SIZE * SUPERSAMPLE


def _box(draw, cx, cy, half, colour=WOOD):
    draw.rectangle([_s(cx - half), _s(cy - half * 0.8), _s(cx + half), _s(cy + half * 0.8)], fill=colour,
                   outline=shade(colour, 0.5), width=int(_s(0.025)))
    draw.line([(_s(cx - half), _s(cy)), (_s(cx + half), _s(cy))], fill=shade(colour, 0.5), width=int(_s(0.02)))


def _arrow(draw, start, end, colour, width=0.07):
    (x0, y0), (x1, y1) = start, end
    draw.line([(_s(x0), _s(y0)), (_s(x1), _s(y1))], fill=colour, width=int(_s(width)))
    angle = math.atan2(y1 - y0, x1 - x0)
    head = 0.12
    left = (x1 - head * math.cos(angle - 0.6), y1 - head * math.sin(angle - 0.6))
    right = (x1 - head * math.cos(angle + 0.6), y1 - head * math.sin(angle + 0.6))
    draw.polygon([(_s(x1 + 0.02 * math.cos(angle)), _s(y1 + 0.02 * math.sin(angle))), (_s(left[0]), _s(left[1])),
                  (_s(right[0]), _s(right[1]))], fill=colour)


def _hand(draw, cx, cy, scale, colour=(232, 190, 160), open_up=True):
    palm = [_s(cx - 0.11 * scale), _s(cy - 0.06 * scale), _s(cx + 0.11 * scale), _s(cy + 0.12 * scale)]
    draw.rounded_rectangle(palm, radius=_s(0.04 * scale), fill=colour, outline=INK, width=int(_s(0.015)))
    for k in range(4):
        x = cx - 0.09 * scale + k * 0.06 * scale
        top = cy - (0.2 if open_up else -0.12) * scale
        box = [_s(x - 0.022 * scale), _s(min(top, cy - 0.04 * scale)), _s(x + 0.022 * scale),
               _s(max(top, cy - 0.04 * scale))]
        draw.rounded_rectangle(box, radius=_s(0.02 * scale), fill=colour, outline=INK, width=int(_s(0.012)))


def _planks(draw, count, colour=WOOD):
    for k in range(count):
        y = 0.38 + k * 0.14 - (count - 1) * 0.07
        angle = -0.35 if k % 2 == 0 else 0.35
        cx, cy, half = 0.5, y + 0.08, 0.3
        dx, dy = half * math.cos(angle), half * math.sin(angle)
        nx, ny = -math.sin(angle) * 0.05, math.cos(angle) * 0.05
        points = [(cx - dx - nx, cy - dy - ny), (cx + dx - nx, cy + dy - ny), (cx + dx + nx, cy + dy + ny),
                  (cx - dx + nx, cy - dy + ny)]
        draw.polygon([(_s(x), _s(y)) for x, y in points], fill=colour, outline=shade(colour, 0.5))
        for end in (-1, 1):
            draw.ellipse([_s(cx + end * dx * 0.8 - 0.02), _s(cy + end * dy * 0.8 - 0.02),
                          _s(cx + end * dx * 0.8 + 0.02), _s(cy + end * dy * 0.8 + 0.02)], fill=METAL)


def _gear(draw, cx, cy, radius, colour):
    teeth = []
    for k in range(16):
        angle = math.pi * 2 * k / 16
        r = radius * (1.0 if k % 2 == 0 else 0.78)
        teeth.append((_s(cx + r * math.cos(angle)), _s(cy + r * math.sin(angle))))
    draw.polygon(teeth, fill=colour)
    draw.ellipse([_s(cx - radius * 0.32), _s(cy - radius * 0.32), _s(cx + radius * 0.32), _s(cy + radius * 0.32)],
                 fill=NIGHT)


def _bus(draw, scale=1.0, colour=(226, 178, 40)):
    draw.rounded_rectangle([_s(0.5 - 0.26 * scale), _s(0.5 - 0.24 * scale), _s(0.5 + 0.26 * scale),
                            _s(0.5 + 0.2 * scale)], radius=_s(0.05), fill=colour, outline=INK, width=int(_s(0.02)))
    draw.rectangle([_s(0.5 - 0.21 * scale), _s(0.5 - 0.19 * scale), _s(0.5 + 0.21 * scale), _s(0.5 - 0.02 * scale)],
                   fill=(70, 100, 130))
    for side in (-1, 1):
        x = 0.5 + side * 0.16 * scale
        draw.ellipse([_s(x - 0.05), _s(0.5 + 0.04 * scale), _s(x + 0.05), _s(0.5 + 0.12 * scale)], fill=BONE)
        draw.rectangle([_s(x - 0.05), _s(0.5 + 0.2 * scale), _s(x + 0.05), _s(0.5 + 0.27 * scale)], fill=INK)


def _helicopter(draw, colour=(120, 140, 110)):
    draw.ellipse([_s(0.26), _s(0.38), _s(0.62), _s(0.66)], fill=colour, outline=INK, width=int(_s(0.02)))
    draw.polygon([(_s(0.58), _s(0.48)), (_s(0.84), _s(0.46)), (_s(0.84), _s(0.52)), (_s(0.58), _s(0.58))],
                 fill=colour, outline=INK)
    draw.rectangle([_s(0.82), _s(0.38), _s(0.86), _s(0.54)], fill=INK)
    draw.ellipse([_s(0.3), _s(0.42), _s(0.44), _s(0.54)], fill=(150, 200, 230))
    draw.line([(_s(0.14), _s(0.33)), (_s(0.74), _s(0.33))], fill=INK, width=int(_s(0.03)))
    draw.line([(_s(0.44), _s(0.33)), (_s(0.44), _s(0.39))], fill=INK, width=int(_s(0.03)))
    draw.line([(_s(0.32), _s(0.72)), (_s(0.58), _s(0.72))], fill=INK, width=int(_s(0.025)))


def _speech(draw):
    draw.rounded_rectangle([_s(0.2), _s(0.24), _s(0.6), _s(0.52)], radius=_s(0.08), fill=BONE)
    draw.polygon([(_s(0.28), _s(0.5)), (_s(0.26), _s(0.62)), (_s(0.38), _s(0.5))], fill=BONE)
    draw.rounded_rectangle([_s(0.42), _s(0.44), _s(0.8), _s(0.7)], radius=_s(0.08), fill=EMBER)
    draw.polygon([(_s(0.7), _s(0.68)), (_s(0.74), _s(0.8)), (_s(0.62), _s(0.68))], fill=EMBER)
    for k in range(3):
        draw.ellipse([_s(0.29 + k * 0.08), _s(0.36), _s(0.33 + k * 0.08), _s(0.4)], fill=INK)


def action(kind, progress=None):
    """An order's badge; the ring fills as a timed order advances (progress 0 to 3)."""
    ring = {"move": MOSS, "lift": COOL, "lay_down": COOL, "use": EMBER, "barricade": (200, 150, 80),
            "demolish": BLOOD, "lift_and_give_item": COOL, "receive_item": COOL, "social": (180, 140, 210),
            "escape_bus": (226, 178, 40), "escape_helicopter": MOSS}[kind]
    image, draw = badge(SIZE, shade(ring, 0.45) if progress is not None else ring)
    if progress is not None:
        progress_ring(draw, SIZE, progress / 3, ring)
    if kind == "move":
        for k, (x, y) in enumerate([(0.34, 0.6), (0.5, 0.42)]):
            draw.ellipse([_s(x - 0.07), _s(y - 0.1), _s(x + 0.07), _s(y + 0.1)], fill=BONE)
            draw.ellipse([_s(x - 0.05), _s(y + 0.12), _s(x + 0.05), _s(y + 0.18)], fill=BONE)
        _arrow(draw, (0.52, 0.7), (0.76, 0.5), EMBER)
    elif kind == "lift":
        _box(draw, 0.5, 0.62, 0.16)
        _arrow(draw, (0.5, 0.42), (0.5, 0.2), BONE)
    elif kind == "lay_down":
        _box(draw, 0.5, 0.56, 0.16)
        _arrow(draw, (0.5, 0.18), (0.5, 0.38), BONE)
        draw.line([(_s(0.24), _s(0.74)), (_s(0.76), _s(0.74))], fill=BONE, width=int(_s(0.04)))
    elif kind == "use":
        _gear(draw, 0.5, 0.5, 0.24, BONE)
    elif kind == "barricade":
        draw.rectangle([_s(0.3), _s(0.22), _s(0.7), _s(0.8)], fill=(90, 60, 40))
        _planks(draw, 2)
    elif kind == "demolish":
        _planks(draw, 1, colour=(120, 84, 50))
        draw.line([(_s(0.3), _s(0.78)), (_s(0.68), _s(0.24))], fill=METAL, width=int(_s(0.06)))
        draw.arc([_s(0.6), _s(0.18), _s(0.78), _s(0.34)], 180, 360, fill=METAL, width=int(_s(0.06)))
    elif kind == "lift_and_give_item":
        _box(draw, 0.34, 0.5, 0.12)
        _arrow(draw, (0.46, 0.5), (0.62, 0.5), BONE, width=0.05)
        _hand(draw, 0.72, 0.56, 0.7)
    elif kind == "receive_item":
        _hand(draw, 0.5, 0.62, 0.9)
        _arrow(draw, (0.5, 0.16), (0.5, 0.36), BONE, width=0.05)
    elif kind == "social":
        _speech(draw)
    elif kind == "escape_bus":
        _bus(draw, 0.9)
    elif kind == "escape_helicopter":
        _helicopter(draw)
    return finish(image, (SIZE, SIZE))


BELIEFS = (("house", MOSS), ("wings", COOL), ("wheel", EMBER), ("flame", BLOOD), ("star", BONE))


def belief(value):
    """A survivor's belief: survivors who share a sign agree to work together."""
    symbol, colour = BELIEFS[value]
    image, draw = badge(SIZE, colour, fill=DUSK)
    if symbol == "house":
        draw.polygon([(_s(0.22), _s(0.5)), (_s(0.5), _s(0.24)), (_s(0.78), _s(0.5))], fill=colour)
        draw.rectangle([_s(0.3), _s(0.48), _s(0.7), _s(0.76)], fill=colour)
        draw.rectangle([_s(0.45), _s(0.58), _s(0.55), _s(0.76)], fill=DUSK)
    elif symbol == "wings":
        for side in (-1, 1):
            for k in range(3):
                draw.ellipse([_s(0.5 + side * (0.08 + k * 0.08) - 0.09), _s(0.34 + k * 0.08),
                              _s(0.5 + side * (0.08 + k * 0.08) + 0.09), _s(0.5 + k * 0.08)], fill=colour)
        draw.ellipse([_s(0.43), _s(0.36), _s(0.57), _s(0.66)], fill=BONE)
    elif symbol == "wheel":
        draw.ellipse([_s(0.24), _s(0.24), _s(0.76), _s(0.76)], outline=colour, width=int(_s(0.08)))
        for k in range(6):
            angle = math.pi * k / 3
            draw.line([(_s(0.5), _s(0.5)), (_s(0.5 + 0.24 * math.cos(angle)), _s(0.5 + 0.24 * math.sin(angle)))],
                      fill=colour, width=int(_s(0.04)))
        draw.ellipse([_s(0.43), _s(0.43), _s(0.57), _s(0.57)], fill=colour)
    elif symbol == "flame":
        draw.polygon([(_s(0.5), _s(0.18)), (_s(0.7), _s(0.5)), (_s(0.66), _s(0.72)), (_s(0.5), _s(0.8)),
                      (_s(0.34), _s(0.72)), (_s(0.3), _s(0.5))], fill=colour)
        draw.polygon([(_s(0.5), _s(0.42)), (_s(0.6), _s(0.62)), (_s(0.5), _s(0.74)), (_s(0.4), _s(0.62))],
                     fill=(250, 200, 80))
    else:
        points = []
        for k in range(10):
            angle = -math.pi / 2 + math.pi * k / 5
            r = 0.28 if k % 2 == 0 else 0.12
            points.append((_s(0.5 + r * math.cos(angle)), _s(0.52 + r * math.sin(angle))))
        draw.polygon(points, fill=colour)
    return finish(image, (SIZE, SIZE))


def usable(action_time):
    """Usable, and how long using takes: one to four clock marks."""
    image, draw = badge(SIZE, EMBER)
    _gear(draw, 0.4, 0.44, 0.2, BONE)
    for k in range(action_time + 1):
        draw.ellipse([_s(0.26 + k * 0.13), _s(0.7), _s(0.34 + k * 0.13), _s(0.78)], fill=EMBER)
    centred(draw, (_s(0.72), _s(0.36)), "U", font(int(_s(0.24))), BONE)
    return finish(image, (SIZE, SIZE))


def stockable():
    image, draw = badge(SIZE, COOL)
    draw.rounded_rectangle([_s(0.3), _s(0.3), _s(0.7), _s(0.78)], radius=_s(0.08), fill=(120, 90, 60),
                           outline=INK, width=int(_s(0.02)))
    draw.arc([_s(0.38), _s(0.18), _s(0.62), _s(0.42)], 180, 360, fill=(120, 90, 60), width=int(_s(0.05)))
    draw.rectangle([_s(0.36), _s(0.52), _s(0.64), _s(0.66)], fill=(150, 116, 80), outline=INK)
    return finish(image, (SIZE, SIZE))


def barricade_material(barricade_type, heavy):
    """Barricade material: as many planks as its barricade type gives points, a cross for none,
    two little carriers for the heavy pieces that need two survivors."""
    image, draw = badge(SIZE, (200, 150, 80))
    if barricade_type >= 3:
        _planks(draw, 1, colour=SLATE)
        draw.line([(_s(0.28), _s(0.28)), (_s(0.72), _s(0.72))], fill=BLOOD, width=int(_s(0.07)))
    else:
        _planks(draw, barricade_type + 1)
    if heavy:
        for k in range(2):
            x = 0.36 + k * 0.28
            draw.ellipse([_s(x - 0.05), _s(0.7), _s(x + 0.05), _s(0.8)], fill=BONE)
            draw.rectangle([_s(x - 0.05), _s(0.8), _s(x + 0.05), _s(0.9)], fill=BONE)
    return finish(image, (SIZE, SIZE))


def defense():
    image, draw = badge(SIZE, SLATE)
    draw.polygon([(_s(0.5), _s(0.2)), (_s(0.74), _s(0.3)), (_s(0.7), _s(0.6)), (_s(0.5), _s(0.8)),
                  (_s(0.3), _s(0.6)), (_s(0.26), _s(0.3))], fill=METAL, outline=INK)
    draw.line([(_s(0.5), _s(0.24)), (_s(0.5), _s(0.74))], fill=BLOOD, width=int(_s(0.05)))
    return finish(image, (SIZE, SIZE))


def _item_scene(kind, draw):
    if kind == "plank":
        _planks(draw, 1)
    elif kind == "boards":
        _planks(draw, 3)
    elif kind == "table":
        draw.rectangle([_s(0.2), _s(0.38), _s(0.8), _s(0.46)], fill=WOOD)
        for x in (0.24, 0.72):
            draw.rectangle([_s(x), _s(0.46), _s(x + 0.05), _s(0.76)], fill=DARK_WOOD)
    elif kind == "chair":
        draw.rectangle([_s(0.34), _s(0.2), _s(0.4), _s(0.78)], fill=DARK_WOOD)
        draw.rectangle([_s(0.34), _s(0.5), _s(0.66), _s(0.56)], fill=WOOD)
        draw.rectangle([_s(0.6), _s(0.56), _s(0.66), _s(0.78)], fill=DARK_WOOD)
    elif kind == "wardrobe":
        draw.rectangle([_s(0.3), _s(0.18), _s(0.7), _s(0.82)], fill=WOOD, outline=DARK_WOOD, width=int(_s(0.02)))
        draw.line([(_s(0.5), _s(0.2)), (_s(0.5), _s(0.8))], fill=DARK_WOOD, width=int(_s(0.02)))
        for x in (0.46, 0.54):
            draw.ellipse([_s(x - 0.015), _s(0.48), _s(x + 0.015), _s(0.51)], fill=(220, 190, 90))
    elif kind == "bookcase":
        draw.rectangle([_s(0.28), _s(0.18), _s(0.72), _s(0.82)], fill=DARK_WOOD)
        for row in range(3):
            for k in range(5):
                colour = [(150, 40, 40), (50, 90, 140), (70, 120, 70), (180, 150, 70), (110, 70, 130)][(k + row) % 5]
                draw.rectangle([_s(0.31 + k * 0.08), _s(0.22 + row * 0.2), _s(0.37 + k * 0.08), _s(0.37 + row * 0.2)],
                               fill=colour)
    elif kind == "crate":
        _box(draw, 0.5, 0.5, 0.24)
        draw.line([(_s(0.26), _s(0.31)), (_s(0.74), _s(0.69))], fill=DARK_WOOD, width=int(_s(0.03)))
    elif kind == "mattress":
        draw.rounded_rectangle([_s(0.18), _s(0.4), _s(0.82), _s(0.62)], radius=_s(0.06), fill=(210, 200, 220),
                               outline=INK, width=int(_s(0.015)))
        for k in range(5):
            draw.ellipse([_s(0.26 + k * 0.12), _s(0.49), _s(0.28 + k * 0.12), _s(0.51)], fill=SLATE)
    elif kind == "sofa":
        draw.rounded_rectangle([_s(0.2), _s(0.34), _s(0.8), _s(0.6)], radius=_s(0.06), fill=(150, 60, 54))
        draw.rounded_rectangle([_s(0.16), _s(0.48), _s(0.84), _s(0.7)], radius=_s(0.05), fill=(170, 70, 62))
    elif kind == "fridge":
        draw.rounded_rectangle([_s(0.32), _s(0.16), _s(0.68), _s(0.84)], radius=_s(0.04), fill=(230, 232, 234),
                               outline=INK, width=int(_s(0.015)))
        draw.line([(_s(0.32), _s(0.42)), (_s(0.68), _s(0.42))], fill=INK, width=int(_s(0.015)))
        draw.rectangle([_s(0.6), _s(0.26), _s(0.63), _s(0.36)], fill=SLATE)
    elif kind == "metal_sheet":
        draw.polygon([(_s(0.2), _s(0.34)), (_s(0.74), _s(0.26)), (_s(0.8), _s(0.64)), (_s(0.26), _s(0.74))],
                     fill=METAL, outline=INK)
        for x, y in ((0.26, 0.38), (0.7, 0.32), (0.74, 0.6), (0.3, 0.68)):
            draw.ellipse([_s(x - 0.02), _s(y - 0.02), _s(x + 0.02), _s(y + 0.02)], fill=SLATE)
    elif kind == "toolbox":
        draw.rectangle([_s(0.22), _s(0.42), _s(0.78), _s(0.74)], fill=BLOOD, outline=INK, width=int(_s(0.02)))
        draw.arc([_s(0.38), _s(0.28), _s(0.62), _s(0.52)], 180, 360, fill=INK, width=int(_s(0.04)))
        draw.line([(_s(0.22), _s(0.52)), (_s(0.78), _s(0.52))], fill=INK, width=int(_s(0.02)))
    elif kind == "hammer":
        draw.line([(_s(0.34), _s(0.78)), (_s(0.58), _s(0.34))], fill=WOOD, width=int(_s(0.07)))
        draw.polygon([(_s(0.44), _s(0.24)), (_s(0.74), _s(0.38)), (_s(0.68), _s(0.48)), (_s(0.4), _s(0.34))],
                     fill=METAL, outline=INK)
    elif kind == "crowbar":
        draw.line([(_s(0.3), _s(0.8)), (_s(0.62), _s(0.26))], fill=BLOOD, width=int(_s(0.06)))
        draw.arc([_s(0.56), _s(0.18), _s(0.76), _s(0.36)], 180, 360, fill=BLOOD, width=int(_s(0.06)))
    elif kind == "jack":
        draw.polygon([(_s(0.24), _s(0.76)), (_s(0.76), _s(0.76)), (_s(0.6), _s(0.5)), (_s(0.4), _s(0.5))],
                     fill=(80, 90, 110), outline=INK)
        draw.rectangle([_s(0.44), _s(0.28), _s(0.56), _s(0.5)], fill=METAL, outline=INK)
        draw.rectangle([_s(0.34), _s(0.24), _s(0.66), _s(0.3)], fill=METAL, outline=INK)
    elif kind == "battery":
        draw.rectangle([_s(0.24), _s(0.36), _s(0.76), _s(0.74)], fill=(50, 54, 60), outline=INK, width=int(_s(0.02)))
        for x, sign in ((0.34, "+"), (0.66, "-")):
            draw.rectangle([_s(x - 0.05), _s(0.28), _s(x + 0.05), _s(0.36)], fill=METAL)
            centred(draw, (_s(x), _s(0.52)), sign, font(int(_s(0.2))), (230, 200, 60))
    elif kind == "jerrycan":
        draw.rounded_rectangle([_s(0.28), _s(0.28), _s(0.72), _s(0.8)], radius=_s(0.05), fill=BLOOD,
                               outline=INK, width=int(_s(0.02)))
        draw.rectangle([_s(0.6), _s(0.18), _s(0.68), _s(0.3)], fill=BLOOD, outline=INK)
        draw.line([(_s(0.34), _s(0.4)), (_s(0.66), _s(0.7))], fill=shade(BLOOD, 0.6), width=int(_s(0.03)))
        draw.line([(_s(0.66), _s(0.4)), (_s(0.34), _s(0.7))], fill=shade(BLOOD, 0.6), width=int(_s(0.03)))
    elif kind == "radio":
        draw.rounded_rectangle([_s(0.22), _s(0.38), _s(0.78), _s(0.76)], radius=_s(0.05), fill=(70, 80, 60),
                               outline=INK, width=int(_s(0.02)))
        draw.line([(_s(0.66), _s(0.38)), (_s(0.76), _s(0.14))], fill=METAL, width=int(_s(0.025)))
        draw.ellipse([_s(0.28), _s(0.46), _s(0.5), _s(0.68)], fill=SLATE, outline=INK)
        for k in range(3):
            draw.rectangle([_s(0.56), _s(0.46 + k * 0.08), _s(0.72), _s(0.5 + k * 0.08)], fill=BONE)
    elif kind in ("flare", "flare_lit"):
        draw.rounded_rectangle([_s(0.42), _s(0.34), _s(0.58), _s(0.82)], radius=_s(0.03), fill=BLOOD,
                               outline=INK, width=int(_s(0.015)))
        draw.rectangle([_s(0.42), _s(0.34), _s(0.58), _s(0.42)], fill=BONE)
        if kind == "flare_lit":
            draw.polygon([(_s(0.5), _s(0.08)), (_s(0.64), _s(0.3)), (_s(0.5), _s(0.36)), (_s(0.36), _s(0.3))],
                         fill=(255, 90, 60))
            draw.polygon([(_s(0.5), _s(0.18)), (_s(0.56), _s(0.3)), (_s(0.5), _s(0.34)), (_s(0.44), _s(0.3))],
                         fill=(255, 220, 120))
    elif kind == "key":
        draw.ellipse([_s(0.22), _s(0.36), _s(0.44), _s(0.58)], outline=(220, 190, 90), width=int(_s(0.05)))
        draw.line([(_s(0.44), _s(0.47)), (_s(0.78), _s(0.47))], fill=(220, 190, 90), width=int(_s(0.05)))
        for x in (0.64, 0.74):
            draw.line([(_s(x), _s(0.47)), (_s(x), _s(0.6))], fill=(220, 190, 90), width=int(_s(0.04)))
    elif kind == "bus":
        _bus(draw, 0.9)
    elif kind == "bus_wreck":
        _bus(draw, 0.9, colour=(150, 120, 50))
        draw.line([(_s(0.28), _s(0.3)), (_s(0.7), _s(0.62))], fill=INK, width=int(_s(0.03)))
        draw.line([(_s(0.66), _s(0.28)), (_s(0.4), _s(0.6))], fill=INK, width=int(_s(0.03)))
    elif kind == "helicopter":
        _helicopter(draw)


ITEM_KINDS = ("plank", "boards", "table", "chair", "wardrobe", "bookcase", "crate", "mattress", "sofa", "fridge",
              "metal_sheet", "toolbox", "hammer", "crowbar", "jack", "battery", "jerrycan", "radio", "flare",
              "flare_lit", "key", "bus", "bus_wreck", "helicopter")


def item(kind):
    """An item's icon, shown in the tab of the survivor holding it and under the pointer."""
    image, draw = badge(SIZE, (210, 200, 170), fill=(58, 64, 84))
    _item_scene(kind, draw)
    return finish(image, (SIZE, SIZE))


def no_item():
    image, draw = canvas((SIZE, SIZE))
    s = SIZE * SUPERSAMPLE
    for k in range(12):
        draw.arc([s * 0.08, s * 0.08, s * 0.92, s * 0.92], k * 30, k * 30 + 18, fill=BONE + (140,),
                 width=int(s * 0.05))
    return finish(image, (SIZE, SIZE))


PICTURES = {
    "textures/action_move.png": lambda: action("move"),
    "textures/action_lift.png": lambda: action("lift"),
    "textures/action_lay_down.png": lambda: action("lay_down"),
    "textures/action_demolish.png": lambda: action("demolish"),
    "textures/action_lift_and_give_item.png": lambda: action("lift_and_give_item"),
    "textures/action_receive_item.png": lambda: action("receive_item"),
    "textures/action_escape_bus.png": lambda: action("escape_bus"),
    "textures/action_escape_helicopter.png": lambda: action("escape_helicopter"),
    "textures/usbd_stockable.png": stockable,
    "textures/usbd_defense.png": defense,
    "textures/item_none.png": no_item,
}
for step in range(4):
    for base in ("use", "barricade", "social"):
        PICTURES[f"textures/action_{base}_{step}.png"] = lambda b=base, k=step: action(b, k)
    PICTURES[f"textures/u_{step}.png"] = lambda k=step: usable(k)
    PICTURES[f"textures/b_{step}.png"] = lambda k=step: barricade_material(k, False)
    PICTURES[f"textures/bc_{step}.png"] = lambda k=step: barricade_material(k, True)
for value in range(len(BELIEFS)):
    PICTURES[f"textures/belief_{value}.png"] = lambda v=value: belief(v)
for item_kind in ITEM_KINDS:
    PICTURES[f"textures/item_{item_kind}.png"] = lambda k=item_kind: item(k)

