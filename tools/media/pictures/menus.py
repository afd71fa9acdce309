"""Pages laid over the game and the menu book: the in-game menu with its how-to page
("menu_ingame_" + n), the settings page ("settings_" + n) and the credits. Buttons sit where the
hotspots of media/overlays/menus.overlay are: a hotspot's rectangle scaled to its page."""
from PIL import Image, ImageDraw

from pictures._draw import INK, PAPER, centred, fit_font, paper, paragraph, shade
from pictures._style import BLOOD, BONE, DUSK, EMBER, MOSS, NIGHT, SCREEN, SLATE, font, vertical_gradient

INGAME = (960, 864)
# Buttons of the in-game menu, as fractions of its page (left, top, right, bottom).
RESUME = (0.25, 0.47, 0.75, 0.57)
HOW_TO = (0.25, 0.60, 0.75, 0.70)
LEAVE = (0.25, 0.73, 0.75, 0.83)
BACK = (0.30, 0.86, 0.70, 0.95)

SETTINGS = (960, 756)
OPTION = (0.10, 0.38, 0.90, 0.58)
SETTINGS_BACK = (0.30, 0.76, 0.70, 0.88)

CREDITS_BACK = (0.42, 0.84, 0.58, 0.93)


def _box(size, fractions):
    return [fractions[0] * size[0], fractions[1] * size[1], fractions[2] * size[0], fractions[3] * size[1]]


def _button(draw, size, fractions, label, highlighted, colour=EMBER):
    box = _box(size, fractions)
    height = box[3] - box[1]
    fill = colour if highlighted else shade(colour, 0.35)
    draw.rounded_rectangle(box, radius=height * 0.3, fill=fill + (255,), outline=shade(colour, 1.2) + (255,),
                           width=max(2, int(height * 0.06)))
    text_colour = NIGHT if highlighted else BONE
    centred(draw, ((box[0] + box[2]) / 2, (box[1] + box[3]) / 2), label,
            fit_font(draw, label, (box[2] - box[0]) * 0.85, int(height * 0.5)), text_colour)


def _page(size, seed):
    """A dark board with a paper sheet pinned on it: the look of every in-game page."""
    image = Image.new("RGBA", size, (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    draw.rounded_rectangle([0, 0, size[0] - 1, size[1] - 1], radius=size[0] * 0.04, fill=NIGHT + (240,),
                           outline=shade(BONE, 0.6) + (255,), width=4)
    sheet = paper((int(size[0] * 0.9), int(size[1] * 0.2)), seed, base=(60, 66, 86), stains=False)
    image.paste(sheet, (int(size[0] * 0.05), int(size[1] * 0.16)))
    return image, ImageDraw.Draw(image)


def ingame(page):
    """0 main page, 1 to 3 with Resume, How to play or Leave lit; 4 the how-to page, 5 with Back lit."""
    if page >= 4:
        return how_to(page == 5)
    image, draw = _page(INGAME, 21)
    w, h = INGAME
    centred(draw, (w / 2, h * 0.08), "PAUSED", font(int(h * 0.07), serif=True), BONE, shadow=(0, 0, 0))
    centred(draw, (w / 2, h * 0.135), "Objectives", font(int(h * 0.03), bold=False, serif=True), SLATE)
    _button(draw, INGAME, RESUME, "Resume", page == 1, MOSS)
    _button(draw, INGAME, HOW_TO, "How to play", page == 2, (120, 140, 190))
    _button(draw, INGAME, LEAVE, "Leave the game", page == 3, BLOOD)
    centred(draw, (w / 2, h * 0.43), "Escape returns to the game", font(int(h * 0.022), bold=False), SLATE)
    return image


HOW_TO_LINES = (
    ("Select", "Left-click a survivor, its tab in a corner, or its icon on the map."),
    ("Move", "Click a door to walk into the room beyond. Right-click opens or closes the map; "
             "drag a survivor's icon onto a room to send it there."),
    ("Barricade", "Drag a plank or a piece of furniture onto a door or a window. Heavy pieces need "
                  "two survivors who share a belief. Drag a barricade away to take it down."),
    ("Items", "Drag an item onto a survivor to lift or give it; click a usable item to use it; "
              "drop one item on another to combine them."),
    ("Talk", "Click another survivor to talk, kindly or harshly, or to win it to your belief."),
    ("Stress", "Attacks frighten the survivors. A survivor in panic no longer obeys; "
               "the game is lost when all panic or when the first survivor dies."),
    ("Keys", "Escape: this menu.  Pause: stop the clock.  F12: quit."),
)


def how_to(back_lit):
    image, draw = _page(INGAME, 22)
    w, h = INGAME
    draw.rectangle([w * 0.05, h * 0.16, w * 0.95, h * 0.36], fill=NIGHT + (240,))
    centred(draw, (w / 2, h * 0.08), "HOW TO PLAY", font(int(h * 0.06), serif=True), BONE, shadow=(0, 0, 0))
    y = h * 0.15
    heading, body = font(int(h * 0.032)), font(int(h * 0.028), bold=False)
    for title, text in HOW_TO_LINES:
        draw.text((w * 0.07, y), title, font=heading, fill=EMBER)
        y = paragraph(draw, (w * 0.27, y), text, body, BONE, w * 0.67, spacing=1.25) + h * 0.01
    _button(draw, INGAME, BACK, "Back", back_lit, MOSS)
    return image


def settings(picture):
    """0 option on and lit, 1 option on and Back lit, 2 option off and lit, 3 option off and Back lit."""
    option_on = picture in (0, 1)
    option_lit = picture in (0, 2)
    image = Image.new("RGBA", SETTINGS, (0, 0, 0, 0))
    page = paper(SETTINGS, 31)
    mask = Image.new("L", SETTINGS, 0)
    ImageDraw.Draw(mask).rounded_rectangle([0, 0, SETTINGS[0] - 1, SETTINGS[1] - 1], radius=30, fill=255)
    image.paste(page, (0, 0), mask)
    draw = ImageDraw.Draw(image)
    w, h = SETTINGS
    centred(draw, (w / 2, h * 0.1), "Settings", font(int(h * 0.08), serif=True), INK)
    draw.line([(w * 0.2, h * 0.17), (w * 0.8, h * 0.17)], fill=shade(PAPER, 0.5), width=3)
    paragraph(draw, (w / 2, h * 0.22), "How a double click on a room of the building map works:",
              font(int(h * 0.032), bold=False, serif=True), INK, w * 0.8, align="center")
    box = _box(SETTINGS, OPTION)
    draw.rounded_rectangle(box, radius=20, fill=(shade(EMBER, 0.9) if option_lit else shade(PAPER, 0.85)),
                           outline=INK, width=3)
    tick = [box[0] + 30, box[1] + (box[3] - box[1]) / 2 - 28, box[0] + 86, box[1] + (box[3] - box[1]) / 2 + 28]
    draw.rectangle(tick, fill=BONE, outline=INK, width=4)
    if option_on:
        draw.line([(tick[0] + 10, tick[1] + 30), (tick[0] + 24, tick[3] - 8), (tick[2] - 6, tick[1] + 6)],
                  fill=MOSS, width=9)
    label = "ON: the view moves there and selects a survivor in the room" if option_on else \
        "OFF: the view moves there, the selection stays"
    paragraph(draw, (box[0] + 110, box[1] + 22), label, font(int(h * 0.034)), INK, box[2] - box[0] - 130)
    back = _box(SETTINGS, SETTINGS_BACK)
    draw.rounded_rectangle(back, radius=18, fill=(MOSS if not option_lit else shade(MOSS, 0.45)), outline=INK,
                           width=3)
    centred(draw, ((back[0] + back[2]) / 2, (back[1] + back[3]) / 2), "Back", font(int(h * 0.05)),
            NIGHT if not option_lit else BONE)
    return image


CREDITS = (
    ("A game by", "Hollowmere"),
    ("Published by", "Emberlatch"),
    ("Rendered with", "OGRE 1.12"),
    ("Interface", "CEGUI 0.8 with its TaharezLook skin"),
    ("Input", "OIS"),
    ("Levels read with", "TinyXML"),
    ("Sound", "SDL2_mixer"),
    ("Type", "DejaVu fonts"),
)


def credits(back_lit):
    image = vertical_gradient(SCREEN, DUSK, NIGHT)
    draw = ImageDraw.Draw(image)
    w, h = SCREEN
    centred(draw, (w / 2, h * 0.11), "QUELLMARK", font(72, serif=True), BONE, shadow=(0, 0, 0))
    centred(draw, (w / 2, h * 0.19), "the night the town shut its doors", font(24, bold=False, serif=True), SLATE)
    for k, (role, name) in enumerate(CREDITS):
        y = h * (0.3 + k * 0.065)
        draw.text((w * 0.47 - draw.textlength(role, font=font(26, bold=False)), y), role, font=font(26, bold=False),
                  fill=SLATE)
        draw.text((w * 0.5, y), name, font=font(26), fill=BONE)
    centred(draw, (w / 2, h * 0.82), "Every picture, model and sound of this game is made by its own tools.",
            font(20, bold=False), SLATE)
    back = _box(SCREEN, CREDITS_BACK)
    draw.rounded_rectangle(back, radius=16, fill=EMBER if back_lit else shade(EMBER, 0.35),
                           outline=shade(EMBER, 1.2), width=4)
    centred(draw, ((back[0] + back[2]) / 2, (back[1] + back[3]) / 2), "Back", font(32), NIGHT if back_lit else BONE)
    return image


PICTURES = {
    "textures/credits.jpg": lambda: credits(False),
    "textures/credits_hl.jpg": lambda: credits(True),
}
for number in range(6):
    PICTURES[f"textures/menu_ingame_{number}.png"] = lambda n=number: ingame(n)
for number in range(4):
    PICTURES[f"textures/settings_{number}.png"] = lambda n=number: settings(n)
