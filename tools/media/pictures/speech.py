"""What the survivors say and what the undead shout: the speech bubbles of the tabs
("phylectary_" + kind + "_bl.png") and the onomatopoeias over attacked exits
("onomatopeia_0" + level + "_" + 0|1 + ".png", 1 once the exit is close to breaking)."""
import math
import random

from PIL import Image, ImageDraw, ImageFilter

from pictures._draw import COOL, INK, SUPERSAMPLE, canvas, centred, finish, fit_font, shade, star_burst
from pictures._style import BLOOD, BONE, EMBER, MOSS

# The bubble panel is 0.2 x 0.1 of a 16:9 window.
BUBBLE = (512, 144)
# Bubble kind: fill, outline. The text is black on all but the panic bubble, where it is white.
BUBBLES = {
    "bl": ((250, 248, 240), INK),
    "think": ((236, 236, 244), (90, 90, 110)),
    "chill": ((214, 232, 250), COOL),
    "stress": ((252, 226, 196), EMBER),
    "panic": ((150, 24, 26), (255, 90, 80)),
    "friendly": ((220, 244, 210), MOSS),
    "agressive": ((252, 214, 206), BLOOD),
}


def bubble(kind):
    fill, outline = BUBBLES[kind]
    image, draw = canvas(BUBBLE)
    w, h = BUBBLE[0] * SUPERSAMPLE, BUBBLE[1] * SUPERSAMPLE
    line = int(h * 0.035)
    body = [w * 0.03, h * 0.05, w * 0.97, h * 0.76]
    if kind == "think":
        rng = random.Random(3)
        for k in range(22):
            angle = 2 * math.pi * k / 22
            cx = w / 2 + math.cos(angle) * w * 0.42
            cy = h * 0.4 + math.sin(angle) * h * 0.3
            r = h * rng.uniform(0.1, 0.14)
            draw.ellipse([cx - r, cy - r, cx + r, cy + r], fill=fill, outline=outline, width=line)
        draw.ellipse([w * 0.09, h * 0.09, w * 0.91, h * 0.72], fill=fill)
        for k, r in enumerate((0.07, 0.05, 0.035)):
            cx, cy = w * (0.14 - k * 0.04), h * (0.8 + k * 0.07)
            draw.ellipse([cx - h * r, cy - h * r, cx + h * r, cy + h * r], fill=fill, outline=outline, width=line)
    elif kind == "agressive":
        points = []
        rng = random.Random(7)
        for k in range(28):
            angle = 2 * math.pi * k / 28
            r = 1.0 if k % 2 == 0 else 0.86
            points.append((w / 2 + math.cos(angle) * w * 0.47 * r * rng.uniform(0.96, 1.02),
                           h * 0.41 + math.sin(angle) * h * 0.37 * r))
        draw.polygon(points, fill=fill, outline=outline, width=line)
        draw.polygon([(w * 0.14, h * 0.66), (w * 0.1, h * 0.98), (w * 0.26, h * 0.7)], fill=fill, outline=outline,
                     width=line)
        draw.polygon([(w * 0.15, h * 0.64), (w * 0.12, h * 0.9), (w * 0.25, h * 0.66)], fill=fill)
    else:
        draw.rounded_rectangle(body, radius=h * 0.3, fill=fill, outline=outline, width=line)
        draw.polygon([(w * 0.12, h * 0.7), (w * 0.08, h * 0.98), (w * 0.24, h * 0.74)], fill=fill, outline=outline,
                     width=line)
        draw.polygon([(w * 0.125, h * 0.68), (w * 0.1, h * 0.9), (w * 0.23, h * 0.7)], fill=fill)
    return finish(image, BUBBLE)


ONOMATOPOEIA = (256, 128)
WORDS = ("TOK TOK", "BAM!", "CRACK!", "KRRASH!!")


def onomatopoeia(level, breaking):
    """Louder and redder as the damage grows; cracked once the exit has little left."""
    image, draw = canvas(ONOMATOPOEIA)
    w, h = ONOMATOPOEIA[0] * SUPERSAMPLE, ONOMATOPOEIA[1] * SUPERSAMPLE
    burst = ((250, 230, 120), (250, 180, 70), (240, 110, 50), (220, 50, 40))[level]
    if breaking:
        burst = shade(burst, 0.8)
    glow = Image.new("RGBA", image.size, (0, 0, 0, 0))
    star_burst(ImageDraw.Draw(glow), (w / 2, h / 2), h * 0.48, 9 + level * 2, 0.6, burst + (160,), seed=level,
               stretch=1.9)
    image.alpha_composite(glow.filter(ImageFilter.GaussianBlur(h * 0.04)))
    draw = ImageDraw.Draw(image)
    star_burst(draw, (w / 2, h / 2), h * 0.42, 9 + level * 2, 0.62, burst, outline=INK, width=int(h * 0.025),
               seed=level + 10, stretch=1.9)
    word = WORDS[level]
    text_font = fit_font(draw, word, w * 0.78, int(h * (0.3 + 0.05 * level)))
    text_colour = BONE if breaking else (255, 255, 250)
    centred(draw, (w / 2, h / 2), word, text_font, text_colour, shadow=INK, stroke=int(h * 0.03), stroke_fill=INK)
    if breaking:
        rng = random.Random(level)
        for _ in range(3):
            x, y = rng.uniform(w * 0.3, w * 0.7), rng.uniform(h * 0.2, h * 0.8)
            points = [(x, y)]
            for _ in range(4):
                x += rng.uniform(-w * 0.06, w * 0.06)
                y += rng.uniform(-h * 0.12, h * 0.12)
                points.append((x, y))
            draw.line(points, fill=BLOOD, width=int(h * 0.03))
    return finish(image, ONOMATOPOEIA)


PICTURES = {}
for bubble_kind in BUBBLES:
    name = "phylectary_bl.png" if bubble_kind == "bl" else f"phylectary_{bubble_kind}_bl.png"
    PICTURES["textures/" + name] = lambda k=bubble_kind: bubble(k)
for onomatopoeia_level in range(4):
    for near_break in (0, 1):
        PICTURES[f"textures/onomatopeia_0{onomatopoeia_level}_{near_break}.png"] = (
            lambda v=onomatopoeia_level, b=near_break: onomatopoeia(v, b == 1))
