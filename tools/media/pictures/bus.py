"""The skin of the escape bus as survivors load it with barricade material ("BusTex" + k,
k = 0 bare to 3 fully armoured). The pictures tile, so they suit any mapping of the bus model."""
import random

from PIL import Image, ImageDraw

from pictures._draw import INK, shade

SIZE = (512, 512)
PAINT = (214, 170, 40)
WOOD = (150, 104, 58)
PLATE = (130, 136, 146)


def _plank(draw, rng, box):
    left, top, right, bottom = box
    draw.rectangle(box, fill=shade(WOOD, rng.uniform(0.85, 1.1)), outline=shade(WOOD, 0.5), width=3)
    for _ in range(3):
        y = rng.uniform(top + 4, bottom - 4)
        draw.line([(left + 4, y), (right - 4, y + rng.uniform(-2, 2))], fill=shade(WOOD, 0.7), width=1)
    for x in (left + 10, right - 10):
        for y in (top + (bottom - top) * 0.3, top + (bottom - top) * 0.7):
            draw.ellipse([x - 3, y - 3, x + 3, y + 3], fill=(60, 60, 64))


def bus_skin(level):
    rng = random.Random(level + 40)
    image = Image.new("RGB", SIZE, PAINT)
    draw = ImageDraw.Draw(image)
    w, h = SIZE
    for _ in range(900):
        x, y = rng.uniform(0, w), rng.uniform(0, h)
        draw.point((x, y), fill=shade(PAINT, rng.uniform(0.75, 1.05)))
    draw.rectangle([0, h * 0.1, w, h * 0.45], fill=(52, 70, 92))
    for k in range(4):
        draw.rectangle([k * w / 4, h * 0.1, k * w / 4 + 10, h * 0.45], fill=PAINT)
    draw.rectangle([0, h * 0.58, w, h * 0.64], fill=INK)
    for y in (h * 0.05, h * 0.52, h * 0.94):
        for x in range(8, w, 32):
            draw.ellipse([x - 3, y - 3, x + 3, y + 3], fill=shade(PAINT, 0.6))
    for _ in range(6):
        x, y = rng.uniform(0, w), rng.uniform(h * 0.65, h)
        draw.ellipse([x - 20, y - 8, x + 20, y + 8], fill=(110, 90, 60))
    if level >= 1:
        for k in range(4):
            y = h * (0.14 + 0.08 * k)
            _plank(draw, rng, [k % 2 * w / 2 + 8, y, k % 2 * w / 2 + w / 2 - 8, y + h * 0.05])
    if level >= 2:
        for k in range(3):
            x = k * w / 3 + 12
            draw.rectangle([x, h * 0.66, x + w / 3 - 24, h * 0.92], fill=PLATE, outline=(70, 74, 80), width=4)
            for cx in (x + 12, x + w / 3 - 36):
                for cy in (h * 0.69, h * 0.89):
                    draw.ellipse([cx - 4, cy - 4, cx + 4, cy + 4], fill=(70, 74, 80))
    if level >= 3:
        for k in range(4):
            y = h * (0.3 + 0.08 * k)
            _plank(draw, rng, [(k + 1) % 2 * w / 2 + 8, y, (k + 1) % 2 * w / 2 + w / 2 - 8, y + h * 0.05])
        for x in range(16, w, 48):
            draw.polygon([(x, h * 0.64), (x + 12, h * 0.64), (x + 6, h * 0.56)], fill=(180, 186, 196), outline=INK)
    return image


PICTURES = {f"textures/BusTex{k}.jpg": (lambda k=k: bus_skin(k)) for k in range(4)}
