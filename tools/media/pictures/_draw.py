"""Drawing helpers of the HUD, menu and book pictures: supersampled shapes, badges, paper,
wrapped text and the survivors' faces, in the house style of _style.py."""
import math
import random

from PIL import Image, ImageDraw, ImageFilter

from pictures._style import BLOOD, BONE, EMBER, MOSS, NIGHT, font

# Pictures with small shapes are drawn this many times larger, then scaled down smoothly.
SUPERSAMPLE = 4

INK = (40, 30, 24)
PAPER = (226, 214, 184)
COOL = (96, 150, 206)
STRESS_COLOURS = (COOL, MOSS, EMBER, BLOOD)
STRESS_NAMES = ("CALM", "STEADY", "STRESSED", "PANIC")

# The four survivors as their bodies look in the 3D view: skin, hair, clothes, extras, and the
# colour that marks each of them on the HUD (their tab's frame, their map token).
SURVIVORS = (
    # the detective: tan trench coat, brown fedora, red scarf
    {"skin": (236, 192, 160), "hair": (70, 46, 30), "clothes": (184, 146, 96), "mark": (214, 160, 96),
     "hair_style": "bob", "hat": (92, 64, 44), "scarf": (176, 40, 40), "beard": False, "glasses": False},
    # the foreman: checked red shirt, bald, beard
    {"skin": (204, 152, 116), "hair": (92, 62, 42), "clothes": (176, 52, 46), "mark": (222, 84, 70),
     "hair_style": "bald", "hat": None, "scarf": None, "beard": True, "glasses": False},
    # the teacher: grey-green cardigan, white hair, glasses, wine tie
    {"skin": (238, 204, 180), "hair": (226, 226, 220), "clothes": (112, 124, 96), "mark": (150, 176, 120),
     "hair_style": "short", "hat": None, "scarf": (124, 40, 62), "beard": False, "glasses": True},
    # the student: teal hoodie, ginger ponytail
    {"skin": (176, 124, 92), "hair": (196, 92, 40), "clothes": (46, 142, 150), "mark": (70, 184, 194),
     "hair_style": "ponytail", "hat": None, "scarf": None, "beard": False, "glasses": False},
)


def canvas(size, colour=(0, 0, 0, 0)):
    """A transparent (or filled) RGBA canvas at supersampled size, with its drawing context."""
    image = Image.new("RGBA", (size[0] * SUPERSAMPLE, size[1] * SUPERSAMPLE), colour)
    return image, ImageDraw.Draw(image)


def finish(image, size):
    return image.resize(size, Image.LANCZOS)


def scaled(values):
    return [v * SUPERSAMPLE for v in values]


def rounded_box(draw, box, radius, fill=None, outline=None, width=1):
    draw.rounded_rectangle(box, radius=radius, fill=fill, outline=outline, width=width)


def shade(colour, factor):
    return tuple(max(0, min(255, int(c * factor))) for c in colour[:3])


def mix(a, b, t):
    return tuple(int(x + (y - x) * t) for x, y in zip(a[:3], b[:3]))


def paper(size, seed, base=PAPER, stains=True):
    """Aged paper: a warm base, fibres, a darker rim and a few stains."""
    rng = random.Random(seed)
    width, height = size
    image = Image.new("RGB", size, base)
    draw = ImageDraw.Draw(image)
    for _ in range(width * height // 900):
        x, y = rng.randrange(width), rng.randrange(height)
        tone = shade(base, rng.uniform(0.86, 1.04))
        draw.line([(x, y), (x + rng.randint(-9, 9), y + rng.randint(-2, 2))], fill=tone)
    if stains:
        for _ in range(3):
            x, y, r = rng.randrange(width), rng.randrange(height), rng.randint(width // 14, width // 6)
            ring = Image.new("L", size, 0)
            ImageDraw.Draw(ring).ellipse([x - r, y - r, x + r, y + r], outline=60, width=max(2, r // 10))
            image = Image.composite(Image.new("RGB", size, shade(base, 0.8)), image,
                                    ring.filter(ImageFilter.GaussianBlur(r / 12)))
    rim = Image.new("L", size, 0)
    ImageDraw.Draw(rim).rectangle([0, 0, width - 1, height - 1], outline=255, width=max(4, width // 40))
    rim = rim.filter(ImageFilter.GaussianBlur(max(6, width // 25)))
    return Image.composite(Image.new("RGB", size, shade(base, 0.62)), image, rim)


def text_size(draw, text, text_font):
    box = draw.multiline_textbbox((0, 0), text, font=text_font, align="center")
    return box[2] - box[0], box[3] - box[1]


def fit_font(draw, text, max_width, size, bold=True, serif=False, minimum=10):
    """The largest font up to size whose rendering of text fits max_width."""
    while size > minimum:
        candidate = font(size, bold=bold, serif=serif)
        if text_size(draw, text, candidate)[0] <= max_width:
            return candidate
        size -= 1
    return font(minimum, bold=bold, serif=serif)


def wrap(draw, text, text_font, max_width):
    """Breaks text into lines no wider than max_width."""
    lines = []
    for paragraph in text.split("\n"):
        words, line = paragraph.split(), ""
        for word in words:
            trial = (line + " " + word).strip()
            if draw.textlength(trial, font=text_font) <= max_width or not line:
                line = trial
            else:
                lines.append(line)
                line = word
        lines.append(line)
    return lines


def paragraph(draw, origin, text, text_font, fill, max_width, spacing=1.25, align="left"):
    """Draws wrapped text from its top-left corner (or top centre); returns the y below it."""
    x, y = origin
    height = text_font.size * spacing
    for line in wrap(draw, text, text_font, max_width):
        if align == "center":
            draw.text((x - draw.textlength(line, font=text_font) / 2, y), line, font=text_font, fill=fill)
        else:
            draw.text((x, y), line, font=text_font, fill=fill)
        y += height
    return y


def centred(draw, centre, text, text_font, fill, shadow=None, stroke=0, stroke_fill=None):
    box = draw.multiline_textbbox((0, 0), text, font=text_font, align="center", stroke_width=stroke)
    x = centre[0] - (box[2] - box[0]) / 2 - box[0]
    y = centre[1] - (box[3] - box[1]) / 2 - box[1]
    if shadow:
        offset = max(2, text_font.size // 16)
        draw.multiline_text((x + offset, y + offset), text, font=text_font, fill=shadow, align="center",
                            stroke_width=stroke, stroke_fill=shadow)
    draw.multiline_text((x, y), text, font=text_font, fill=fill, align="center", stroke_width=stroke,
                        stroke_fill=stroke_fill)


def badge(size, ring, fill=NIGHT, ring_width=0.09):
    """A round badge: the base of every icon. Returns the supersampled canvas and its drawer."""
    image, draw = canvas((size, size))
    s = size * SUPERSAMPLE
    inset = s * 0.04
    draw.ellipse([inset, inset, s - inset, s - inset], fill=shade(ring, 0.55))
    draw.ellipse([inset + s * 0.02, inset + s * 0.02, s - inset - s * 0.02, s - inset - s * 0.02], fill=ring)
    inner = inset + s * ring_width
    draw.ellipse([inner, inner, s - inner, s - inner], fill=fill)
    return image, draw


def progress_ring(draw, size, fraction, colour, width=0.09):
    """The part of the badge's ring done so far, clockwise from the top."""
    s = size * SUPERSAMPLE
    inset = s * 0.04
    if fraction <= 0:
        return
    draw.arc([inset, inset, s - inset, s - inset], start=-90, end=-90 + 360 * fraction, fill=colour,
             width=int(s * width))


def star_burst(draw, centre, radius, points, inner_ratio, fill, outline=None, width=1, seed=0, stretch=1.35):
    rng = random.Random(seed)
    cx, cy = centre
    polygon = []
    for k in range(points * 2):
        angle = math.pi * k / points
        r = radius * (1 if k % 2 == 0 else inner_ratio) * rng.uniform(0.85, 1.1)
        polygon.append((cx + r * math.cos(angle) * stretch, cy + r * math.sin(angle)))
    draw.polygon(polygon, fill=fill, outline=outline, width=width)


def face(draw, box, survivor, mood):
    """A survivor's head and shoulders in box; mood 0 calm to 3 panic."""
    look = SURVIVORS[survivor]
    left, top, right, bottom = box
    w, h = right - left, bottom - top
    cx = left + w / 2
    skin, hair = look["skin"], look["hair"]
    # Shoulders and collar.
    draw.ellipse([left + w * 0.06, top + h * 0.72, right - w * 0.06, bottom + h * 0.45], fill=look["clothes"])
    draw.polygon([(cx - w * 0.1, top + h * 0.72), (cx + w * 0.1, top + h * 0.72), (cx, top + h * 0.86)],
                 fill=shade(look["clothes"], 0.7))
    draw.rectangle([cx - w * 0.08, top + h * 0.6, cx + w * 0.08, top + h * 0.76], fill=shade(skin, 0.85))
    head = [cx - w * 0.22, top + h * 0.18, cx + w * 0.22, top + h * 0.7]
    style = look["hair_style"]
    if style == "ponytail":
        draw.ellipse([cx + w * 0.14, top + h * 0.2, cx + w * 0.34, top + h * 0.62], fill=hair)
    if style == "bob":
        draw.rounded_rectangle([cx - w * 0.26, top + h * 0.16, cx + w * 0.26, top + h * 0.6], radius=w * 0.16,
                               fill=hair)
    if look["scarf"]:
        draw.polygon([(cx - w * 0.16, top + h * 0.66), (cx + w * 0.16, top + h * 0.66), (cx + w * 0.1, top + h * 0.8),
                      (cx - w * 0.1, top + h * 0.8)], fill=look["scarf"])
    draw.ellipse(head, fill=skin)
    if style in ("short", "ponytail"):
        draw.chord([cx - w * 0.235, top + h * 0.13, cx + w * 0.235, top + h * 0.5], 180, 360, fill=hair)
    elif style == "bob":
        draw.chord([cx - w * 0.235, top + h * 0.13, cx + w * 0.235, top + h * 0.52], 180, 360, fill=hair)
    elif style == "bald":
        draw.arc([cx - w * 0.23, top + h * 0.2, cx + w * 0.23, top + h * 0.6], 160, 200, fill=hair,
                 width=max(1, int(w * 0.04)))
        draw.arc([cx - w * 0.23, top + h * 0.2, cx + w * 0.23, top + h * 0.6], 340, 20, fill=hair,
                 width=max(1, int(w * 0.04)))
    if look["hat"]:
        draw.ellipse([cx - w * 0.36, top + h * 0.22, cx + w * 0.36, top + h * 0.32], fill=look["hat"])
        draw.rounded_rectangle([cx - w * 0.22, top + h * 0.04, cx + w * 0.22, top + h * 0.28], radius=w * 0.08,
                               fill=look["hat"])
        draw.rectangle([cx - w * 0.22, top + h * 0.2, cx + w * 0.22, top + h * 0.25], fill=shade(look["hat"], 0.6))
    if look["beard"]:
        draw.chord([cx - w * 0.2, top + h * 0.42, cx + w * 0.2, top + h * 0.72], 0, 180, fill=shade(hair, 1.3))
    eye_y = top + h * 0.42
    eye_w = w * (0.045 if mood < 3 else 0.065)
    white = (250, 248, 240)
    for side in (-1, 1):
        ex = cx + side * w * 0.09
        draw.ellipse([ex - eye_w, eye_y - eye_w * (0.8 if mood < 2 else 1.1), ex + eye_w,
                      eye_y + eye_w * (0.8 if mood < 2 else 1.1)], fill=white)
        pupil = eye_w * (0.55 if mood < 3 else 0.35)
        draw.ellipse([ex - pupil, eye_y - pupil, ex + pupil, eye_y + pupil], fill=INK)
        brow = eye_y - eye_w * 1.8
        tilt = (0, 0, 0.5, -0.4)[mood] * side * w * 0.03
        draw.line([(ex - eye_w * 1.4, brow + tilt), (ex + eye_w * 1.4, brow - tilt)], fill=shade(hair, 0.7),
                  width=max(1, int(w * 0.025)))
    if look["glasses"]:
        for side in (-1, 1):
            ex = cx + side * w * 0.09
            draw.ellipse([ex - w * 0.07, eye_y - w * 0.055, ex + w * 0.07, eye_y + w * 0.055], outline=INK,
                         width=max(1, int(w * 0.015)))
        draw.line([(cx - w * 0.02, eye_y), (cx + w * 0.02, eye_y)], fill=INK, width=max(1, int(w * 0.015)))
    mouth_y = top + h * 0.58
    if mood == 0:
        draw.arc([cx - w * 0.08, mouth_y - h * 0.06, cx + w * 0.08, mouth_y + h * 0.03], 20, 160, fill=INK,
                 width=max(1, int(w * 0.02)))
    elif mood == 1:
        draw.line([(cx - w * 0.07, mouth_y), (cx + w * 0.07, mouth_y)], fill=INK, width=max(1, int(w * 0.02)))
    elif mood == 2:
        draw.arc([cx - w * 0.08, mouth_y, cx + w * 0.08, mouth_y + h * 0.08], 200, 340, fill=INK,
                 width=max(1, int(w * 0.02)))
    else:
        draw.ellipse([cx - w * 0.06, mouth_y - h * 0.03, cx + w * 0.06, mouth_y + h * 0.08], fill=(70, 10, 12))
        for side in (-1, 1):
            x = cx + side * w * 0.25
            draw.polygon([(x, top + h * 0.36), (x - w * 0.022, top + h * 0.43), (x + w * 0.022, top + h * 0.43)],
                         fill=(150, 200, 240))
            draw.ellipse([x - w * 0.022, top + h * 0.41, x + w * 0.022, top + h * 0.46], fill=(150, 200, 240))


def vignette(size, colour, strength, radius_ratio=0.25):
    """An RGBA layer dark at the edges and clear in the middle."""
    width, height = size
    mask = Image.new("L", size, 255)
    inset = int(min(width, height) * radius_ratio)
    ImageDraw.Draw(mask).rounded_rectangle([inset, inset, width - inset, height - inset], radius=inset, fill=0)
    mask = mask.filter(ImageFilter.GaussianBlur(inset * 0.8)).point(lambda v: int(v * strength))
    layer = Image.new("RGBA", size, colour + (0,))
    layer.putalpha(mask)
    return layer



def building_map(draw, box, lost=(), line=INK, fill=None, lost_fill=BLOOD, labels=True):
    """The building as the map overlay shows it, drawn into box: every room's rectangle at its place
    on the screen (the map uses the window from 0.04 to 0.88 across and 0.26 to 0.73 down), lost
    rooms filled red."""
    from pictures._layout import MAP_ROOMS, ROOM_NAMES
    left, top, right, bottom = box
    area = (0.04, 0.26, 0.88, 0.73)
    scale_x = (right - left) / (area[2] - area[0])
    scale_y = (bottom - top) / (area[3] - area[1])
    width = max(2, int((right - left) / 200))
    label_font = font(max(10, int((bottom - top) * 0.038)), bold=False, serif=True)
    for room, (x, y, w, h) in MAP_ROOMS.items():
        rect = [left + (x - area[0]) * scale_x, top + (y - area[1]) * scale_y,
                left + (x + w - area[0]) * scale_x, top + (y + h - area[1]) * scale_y]
        draw.rectangle(rect, fill=lost_fill if room in lost else fill, outline=line, width=width)
        if labels:
            # Every room is named: a name too wide for its rectangle goes a word a line, and
            # smaller still where a word does not fit.
            room_font = label_font
            inside = rect[2] - rect[0] - width * 4
            words = ROOM_NAMES[room].split()
            name = ROOM_NAMES[room] if draw.textlength(ROOM_NAMES[room], font=room_font) <= inside else "\n".join(words)
            while room_font.size > 8 and max(draw.textlength(word, font=room_font) for word in words) > inside:
                room_font = room_font.font_variant(size=room_font.size - 1)
            draw.multiline_text((rect[0] + width * 2, rect[1] + width * 2), f"{room:02d}\n{name}", font=room_font,
                                fill=BONE if room in lost else line)
