"""Backgrounds of the HUD's panels: grime and frame over the 3D view, the message cartouche,
the door-name label, the item information panel and the buttons of the social menu."""
import random

from PIL import Image, ImageDraw, ImageFilter

from pictures._draw import SUPERSAMPLE, canvas, finish, paper, shade, vignette
from pictures._style import BLOOD, BONE, DUSK, EMBER, MOSS, NIGHT


def dirt_over_camera():
    """Soot and scratches at the edges of the view, as if filmed through a dirty pane."""
    size = (1024, 576)
    layer = vignette(size, (10, 8, 6), 0.55, radius_ratio=0.22)
    rng = random.Random(5)
    specks = Image.new("RGBA", size, (0, 0, 0, 0))
    draw = ImageDraw.Draw(specks)
    for _ in range(400):
        x, y = rng.uniform(0, size[0]), rng.uniform(0, size[1])
        edge = min(x, y, size[0] - x, size[1] - y) / min(size)
        if rng.random() < edge * 4:
            continue
        r = rng.uniform(0.5, 3)
        draw.ellipse([x - r, y - r, x + r, y + r], fill=(20, 16, 12, rng.randint(40, 140)))
    for _ in range(12):
        x, y = rng.uniform(0, size[0]), rng.uniform(0, size[1])
        draw.line([(x, y), (x + rng.uniform(-60, 60), y + rng.uniform(-20, 20))], fill=(220, 220, 210, 30), width=1)
    layer.alpha_composite(specks.filter(ImageFilter.GaussianBlur(0.6)))
    return layer


def main_inner_border():
    size = (1024, 576)
    image, draw = canvas(size)
    w, h = size[0] * SUPERSAMPLE, size[1] * SUPERSAMPLE
    draw.rectangle([0, 0, w - 1, h - 1], outline=NIGHT + (255,), width=6 * SUPERSAMPLE)
    draw.rectangle([6 * SUPERSAMPLE, 6 * SUPERSAMPLE, w - 6 * SUPERSAMPLE, h - 6 * SUPERSAMPLE],
                   outline=shade(BONE, 0.5) + (200,), width=SUPERSAMPLE)
    return finish(image, size)


def cartouche():
    """A torn strip of paper, the frame of the messages that slide in from the left."""
    size = (768, 112)
    base = paper(size, 11, base=(60, 44, 34), stains=False).convert("RGBA")
    mask = Image.new("L", size, 0)
    draw = ImageDraw.Draw(mask)
    rng = random.Random(12)
    edge = [(0, 6)]
    for x in range(0, size[0] - 40, 24):
        edge.append((x, rng.randint(2, 10)))
    edge += [(size[0] - 30, 4), (size[0] - 2, size[1] // 2), (size[0] - 30, size[1] - 4)]
    for x in range(size[0] - 40, 0, -24):
        edge.append((x, size[1] - rng.randint(2, 10)))
    edge.append((0, size[1] - 6))
    draw.polygon(edge, fill=235)
    base.putalpha(mask.filter(ImageFilter.GaussianBlur(1)))
    ImageDraw.Draw(base).line([(10, size[1] - 16), (size[0] - 60, size[1] - 16)], fill=EMBER + (200,), width=3)
    return base


def _label(size, fill, outline, radius_ratio=0.3, alpha=220):
    image, draw = canvas(size)
    w, h = size[0] * SUPERSAMPLE, size[1] * SUPERSAMPLE
    draw.rounded_rectangle([0, 0, w - 1, h - 1], radius=h * radius_ratio, fill=fill + (alpha,), outline=outline,
                           width=int(h * 0.06))
    return finish(image, size)


def door_name_background():
    return _label((512, 64), NIGHT, EMBER)


def usbd_background():
    return _label((328, 256), DUSK, shade(BONE, 0.7), radius_ratio=0.08, alpha=235)


def usbd_title():
    return _label((328, 104), NIGHT, EMBER, radius_ratio=0.2)


def social_background():
    return _label((512, 420), NIGHT, shade(BONE, 0.6), radius_ratio=0.06, alpha=200)


def social_button(colour):
    image, draw = canvas((256, 200))
    w, h = 256 * SUPERSAMPLE, 200 * SUPERSAMPLE
    draw.rounded_rectangle([0, 0, w - 1, h - 1], radius=h * 0.16, fill=shade(colour, 0.55) + (240,),
                           outline=colour, width=int(h * 0.04))
    draw.rounded_rectangle([h * 0.06, h * 0.06, w - h * 0.06, h * 0.45], radius=h * 0.12,
                           fill=shade(colour, 0.75) + (120,))
    return finish(image, (256, 200))


PICTURES = {
    "textures/dirt_over_camera.png": dirt_over_camera,
    "textures/main_inner_border.png": main_inner_border,
    "textures/cartouche.png": cartouche,
    "textures/door_name_background.png": door_name_background,
    "textures/usbd_background.png": usbd_background,
    "textures/usbd_title.png": usbd_title,
    "textures/social_background.png": social_background,
    "textures/social_friendly.png": lambda: social_button(MOSS),
    "textures/social_harsh.png": lambda: social_button(BLOOD),
}
