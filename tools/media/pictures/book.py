"""The pages of the menu's book, "The Quellmark Journal": page01 (the cover) to page15, and the
main-menu page ("main_menu.jpg") with one lit variant per entry ("main_menu_highlight" + n).

The main-menu page is the right page of the book's third spread. Once the camera has flown in,
that page covers the screen from x 0.504 to 0.954 and y 0.108 to 0.921, and the menu's entries
are screen rectangles; MENU_ENTRIES gives them as fractions of the page."""
from PIL import Image, ImageDraw

from pictures._draw import (INK, PAPER, SURVIVORS, building_map, centred, face, fit_font, paper, paragraph,
                            shade)
from pictures._style import BLOOD, EMBER, NIGHT, font

PAGE = (1024, 1024)

# Entry number: (label, (left, top, right, bottom) as fractions of the page).
MENU_ENTRIES = {
    1: ("New game", (0.02, 0.01, 0.44, 0.28)),
    2: ("Tutorial", (0.45, 0.01, 0.88, 0.275)),
    4: ("Settings", (0.47, 0.31, 0.90, 0.60)),
    5: ("Quit", (0.02, 0.63, 0.25, 0.96)),
    6: ("Credits", (0.27, 0.63, 0.95, 0.96)),
}
# Where entry 3 would be (no entry there): a drawing of the house.
HOUSE_CORNER = (0.02, 0.31, 0.44, 0.60)


def _sheet(seed):
    image = paper(PAGE, seed)
    return image, ImageDraw.Draw(image)


def _house(draw, box, windows_lit=True):
    left, top, right, bottom = box
    w, h = right - left, bottom - top
    draw.polygon([(left + w * 0.1, top + h * 0.4), (left + w * 0.5, top + h * 0.08), (left + w * 0.9, top + h * 0.4)],
                 fill=shade(INK, 1.6), outline=INK)
    draw.rectangle([left + w * 0.16, top + h * 0.4, left + w * 0.84, bottom - h * 0.06], fill=shade(INK, 2.2),
                   outline=INK, width=4)
    for row in range(2):
        for col in range(3):
            x = left + w * (0.24 + col * 0.22)
            y = top + h * (0.48 + row * 0.22)
            draw.rectangle([x, y, x + w * 0.1, y + h * 0.12], fill=(240, 200, 90) if windows_lit and (row + col) % 2
                           else NIGHT, outline=INK, width=3)
    for k in range(5):
        x = left + w * (0.05 + 0.2 * k)
        draw.line([(x, bottom), (x + w * 0.03, bottom - h * 0.12)], fill=(70, 90, 60), width=5)
        draw.ellipse([x + w * 0.01, bottom - h * 0.16, x + w * 0.06, bottom - h * 0.1], fill=(70, 90, 60))


def cover():
    image = Image.new("RGB", PAGE, (76, 30, 26))
    draw = ImageDraw.Draw(image)
    w, h = PAGE
    for k in range(0, w, 6):
        draw.line([(k, 0), (k + 40, h)], fill=(70, 28, 24), width=2)
    draw.rectangle([w * 0.08, h * 0.08, w * 0.92, h * 0.92], outline=(200, 160, 80), width=8)
    draw.rectangle([w * 0.1, h * 0.1, w * 0.9, h * 0.9], outline=(200, 160, 80), width=2)
    centred(draw, (w / 2, h * 0.3), "QUELLMARK", font(120, serif=True), (222, 180, 96), shadow=(30, 10, 8))
    centred(draw, (w / 2, h * 0.42), "a journal of the last night", font(44, bold=False, serif=True), (200, 160, 80))
    _house(draw, (w * 0.3, h * 0.5, w * 0.7, h * 0.82))
    centred(draw, (w / 2, h * 0.86), "click to open", font(30, bold=False, serif=True), (170, 130, 70))
    return image


def story_page(number, title, text, drawing=None):
    image, draw = _sheet(number * 11)
    w, h = PAGE
    centred(draw, (w / 2, h * 0.09), title, fit_font(draw, title, w * 0.8, 64, serif=True), INK)
    draw.line([(w * 0.25, h * 0.15), (w * 0.75, h * 0.15)], fill=shade(PAPER, 0.5), width=3)
    y = paragraph(draw, (w * 0.1, h * 0.2), text, font(34, bold=False, serif=True), INK, w * 0.8, spacing=1.4)
    if drawing:
        drawing(draw, (w * 0.15, max(y + h * 0.04, h * 0.55), w * 0.85, h * 0.92))
    centred(draw, (w / 2, h * 0.96), f"- {number} -", font(24, bold=False, serif=True), shade(PAPER, 0.45))
    return image


def _portraits(draw, box):
    left, top, right, bottom = box
    cell = (right - left) / 4
    for index in range(4):
        x = left + index * cell
        draw.rectangle([x + cell * 0.06, top, x + cell * 0.94, top + cell * 1.1], fill=(60, 66, 86), outline=INK,
                       width=4)
        face(draw, [x + cell * 0.1, top + cell * 0.05, x + cell * 0.9, top + cell * 0.95], index, 1)
        draw.rectangle([x + cell * 0.06, top + cell * 1.1, x + cell * 0.94, top + cell * 1.2],
                       fill=SURVIVORS[index]["mark"])


def _map(draw, box):
    building_map(draw, box, line=INK, labels=True)


def _barricade(draw, box):
    left, top, right, bottom = box
    w, h = right - left, bottom - top
    draw.rectangle([left + w * 0.3, top, left + w * 0.7, bottom], fill=(110, 72, 44), outline=INK, width=5)
    for k in range(4):
        y = top + h * (0.1 + k * 0.22)
        draw.polygon([(left + w * 0.15, y), (left + w * 0.85, y + h * 0.08), (left + w * 0.85, y + h * 0.15),
                      (left + w * 0.15, y + h * 0.07)], fill=(180, 130, 70), outline=INK)


def _stress(draw, box):
    left, top, right, bottom = box
    cell = (right - left) / 4
    for state in range(4):
        x = left + state * cell
        face(draw, [x + cell * 0.08, top, x + cell * 0.92, top + cell * 0.9], 2, state)
        centred(draw, (x + cell / 2, top + cell * 1.3), ("calm", "steady", "stressed", "panic")[state],
                font(28, bold=False, serif=True), INK)


def _escapes(draw, box):
    left, top, right, bottom = box
    w, h = right - left, bottom - top
    draw.ellipse([left + w * 0.05, top + h * 0.2, left + w * 0.45, top + h * 0.55], fill=(110, 130, 100), outline=INK,
                 width=5)
    draw.line([(left, top + h * 0.12), (left + w * 0.55, top + h * 0.12)], fill=INK, width=8)
    draw.rounded_rectangle([left + w * 0.5, top + h * 0.55, right, bottom - h * 0.05], radius=20, fill=(226, 178, 40),
                           outline=INK, width=5)
    for k in range(3):
        x = left + w * (0.55 + 0.14 * k)
        draw.rectangle([x, top + h * 0.6, x + w * 0.1, top + h * 0.75], fill=(70, 100, 130), outline=INK, width=2)


STORY = {
    2: ("", "This journal belongs to whoever is still reading it.\n\n"
            "If you found it, the door behind you is probably not locked. Lock it.", None),
    3: ("Quellmark", "It started on the market day. By evening the square was full of people who no longer "
                     "answered to their names, and by night they were knocking on every door in town.\n\n"
                     "Four of us made it into the Quellmark Arms, the old inn on the square.", _house),
    4: ("The inn", "Fifteen rooms on two floors, a garage with a broken bus, and a roof terrace over it. Every "
                     "door and window is a way in.", _map),
    6: ("Before you start", "Keep the doors shut. Keep each other calm. Find a way out before the house "
                            "falls.\n\nChoose on the right page.", _house),
    7: ("The four of us", "Four survivors, four tempers. Each has a tab in a corner of the screen: the room "
                          "they are in, their face, what they believe, what they do, what they hold.", _portraits),
    8: ("The map", "The right mouse button opens the map of the house. Attacked rooms flash, lost rooms "
                   "turn red. Drag a survivor onto a room to send it there.", _map),
    9: ("Barricades", "Drag planks and furniture onto a door or a window. The more you pile, the longer "
                      "it holds. Heavy pieces need two survivors who agree.", _barricade),
    10: ("Fear", "Attacks frighten the survivors. Frightened survivors work slowly, panicking ones stop "
                 "obeying. Talk to them, and keep them out of the rooms that are falling.", _stress),
    11: ("Belief", "Each survivor believes in one way out. Survivors who share a belief help each other; "
                   "a few friendly or harsh words can change a mind.", None),
    12: ("Ways out", "A radio upstairs could call a helicopter to the roof. The bus in the garage could "
                     "ram through the crowd, once freed, repaired and armoured.", _escapes),
    13: ("Items", "Point at an item to see what it is good for: U usable, S can be carried, B barricade "
                  "material, D defence. Drop one item on another to combine them.", None),
    14: ("Last words", "Whoever reads this: the first of us must get out, or none of it mattered.", None),
    15: ("Turn the page", "Click the right page when you are ready.\nThe night begins.", _house),
}


def main_menu(lit):
    image, draw = _sheet(55)
    w, h = PAGE
    for number, (label, (left, top, right, bottom)) in MENU_ENTRIES.items():
        box = [left * w + 8, top * h + 8, right * w - 8, bottom * h - 8]
        on = number == lit
        draw.rounded_rectangle(box, radius=24, fill=EMBER if on else shade(PAPER, 0.9),
                               outline=BLOOD if on else INK, width=8 if on else 4)
        label_font = fit_font(draw, label, (box[2] - box[0]) * 0.85, 76, serif=True)
        centred(draw, ((box[0] + box[2]) / 2, (box[1] + box[3]) / 2), label, label_font, NIGHT if on else INK)
    left, top, right, bottom = HOUSE_CORNER
    _house(draw, (left * w + 20, top * h + 10, right * w - 20, bottom * h - 10), windows_lit=lit != 5)
    return image


PICTURES = {"textures/page01.jpg": cover, "textures/main_menu.jpg": lambda: main_menu(0)}
for page_number, (page_title, page_text, page_drawing) in STORY.items():
    PICTURES[f"textures/page{page_number:02d}.jpg"] = (
        lambda n=page_number, t=page_title, x=page_text, d=page_drawing: story_page(n, t, x, d))
for entry in MENU_ENTRIES:
    PICTURES[f"textures/main_menu_highlight{entry}.jpg"] = lambda e=entry: main_menu(e)
