"""Textures of the 3D kit: cel shading ramps, doors and frames with their highlighted forms,
surfaces of the building and its items (all "mesh_..."), the survivors' palettes, the menu
book, and the building map's pieces ("mapkit_...")."""
import math
import random

from PIL import Image, ImageChops, ImageDraw, ImageEnhance, ImageFilter

from pictures._style import BLOOD, BONE, DUSK, EMBER, MOSS, NIGHT, SLATE, centred_text, font

HIGHLIGHT = (255, 150, 40)


# ---------------------------------------------------------------- helpers

def noise(size, seed, low, high, blur=0.0):
    rng = random.Random(seed)
    image = Image.new("L", size)
    image.putdata([rng.randint(low, high) for _ in range(size[0] * size[1])])
    return image.filter(ImageFilter.GaussianBlur(blur)) if blur else image


def tint(grey, dark, light):
    """Maps a greyscale picture onto the range between two colours."""
    return Image.merge("RGB", [grey.point(lambda v, a=a, b=b: int(a + (b - a) * v / 255)) for a, b in zip(dark, light)])


def speckled(colour, seed, spread=18, size=(128, 128), blur=0.6):
    dark = tuple(max(0, c - spread) for c in colour)
    light = tuple(min(255, c + spread) for c in colour)
    return tint(noise(size, seed, 0, 255, blur), dark, light)


def grain(colour, seed, size=(256, 256), vertical=False, rings=9, contrast=34):
    """Wood: long fibres with a few darker growth lines, along X unless vertical."""
    width, height = size if not vertical else (size[1], size[0])
    rng = random.Random(seed)
    fibres = noise((width, height // 4), seed, 0, 255).resize((width, height), Image.BILINEAR)
    fibres = fibres.resize((width // 16, height), Image.BILINEAR).resize((width, height), Image.BILINEAR)
    draw = ImageDraw.Draw(fibres)
    for _ in range(rings):
        y = rng.uniform(0, height)
        amplitude, period = rng.uniform(2, 8), rng.uniform(60, 200)
        points = [(x, y + amplitude * math.sin(x / period * 6.283 + rng.uniform(0, 6))) for x in range(0, width + 8, 8)]
        draw.line(points, fill=rng.randint(0, 60), width=rng.randint(1, 3))
    image = tint(fibres, tuple(max(0, c - contrast) for c in colour), tuple(min(255, c + contrast // 2) for c in colour))
    return image.rotate(90, expand=True) if vertical else image


def highlighted(image, rim_glow=True):
    """The highlighted form: brighter, warmer, with a glowing rim (none on tiling pictures)."""
    rgb = image.convert("RGB")
    warm = Image.blend(ImageEnhance.Brightness(rgb).enhance(1.25), Image.new("RGB", rgb.size, HIGHLIGHT), 0.22)
    if not rim_glow:
        return warm
    rim = Image.new("L", rgb.size, 0)
    width, height = rgb.size
    border = max(4, min(width, height) // 24)
    ImageDraw.Draw(rim).rectangle([0, 0, width - 1, height - 1], outline=255, width=border)
    rim = rim.filter(ImageFilter.GaussianBlur(border / 2))
    return Image.composite(Image.new("RGB", rgb.size, (255, 190, 90)), warm, rim)


def bevel_panel(draw, box, light, dark, width=5):
    x0, y0, x1, y1 = box
    for i in range(width):
        draw.line([(x0 + i, y1 - i), (x0 + i, y0 + i), (x1 - i, y0 + i)], fill=dark)
        draw.line([(x1 - i, y0 + i), (x1 - i, y1 - i), (x0 + i, y1 - i)], fill=light)


def rivet(draw, centre, radius, fill, shine):
    x, y = centre
    draw.ellipse([x - radius, y - radius, x + radius, y + radius], fill=fill)
    draw.ellipse([x - radius / 2.5 - 1, y - radius / 2.5 - 1, x - radius / 2.5 + 1, y - radius / 2.5 + 1], fill=shine)


def ramp(bands, width=128, height=4):
    """A lookup strip: bands are (start, colour) pairs along x in 0..1."""
    image = Image.new("RGB", (width, height))
    draw = ImageDraw.Draw(image)
    for x in range(width):
        t = (x + 0.5) / width
        colour = bands[0][1]
        for start, value in bands:
            if t >= start:
                colour = value
        draw.line([(x, 0), (x, height)], fill=colour)
    return image


# ---------------------------------------------------------------- cel shading ramps

def grey(v):
    return (v, v, v)


CEL = {
    "cel_shading_diffuse.png": [(0.0, grey(105)), (0.22, grey(170)), (0.55, grey(232)), (0.85, grey(255))],
    "cel_shading_specular.png": [(0.0, grey(0)), (0.82, grey(70)), (0.93, grey(130))],
    "cel_shading_edge.png": [(0.0, grey(40)), (0.24, grey(255))],
    "cel_shading_diffuse_hl.png": [(0.0, (230, 160, 80)), (0.22, (255, 200, 120)), (0.55, (255, 230, 170)),
                                   (0.85, (255, 248, 215))],
    "cel_shading_specular_hl.png": [(0.0, grey(0)), (0.7, (110, 80, 30)), (0.88, (190, 150, 70))],
    "cel_shading_edge_hl.png": [(0.0, (255, 120, 10)), (0.45, grey(255))],
}


# ---------------------------------------------------------------- doors

def door_wood():
    image = grain((128, 78, 44), 11, (256, 512), vertical=True, rings=14)
    draw = ImageDraw.Draw(image)
    for row, (top, bottom) in enumerate([(40, 230), (270, 470)]):
        for left, right in [(30, 118), (138, 226)]:
            bevel_panel(draw, (left, top, right, bottom), (170, 118, 76), (70, 40, 22), 7)
    draw.rectangle([0, 0, 255, 511], outline=(60, 34, 18), width=4)
    return image


def door_metal():
    base = tint(noise((256, 512), 21, 0, 255).resize((32, 512)).resize((256, 512), Image.BILINEAR),
                (110, 118, 126), (160, 168, 176))
    draw = ImageDraw.Draw(base)
    for y in range(64, 448, 64):
        draw.rectangle([14, y - 3, 241, y + 3], fill=(96, 102, 110))
        draw.line([(14, y - 3), (241, y - 3)], fill=(190, 196, 202))
    draw.rectangle([10, 420, 245, 500], fill=(90, 96, 104), outline=(60, 64, 70), width=3)
    for x in range(22, 250, 32):
        for y in (14, 498):
            rivet(draw, (x, y), 5, (80, 84, 90), (210, 214, 220))
    draw.rectangle([0, 0, 255, 511], outline=(56, 60, 66), width=5)
    return base


def door_reinforced():
    base = tint(noise((256, 512), 31, 0, 255, 1.2), (52, 56, 60), (82, 86, 92))
    draw = ImageDraw.Draw(base)
    for a, b in [((20, 30), (236, 400)), ((236, 30), (20, 400))]:
        draw.line([a, b], fill=(40, 42, 46), width=30)
        draw.line([(a[0], a[1] - 10), (b[0], b[1] - 10)], fill=(110, 114, 120), width=4)
    for y in (30, 215, 400):
        draw.rectangle([8, y - 14, 247, y + 14], fill=(44, 46, 50), outline=(120, 124, 130), width=2)
        for x in (24, 128, 232):
            rivet(draw, (x, y), 7, (70, 72, 78), (200, 204, 210))
    for i in range(-2, 12):
        x = i * 32
        draw.polygon([(x, 511), (x + 16, 511), (x + 56, 440), (x + 40, 440)], fill=(230, 180, 30))
    draw.rectangle([0, 440, 255, 446], fill=(30, 30, 30))
    draw.rectangle([0, 0, 255, 511], outline=(24, 24, 26), width=6)
    return base


def frame_wood():
    return grain((110, 66, 36), 41, (256, 256), vertical=True, rings=10)


def frame_metal():
    return tint(noise((256, 256), 51, 0, 255).resize((16, 256)).resize((256, 256), Image.BILINEAR),
                (100, 106, 114), (150, 156, 164))


def frame_reinforced():
    base = tint(noise((256, 256), 61, 0, 255, 1.0), (44, 46, 50), (74, 78, 84))
    draw = ImageDraw.Draw(base)
    for y in range(0, 256, 64):
        draw.rectangle([0, y, 255, y + 8], fill=(34, 34, 36))
        for x in range(16, 256, 48):
            rivet(draw, (x, y + 36), 6, (66, 68, 72), (190, 194, 198))
    return base


# ---------------------------------------------------------------- surfaces

def plain(colour, size=(16, 16)):
    return lambda: Image.new("RGB", size, colour)


def wood_light():
    return grain((190, 150, 100), 71, rings=12)


def wood_dark():
    return grain((104, 62, 36), 72, rings=10)


def table_wood():
    image = grain((120, 74, 42), 73, (512, 512), rings=22, contrast=40)
    draw = ImageDraw.Draw(image)
    for y in range(0, 512, 128):
        draw.line([(0, y), (511, y)], fill=(60, 34, 18), width=3)
    return image


def plywood():
    image = grain((200, 170, 120), 74, rings=20, contrast=24)
    draw = ImageDraw.Draw(image)
    for x, y in [(40, 60), (200, 40), (120, 190)]:
        draw.ellipse([x - 9, y - 5, x + 9, y + 5], fill=(150, 110, 66))
    return image


def crate():
    image = grain((176, 132, 84), 75, rings=16)
    draw = ImageDraw.Draw(image)
    dark = (92, 62, 36)
    draw.rectangle([0, 0, 255, 255], outline=dark, width=18)
    draw.line([(18, 18), (237, 237)], fill=dark, width=18)
    for y in range(64, 192, 64):
        draw.line([(18, y), (237, y)], fill=(130, 92, 56), width=2)
    draw.text((150, 200), "FRAGILE", fill=(150, 40, 30))
    return image


def metal():
    return tint(noise((128, 128), 81, 0, 255).resize((128, 8)).resize((128, 128), Image.BILINEAR), (120, 126, 134),
                (178, 184, 190))


def paint(colour, seed):
    def draw_it():
        image = speckled(colour, seed, 10)
        draw = ImageDraw.Draw(image)
        rng = random.Random(seed)
        for _ in range(6):
            x, y = rng.randint(0, 127), rng.randint(0, 127)
            draw.ellipse([x - 3, y - 2, x + 3, y + 2], fill=(120, 110, 104))
        return image
    return draw_it


def fabric():
    image = Image.new("RGB", (128, 128), (96, 72, 110))
    draw = ImageDraw.Draw(image)
    for i in range(0, 128, 4):
        draw.line([(i, 0), (i, 127)], fill=(86, 64, 100))
        draw.line([(0, i), (127, i)], fill=(106, 82, 120))
    return image


def mattress():
    image = Image.new("RGB", (128, 128), (214, 206, 186))
    draw = ImageDraw.Draw(image)
    for i in range(0, 128, 16):
        draw.line([(i, 0), (i, 127)], fill=(150, 170, 190), width=3)
    for x in range(8, 128, 32):
        for y in range(8, 128, 32):
            draw.ellipse([x - 2, y - 2, x + 2, y + 2], fill=(160, 150, 130))
    return image


def books():
    image = Image.new("RGB", (256, 128), (40, 30, 24))
    draw = ImageDraw.Draw(image)
    rng = random.Random(91)
    x = 0
    colours = [BLOOD, MOSS, DUSK, (150, 110, 50), (60, 70, 120), (120, 40, 70), SLATE, (170, 150, 110)]
    while x < 256:
        w = rng.randint(8, 18)
        top = rng.randint(0, 24)
        colour = rng.choice(colours)
        draw.rectangle([x, top, x + w - 2, 127], fill=colour)
        draw.line([(x + 2, top + 12), (x + w - 4, top + 12)], fill=(210, 190, 120))
        draw.line([(x + 2, 110), (x + w - 4, 110)], fill=(210, 190, 120))
        x += w
    return image


def radio_face():
    image = Image.new("RGB", (256, 160), (36, 36, 40))
    draw = ImageDraw.Draw(image)
    for y in range(20, 140, 8):
        for x in range(16, 120, 8):
            draw.ellipse([x, y, x + 4, y + 4], fill=(14, 14, 16))
    draw.rectangle([136, 24, 240, 70], fill=(210, 190, 120), outline=(90, 80, 50), width=3)
    for x in range(144, 236, 10):
        draw.line([(x, 40), (x, 62)], fill=(60, 50, 30))
    draw.line([(190, 30), (190, 66)], fill=BLOOD, width=3)
    for cx in (160, 214):
        draw.ellipse([cx - 16, 94, cx + 16, 126], fill=(70, 70, 76), outline=(150, 150, 156), width=2)
    return image


def flare():
    image = Image.new("RGB", (64, 64), (200, 40, 30))
    draw = ImageDraw.Draw(image)
    draw.rectangle([0, 20, 63, 40], fill=(240, 230, 210))
    draw.text((6, 24), "SOS", fill=(20, 20, 20))
    return image


def flare_glow():
    image = Image.new("RGB", (64, 64), (255, 230, 180))
    glow = Image.new("L", (64, 64), 0)
    ImageDraw.Draw(glow).ellipse([8, 8, 56, 56], fill=255)
    return Image.composite(image, Image.new("RGB", (64, 64), (255, 70, 30)), glow.filter(ImageFilter.GaussianBlur(8)))


def glass(colour, alpha):
    def draw_it():
        image = Image.new("RGBA", (128, 128), colour + (alpha,))
        draw = ImageDraw.Draw(image)
        for offset in (20, 44):
            draw.line([(offset, 127), (offset + 60, 0)], fill=(220, 235, 255, min(255, alpha + 70)), width=6)
        return image
    return draw_it


def window_frame():
    return ImageEnhance.Brightness(grain((200, 196, 186), 101, rings=4, contrast=14)).enhance(1.0)


def plaster():
    return speckled((206, 196, 172), 111, 12, (256, 256), 1.2)


def brick():
    image = Image.new("RGB", (256, 256), (190, 184, 170))
    draw = ImageDraw.Draw(image)
    rng = random.Random(121)
    for row in range(8):
        y = row * 32
        shift = 0 if row % 2 == 0 else -32
        for col in range(5):
            x = shift + col * 64
            base = rng.randint(120, 160)
            colour = (base + 20, base // 2, base // 3)
            draw.rectangle([x + 3, y + 3, x + 61, y + 29], fill=colour)
    return image.filter(ImageFilter.GaussianBlur(0.6))


def concrete():
    image = speckled((150, 150, 146), 131, 20, (256, 256), 1.5)
    draw = ImageDraw.Draw(image)
    draw.line([(0, 128), (255, 128)], fill=(120, 120, 116), width=2)
    draw.line([(128, 0), (128, 255)], fill=(120, 120, 116), width=2)
    return image


def floor_wood():
    image = Image.new("RGB", (256, 256))
    rng = random.Random(141)
    for row in range(8):
        plank = grain((150 + rng.randint(-15, 15), 104, 62), 142 + row, (512, 32), rings=2)
        offset = rng.randint(0, 255)
        image.paste(plank.crop((offset, 0, offset + 256, 32)), (0, row * 32))
    draw = ImageDraw.Draw(image)
    for row in range(8):
        draw.line([(0, row * 32), (255, row * 32)], fill=(70, 44, 24), width=2)
        x = rng.randint(0, 255)
        draw.line([(x, row * 32), (x, row * 32 + 31)], fill=(70, 44, 24), width=2)
    return image


def floor_tiles():
    image = Image.new("RGB", (256, 256), (90, 90, 96))
    draw = ImageDraw.Draw(image)
    for row in range(4):
        for col in range(4):
            colour = (226, 222, 208) if (row + col) % 2 == 0 else (60, 74, 96)
            draw.rectangle([col * 64 + 2, row * 64 + 2, col * 64 + 61, row * 64 + 61], fill=colour)
    return image


def floor_carpet():
    image = speckled((130, 40, 40), 151, 16, (256, 256), 0.8)
    draw = ImageDraw.Draw(image)
    draw.rectangle([8, 8, 247, 247], outline=(200, 160, 80), width=6)
    draw.rectangle([26, 26, 229, 229], outline=(90, 24, 24), width=3)
    return image


def gravel():
    image = speckled((128, 124, 116), 161, 30, (256, 256), 0.4)
    draw = ImageDraw.Draw(image)
    rng = random.Random(162)
    for _ in range(220):
        x, y, r = rng.randint(0, 255), rng.randint(0, 255), rng.randint(2, 5)
        v = rng.randint(90, 180)
        draw.ellipse([x - r, y - r, x + r, y + r], fill=(v, v - 4, v - 10))
    return image


def roof_tiles():
    image = Image.new("RGB", (512, 256), (120, 50, 36))
    draw = ImageDraw.Draw(image)
    rng = random.Random(171)
    for row in range(8):
        y = row * 32
        for col in range(17):
            x = col * 32 - (16 if row % 2 else 0)
            v = rng.randint(-18, 18)
            draw.rounded_rectangle([x + 1, y, x + 31, y + 30], 8, fill=(150 + v, 64 + v // 2, 44 + v // 3))
            draw.line([(x + 2, y + 29), (x + 30, y + 29)], fill=(80, 30, 22), width=2)
    return image


def ring():
    """Dashes round the selection ring, bright bone with transparent gaps."""
    image = Image.new("RGBA", (256, 32), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    for i in range(12):
        x = i * 256 / 12
        draw.rounded_rectangle([x + 2, 4, x + 256 / 12 - 5, 27], 6, fill=BONE + (235,))
        draw.line([(x + 4, 15), (x + 256 / 12 - 7, 15)], fill=EMBER + (255,), width=3)
    return image


def bus(broken):
    def draw_it():
        width, height = 512, 256
        body = (214, 170, 40) if not broken else (150, 124, 60)
        image = Image.new("RGB", (width, height), body)
        draw = ImageDraw.Draw(image)
        draw.rectangle([0, 150, width, 172], fill=(40, 40, 44))
        for i in range(6):
            x = 20 + i * 70
            draw.rounded_rectangle([x, 22, x + 58, 100], 6, fill=(50, 64, 80), outline=(30, 30, 34), width=3)
            draw.line([(x + 8, 90), (x + 40, 30)], fill=(110, 130, 150), width=3)
        draw.rectangle([444, 22, 500, 200], fill=(60, 74, 90), outline=(30, 30, 34), width=3)
        draw.line([(472, 22), (472, 200)], fill=(30, 30, 34), width=3)
        if broken:
            rng = random.Random(181)
            for _ in range(40):
                x, y, r = rng.randint(0, width), rng.randint(0, height), rng.randint(4, 18)
                draw.ellipse([x - r, y - r // 2, x + r, y + r // 2], fill=(120, 70, 40))
            for x in (60, 200, 340):
                draw.line([(x, 24), (x + 50, 96)], fill=(220, 230, 240), width=2)
                draw.line([(x + 50, 24), (x + 10, 90)], fill=(220, 230, 240), width=2)
        return image.filter(ImageFilter.GaussianBlur(0.5))
    return draw_it


def heli_body():
    image = Image.new("RGB", (256, 256), (70, 84, 60))
    draw = ImageDraw.Draw(image)
    draw.rectangle([0, 110, 255, 140], fill=(230, 226, 210))
    draw.rectangle([0, 140, 255, 150], fill=BLOOD)
    for x in range(0, 256, 64):
        draw.line([(x, 0), (x, 255)], fill=(56, 68, 48), width=2)
    return image


def survivor_palette(colours):
    """One column per part (skin, top, bottom, shoes, hair, accent, dark, extra), lit at the
    top and in shadow at the bottom: the mesh picks the row by how much a face meets the light."""
    def draw_it():
        width, height = 16 * len(colours), 64
        image = Image.new("RGB", (width, height))
        draw = ImageDraw.Draw(image)
        for i, colour in enumerate(colours):
            for y in range(height):
                light = 1 - (y / (height - 1) - 0.08) / 0.84
                factor = 0.52 + 0.6 * max(0.0, min(1.0, light))
                shade = tuple(min(255, int(c * factor)) for c in colour)
                draw.line([(i * 16, y), (i * 16 + 15, y)], fill=shade)
        return image
    return draw_it


SURVIVORS = [
    # detective: tan trench coat, dark trousers, brown fedora, red scarf
    [(236, 192, 160), (184, 146, 96), (62, 60, 72), (52, 36, 28), (70, 46, 30), (104, 76, 54), (24, 22, 26), (176, 40, 40)],
    # foreman: checked red shirt, denim dungarees, beard
    [(204, 152, 116), (176, 52, 46), (62, 94, 146), (84, 58, 36), (92, 62, 42), (232, 190, 60), (24, 22, 26), (200, 200, 200)],
    # teacher: grey-green cardigan, brown trousers, white hair, wine tie
    [(238, 204, 180), (112, 124, 96), (112, 86, 60), (42, 32, 26), (226, 226, 220), (124, 40, 62), (20, 20, 26), (200, 200, 200)],
    # student: teal hoodie, jeans, white trainers, ginger hair
    [(176, 124, 92), (46, 142, 150), (72, 82, 124), (236, 236, 230), (196, 92, 40), (226, 226, 226), (22, 22, 26), (200, 200, 200)],
]


def book_cover():
    return speckled((110, 28, 30), 191, 14, (256, 256), 1.0)


def book_front():
    width, height = 1024, 1024
    image = speckled((118, 30, 32), 192, 16, (width, height), 1.4)
    draw = ImageDraw.Draw(image)
    gold = (214, 176, 90)
    draw.rectangle([40, 40, width - 40, height - 40], outline=gold, width=8)
    draw.rectangle([64, 64, width - 64, height - 64], outline=gold, width=3)
    centred_text(draw, (width // 2, 380), "QUELLMARK", font(120, serif=True), gold, shadow=(60, 12, 14))
    centred_text(draw, (width // 2, 500), "a casebook of the siege", font(44, bold=False, serif=True), gold)
    draw.line([(300, 580), (724, 580)], fill=gold, width=4)
    centred_text(draw, (width // 2, 860), "click to open", font(40, bold=False, serif=True), BONE)
    return image


def endpaper():
    image = Image.new("RGB", (512, 512), (196, 176, 136))
    draw = ImageDraw.Draw(image)
    for y in range(0, 512, 32):
        for x in range(0, 512, 32):
            offset = 16 if (y // 32) % 2 else 0
            draw.ellipse([x + offset + 10, y + 10, x + offset + 22, y + 22], outline=(150, 120, 80), width=2)
    return image


def paper_edge():
    image = Image.new("RGB", (64, 64), (236, 228, 206))
    draw = ImageDraw.Draw(image)
    for y in range(0, 64, 3):
        draw.line([(0, y), (63, y)], fill=(206, 196, 170))
    return image


def page_blank():
    image = speckled((238, 230, 208), 193, 8, (256, 256), 2.0)
    return image


# ---------------------------------------------------------------- building map

def map_background():
    width, height = 1024, 576
    image = Image.new("RGB", (width, height), (22, 44, 78))
    draw = ImageDraw.Draw(image)
    for x in range(0, width, 16):
        draw.line([(x, 0), (x, height)], fill=(30, 56, 96) if x % 64 else (46, 76, 122))
    for y in range(0, height, 16):
        draw.line([(0, y), (width, y)], fill=(30, 56, 96) if y % 64 else (46, 76, 122))
    draw.rectangle([8, 8, width - 9, height - 9], outline=(150, 180, 220), width=3)
    draw.rectangle([width - 260, height - 64, width - 16, height - 16], outline=(150, 180, 220), width=2)
    draw.text((width - 248, height - 52), "BUILDING PLAN", fill=(190, 210, 235), font=font(20))
    draw.text((width - 248, height - 30), "right click to return", fill=(150, 180, 220), font=font(14, bold=False))
    cx, cy = 70, 70
    draw.polygon([(cx, cy - 40), (cx + 10, cy), (cx, cy + 40), (cx - 10, cy)], outline=(190, 210, 235))
    draw.text((cx - 6, cy - 62), "N", fill=(190, 210, 235), font=font(18))
    return image


def map_arrows():
    image = Image.new("RGBA", (256, 128), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    for x, up in ((64, True), (192, False)):
        tip, base = (20, 108) if up else (108, 20)
        draw.polygon([(x, tip), (x - 34, (tip + base) // 2), (x - 14, (tip + base) // 2), (x - 14, base),
                      (x + 14, base), (x + 14, (tip + base) // 2), (x + 34, (tip + base) // 2)],
                     fill=BONE + (220,), outline=NIGHT + (255,))
    return image


def map_corner():
    image = Image.new("RGBA", (256, 256), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    draw.polygon([(255, 0), (255, 255), (0, 255)], fill=MOSS + (235,), outline=BONE + (255,))
    centred_text(draw, (180, 200), "ESCAPE", font(34), BONE, shadow=NIGHT)
    draw.polygon([(200, 120), (236, 140), (200, 160)], fill=BONE)
    return image


def map_cartouche():
    image = Image.new("RGBA", (256, 48), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    draw.rounded_rectangle([0, 0, 255, 47], 12, fill=NIGHT + (225,), outline=BONE + (255,), width=3)
    return image


def map_barricade():
    image = Image.new("RGBA", (64, 64), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    draw.ellipse([2, 2, 61, 61], fill=NIGHT + (200,), outline=EMBER + (255,), width=3)
    draw.line([(16, 16), (48, 48)], fill=(200, 150, 90), width=9)
    draw.line([(48, 16), (16, 48)], fill=(200, 150, 90), width=9)
    return image


def map_room():
    image = Image.new("RGBA", (128, 128), (120, 190, 110, 70))
    ImageDraw.Draw(image).rectangle([0, 0, 127, 127], outline=(170, 230, 150, 230), width=4)
    return image


def map_room_attack():
    image = Image.new("RGBA", (128, 128), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    for i in range(-128, 128, 16):
        draw.line([(i, 127), (i + 127, 0)], fill=BLOOD + (150,), width=6)
    draw.rectangle([0, 0, 127, 127], outline=(230, 60, 40, 230), width=5)
    return image


def map_ghost(colour, number):
    """Where a survivor was last seen in a room: a hollow, faint marker in the survivor's colour."""
    def draw_it():
        image = Image.new("RGBA", (64, 64), (0, 0, 0, 0))
        draw = ImageDraw.Draw(image)
        alpha = 120
        draw.ellipse([4, 4, 59, 59], fill=colour + (alpha,), outline=BONE + (alpha,), width=4)
        centred_text(draw, (32, 32), str(number + 1), font(30), BONE + (alpha,))
        return image
    return draw_it


PICTURES = {}
PICTURES.update({f"textures/{name}": (lambda bands=bands: ramp(bands)) for name, bands in CEL.items()})
for kind, leaf, frame in (("wood", door_wood, frame_wood), ("metal", door_metal, frame_metal),
                          ("reinforced", door_reinforced, frame_reinforced)):
    PICTURES[f"textures/door_{kind}.jpg"] = leaf
    PICTURES[f"textures/door_{kind}_hl.jpg"] = lambda leaf=leaf: highlighted(leaf())
    PICTURES[f"textures/door_frame_{kind}.jpg"] = frame
    PICTURES[f"textures/door_frame_{kind}_hl.jpg"] = lambda frame=frame: highlighted(frame(), rim_glow=False)
PICTURES.update({
    "textures/mesh_white.png": plain((255, 255, 255)),
    "textures/mesh_wood_light.png": wood_light,
    "textures/mesh_wood_dark.png": wood_dark,
    "textures/mesh_table_wood.png": table_wood,
    "textures/mesh_plywood.png": plywood,
    "textures/mesh_crate.png": crate,
    "textures/mesh_metal.png": metal,
    "textures/mesh_paint_red.png": paint((186, 44, 36), 201),
    "textures/mesh_paint_olive.png": paint((96, 110, 52), 202),
    "textures/mesh_fabric.png": fabric,
    "textures/mesh_mattress.png": mattress,
    "textures/mesh_plastic_dark.png": lambda: speckled((46, 46, 50), 203, 6),
    "textures/mesh_enamel.png": lambda: speckled((232, 232, 226), 204, 5),
    "textures/mesh_rubber.png": lambda: speckled((34, 34, 36), 205, 8),
    "textures/mesh_books.png": books,
    "textures/mesh_radio_face.png": radio_face,
    "textures/mesh_flare.png": flare,
    "textures/mesh_flare_glow.png": flare_glow,
    "textures/mesh_glass.png": glass((120, 150, 180), 90),
    "textures/mesh_bus_glass.png": glass((40, 56, 72), 230),
    "textures/mesh_heli_glass.png": glass((60, 90, 110), 200),
    "textures/mesh_window_frame.png": window_frame,
    "textures/mesh_wall_plaster.png": plaster,
    "textures/mesh_wall_brick.png": brick,
    "textures/mesh_concrete.png": concrete,
    "textures/mesh_floor_wood.png": floor_wood,
    "textures/mesh_floor_tiles.png": floor_tiles,
    "textures/mesh_floor_carpet.png": floor_carpet,
    "textures/mesh_floor_gravel.png": gravel,
    "textures/mesh_roof_tiles.png": roof_tiles,
    "textures/mesh_ring.png": ring,
    "textures/mesh_bus.png": bus(False),
    "textures/mesh_bus_broken.png": bus(True),
    "textures/mesh_heli_body.png": heli_body,
    "textures/mesh_rotor.png": lambda: speckled((30, 30, 32), 206, 6, (32, 32)),
    "textures/mesh_book_cover.png": book_cover,
    "textures/mesh_book_front.png": book_front,
    "textures/mesh_book_endpaper.png": endpaper,
    "textures/mesh_book_paper_edge.png": paper_edge,
    "textures/mesh_page_blank.png": page_blank,
    "textures/mapkit_background.png": map_background,
    "textures/mapkit_arrows.png": map_arrows,
    "textures/mapkit_corner_right.png": map_corner,
    "textures/mapkit_cartouche.png": map_cartouche,
    "textures/mapkit_barricade.png": map_barricade,
    "textures/mapkit_room.png": map_room,
    "textures/mapkit_room_attack.png": map_room_attack,
    "textures/tab_border_white.png": plain((250, 248, 240), (32, 32)),
})
for index, colours in enumerate(SURVIVORS):
    PICTURES[f"textures/mesh_survivor{index}.png"] = survivor_palette(colours)
    PICTURES[f"textures/mapkit_ghost{index}.png"] = map_ghost(colours[1], index)
