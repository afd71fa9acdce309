"""How a game ends and the screens while a game loads: the end book's pages for every outcome
that counts as an escape ("end_" + four flags + ".jpg"; survivor 0 always among them), the two
halves of the house's map for that book, the loading screen of the game, the building fully taken
and the card of a lost game."""
import itertools

from PIL import Image, ImageDraw

from pictures._draw import INK, PAPER, building_map, centred, face, paper, paragraph, shade
from pictures._layout import MAP_ROOMS
from pictures._style import BLOOD, BONE, DUSK, EMBER, MOSS, NIGHT, SCREEN, SLATE, font, vertical_gradient

PAGE = (1024, 1024)


def escape_flags():
    """Every four-flag text of an escape: survivor 0 got away, the others may or may not have."""
    return ["1" + format(k, "03b") for k in range(8)]


def end_page(flags):
    image = paper(PAGE, int(flags.replace("k", "0"), 2))
    draw = ImageDraw.Draw(image)
    w, h = PAGE
    away = flags.count("1")
    centred(draw, (w / 2, h * 0.09), "They got away" if away > 1 else "Alone, but alive", font(64, serif=True), INK)
    draw.line([(w * 0.25, h * 0.15), (w * 0.75, h * 0.15)], fill=shade(PAPER, 0.5), width=3)
    cell = w * 0.38
    for index in range(4):
        x = w * (0.09 if index % 2 == 0 else 0.53)
        y = h * (0.18 if index < 2 else 0.54)
        escaped = flags[index] == "1"
        frame = [x, y, x + cell, y + cell * 0.8]
        draw.rectangle(frame, fill=(60, 66, 86) if escaped else (70, 70, 70), outline=INK, width=5)
        portrait = Image.new("RGBA", (int(cell), int(cell * 0.8)), (0, 0, 0, 0))
        face(ImageDraw.Draw(portrait), [cell * 0.2, 0, cell * 0.8, cell * 0.78], index, 0 if escaped else 2)
        if not escaped:
            grey = portrait.convert("LA").convert("RGBA")
            grey.putalpha(portrait.getchannel("A"))
            portrait = grey
        image.paste(portrait, (int(x), int(y)), portrait)
        killed = flags[index] == "k"
        # Only the dead are crossed out; who stayed behind is greyed, alive.
        if killed:
            draw.line([(x + 10, y + 10), (x + cell - 10, y + cell * 0.8 - 10)], fill=BLOOD, width=8)
            draw.line([(x + cell - 10, y + 10), (x + 10, y + cell * 0.8 - 10)], fill=BLOOD, width=8)
        centred(draw, (x + cell / 2, y + cell * 0.88),
                "escaped" if escaped else "killed" if killed else "stayed behind",
                font(34, serif=True), MOSS if escaped else BLOOD)
    paragraph(draw, (w / 2, h * 0.905), f"{away} of 4 left Quellmark alive.", font(30, bold=False, serif=True), INK,
              w * 0.8, align="center")
    return image


def map_half(side):
    """The end book's two facing pages together show the house as the map showed it."""
    whole = paper((PAGE[0] * 2, PAGE[1]), 77, stains=False)
    draw = ImageDraw.Draw(whole)
    w, h = whole.size
    centred(draw, (w / 2, h * 0.1), "The Quellmark Arms", font(70, serif=True), INK)
    building_map(draw, (w * 0.06, h * 0.2, w * 0.94, h * 0.85), line=INK)
    centred(draw, (w / 2, h * 0.92), "where the four of us held out", font(34, bold=False, serif=True), SLATE)
    return whole.crop((0, 0, PAGE[0], PAGE[1]) if side == "left" else (PAGE[0], 0, w, PAGE[1]))


def _map_screen(lost, caption, note):
    image = vertical_gradient(SCREEN, DUSK, NIGHT)
    draw = ImageDraw.Draw(image)
    w, h = SCREEN
    building_map(draw, (w * 0.08, h * 0.16, w * 0.92, h * 0.78), lost=lost, line=shade(BONE, 0.8),
                 fill=(50, 58, 80))
    centred(draw, (w / 2, h * 0.08), caption, font(48, serif=True), BONE, shadow=(0, 0, 0))
    centred(draw, (w / 2, h * 0.88), note, font(24, bold=False), SLATE)
    return image


def loading_map():
    return _map_screen((), "Loading the house...", "Right-click shows this map in the game.")


def loading_map_fully_taken():
    return _map_screen(tuple(MAP_ROOMS), "The house has fallen", "Every room is lost.")


def loading_escape():
    """What shows while the end book of an escape is made ready."""
    image = vertical_gradient(SCREEN, DUSK, NIGHT)
    draw = ImageDraw.Draw(image)
    w, h = SCREEN
    centred(draw, (w / 2, h * 0.42), "Away from Quellmark", font(56, serif=True), BONE, shadow=(0, 0, 0))
    centred(draw, (w / 2, h * 0.56), "The journal of the night opens...", font(28, bold=False, serif=True), SLATE)
    return image


def loading_lost():
    """What shows behind the card of a game lost with rooms still standing."""
    image = vertical_gradient(SCREEN, DUSK, NIGHT)
    draw = ImageDraw.Draw(image)
    w, h = SCREEN
    centred(draw, (w / 2, h * 0.08), "The night is theirs", font(48, serif=True), BONE, shadow=(0, 0, 0))
    return image


def lose():
    """The card of a lost game, shown over the fallen house."""
    size = (768, 640)
    image = Image.new("RGB", size, (40, 8, 10))
    draw = ImageDraw.Draw(image)
    w, h = size
    draw.rectangle([12, 12, w - 12, h - 12], outline=BLOOD, width=6)
    centred(draw, (w / 2, h * 0.24), "NOBODY", font(96, serif=True), BONE, shadow=(0, 0, 0))
    centred(draw, (w / 2, h * 0.4), "GOT AWAY", font(72, serif=True), EMBER, shadow=(0, 0, 0))
    # The game writes why it was lost below, at 0.52 of the card's height.
    centred(draw, (w / 2, h * 0.88), "Press Escape", font(30), SLATE)
    return image


PICTURES = {
    "textures/map_left.jpg": lambda: map_half("left"),
    "textures/map_right.jpg": lambda: map_half("right"),
    "textures/loading_map.jpg": loading_map,
    "textures/loading_map_fully_taken.jpg": loading_map_fully_taken,
    "textures/loading_escape.jpg": loading_escape,
    "textures/loading_lost.jpg": loading_lost,
    "textures/lose.jpg": lose,
}
def end_pages():
    """Every page of who got away: each survivor left behind either stayed behind ("0") or was
    killed ("k")."""
    pages = []
    for flags in escape_flags():
        fates = [("1",) if flag == "1" else ("0", "k") for flag in flags]
        pages += ["".join(choice) for choice in itertools.product(*fates)]
    return pages


for outcome in end_pages():
    PICTURES[f"textures/end_{outcome}.jpg"] = lambda f=outcome: end_page(f)
