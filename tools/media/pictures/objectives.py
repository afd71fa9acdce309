"""The objective cards: one full-screen card per objective ("objective" + NN + ".jpg") and the
same card with its OK button lit ("_ok.jpg"). The OK button sits where the overlay's
"NewObjectiveMenuBackHotspot" is: 0.4 to 0.6 across, 0.8 to 0.9 down."""
from PIL import ImageDraw

from pictures._draw import INK, centred, paper, paragraph, shade
from pictures._style import BLOOD, BONE, EMBER, MOSS, NIGHT, SCREEN, font, vertical_gradient

OK_BUTTON = (0.40, 0.80, 0.60, 0.90)

# Number: (title, what to do, a drawing on the card).
OBJECTIVES = {
    1: ("Hold the building", "The dead are at every door. Pile planks and furniture against the doors and "
        "windows under attack, keep the survivors together, and look for a way out of town.", "door"),
    2: ("Find the radio", "Someone in this building kept a radio. Search the rooms upstairs and bring it "
        "to a safe room.", "radio"),
    3: ("Call for help", "Use the radio to call the rescue helicopter. The pilot needs a few minutes to reach "
        "Quellmark: hold out until then.", "radio"),
    4: ("Light the flare", "The pilot cannot see the roof in the dark. Lay the flare down on the landing mark "
        "of the roof and light it.", "flare"),
    5: ("Get to the roof", "The helicopter is landing. It takes two survivors: bring them to the roof and "
        "get them aboard.", "helicopter"),
    6: ("Free the bus", "The old bus in the garage is blocked by rubble. Clear it with the jack to get the "
        "bus out.", "bus"),
    7: ("Repair the bus", "The bus will not start. Find the spare battery and fit it in the engine.", "battery"),
    8: ("Leave Quellmark", "You are aboard. Open the map with the right mouse button and click its corner to "
        "drive or fly away with everyone aboard.", "map"),
    9: ("Armour the bus", "The bus must ram through the crowd. Load it with barricade material until its "
        "sides are covered in planks and plates.", "bus"),
    10: ("Choose a survivor", "Click a survivor, or its tab in a corner of the screen, to select it. Its "
         "portrait shows how frightened it is.", "select"),
    11: ("Move through the house", "Click a door to send the selected survivor through it. Right-click to "
         "open the map; drag a survivor's icon onto a room to send it there.", "map"),
    12: ("Barricade a door", "Drag a plank onto a door under attack. Heavy furniture needs two survivors "
         "who share a belief.", "door"),
}


def _drawing(draw, kind, box):
    left, top, right, bottom = box
    w, h = right - left, bottom - top
    cx, cy = (left + right) / 2, (top + bottom) / 2
    if kind == "door":
        draw.rectangle([cx - w * 0.22, top + h * 0.08, cx + w * 0.22, bottom - h * 0.05], fill=(110, 72, 44),
                       outline=INK, width=6)
        for k in range(3):
            y = top + h * (0.25 + k * 0.22)
            draw.polygon([(cx - w * 0.36, y), (cx + w * 0.36, y + h * 0.06), (cx + w * 0.36, y + h * 0.13),
                          (cx - w * 0.36, y + h * 0.07)], fill=(180, 130, 70), outline=INK)
    elif kind == "radio":
        draw.rounded_rectangle([left + w * 0.12, cy - h * 0.1, right - w * 0.12, bottom - h * 0.12], radius=20,
                               fill=(70, 80, 60), outline=INK, width=6)
        draw.line([(right - w * 0.25, cy - h * 0.1), (right - w * 0.1, top + h * 0.05)], fill=(170, 176, 186),
                  width=8)
        draw.ellipse([left + w * 0.2, cy, left + w * 0.5, cy + h * 0.3], fill=(120, 128, 140), outline=INK, width=4)
        for k in range(3):
            draw.rectangle([cx + w * 0.04, cy + h * (0.04 + 0.09 * k), right - w * 0.2, cy + h * (0.08 + 0.09 * k)],
                           fill=BONE)
    elif kind == "flare":
        draw.rounded_rectangle([cx - w * 0.06, cy - h * 0.1, cx + w * 0.06, bottom - h * 0.05], radius=10,
                               fill=BLOOD, outline=INK, width=5)
        draw.polygon([(cx, top + h * 0.05), (cx + w * 0.14, cy - h * 0.12), (cx, cy - h * 0.06),
                      (cx - w * 0.14, cy - h * 0.12)], fill=(255, 100, 60))
        draw.polygon([(cx, top + h * 0.2), (cx + w * 0.06, cy - h * 0.12), (cx, cy - h * 0.08),
                      (cx - w * 0.06, cy - h * 0.12)], fill=(255, 220, 120))
    elif kind == "helicopter":
        draw.ellipse([left + w * 0.15, cy - h * 0.15, left + w * 0.65, cy + h * 0.2], fill=(110, 130, 100),
                     outline=INK, width=6)
        draw.polygon([(left + w * 0.6, cy - h * 0.03), (right - w * 0.05, cy - h * 0.06),
                      (right - w * 0.05, cy + h * 0.02), (left + w * 0.6, cy + h * 0.1)], fill=(110, 130, 100),
                     outline=INK)
        draw.line([(left + w * 0.02, cy - h * 0.24), (left + w * 0.8, cy - h * 0.24)], fill=INK, width=10)
        draw.line([(left + w * 0.4, cy - h * 0.24), (left + w * 0.4, cy - h * 0.14)], fill=INK, width=10)
        draw.line([(left + w * 0.22, cy + h * 0.3), (left + w * 0.6, cy + h * 0.3)], fill=INK, width=8)
    elif kind == "bus":
        draw.rounded_rectangle([left + w * 0.05, cy - h * 0.2, right - w * 0.05, cy + h * 0.2], radius=24,
                               fill=(226, 178, 40), outline=INK, width=6)
        for k in range(4):
            x = left + w * (0.12 + 0.2 * k)
            draw.rectangle([x, cy - h * 0.14, x + w * 0.14, cy], fill=(70, 100, 130), outline=INK, width=3)
        for x in (left + w * 0.25, right - w * 0.25):
            draw.ellipse([x - h * 0.1, cy + h * 0.1, x + h * 0.1, cy + h * 0.3], fill=INK)
    elif kind == "battery":
        draw.rectangle([left + w * 0.2, cy - h * 0.15, right - w * 0.2, cy + h * 0.25], fill=(50, 54, 60),
                       outline=INK, width=6)
        for x, sign in ((left + w * 0.35, "+"), (right - w * 0.35, "-")):
            draw.rectangle([x - w * 0.05, cy - h * 0.24, x + w * 0.05, cy - h * 0.15], fill=(170, 176, 186))
            centred(draw, (x, cy + h * 0.05), sign, font(int(h * 0.2)), (230, 200, 60))
    elif kind == "map":
        draw.rectangle([left + w * 0.05, top + h * 0.15, right - w * 0.05, bottom - h * 0.15], fill=(60, 66, 86),
                       outline=BONE, width=4)
        for row in range(2):
            for col in range(3):
                x = left + w * (0.1 + 0.27 * col)
                y = top + h * (0.2 + 0.33 * row)
                draw.rectangle([x, y, x + w * 0.24, y + h * 0.28], outline=BONE, width=3,
                               fill=BLOOD if (row, col) == (0, 2) else None)
        draw.polygon([(right - w * 0.05, bottom - h * 0.35), (right - w * 0.05, bottom - h * 0.15),
                      (right - w * 0.25, bottom - h * 0.15)], fill=EMBER)
    elif kind == "select":
        draw.ellipse([cx - w * 0.3, cy + h * 0.15, cx + w * 0.3, cy + h * 0.35], outline=(120, 220, 120), width=8)
        draw.ellipse([cx - w * 0.1, top + h * 0.1, cx + w * 0.1, top + h * 0.32], fill=(232, 190, 160))
        draw.rounded_rectangle([cx - w * 0.16, top + h * 0.32, cx + w * 0.16, cy + h * 0.25], radius=20,
                               fill=(84, 120, 70))


def card(number, ok_lit):
    title, text, drawing = OBJECTIVES[number]
    image = vertical_gradient(SCREEN, (30, 26, 30), NIGHT)
    w, h = SCREEN
    sheet = paper((int(w * 0.7), int(h * 0.66)), number * 7)
    image.paste(sheet, (int(w * 0.15), int(h * 0.08)))
    draw = ImageDraw.Draw(image)
    centred(draw, (w / 2, h * 0.15), f"NEW OBJECTIVE  {number:02d}", font(22), shade(BLOOD, 1.1))
    centred(draw, (w / 2, h * 0.23), title, font(54, serif=True), INK)
    draw.line([(w * 0.3, h * 0.29), (w * 0.7, h * 0.29)], fill=shade(INK, 2), width=3)
    _drawing(draw, drawing, (w * 0.2, h * 0.33, w * 0.42, h * 0.7))
    paragraph(draw, (w * 0.45, h * 0.36), text, font(27, bold=False, serif=True), INK, w * 0.36, spacing=1.35)
    box = [OK_BUTTON[0] * w, OK_BUTTON[1] * h, OK_BUTTON[2] * w, OK_BUTTON[3] * h]
    draw.rounded_rectangle(box, radius=18, fill=MOSS if ok_lit else shade(MOSS, 0.4), outline=BONE, width=4)
    centred(draw, ((box[0] + box[2]) / 2, (box[1] + box[3]) / 2), "OK", font(40), NIGHT if ok_lit else BONE)
    return image


PICTURES = {}
for objective in OBJECTIVES:
    PICTURES[f"textures/objective{objective:02d}.jpg"] = lambda n=objective: card(n, False)
    PICTURES[f"textures/objective{objective:02d}_ok.jpg"] = lambda n=objective: card(n, True)
