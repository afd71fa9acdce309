"""The survivors on the HUD: map icons (plain, selected, panicked), tab portraits per stress
state, the inner borders of their tabs and the panic filter."""
from PIL import Image, ImageDraw, ImageFilter

from pictures._draw import (STRESS_COLOURS, STRESS_NAMES, SUPERSAMPLE, SURVIVORS, canvas, centred, face, finish, shade,
                            vignette)
from pictures._style import BLOOD, BONE, NIGHT, font

ICON = 64
PORTRAIT = 128
# The tab's inner panel is 0.292 x 0.156 of a 16:9 window.
TAB = (640, 192)


def map_icon(survivor, variant):
    """A round token with the survivor's face: the building map's marker."""
    image, draw = canvas((ICON, ICON))
    s = ICON * SUPERSAMPLE
    mark = SURVIVORS[survivor]["mark"]
    if variant == "selected":
        halo = Image.new("RGBA", image.size, (0, 0, 0, 0))
        ImageDraw.Draw(halo).ellipse([0, 0, s, s], fill=BONE + (200,))
        image.alpha_composite(halo.filter(ImageFilter.GaussianBlur(s * 0.04)))
        draw = ImageDraw.Draw(image)
    ring = {"plain": mark, "selected": BONE, "panicked": BLOOD}[variant]
    inset = s * (0.1 if variant == "selected" else 0.06)
    draw.ellipse([inset, inset, s - inset, s - inset], fill=ring)
    inner = inset + s * (0.08 if variant == "selected" else 0.06)
    back = (120, 24, 24) if variant == "panicked" else shade(mark, 0.35)
    draw.ellipse([inner, inner, s - inner, s - inner], fill=back)
    face_layer, face_draw = canvas((ICON, ICON))
    mood = 3 if variant == "panicked" else 1
    face(face_draw, [inner, inner + s * 0.02, s - inner, s - inner + s * 0.1], survivor, mood)
    mask = Image.new("L", image.size, 0)
    ImageDraw.Draw(mask).ellipse([inner, inner, s - inner, s - inner], fill=255)
    face_layer.putalpha(Image.composite(face_layer.getchannel("A"), mask, mask))
    image.alpha_composite(face_layer)
    if variant == "panicked":
        draw = ImageDraw.Draw(image)
        draw.ellipse([s * 0.64, s * 0.0, s * 0.98, s * 0.34], fill=BLOOD, outline=BONE, width=int(s * 0.03))
        centred(draw, (s * 0.81, s * 0.17), "!", font(int(s * 0.26)), BONE)
    return finish(image, (ICON, ICON))


def portrait(survivor, state):
    """The tab's portrait: the face as the stress state shows it, framed in the state's colour."""
    image, draw = canvas((PORTRAIT, PORTRAIT))
    s = PORTRAIT * SUPERSAMPLE
    colour = STRESS_COLOURS[state]
    draw.rounded_rectangle([0, 0, s - 1, s - 1], radius=s * 0.12, fill=shade(colour, 0.45))
    draw.rounded_rectangle([s * 0.05, s * 0.05, s * 0.95, s * 0.95], radius=s * 0.09,
                           fill=(46, 52, 70) if state < 3 else (90, 20, 20))
    face(draw, [s * 0.1, s * 0.06, s * 0.9, s * 0.86], survivor, state)
    draw.rounded_rectangle([s * 0.05, s * 0.78, s * 0.95, s * 0.95], radius=s * 0.05, fill=colour)
    centred(draw, (s * 0.5, s * 0.865), STRESS_NAMES[state], font(int(s * 0.11)), NIGHT if state < 3 else BONE)
    draw.rounded_rectangle([s * 0.02, s * 0.02, s * 0.98, s * 0.98], radius=s * 0.11, outline=colour,
                           width=int(s * 0.035))
    return finish(image, (PORTRAIT, PORTRAIT))


def inner_border(survivor):
    """A frame in the survivor's colour around the room picture, darker under the icons."""
    image, draw = canvas(TAB)
    w, h = TAB[0] * SUPERSAMPLE, TAB[1] * SUPERSAMPLE
    mark = SURVIVORS[survivor]["mark"]
    draw.rounded_rectangle([w * 0.255, h * 0.57, w - h * 0.03, h - h * 0.03], radius=h * 0.08, fill=NIGHT + (170,))
    draw.rounded_rectangle([0, 0, w - 1, h - 1], radius=h * 0.07, outline=mark + (255,), width=int(h * 0.045))
    draw.rounded_rectangle([h * 0.045, h * 0.045, w - h * 0.045, h - h * 0.045], radius=h * 0.05,
                           outline=NIGHT + (200,), width=int(h * 0.015))
    return finish(image, TAB)


def panic_filter():
    """Red over the room picture of a panicking survivor, with a throbbing rim."""
    layer = vignette(TAB, BLOOD, 1.0, radius_ratio=0.35)
    tint = Image.new("RGBA", TAB, BLOOD + (90,))
    tint.alpha_composite(layer)
    draw = ImageDraw.Draw(tint)
    draw.rounded_rectangle([0, 0, TAB[0] - 1, TAB[1] - 1], radius=12, outline=(255, 60, 50, 255), width=8)
    centred(draw, (TAB[0] * 0.62, TAB[1] * 0.3), "PANIC", font(58), (255, 220, 200, 230), shadow=(60, 0, 0, 200))
    return tint


PICTURES = {}
for index in range(4):
    PICTURES[f"textures/character{index}.png"] = lambda i=index: map_icon(i, "plain")
    PICTURES[f"textures/character{index}_selected.png"] = lambda i=index: map_icon(i, "selected")
    PICTURES[f"textures/character{index}_panicked.png"] = lambda i=index: map_icon(i, "panicked")
    for stress_state in range(4):
        PICTURES[f"textures/character{index}_{stress_state}.png"] = lambda i=index, s=stress_state: portrait(i, s)
    PICTURES[f"textures/tab{index}_inner_border.png"] = lambda i=index: inner_border(i)
PICTURES["textures/panic_filter.png"] = panic_filter
