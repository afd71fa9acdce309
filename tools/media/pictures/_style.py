"""The house style shared by every picture: palette, fonts, and a few drawing helpers."""
from PIL import Image, ImageDraw, ImageFilter, ImageFont

FONT_DIR = "/usr/share/fonts/truetype/dejavu/"

# Night blue walls, bone white text, ember orange for danger, moss green for safety.
NIGHT = (18, 22, 34)
DUSK = (44, 52, 74)
BONE = (232, 226, 208)
EMBER = (226, 110, 40)
BLOOD = (150, 28, 30)
MOSS = (96, 150, 84)
SLATE = (120, 128, 140)

SCREEN = (1280, 720)


def font(size, bold=True, serif=False):
    name = ("DejaVuSerif" if serif else "DejaVuSans") + ("-Bold" if bold else "") + ".ttf"
    return ImageFont.truetype(FONT_DIR + name, size)


def vertical_gradient(size, top, bottom):
    width, height = size
    image = Image.new("RGB", size, top)
    draw = ImageDraw.Draw(image)
    for y in range(height):
        t = y / max(1, height - 1)
        colour = tuple(int(a + (b - a) * t) for a, b in zip(top, bottom))
        draw.line([(0, y), (width, y)], fill=colour)
    return image


def centred_text(draw, centre, text, text_font, fill, shadow=None):
    box = draw.textbbox((0, 0), text, font=text_font)
    x = centre[0] - (box[2] - box[0]) / 2 - box[0]
    y = centre[1] - (box[3] - box[1]) / 2 - box[1]
    if shadow:
        draw.text((x + 3, y + 3), text, font=text_font, fill=shadow)
    draw.text((x, y), text, font=text_font, fill=fill)


def glow(image, radius):
    return image.filter(ImageFilter.GaussianBlur(radius))
