"""Every sound the game plays: one table that the build, the documentation and the tests use.

Each entry names the file under assets/sound/, the SoundManager category the game plays it in,
its exact length, its loudness class, what it is, and the recipe that makes it. Loops are made
seamless by their recipes and are never faded.
"""
import xml.etree.ElementTree as ET
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

import music
import recipes as r
from synth import RATE


@dataclass(frozen=True)
class Sound:
    name: str
    category: str
    seconds: float
    level: str
    description: str
    recipe: Callable
    loop: bool = False

    @property
    def frames(self):
        return int(round(self.seconds * RATE))


# Loudness classes: (measure, RMS in dBFS, peak ceiling in dBFS). Effects are measured over
# their loudest 50 ms, music over the whole loop. Music stays well under the effects (and the
# game lowers it further with channel volumes); the tense layer sits under the calm one it is
# laid over, and the danger layer, which plays alone, is the loudest music.
LEVELS = {
    "music": ("overall", -23.0, -3.0),
    "music_layer": ("overall", -26.0, -3.0),
    "music_danger": ("overall", -21.0, -2.0),
    "effect": ("loudest", -13.0, -1.0),
    "interface": ("loudest", -17.0, -2.0),
    "ambience": ("loudest", -23.0, -8.0),
}

SOUNDS = []


def add(name, category, seconds, level, description, recipe, loop=False):
    """Enters a sound of the fixed table."""
    SOUNDS.append(Sound(name, category, seconds, level, description, recipe, loop))


# Music --------------------------------------------------------------------------------------

game_seconds = music.GAME_LENGTH / RATE
add("music/game_0.mp3", "Music", game_seconds, "music",
    "Siege music, calm layer: pad, harp arpeggios, bass; the theme on celesta (D minor, 90 bpm, "
    "32 bars, loops)", music.game_calm, loop=True)
add("music/game_1.mp3", "Music", game_seconds, "music_layer",
    "Siege music, tense layer played over the calm one once two rooms are lost: pulsing bass, "
    "heartbeat, ticking, high tremolo strings (same key, tempo and length)", music.game_tense, loop=True)
add("music/game_2.mp3", "Music", game_seconds, "music_danger",
    "Siege music, danger layer played alone once eleven rooms are lost: drums, driving bass, "
    "brass stabs, the theme on horns (same key, tempo and length)", music.game_danger, loop=True)
add("menu/music_menu.ogg", "Music", music.MENU_LENGTH / RATE, "music",
    "The book's theme for menu and end screen: a music-box lullaby in 3/4 over strings and harp "
    "(D minor, 80 bpm, 32 bars, loops)", music.menu_theme, loop=True)

# Book and menu --------------------------------------------------------------------------------

add("menu/turn_page.ogg", "Interface", 0.8, "interface", "A page of the book turning", r.page_turn)
add("menu/roll_over.ogg", "Interface", 0.15, "interface",
    "Pointer over a menu entry: a soft tap with a tiny chime", r.roll_over)
add("menu/validate.ogg", "Samples", 0.9, "interface",
    "Menu entry chosen: a pen tap and two chime notes a fifth apart", r.validate)
add("menu/detective_message.ogg", "Interface", 2.6, "interface",
    "The case opens: a short noir motif on muted horn and plucked bass", r.detective_message)
# Cues the menu's camera script may name (played from menu/ in "Samples").
add("menu/book_open.ogg", "Samples", 1.3, "effect", "The book's cover creaks open and falls flat",
    r.book_open)
add("menu/wind.ogg", "Samples", 6.0, "ambience", "Wind gusting round the house", lambda s: r.sfx.wind(s, 200))
add("menu/thunder.ogg", "Samples", 5.0, "effect", "Thunder far off", r.thunder_recipe(201))
add("menu/crow.ogg", "Samples", 1.6, "effect", "A crow calling three times", lambda s: r.sfx.crow(s, 202))
add("menu/clock.ogg", "Samples", 4.0, "interface", "A clock ticking in the study", r.sfx.clock_ticks)
add("menu/footsteps.ogg", "Samples", 3.0, "effect", "Footsteps coming closer on a wooden floor",
    r.footsteps_approach)
add("menu/distant_moans.ogg", "Samples", 5.0, "ambience", "The dead moaning far away",
    lambda s: r.sfx.horde(s, 203, voices=8, distance=0.9))

# End screen cues (played from end/ in "Interface") -----------------------------------------

add("end/engine_away.ogg", "Interface", 4.5, "effect", "The bus revs and drives off into the distance",
    r.engine_away)
add("end/rotor_away.ogg", "Interface", 5.0, "effect", "The helicopter flies off and fades away",
    r.rotor_away)
add("end/dawn_birds.ogg", "Interface", 5.0, "ambience", "Birds at dawn: the night is over",
    lambda s: r.sfx.birds(s, 210))
add("end/relief.ogg", "Interface", 4.5, "interface", "A warm D major chord and rising celesta: saved",
    r.relief)
add("end/wind.ogg", "Interface", 6.0, "ambience", "A calm wind over the empty town",
    lambda s: r.sfx.wind(s, 211, strength=0.5))
add("end/thunder.ogg", "Interface", 5.0, "effect", "Thunder rolling away", r.thunder_recipe(212))

# Interface ----------------------------------------------------------------------------------

STRESS_NAMES = {-1: "not yet evaluated", 0: "cool", 1: "normal", 2: "stress", 3: "panic"}
for sex in ("female", "male"):
    for state, label in STRESS_NAMES.items():
        add(f"interface/pulsing_heart_{sex}_{state}.ogg", "Interface", 3.0, "interface",
            f"Heart beat of a selected {'woman' if sex == 'female' else 'man'}, {label} "
            f"({r.HEART_RATES[state]} beats a minute)", r.heart(sex == "female", state))
add("interface/lose_room_map.ogg", "Interface", 2.5, "interface",
    "A room falls while the map is open: a deep boom under dissonant brass", r.lose_room)
add("interface/drop_character_map.ogg", "Interface", 0.4, "interface",
    "A survivor's icon dropped on a map room: a wooden tap and a rising blip", r.drop_on_map)
add("interface/cartouche_appears.ogg", "Interface", 0.8, "interface",
    "A message card slides in: a paper swish and a tap", r.cartouche)
add("interface/zoom_out.ogg", "Interface", 0.6, "interface", "The map opens: a rising whoosh", r.zoom(True))
add("interface/zoom_in.ogg", "Interface", 0.6, "interface", "The map closes: a falling whoosh", r.zoom(False))

# Actions ----------------------------------------------------------------------------------

add("actions/barricade_0.ogg", "Action", 1.4, "effect",
    "A piece added to a small barricade: a plank laid on and three nails driven", r.barricade(0))
add("actions/barricade_1.ogg", "Action", 1.8, "effect",
    "A piece added to a medium barricade: wood dragged up, five hammer blows", r.barricade(1))
add("actions/barricade_2.ogg", "Action", 2.6, "effect",
    "A piece added to a large barricade: furniture dragged, a heavy thud, hard hammering",
    r.barricade(2))
add("actions/demolish.ogg", "Action", 1.6, "effect",
    "A barricade piece pried off: groaning wood, a squealing nail, the board drops", r.demolish)
add("actions/door_open.ogg", "Action", 1.2, "effect", "A door unlatched and swung open with a creak",
    r.door(True))
add("actions/door_close.ogg", "Action", 1.0, "effect", "A door swung shut: creak, thud, latch",
    r.door(False))
add("actions/footsteps.ogg", "Action", 2.2, "effect", "Four steps on a wooden floor",
    lambda s: r.sfx.footsteps(s, 4, seed=220, interval=0.5))
add("actions/lift.ogg", "Action", 0.6, "effect", "Any object lifted: a swish and a knock", r.handle(True))
add("actions/lay_down.ogg", "Action", 0.6, "effect", "Any object set down: a swish and a thud",
    r.handle(False))
add("actions/combine.ogg", "Action", 1.2, "effect", "Two things fitted together: knocks, clicks, a scrape",
    r.rummage)

# Level scripts ("play_sound" actions, category "Script") ---------------------------------------

add("script/alarm.ogg", "Script", 3.0, "effect", "An electric alarm bell ringing", r.sfx.alarm_bell)
add("script/siren.ogg", "Script", 6.0, "effect", "An air-raid siren wailing up and down", r.sfx.siren)
add("script/helicopter.ogg", "Script", 6.0, "effect", "A helicopter approaching from afar",
    r.helicopter_approach)
add("script/radio_static.ogg", "Script", 4.0, "effect",
    "Radio static and a squeal, then a garbled voice", r.radio_recipe)
add("script/glass_break.ogg", "Script", 2.0, "effect", "A window pane shattering", r.glass_recipe)
add("script/thunder.ogg", "Script", 5.0, "effect", "A thunder clap and its rumble", r.thunder_recipe(230))
add("script/scream.ogg", "Script", 2.0, "effect", "A survivor screaming somewhere in the house",
    r.scream_recipe)
add("script/growl.ogg", "Script", 2.5, "effect", "An undead growling close by", r.growl_recipe)
add("script/moan.ogg", "Script", 3.0, "effect", "A single undead moaning", r.zombie_moan)
add("script/horde.ogg", "Script", 6.0, "effect", "A crowd of the dead moaning outside", r.horde_recipe)
add("script/door_pounding.ogg", "Script", 4.0, "effect", "The dead pounding on a door", r.pounding)
add("script/church_bell.ogg", "Script", 5.5, "effect", "A church bell tolling three times", r.bell_toll)
add("script/gunshot.ogg", "Script", 2.0, "effect", "A gunshot echoing outside", r.gunshot_recipe)
add("script/explosion.ogg", "Script", 4.0, "effect", "An explosion with falling debris", r.explosion_recipe)

# Items: "items/lift/", "items/lay_down/", "items/use/" + three-digit id + ".ogg" -------------

# id: (what it is, material of its lift and lay-down sounds or None, weight, use recipe or None)
ITEMS = {
    3: ("the broken-down bus", None, 1.0, ("starter grinds, the engine will not catch", 3.0, r.bus_crank)),
    23: ("the bus", None, 1.0, ("starter turns, the engine catches and idles", 4.0, r.bus_start)),
    38: ("a nailed-up wooden crate", "heavy", 1.0, ("pried open", 1.6, r.crate_open)),
    51: ("a crowbar", "metal", 1.0, ("levered against wood and metal", 1.6, r.tool_use)),
    52: ("a fuel can", "liquid", 1.0, ("fuel poured out", 2.0, r.pour)),
    71: ("the helicopter", None, 1.0, ("door slid open and slammed over the rotor", 3.5, r.helicopter_board)),
    72: ("a car battery", "metal", 1.3, ("terminals clamped on with a clank", 2.0, r.tool_use)),
    97: ("a car jack", "metal", 1.5, ("the jack ratcheted up under the bus", 2.0, r.tool_use)),
    101: ("a radio", "plastic", 1.0, ("switched on and tuned: static, then a voice", 4.0, r.radio_call)),
    171: ("a flare", "plastic", 1.0, ("struck and lit: scratch, pop, roaring hiss", 3.0, r.flare_light)),
    172: ("a lit flare", "fizz", 1.0, ("hissing and crackling", 2.0, r.flare_burn)),
}

# Every other item a level places gets lift and lay-down sounds from the mesh it is drawn
# with (the scene's Item_NNN entities are read at build time): mesh name -> (material, weight).
MESH_MATERIALS = {
    "plank": ("wood", 1.0), "planks_bundle": ("wood", 1.3), "board": ("wood", 1.1),
    "beam": ("heavy", 1.0), "crate": ("wood", 1.4), "chair": ("wood", 0.8),
    "wardrobe": ("heavy", 1.5), "sofa": ("soft", 1.3), "mattress": ("soft", 1.0),
    "tyre": ("soft", 1.2), "fridge": ("heavy", 1.6), "metal_sheet": ("metal", 1.3),
    "hammer": ("metal", 0.6), "toolbox": ("metal", 1.2), "wrench": ("metal", 0.5),
    "crowbar": ("metal", 0.8), "saw": ("metal", 0.7), "car_battery": ("metal", 1.3),
    "car_jack": ("metal", 1.5), "key": ("metal", 0.3), "jerrycan": ("liquid", 1.0),
    "radio": ("plastic", 1.0), "flare": ("plastic", 0.6), "flare_lit": ("fizz", 1.0),
}
# Meshes not in the table get the plain handling sounds.
OTHER_MATERIAL = ("generic", 1.0)


def _item_sounds(table, id_text, label, material, weight, use):
    number = int(id_text)
    seed = 1000 + number * 7
    long_ = material in ("heavy", "soft")
    if material:
        table.append(Sound(f"items/lift/{id_text}.ogg", "Item", 0.9 if long_ else 0.6, "effect",
                           f"Item {id_text}, {label}, lifted", r.item_lift(material, seed, weight)))
        table.append(Sound(f"items/lay_down/{id_text}.ogg", "Item", 0.9 if long_ else 0.6, "effect",
                           f"Item {id_text}, {label}, laid down",
                           r.item_lay_down(material, seed + 1, weight)))
    if use:
        what, seconds, recipe = use
        table.append(Sound(f"items/use/{id_text}.ogg", "Item", seconds, "effect",
                           f"Item {id_text}, {label}, used: {what}", recipe))


for number, (label, material, weight, use) in ITEMS.items():
    _item_sounds(SOUNDS, f"{number:03d}", label, material, weight, use)


def level_items(scene_paths):
    """Item id text -> mesh name for every Item_NNN entity of the given scene files."""
    found = {}
    for path in scene_paths:
        try:
            root = ET.parse(path).getroot()
        except (OSError, ET.ParseError) as error:
            raise ValueError(f"{path}: cannot be read for its items: {error}") from error
        for entity in root.iter("entity"):
            name = entity.get("name", "")
            id_text = name[5:8]
            if name.startswith("Item_") and len(id_text) == 3 and id_text.isdigit():
                found.setdefault(id_text, Path(entity.get("meshFile", "")).stem)
    return found


# Ambience (loops are seamless) ---------------------------------------------------------------

add("ambience/wind_loop.ogg", "Ambience", 24.0, "ambience", "Wind round the house (loops)",
    lambda s: r.mono_to_wide(r.wind_loop(s)), loop=True)
add("ambience/rain_loop.ogg", "Ambience", 16.0, "ambience", "Rain on the roof and windows (loops)",
    lambda s: r.mono_to_wide(r.rain_loop(s)), loop=True)
add("ambience/horde_loop.ogg", "Ambience", 20.0, "ambience", "The dead moaning all round the building (loops)",
    r.horde_loop, loop=True)
add("ambience/house_creaks.ogg", "Ambience", 6.0, "ambience", "The old house creaking", r.house_creaks)
add("ambience/distant_pounding.ogg", "Ambience", 5.0, "ambience",
    "Muffled pounding on a door somewhere in the building", r.distant_pounding)


def sounds(scene_paths=()):
    """The whole catalogue: the fixed table, then the items the given levels place."""
    table = list(SOUNDS)
    for id_text, mesh in sorted(level_items(scene_paths).items()):
        if int(id_text) in ITEMS:
            continue
        material, weight = MESH_MATERIALS.get(mesh, OTHER_MATERIAL)
        _item_sounds(table, id_text, f"a {mesh.replace('_', ' ') or 'thing'}", material, weight, None)
    names = set()
    for sound in table:
        if sound.name in names:
            raise ValueError(f"sound {sound.name} is listed twice")
        names.add(sound.name)
    return table
