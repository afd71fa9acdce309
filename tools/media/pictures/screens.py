"""Whole-screen pictures of the application: intro slides, the fade, the loading screen."""
import math

from PIL import Image, ImageChops, ImageDraw

from pictures._style import (BONE, DUSK, EMBER, MOSS, NIGHT, SCREEN, SLATE, centred_text, font, glow,
                             vertical_gradient)


def hollowmere():
    """The studio's card: a still mere under a moon, the name across the water."""
    image = vertical_gradient(SCREEN, (10, 14, 26), (34, 46, 70))
    draw = ImageDraw.Draw(image)
    width, height = SCREEN
    horizon = int(height * 0.62)
    moon = (width // 2, int(height * 0.30))
    halo = Image.new("RGB", SCREEN, (0, 0, 0))
    ImageDraw.Draw(halo).ellipse([moon[0] - 150, moon[1] - 150, moon[0] + 150, moon[1] + 150], fill=(70, 80, 100))
    image = ImageChops.add(image, glow(halo, 60))
    draw = ImageDraw.Draw(image)
    draw.ellipse([moon[0] - 70, moon[1] - 70, moon[0] + 70, moon[1] + 70], fill=BONE)
    draw.rectangle([0, horizon, width, height], fill=(12, 18, 30))
    for row in range(8):
        y = horizon + 12 + row * 14
        half = 90 - row * 5
        draw.line([(moon[0] - half, y), (moon[0] + half, y)], fill=(150, 150, 140), width=3)
    hills = [(0, horizon)] + [(x, horizon - 40 - int(30 * math.sin(x / 150.0))) for x in range(0, width + 1, 40)]
    draw.polygon(hills + [(width, horizon)], fill=(8, 10, 16))
    centred_text(draw, (width // 2, int(height * 0.82)), "HOLLOWMERE", font(76, serif=True), BONE, shadow=(0, 0, 0))
    centred_text(draw, (width // 2, int(height * 0.91)), "presents", font(28, bold=False, serif=True), SLATE)
    return image


def emberlatch():
    """The publisher's card: a latched door with embers glowing through its cracks."""
    image = vertical_gradient(SCREEN, (26, 12, 8), (8, 4, 4))
    width, height = SCREEN
    door = [width // 2 - 130, 90, width // 2 + 130, 470]
    light = Image.new("RGB", SCREEN, (0, 0, 0))
    ImageDraw.Draw(light).rectangle([door[0] - 20, door[1] - 20, door[2] + 20, door[3] + 20], fill=EMBER)
    image = ImageChops.add(image, glow(light, 40))
    draw = ImageDraw.Draw(image)
    draw.rectangle(door, fill=(54, 30, 18), outline=(20, 10, 6), width=8)
    for plank in range(1, 4):
        x = door[0] + plank * (door[2] - door[0]) // 4
        draw.line([(x, door[1]), (x, door[3])], fill=(240, 150, 60), width=3)
    latch_y = (door[1] + door[3]) // 2
    draw.rectangle([door[0] - 30, latch_y - 18, door[2] + 30, latch_y + 18], fill=(90, 90, 96), outline=(30, 30, 34), width=4)
    draw.ellipse([door[2] - 10, latch_y - 14, door[2] + 18, latch_y + 14], fill=(40, 40, 44))
    centred_text(draw, (width // 2, 560), "EMBERLATCH", font(80), EMBER, shadow=(0, 0, 0))
    centred_text(draw, (width // 2, 630), "games that keep the door shut", font(26, bold=False), BONE)
    return image


def ogre():
    """Credit to the engine the game renders with."""
    image = vertical_gradient(SCREEN, DUSK, NIGHT)
    draw = ImageDraw.Draw(image)
    width, height = SCREEN
    centred_text(draw, (width // 2, 250), "rendered with", font(34, bold=False), SLATE)
    centred_text(draw, (width // 2, 360), "OGRE", font(150), MOSS, shadow=(0, 0, 0))
    centred_text(draw, (width // 2, 470), "Object-Oriented Graphics Rendering Engine", font(30, bold=False), BONE)
    centred_text(draw, (width // 2, 560), "with CEGUI, OIS, TinyXML and SDL2_mixer", font(24, bold=False), SLATE)
    return image


def black():
    return Image.new("RGBA", (8, 8), (0, 0, 0, 255))


def loading():
    image = vertical_gradient(SCREEN, NIGHT, (6, 8, 12))
    draw = ImageDraw.Draw(image)
    width, height = SCREEN
    centred_text(draw, (width // 2, height // 2), "Loading...", font(56), BONE, shadow=(0, 0, 0))
    return image


PICTURES = {
    "intro/hollowmere.jpg": hollowmere,
    "intro/emberlatch.jpg": emberlatch,
    "intro/ogre.jpg": ogre,
    "textures/black.png": black,
    "textures/loading.jpg": loading,
}
