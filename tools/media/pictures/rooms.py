"""Pictures of the building's rooms: the tab background of the room a survivor is in
(NN_artwork.jpg, and dead_artwork.jpg for the dead) and the map picture of a lost room
(NN_taken.jpg, drawn to the shape of the room's map rectangle)."""
import math
import random

from PIL import Image, ImageDraw, ImageFilter

from pictures._draw import INK, SUPERSAMPLE, centred, finish, mix, shade
from pictures._layout import MAP_ROOMS, ROOM_COUNT, ROOM_KINDS
from pictures._style import BLOOD, BONE, NIGHT, SLATE, font

TAB = (640, 192)
# Wallpaper of each room.
WALLS = {
    0: (120, 92, 70), 1: (110, 70, 50), 2: (120, 70, 64), 3: (150, 140, 100), 4: (110, 122, 130),
    5: (130, 150, 156), 6: (104, 96, 110), 8: (110, 100, 86), 9: (96, 80, 120), 10: (86, 104, 96),
    11: (124, 84, 96), 12: (120, 150, 160), 13: (100, 96, 80), 14: (84, 88, 92),
}
WOOD = (110, 72, 44)
DARK_WOOD = (70, 44, 28)


def _room_base(draw, w, h, wall, rng):
    floor_y = h * 0.72
    draw.rectangle([0, 0, w, floor_y], fill=wall)
    for x in range(0, int(w), int(w / 24)):
        draw.line([(x, 0), (x, floor_y)], fill=shade(wall, 0.9), width=max(1, int(w / 400)))
    draw.rectangle([0, floor_y, w, h], fill=shade(WOOD, 0.8))
    for k in range(6):
        y = floor_y + (h - floor_y) * k / 6
        draw.line([(0, y), (w, y)], fill=shade(WOOD, 0.6), width=max(1, int(h / 160)))
    draw.rectangle([0, floor_y - h * 0.03, w, floor_y], fill=shade(wall, 0.6))
    return floor_y


def _window(draw, box, rng, hands=True):
    left, top, right, bottom = box
    draw.rectangle(box, fill=(14, 18, 32))
    moon_x = left + (right - left) * rng.uniform(0.3, 0.7)
    draw.ellipse([moon_x - 6 * SUPERSAMPLE, top + 8 * SUPERSAMPLE, moon_x + 6 * SUPERSAMPLE,
                  top + 20 * SUPERSAMPLE], fill=(220, 220, 200))
    if hands:
        for k in range(3):
            x = left + (right - left) * (0.2 + 0.3 * k) + rng.uniform(-4, 4) * SUPERSAMPLE
            arm_top = bottom - (bottom - top) * rng.uniform(0.35, 0.6)
            draw.rectangle([x - 3 * SUPERSAMPLE, arm_top, x + 3 * SUPERSAMPLE, bottom], fill=(70, 90, 60))
            for f in range(3):
                draw.line([(x - 4 * SUPERSAMPLE + f * 4 * SUPERSAMPLE, arm_top),
                           (x - 5 * SUPERSAMPLE + f * 5 * SUPERSAMPLE, arm_top - 7 * SUPERSAMPLE)],
                          fill=(70, 90, 60), width=2 * SUPERSAMPLE)
    draw.rectangle(box, outline=DARK_WOOD, width=4 * SUPERSAMPLE)
    mid_x, mid_y = (left + right) / 2, (top + bottom) / 2
    draw.line([(mid_x, top), (mid_x, bottom)], fill=DARK_WOOD, width=3 * SUPERSAMPLE)
    draw.line([(left, mid_y), (right, mid_y)], fill=DARK_WOOD, width=3 * SUPERSAMPLE)


def _door(draw, x, floor_y, h, colour=WOOD):
    s = SUPERSAMPLE
    draw.rectangle([x, floor_y - h * 0.6, x + 34 * s, floor_y], fill=colour, outline=DARK_WOOD, width=3 * s)
    draw.rectangle([x + 6 * s, floor_y - h * 0.54, x + 28 * s, floor_y - h * 0.35], outline=DARK_WOOD, width=2 * s)
    draw.ellipse([x + 26 * s, floor_y - h * 0.3, x + 31 * s, floor_y - h * 0.27], fill=(200, 170, 80))


def _furniture(draw, kind, w, h, floor_y, rng):
    s = SUPERSAMPLE
    x0 = w * 0.33
    if kind in ("hall", "corridor"):
        for k in range(2 if kind == "hall" else 3):
            _door(draw, x0 + k * w * 0.18, floor_y, h)
        draw.rectangle([w * 0.8, floor_y - h * 0.45, w * 0.81, floor_y], fill=DARK_WOOD)
        draw.ellipse([w * 0.78, floor_y - h * 0.5, w * 0.83, floor_y - h * 0.42], fill=(60, 50, 90))
    elif kind == "office":
        draw.rectangle([x0 + w * 0.1, floor_y - h * 0.28, x0 + w * 0.32, floor_y - h * 0.24], fill=WOOD)
        for x in (x0 + w * 0.11, x0 + w * 0.3):
            draw.rectangle([x, floor_y - h * 0.24, x + 5 * s, floor_y], fill=DARK_WOOD)
        draw.rectangle([x0 + w * 0.14, floor_y - h * 0.42, x0 + w * 0.2, floor_y - h * 0.28], fill=(40, 44, 52))
        draw.polygon([(x0 + w * 0.27, floor_y - h * 0.28), (x0 + w * 0.29, floor_y - h * 0.45),
                      (x0 + w * 0.31, floor_y - h * 0.28)], fill=(220, 200, 120))
    elif kind == "kitchen":
        draw.rectangle([x0, floor_y - h * 0.3, x0 + w * 0.4, floor_y], fill=(200, 196, 180), outline=INK, width=s)
        for k in range(4):
            draw.rectangle([x0 + k * w * 0.1 + 4 * s, floor_y - h * 0.24, x0 + (k + 1) * w * 0.1 - 4 * s,
                            floor_y - h * 0.04], outline=(150, 146, 130), width=2 * s)
        draw.rectangle([w * 0.82, floor_y - h * 0.62, w * 0.92, floor_y], fill=(220, 224, 226), outline=INK, width=s)
    elif kind == "dining":
        draw.rectangle([x0 + w * 0.08, floor_y - h * 0.26, x0 + w * 0.42, floor_y - h * 0.22], fill=WOOD)
        for x in (x0 + w * 0.09, x0 + w * 0.4):
            draw.rectangle([x, floor_y - h * 0.22, x + 5 * s, floor_y], fill=DARK_WOOD)
        for x in (x0 + w * 0.02, x0 + w * 0.46):
            draw.rectangle([x, floor_y - h * 0.45, x + 6 * s, floor_y], fill=DARK_WOOD)
            draw.rectangle([x, floor_y - h * 0.2, x + w * 0.04, floor_y - h * 0.16], fill=DARK_WOOD)
        draw.ellipse([x0 + w * 0.22, floor_y - h * 0.36, x0 + w * 0.28, floor_y - h * 0.26], fill=(230, 200, 90))
    elif kind == "storeroom":
        for k in range(3):
            x = x0 + k * w * 0.2
            draw.rectangle([x, floor_y - h * 0.6, x + w * 0.16, floor_y], fill=shade(WOOD, 0.9), outline=DARK_WOOD,
                           width=2 * s)
            for shelf in range(1, 4):
                y = floor_y - h * 0.6 * shelf / 4
                draw.line([(x, y), (x + w * 0.16, y)], fill=DARK_WOOD, width=2 * s)
                for b in range(rng.randint(1, 3)):
                    bx = x + rng.uniform(0.01, 0.1) * w
                    draw.rectangle([bx, y - h * 0.1, bx + w * 0.04, y], fill=(150, 130, 90), outline=INK, width=s)
    elif kind == "stairs":
        steps = 7
        for k in range(steps):
            x = x0 + k * w * 0.07
            y = floor_y - (k + 1) * h * 0.08
            draw.rectangle([x, y, x0 + steps * w * 0.07, floor_y], fill=shade(WOOD, 0.75 + 0.03 * k), outline=DARK_WOOD,
                           width=s)
        draw.line([(x0, floor_y - h * 0.25), (x0 + steps * w * 0.07, floor_y - h * 0.8)], fill=DARK_WOOD, width=3 * s)
    elif kind == "washroom":
        for row in range(6):
            for col in range(24):
                draw.rectangle([col * w / 24, row * h * 0.12, (col + 1) * w / 24, (row + 1) * h * 0.12],
                               outline=(150, 180, 190), width=s)
        draw.rectangle([x0 + w * 0.1, floor_y - h * 0.32, x0 + w * 0.2, floor_y - h * 0.26], fill=(240, 240, 236))
        draw.rectangle([x0 + w * 0.14, floor_y - h * 0.26, x0 + w * 0.16, floor_y], fill=(220, 220, 216))
        draw.rectangle([x0 + w * 0.11, floor_y - h * 0.6, x0 + w * 0.19, floor_y - h * 0.4], fill=(180, 200, 210),
                       outline=(120, 120, 120), width=2 * s)
    elif kind == "bedroom":
        draw.rectangle([x0 + w * 0.05, floor_y - h * 0.22, x0 + w * 0.4, floor_y - h * 0.06], fill=(200, 190, 200))
        draw.rectangle([x0 + w * 0.44, floor_y - h * 0.5, x0 + w * 0.56, floor_y], fill=WOOD, outline=DARK_WOOD,
                       width=2 * s)
        draw.rectangle([x0 + w * 0.05, floor_y - h * 0.4, x0 + w * 0.07, floor_y], fill=DARK_WOOD)
        draw.rectangle([x0 + w * 0.09, floor_y - h * 0.3, x0 + w * 0.16, floor_y - h * 0.22], fill=(240, 240, 240))
        draw.rectangle([x0 + w * 0.18, floor_y - h * 0.24, x0 + w * 0.4, floor_y - h * 0.16], fill=(110, 60, 90))
    elif kind == "taproom":
        draw.rectangle([x0, floor_y - h * 0.34, x0 + w * 0.44, floor_y], fill=DARK_WOOD, outline=INK, width=s)
        draw.rectangle([x0 - w * 0.01, floor_y - h * 0.37, x0 + w * 0.45, floor_y - h * 0.33], fill=WOOD)
        for k in range(9):
            x = x0 + w * (0.03 + k * 0.045)
            colour = ((60, 110, 60), (120, 60, 30), (200, 190, 160))[k % 3]
            draw.rectangle([x, h * 0.18, x + w * 0.018, h * 0.32], fill=colour)
            draw.rectangle([x + w * 0.006, h * 0.14, x + w * 0.012, h * 0.18], fill=colour)
        draw.rectangle([x0, h * 0.32, x0 + w * 0.44, h * 0.34], fill=DARK_WOOD)
        for x in (x0 + w * 0.08, x0 + w * 0.22, x0 + w * 0.36):
            draw.rectangle([x, floor_y - h * 0.2, x + w * 0.03, floor_y - h * 0.17], fill=WOOD)
            draw.line([(x + w * 0.015, floor_y - h * 0.17), (x + w * 0.015, floor_y)], fill=INK, width=2 * s)
    elif kind == "laundry":
        for row in range(6):
            for col in range(24):
                draw.rectangle([col * w / 24, row * h * 0.12, (col + 1) * w / 24, (row + 1) * h * 0.12],
                               outline=shade(WALLS[5], 1.15), width=s)
        for k in range(2):
            x = x0 + w * (0.04 + k * 0.16)
            draw.rectangle([x, floor_y - h * 0.34, x + w * 0.13, floor_y], fill=(230, 232, 234), outline=INK, width=s)
            draw.ellipse([x + w * 0.025, floor_y - h * 0.26, x + w * 0.105, floor_y - h * 0.04], fill=(80, 100, 120),
                         outline=INK, width=s)
        draw.line([(x0 + w * 0.36, h * 0.12), (w * 0.66, h * 0.12)], fill=INK, width=s)
        for k, colour in enumerate([(200, 60, 60), (60, 120, 200), (240, 240, 240)]):
            x = x0 + w * (0.38 + k * 0.08)
            draw.rectangle([x, h * 0.12, x + w * 0.06, h * 0.3], fill=colour)


def _roof(draw, w, h, rng):
    draw.rectangle([0, 0, w, h], fill=(16, 20, 36))
    for _ in range(60):
        x, y = rng.uniform(0, w), rng.uniform(0, h * 0.6)
        r = rng.uniform(0.5, 1.5) * SUPERSAMPLE
        draw.ellipse([x - r, y - r, x + r, y + r], fill=(220, 220, 200))
    draw.ellipse([w * 0.86, h * 0.08, w * 0.93, h * 0.08 + w * 0.07], fill=(230, 228, 210))
    draw.rectangle([0, h * 0.7, w, h], fill=(60, 60, 64))
    pad = [w * 0.42, h * 0.74, w * 0.7, h * 0.96]
    draw.ellipse(pad, outline=(230, 200, 60), width=3 * SUPERSAMPLE)
    centred(draw, ((pad[0] + pad[2]) / 2, (pad[1] + pad[3]) / 2), "H", font(int(h * 0.16)), (230, 200, 60))
    draw.rectangle([w * 0.3, h * 0.42, w * 0.36, h * 0.7], fill=(110, 60, 50))
    draw.rectangle([w * 0.8, h * 0.55, w * 0.95, h * 0.7], fill=(80, 80, 88))
    draw.line([(0, h * 0.7), (w, h * 0.7)], fill=(30, 30, 34), width=3 * SUPERSAMPLE)


def _garage(draw, w, h, floor_y):
    s = SUPERSAMPLE
    draw.rectangle([w * 0.3, floor_y - h * 0.56, w * 0.98, floor_y - h * 0.04], fill=(214, 170, 40), outline=INK,
                   width=2 * s)
    for k in range(5):
        x = w * 0.34 + k * w * 0.12
        draw.rectangle([x, floor_y - h * 0.5, x + w * 0.09, floor_y - h * 0.32], fill=(60, 80, 100), outline=INK,
                       width=s)
    draw.rectangle([w * 0.3, floor_y - h * 0.22, w * 0.98, floor_y - h * 0.18], fill=(30, 30, 30))
    for x in (w * 0.42, w * 0.84):
        draw.ellipse([x - h * 0.1, floor_y - h * 0.14, x + h * 0.1, floor_y + h * 0.06], fill=(24, 24, 24))
        draw.ellipse([x - h * 0.04, floor_y - h * 0.08, x + h * 0.04, floor_y], fill=(140, 140, 140))


def artwork(room):
    kind = ROOM_KINDS[room]
    rng = random.Random(room * 31 + 7)
    w, h = TAB[0] * SUPERSAMPLE, TAB[1] * SUPERSAMPLE
    image = Image.new("RGB", (w, h))
    draw = ImageDraw.Draw(image)
    if kind == "roof":
        _roof(draw, w, h, rng)
    else:
        wall = WALLS[room]
        floor_y = _room_base(draw, w, h, wall, rng)
        if kind == "garage":
            _garage(draw, w, h, floor_y)
        else:
            _window(draw, [w * 0.06, h * 0.12, w * 0.2, h * 0.5], rng)
            if kind not in ("washroom", "laundry"):
                _window(draw, [w * 0.7, h * 0.1, w * 0.82, h * 0.44], rng, hands=room % 2 == 0)
            _furniture(draw, kind, w, h, floor_y, rng)
    light = Image.new("L", (w, h), 0)
    ImageDraw.Draw(light).ellipse([w * 0.2, -h * 0.5, w * 1.0, h * 1.3], fill=255)
    light = light.filter(ImageFilter.GaussianBlur(h * 0.3))
    image = Image.composite(image, Image.blend(image, Image.new("RGB", (w, h), NIGHT), 0.55), light)
    draw = ImageDraw.Draw(image)
    draw.text((w * 0.93, h * 0.05), f"{room:02d}", font=font(int(h * 0.13)), fill=shade(BONE, 0.8))
    return finish(image, TAB)


def dead_artwork():
    w, h = TAB[0] * SUPERSAMPLE, TAB[1] * SUPERSAMPLE
    image = Image.new("RGB", (w, h), (24, 24, 28))
    draw = ImageDraw.Draw(image)
    draw.rectangle([0, h * 0.78, w, h], fill=(34, 40, 30))
    stone = [w * 0.52, h * 0.14, w * 0.72, h * 0.84]
    draw.rounded_rectangle(stone, radius=w * 0.09, fill=(110, 110, 116), outline=(60, 60, 66), width=3 * SUPERSAMPLE)
    centred(draw, ((stone[0] + stone[2]) / 2, h * 0.42), "R.I.P.", font(int(h * 0.16), serif=True), (50, 50, 56))
    draw.line([(w * 0.58, h * 0.62), (w * 0.66, h * 0.62)], fill=(60, 60, 66), width=2 * SUPERSAMPLE)
    centred(draw, (w * 0.86, h * 0.5), "KILLED", font(int(h * 0.15)), (196, 64, 56))
    return finish(image, TAB)


def taken(room):
    """A lost room on the map: the floor plan under blood and claw marks, sized like its rectangle."""
    _, _, rw, rh = MAP_ROOMS[room]
    size = (max(64, int(rw * 1280)), max(48, int(rh * 720)))
    w, h = size[0] * SUPERSAMPLE, size[1] * SUPERSAMPLE
    rng = random.Random(room * 13 + 1)
    image = Image.new("RGB", (w, h), (96, 14, 16))
    draw = ImageDraw.Draw(image)
    for _ in range(int(w * h / (60 * SUPERSAMPLE) ** 2) + 4):
        x, y, r = rng.uniform(0, w), rng.uniform(0, h), rng.uniform(6, 22) * SUPERSAMPLE
        draw.ellipse([x - r, y - r, x + r, y + r], fill=mix(BLOOD, (40, 4, 6), rng.uniform(0.2, 0.8)))
    step = 22 * SUPERSAMPLE
    for k in range(-int(h / step), int(w / step) + 2):
        draw.line([(k * step, h), (k * step + h, 0)], fill=(70, 8, 10), width=3 * SUPERSAMPLE)
    for _ in range(3):
        cx, cy = rng.uniform(w * 0.2, w * 0.8), rng.uniform(h * 0.2, h * 0.8)
        length = min(w, h) * 0.35
        for k in range(4):
            offset = (k - 1.5) * 6 * SUPERSAMPLE
            angle = math.radians(rng.uniform(50, 70))
            draw.line([(cx + offset, cy - length / 2), (cx + offset + length * math.cos(angle) * 0.3,
                                                          cy + length / 2)], fill=(20, 0, 0), width=3 * SUPERSAMPLE)
    draw.rectangle([0, 0, w - 1, h - 1], outline=(20, 0, 0), width=3 * SUPERSAMPLE)
    label = font(int(min(h * 0.3, w * 0.16)))
    centred(draw, (w / 2, h / 2), "LOST", label, BONE, shadow=(0, 0, 0))
    return finish(image, size)


PICTURES = {"textures/dead_artwork.jpg": dead_artwork}
for number in range(ROOM_COUNT):
    PICTURES[f"textures/{number:02d}_artwork.jpg"] = lambda r=number: artwork(r)
    PICTURES[f"textures/{number:02d}_taken.jpg"] = lambda r=number: taken(r)

