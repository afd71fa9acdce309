"""The main level, "scene.scene": the Quellmark Arms, a long coaching inn on the edge of town,
on the night the dead come. Two storeys over a row of seven ground-floor rooms, a garage at
the east end with the inn's minibus, and the garage's flat roof as a terrace.

Ground floor (height 0), west to east, every room 8 m deep (z 0 at the back, 8 at the front):
  00 Entrance hall   x  0-6   the grand staircase climbs along its back wall to the landing
  01 Taproom         x  6-14
  02 Dining room     x 14-20
  03 Kitchen         x 20-26  back door to the yard
  04 Cold store      x 26-30  no window: the safest room downstairs
  05 Laundry         x 30-34
  06 Back stairs     x 34-40  the back staircase climbs to the back landing
  14 Garage          x 40-52  the minibus
First floor (height 3):
  08 Landing         x  0-6   (front part, over the hall)
  09 Guest room      x  6-14
  10 Office          x 14-20  the radio
  11 Master bedroom  x 20-28
  12 Bathroom        x 28-34
  13 Back landing    x 34-40  (front part, over the back stairs); door out onto the roof
  07 Roof terrace    x 40-52  the garage's flat roof; the helicopter comes down beside it

The two staircases make a loop: hall - landing - first floor - back landing - back stairs -
ground floor - hall. The roof hangs off the back landing, the garage off the back stairs.
"""
import balance
from building import Level, STOREY

# Objective cards (media: "objective" + NN + ".jpg"); the game shows 8 when survivor 0 is aboard.
OPENING, FIND_RADIO, CALL_FOR_HELP, LIGHT_FLARE, GET_TO_ROOF, FREE_BUS, REPAIR_BUS, ARMOUR_BUS = 1, 2, 3, 4, 5, 6, 7, 9

# Item numbers the game's rules know.
BUS_STUCK, BUS, JACK, BATTERY = 3, 23, 97, 72
CRATE, CROWBAR, FUEL = 38, 51, 52
HELICOPTER, RADIO, FLARE, FLARE_LIT = 71, 101, 171, 172

LIGHT, MEDIUM, HEAVY = 0, 1, 2
QUICK, NORMAL, LONG, VERY_LONG = 0, 1, 2, 3


def barricade(kind, carried=None):
    """Flags of barricade material. Light things and planks or sheets are carried in one hand
    (stockable, one stand point); furniture takes two survivors (two stand points), except a
    mattress, which one survivor pushes. The barricade type sets the points the item adds and
    how long nailing it takes."""
    stockable = kind != HEAVY if carried is None else carried
    return dict(barricade=True, stockable=stockable, barricade_type=kind, action_time=kind)


def build(kit):
    level = Level("scene.scene", kit, "The Quellmark Arms")
    rooms(level)
    doors_and_windows(level)
    furnish(level)
    items(level)
    roles(level)
    survivors(level)
    scripts(level)
    level.set_balance(balance.values(balance.MAIN))
    return level


def rooms(level):
    up = STOREY
    level.room(0, "Entrance hall", (0, 6), (0, 8), surface="tiles", upper=[((0, 6), (0, 2))])
    level.room(1, "Taproom", (6, 14), (0, 8))
    level.room(2, "Dining room", (14, 20), (0, 8))
    level.room(3, "Kitchen", (20, 26), (0, 8), surface="tiles")
    level.room(4, "Cold store", (26, 30), (0, 8), surface="concrete")
    level.room(5, "Laundry", (30, 34), (0, 8), surface="tiles")
    level.room(6, "Back stairs", (34, 40), (0, 8), upper=[((34, 40), (0, 2))])
    level.room(7, "Roof terrace", (40, 52), (0, 8), floor=up, surface="concrete", outdoor=True,
               camera=((40.6, up + 6.5, 4.0), (49.0, up, 4.0)))
    level.room(8, "Landing", (0, 6), (2, 8), floor=up, surface="carpet")
    level.room(9, "Guest room", (6, 14), (0, 8), floor=up, surface="carpet")
    level.room(10, "Office", (14, 20), (0, 8), floor=up)
    level.room(11, "Master bedroom", (20, 28), (0, 8), floor=up, surface="carpet")
    level.room(12, "Bathroom", (28, 34), (0, 8), floor=up, surface="tiles")
    level.room(13, "Back landing", (34, 40), (2, 8), floor=up)
    # From the corner by the door to the back stairs, over the minibus's tail.
    level.room(14, "Garage", (40, 52), (0, 8), surface="concrete", camera=((40.4, 2.8, 7.6), (47.0, 0.0, 3.6)))


def doors_and_windows(level):
    up = STOREY
    # Ground floor, one door between each pair of neighbours.
    level.door(0, 1, (6, 5.5))
    level.door(1, 2, (14, 5.5))
    level.door(2, 3, (20, 5.5))
    level.door(3, 4, (26, 5.5), material="metal")
    level.door(4, 5, (30, 5.5), material="metal")
    level.door(5, 6, (34, 5.5))
    level.door(6, 14, (40, 5.5), material="metal")
    # The tops of the two staircases: fire doors that hold the first floor when downstairs falls.
    level.door(0, 8, (4.5, 2), material="reinforced", y=up)
    level.door(6, 13, (38.5, 2), material="reinforced", y=up)
    # First floor.
    level.door(8, 9, (6, 5.5))
    level.door(9, 10, (14, 5.5))
    level.door(10, 11, (20, 5.5))
    level.door(11, 12, (28, 5.5))
    level.door(12, 13, (34, 5.5))
    level.door(13, 7, (40, 5.5), material="metal")

    # The ways in: ground-floor windows and outside doors. The taproom and the laundry are
    # under attack from the first moment; the scripts wake the others one after another.
    level.window(0, 1, (3.5, 8), mesh="outside_door")
    level.window(1, 1, (7.5, 0), attacked=True)
    level.window(1, 2, (11.5, 8))
    level.window(1, 3, (10.5, 0))
    level.window(2, 1, (16.5, 8))
    level.window(2, 2, (17.5, 0))
    level.window(3, 1, (22.5, 0), mesh="outside_door")
    level.window(3, 2, (23.5, 8))
    level.window(5, 1, (32.5, 0), attacked=True)
    level.window(6, 1, (37.5, 8))
    level.window(14, 1, (52, 4.5), mesh="outside_door")
    level.window(14, 2, (43.5, 8))
    level.window(14, 3, (49.5, 8))


def furnish(level):
    up = STOREY
    # The staircases climb east along the back walls to the fire doors.
    level.prop("stairs_hall", "stairs", (0.1, 1.0), rotation=0, room=0)
    level.prop("stairs_back", "stairs", (34.1, 1.0), rotation=0, room=6)
    # Frames around the outside doors (the doors themselves are the exits).
    for name, x, z, rotation in (("frame_front", 3.5, 8, 180), ("frame_back", 22.5, 0, 0), ("frame_garage", 52, 4.5, 270)):
        level.prop(name, "doorframe", (x, z), rotation=rotation, y=0.0)
    # Scenery furniture nobody moves.
    level.prop("office_desk", "kitchen_table", (17, 1.0), facing="south", rotation=0, room=10)
    level.prop("bar_counter_1", "kitchen_table", (9.0, 0.7), rotation=0, room=1)
    level.prop("bar_counter_2", "kitchen_table", (12.0, 0.7), rotation=0, room=1)
    level.prop("laundry_shelf", "bookcase", (30.3, 7.0), facing="east", room=5)
    level.prop("bath_cabinet", "fridge", (28.4, 7.4), facing="east", room=12)
    # The yard around the inn, seen from the roof.
    gravel = level.kit.FLOOR.format(surface="gravel", w=12, d=8)
    for n, (x, z) in enumerate(((58, 4), (58, -4), (46, -4), (34, -4), (58, 12), (46, 12))):
        level.prop(f"yard_{n:02d}", gravel, (x, z), rotation=0, y=-0.02)


def items(level):
    up = STOREY
    # 00 Entrance hall: the flare waits in the emergency box on the east wall.
    level.put(0, 1, (5.6, 2.0), "west", FLARE, "Signal flare", "flare", stockable=True, icon="item_flare.png",
              action_time=NORMAL)
    level.put(0, 2, (0.35, 4.2), "east", 201, "Hall bookcase", "bookcase", icon="item_bookcase.png",
              **barricade(HEAVY))
    level.put(0, 3, (5.4, 3.4), "west", 202, "Hall chair", "chair", icon="item_chair.png", **barricade(LIGHT))
    # The lit flare appears on the roof's landing mark when the flare there is lit.
    level.item(FLARE_LIT, "Burning flare", "flare_lit", icon="item_flare_lit.png")

    # 01 Taproom.
    level.put(1, 1, (8.0, 3.6), "south", 203, "Tavern table", "kitchen_table", turn=90, icon="item_table.png",
              **barricade(MEDIUM, carried=False))
    level.put(1, 2, (13.4, 1.6), "west", 204, "Bar stool", "chair", icon="item_chair.png", **barricade(LIGHT))
    level.put(1, 3, (13.3, 7.2), "west", 205, "Stool", "chair", icon="item_chair.png", **barricade(LIGHT))
    level.put(1, 4, (6.6, 1.4), "east", 206, "Crate of ale", "crate", icon="item_crate.png", **barricade(LIGHT))
    level.put(1, 5, (13.65, 3.8), "west", 207, "Oak dresser", "bookcase", icon="item_bookcase.png",
              **barricade(HEAVY))

    # 02 Dining room.
    level.put(2, 1, (17.0, 3.4), "south", 208, "Dining table", "kitchen_table", turn=90, icon="item_table.png",
              **barricade(MEDIUM, carried=False))
    level.put(2, 2, (14.35, 2.0), "east", 209, "China cabinet", "bookcase", icon="item_bookcase.png",
              **barricade(HEAVY))
    level.put(2, 3, (19.4, 1.6), "west", 210, "Dining chair", "chair", icon="item_chair.png", **barricade(LIGHT))
    level.put(2, 4, (19.4, 7.3), "west", 211, "Dining chair", "chair", icon="item_chair.png", **barricade(LIGHT))

    # 03 Kitchen.
    level.put(3, 1, (25.0, 0.45), "south", 212, "Fridge", "fridge", icon="item_fridge.png", **barricade(HEAVY))
    level.put(3, 2, (23.0, 3.6), "south", 213, "Kitchen table", "kitchen_table", turn=90, icon="item_table.png",
              **barricade(MEDIUM, carried=False))
    level.put(3, 3, (20.7, 2.0), "east", 214, "Pantry door", "board", turn=90, icon="item_boards.png", **barricade(LIGHT))
    level.put(3, 4, (25.4, 7.2), "west", 215, "Kitchen chair", "chair", icon="item_chair.png", **barricade(LIGHT))

    # 04 Cold store: the nailed-up crate, and what is stacked around it.
    level.put(4, 1, (28.0, 0.6), "south", CRATE, "Nailed-up crate", "crate", icon="item_crate.png")
    level.put(4, 2, (26.7, 3.0), "east", 216, "Sheet of tin", "metal_sheet", turn=90, icon="item_metal_sheet.png",
              **barricade(MEDIUM))
    level.put(4, 3, (29.4, 2.6), "west", 217, "Crate of potatoes", "crate", icon="item_crate.png",
              **barricade(LIGHT))
    # What the crowbar finds in the crate.
    level.item(FUEL, "Can of fuel", "jerrycan", usable=True, stockable=True, icon="item_jerrycan.png",
               action_time=NORMAL)

    # 05 Laundry: the minibus's battery sits on the charger.
    level.put(5, 1, (33.4, 1.2), "west", BATTERY, "Car battery", "car_battery", stockable=True,
              icon="item_battery.png", action_time=NORMAL)
    level.put(5, 2, (30.6, 3.0), "east", 218, "Spare mattress", "mattress", stands=1, turn=90, icon="item_mattress.png",
              **barricade(MEDIUM, carried=False))
    level.put(5, 3, (33.35, 3.2), "west", 219, "Bundle of planks", "planks_bundle", turn=90, icon="item_boards.png",
              **barricade(MEDIUM))

    # 06 Back stairs.
    level.put(6, 1, (39.4, 3.0), "west", CROWBAR, "Crowbar", "crowbar", stockable=True, defense=True,
              icon="item_crowbar.png", action_time=NORMAL)
    level.put(6, 2, (35.0, 3.6), "east", 220, "Loose plank", "plank", turn=90, icon="item_plank.png", **barricade(LIGHT))

    # 14 Garage: the minibus on its bricks, the jack that gets it down.
    # The minibus stands along the back wall, so the camera by the front wall sees over it.
    # Usable only to be looked over: whoever is sent to it says what it still lacks.
    level.put(14, 5, (45.0, 2.0), "south", BUS_STUCK, "Minibus (on bricks)", "bus_broken", reach=2.1,
              turn=90, usable=True, icon="item_bus_wreck.png")
    level.item(BUS, "Minibus", "bus", usable=True, icon="item_bus.png")
    level.put(14, 1, (51.3, 2.3), "west", JACK, "Car jack", "car_jack", stockable=True, icon="item_jack.png",
              action_time=LONG)
    level.put(14, 2, (41.0, 7.3), "north", 221, "Toolbox", "toolbox", icon="item_toolbox.png", **barricade(LIGHT))
    level.put(14, 3, (45.6, 7.4), "north", 222, "Corrugated iron", "metal_sheet", turn=90, icon="item_metal_sheet.png",
              **barricade(MEDIUM))
    level.put(14, 4, (50.0, 0.45), "south", 223, "Workbench", "kitchen_table", turn=90, icon="item_table.png",
              **barricade(MEDIUM, carried=False))

    # 07 Roof terrace: the landing mark where the flare must burn, the spot kept clear beside it,
    # and the helicopter, waiting high above until it is called and guided in.
    level.place(7, 8, (46.0, 4.0), "west")
    level.place(7, 99, (50.0, 6.6), "north")
    level.put(7, 9, (58.5, 4.0), "west", HELICOPTER, "Rescue helicopter", "helicopter", height=22.0, reach=7.3,
              usable=True, icon="item_helicopter.png", outside=True)
    level.put(7, 1, (41.4, 1.2), "east", 224, "Deck chair", "chair", icon="item_chair.png", **barricade(LIGHT))

    # 08 Landing.
    level.put(8, 1, (0.35, 5.0), "east", 225, "Linen press", "wardrobe", icon="item_wardrobe.png",
              **barricade(HEAVY))
    level.put(8, 2, (2.0, 7.4), "north", 226, "Landing chair", "chair", icon="item_chair.png", **barricade(LIGHT))

    # 09 Guest room.
    level.put(9, 1, (6.35, 2.0), "east", 227, "Wardrobe", "wardrobe", icon="item_wardrobe.png", **barricade(HEAVY))
    level.put(9, 2, (10.0, 1.0), "south", 228, "Mattress", "mattress", stands=1, turn=90, icon="item_mattress.png",
              **barricade(MEDIUM, carried=False))
    level.put(9, 3, (13.4, 1.6), "west", 229, "Bedside chair", "chair", icon="item_chair.png", **barricade(LIGHT))
    level.put(9, 4, (10.0, 7.45), "north", 230, "Sofa", "sofa", icon="item_sofa.png", **barricade(HEAVY))

    # 10 Office: the radio on the desk.
    level.put(10, 1, (17.0, 1.0), "south", RADIO, "Radio set", "radio", height=0.77, reach=1.1, turn=90,
              usable=True, stockable=True, icon="item_radio.png", action_time=VERY_LONG)
    level.put(10, 2, (19.65, 3.4), "west", 231, "Filing shelf", "bookcase", icon="item_bookcase.png",
              **barricade(HEAVY))
    level.put(10, 3, (14.6, 2.0), "east", 232, "Office chair", "chair", icon="item_chair.png", **barricade(LIGHT))
    level.put(10, 4, (15.4, 7.4), "north", 233, "Desk drawer", "board", turn=90, icon="item_boards.png", **barricade(LIGHT))

    # 11 Master bedroom.
    level.put(11, 1, (27.65, 2.0), "west", 234, "Oak wardrobe", "wardrobe", icon="item_wardrobe.png",
              **barricade(HEAVY))
    level.put(11, 2, (24.0, 1.0), "south", 235, "Mattress", "mattress", stands=1, turn=90, icon="item_mattress.png",
              **barricade(MEDIUM, carried=False))
    level.put(11, 3, (22.0, 7.45), "north", 236, "Bed boards", "planks_bundle", turn=90, icon="item_boards.png",
              **barricade(MEDIUM))

    # 12 Bathroom.
    level.put(12, 1, (31.0, 0.35), "south", 237, "Linen cupboard", "bookcase", icon="item_bookcase.png",
              **barricade(HEAVY))
    level.put(12, 2, (33.4, 2.0), "west", 238, "Loose door panel", "board", turn=90, icon="item_boards.png",
              **barricade(LIGHT))

    # 13 Back landing.
    level.put(13, 1, (34.7, 3.4), "east", 239, "Box of records", "crate", icon="item_crate.png", **barricade(LIGHT))
    level.put(13, 2, (37.0, 7.45), "north", 240, "Roof beam", "beam", turn=90, icon="item_plank.png",
              **barricade(MEDIUM))

    # Idle spots of the staircase rooms, clear of the flights.
    level.idle_spots(0, [(2.0, 3.2), (3.5, 5.0), (2.2, 6.0), (4.0, 3.0)])
    level.idle_spots(6, [(36.5, 3.5), (37.5, 5.0), (36.0, 6.2), (38.6, 3.4)])


def roles(level):
    """The parts the game's rules know: the two escapes and what they need, and their places."""
    level.set_roles(minibus=BUS, stuck_minibus=BUS_STUCK, helicopter=HELICOPTER, radio=RADIO, flare=FLARE,
                    burning_flare=FLARE_LIT, car_jack=JACK, car_battery=BATTERY, crate=CRATE, crowbar=CROWBAR,
                    fuel=FUEL,
                    # The roof's landing mark, where the flare is laid and lit.
                    mark_place="ItemLocation_07_08",
                    # The helicopter's place, which comes down beside the terrace.
                    rescue_place="ItemLocation_07_09",
                    # Where the freed minibus stands.
                    garage_place="ItemLocation_14_05",
                    # The terrace's approach to the helicopter, never offered to lay things down.
                    clear_place="ItemLocation_07_99")


def survivors(level):
    temper = balance.TEMPERAMENT
    for index, room, at, initial, belief in ((0, 0, (3.0, 4.2), 20.0, balance.GET_OUT),
                                             (1, 1, (10.0, 5.0), 30.0, balance.HOLD_OUT),
                                             (2, 3, (22.0, 6.0), 35.0, balance.GET_OUT),
                                             (3, 10, (16.5, 4.5), 20.0, balance.HOLD_OUT)):
        thresholds, loss = temper[index]
        level.survivor(index, balance.NAMES[index], f"survivor{index}", room, at, thresholds, loss, initial, belief)


def scripts(level):
    t = level.trigger
    a = level.action
    everyone = range(4)

    # The night begins: slow at first, faster every minute.
    t(1, "elapsed_time", time=0.5)
    a(1, "set_global_attack_speed", value=0.5)
    a(1, "set_objective", line="stay", text="Barricade every door and window attacked")
    a(1, "set_objective", line="escape", text="Find a way out: radio upstairs, or the bus")
    t(2, "every_time", time=60.0)
    a(2, "add_global_attack_speed", value=0.1)

    # The dead wake the exits one after another.
    t(3, "elapsed_time", time=15.0)
    a(3, "play_sound", file="script/horde.ogg")
    a(3, "display_in_cartouche", text="The dead are at the taproom and laundry!", color="red")
    t(4, "elapsed_time", time=45.0)
    a(4, "display_objective_menu", objective_menu_num=FIND_RADIO)
    t(5, "elapsed_time", time=540.0)
    a(5, "exit_attacked", exit="One_side_window_00_01", attack=True)
    a(5, "play_sound", file="script/door_pounding.ogg")
    a(5, "display_in_cartouche", text="Pounding at the front door!", color="red")
    t(6, "elapsed_time", time=120.0)
    a(6, "exit_attacked", exit="One_side_window_03_01", attack=True)
    a(6, "character_says", character=2, text="Good heavens, the\\nback door! They're\\nat the back door!")
    t(7, "elapsed_time", time=180.0)
    a(7, "exit_attacked", exit="One_side_window_02_01", attack=True)
    a(7, "exit_attacked", exit="One_side_window_01_02", attack=True)
    a(7, "play_sound", file="script/glass_break.ogg")
    t(8, "elapsed_time", time=240.0)
    a(8, "exit_attacked", exit="One_side_window_14_01", attack=True)
    a(8, "display_in_cartouche", text="They have found the garage's side door.", color="red")
    t(9, "elapsed_time", time=300.0)
    a(9, "exit_attacked", exit="One_side_window_06_01", attack=True)
    a(9, "exit_attacked", exit="One_side_window_02_02", attack=True)
    a(9, "exit_attacked", exit="One_side_window_03_02", attack=True)
    t(10, "elapsed_time", time=420.0)
    a(10, "exit_attacked", exit="One_side_window_01_03", attack=True)
    a(10, "exit_attacked", exit="One_side_window_14_02", attack=True)
    a(10, "exit_attacked", exit="One_side_window_14_03", attack=True)
    a(10, "play_sound", file="script/siren.ogg")
    a(10, "display_in_cartouche", text="A siren wails. More of them are coming.", color="red")
    t(15, "elapsed_time", time=660.0)
    a(15, "exit_set_attack_speed", exit="One_side_window_00_01", value=2)
    a(15, "display_in_cartouche", text="They are ramming the front door!", color="red")

    # Rooms the survivors react to.
    t(11, "character_enters_room", room=14)
    a(11, "character_says", character=-1, text="The minibus! If we\\ncan get it off\\nthose bricks...")
    a(11, "display_objective_menu", objective_menu_num=FREE_BUS)
    t(12, "character_enters_room", room=7)
    a(12, "character_says", character=-1, text="Nobody on the roads.\\nJust them.")
    a(12, "set_objective", line="escape", text="The roof: a helicopter could land here")
    t(13, "character_enters_room", room=10)
    a(13, "character_says", character=-1, text="The radio's on the\\ndesk. If it still\\nworks...")
    t(14, "character_enters_room", room=12)
    a(14, "character_says", character=-1, text="Cold water on\\nthe face. Better.")
    a(14, "add_stress", character=-1, value=-10.0)

    # The helicopter: the radio, then the flare on the roof.
    t(20, "item_lift", item=RADIO)
    a(20, "character_says", character=-1, text="Got the radio.\\nNow, who's\\nlistening?")
    a(20, "display_objective_menu", objective_menu_num=CALL_FOR_HELP)
    t(21, "item_used", item=RADIO)
    a(21, "play_sound", file="script/radio_static.ogg")
    a(21, "display_in_cartouche", text="Pilot: light a flare on the roof!", color="green")
    a(21, "display_objective_menu", objective_menu_num=LIGHT_FLARE)
    a(21, "set_objective", line="escape", text="Light the flare on the roof's landing mark")
    a(21, "add_stress", character=-1, value=-15.0)
    t(22, "item_lift", item=FLARE)
    a(22, "character_says", character=-1, text="A flare. That\\nbelongs on the roof.")
    t(23, "item_used", item=FLARE)
    a(23, "display_objective_menu", objective_menu_num=GET_TO_ROOF)
    a(23, "set_objective", line="escape", text="Helicopter: get two of you to the roof")
    t(24, "item_used", delay=30.0, item=FLARE)
    a(24, "play_sound", file="script/helicopter.ogg")
    a(24, "display_in_cartouche", text="Rotor blades over the rooftops!", color="green")

    # The minibus: jacked off its bricks, a battery, then armour.
    t(30, "item_combined", item_dragged=JACK, item_dropped=BUS_STUCK)
    a(30, "character_says", character=-1, text="It's off the bricks.\\nNow it needs power.")
    a(30, "display_objective_menu", objective_menu_num=REPAIR_BUS)
    a(30, "set_objective", line="escape", text="Fit the laundry's car battery in the bus")
    for trigger, bus in ((31, BUS), (32, BUS_STUCK)):
        t(trigger, "item_combined", item_dragged=BATTERY, item_dropped=bus)
        a(trigger, "character_says", character=-1, text="The engine turns\\nover! Now cover\\nthe windows.")
        a(trigger, "display_objective_menu", objective_menu_num=ARMOUR_BUS)
        a(trigger, "set_objective", line="escape", text="Armour the bus with planks, then get in")

    # The crate in the cold store holds fuel; burning it keeps the garage's side door clear a while.
    t(40, "item_combined", item_dragged=CROWBAR, item_dropped=CRATE)
    a(40, "character_says", character=-1, text="Fuel! Enough to\\nburn them back\\nfrom a door.")
    a(40, "display_in_cartouche", text="Burn the fuel at the garage side door", color="white")
    t(41, "item_used", item=FUEL)
    a(41, "exit_suspend_attack", exit="One_side_window_14_01", suspend=True)
    a(41, "play_sound", file="script/explosion.ogg")
    a(41, "display_in_cartouche", text="The garage door burns: they hold back", color="green")
    t(42, "item_used", delay=60.0, item=FUEL)
    a(42, "exit_suspend_attack", exit="One_side_window_14_01", suspend=False)
    a(42, "display_in_cartouche", text="The fire is out. They're back!", color="red")

    # Rooms lost.
    t(50, "room_lost", room=0)
    a(50, "add_global_attack_speed", value=0.2)
    a(50, "play_sound", file="script/scream.ogg")
    a(50, "set_objective", line="stay", text="The hall fell: hold the top of the stairs")
    t(51, "room_lost", room=1)
    a(51, "exit_add_attack_speed", exit="door_01_02_00", value=1)
    a(51, "display_in_cartouche", text="The taproom is overrun!", color="red")
    t(52, "room_lost", room=3)
    a(52, "add_global_attack_speed", value=0.2)
    for survivor in everyone:
        a(52, "add_stress", character=survivor, value=8.0)
    t(53, "room_lost", room=14)
    a(53, "display_in_cartouche", text="The garage is lost, and the bus with it.", color="red")
    a(53, "set_objective", line="escape", text="The bus is lost: only the roof remains")
    t(54, "room_lost", room=13)
    a(54, "display_in_cartouche", text="Back landing lost: the roof is cut off", color="red")

    # Deaths.
    t(60, "alive_characters", threshold=3)
    a(60, "display_in_cartouche", text="One of you is gone. Fear spreads.", color="red")
    # Edwin gives up on the others: only a persuasion brings him back.
    a(60, "set_belief", character=2, belief=balance.EVERYONE_FOR_THEMSELVES)
    for survivor in everyone:
        a(60, "add_stress", character=survivor, value=10.0)
    t(61, "alive_characters", threshold=2)
    a(61, "display_in_cartouche", text="Only two of you left. Get out, now.", color="red")
    a(61, "set_objective", line="stay", text="Survive.")

    # Barricades that hold.
    t(70, "barricade_total", threshold=5)
    a(70, "character_says", character=1, text="Five of them shut.\\nKeep at it.")
    t(71, "barricade_total_gain", threshold=400000)
    a(71, "display_in_cartouche", text="The inn is holding. For now.", color="green")
    for survivor in everyone:
        a(71, "add_stress", character=survivor, value=-5.0)
    t(72, "barricade_with_item", item=212)
    a(72, "display_in_cartouche", text="The fridge is wedged against the door.", color="white")

    # The level set up (a second in, the rooms ready to walk): the first card, then the goal.
    t(80, "level_set_up")
    a(80, "display_objective_menu", objective_menu_num=OPENING)
    a(80, "display_in_cartouche", text="Find a way to escape", color="green")
