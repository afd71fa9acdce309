"""The tutorial, "tutorial.scene": the evening before, in Tobias's cottage at the edge of
Quellmark. Five rooms in a row on one floor; the minibus waits in the garage at the east end.

  00 Living room  x  0-6    Maren and Tobias start here
  01 Hallway      x  6-10   front door
  02 Kitchen      x 10-16   Edwin and Ada start here; the first window the dead find
  03 Workshop     x 16-20   the wardrobe and the car battery
  04 Garage       x 20-28   the minibus

Once the level is set up it shows the objective cards 1, 10, 11, 12 and 9 (the last, "armour
the bus", is the tutorial's goal). The scripts below then teach one thing at a time, each
message waiting for the step before it: select, move, lift, give, barricade alone, talk,
barricade with two carriers, take a barricade down, combine, the map, and at last armour the
minibus and drive away.
"""
import balance
from building import Level

BUS, BATTERY = 23, 72
PLANK, HAMMER, PLANKS, WARDROBE = 202, 204, 205, 208
OPENING, SELECT_CARD, MOVE_AND_MAP, BARRICADE_CARD, ARMOUR_BUS = 1, 10, 11, 12, 9
LIGHT, MEDIUM, HEAVY = 0, 1, 2


def barricade(kind):
    """Light and medium things are carried in one hand; heavy furniture takes two."""
    return dict(barricade=True, stockable=kind != HEAVY, barricade_type=kind, action_time=kind)


def build(kit):
    level = Level("tutorial.scene", kit, "Tobias's cottage, the evening before")
    level.room(0, "Living room", (0, 6), (0, 6), surface="carpet")
    level.room(1, "Hallway", (6, 10), (0, 6), surface="tiles")
    level.room(2, "Kitchen", (10, 16), (0, 6), surface="tiles")
    level.room(3, "Workshop", (16, 20), (0, 6), surface="concrete")
    level.room(4, "Garage", (20, 28), (0, 8), surface="concrete", camera=((20.4, 4.3, 7.6), (25.0, 0.0, 3.6)))

    level.door(0, 1, (6, 3.5))
    level.door(1, 2, (10, 3.5))
    level.door(2, 3, (16, 3.5), material="metal")
    level.door(3, 4, (20, 3.5), material="reinforced")

    level.window(0, 1, (2.5, 6))
    level.window(1, 1, (7.5, 6), mesh="outside_door")
    level.window(2, 1, (11.5, 0))
    level.window(3, 1, (17.5, 0))
    level.window(4, 1, (28, 4.5), mesh="outside_door")
    level.prop("frame_front", "doorframe", (7.5, 6), rotation=180, y=0.0)
    level.prop("frame_garage", "doorframe", (28, 4.5), rotation=270, y=0.0)
    gravel = kit.FLOOR.format(surface="gravel", w=12, d=8)
    for n, (x, z) in enumerate(((6, -4), (18, -4), (34, 4), (6, 10), (18, 12))):
        level.prop(f"yard_{n:02d}", gravel, (x, z), rotation=0, y=-0.02)

    # Living room.
    level.put(0, 1, (0.4, 3.0), "east", 201, "Sofa", "sofa", icon="item_sofa.png", **barricade(HEAVY))
    level.put(0, 2, (5.4, 1.2), "west", 203, "Armchair", "chair", icon="item_chair.png", **barricade(LIGHT))
    # Hallway: a plank to pick up and a hammer to hand over.
    level.put(1, 1, (8.0, 1.0), "south", PLANK, "Plank", "plank", turn=90, icon="item_plank.png",
              **barricade(LIGHT))
    level.put(1, 2, (9.4, 5.0), "west", HAMMER, "Hammer", "hammer", stockable=True, defense=True,
              icon="item_hammer.png", action_time=LIGHT)
    # Kitchen: planks for the window.
    level.put(2, 1, (10.6, 1.4), "east", PLANKS, "Bundle of planks", "planks_bundle", turn=90,
              icon="item_boards.png", **barricade(MEDIUM))
    level.put(2, 2, (15.4, 1.2), "west", 206, "Kitchen chair", "chair", icon="item_chair.png", **barricade(LIGHT))
    level.put(2, 3, (13.0, 0.45), "south", 207, "Fridge", "fridge", icon="item_fridge.png", **barricade(HEAVY))
    # Workshop: the wardrobe that takes two, the battery, and metal for the bus.
    level.put(3, 1, (19.65, 1.4), "west", WARDROBE, "Old wardrobe", "wardrobe", icon="item_wardrobe.png",
              **barricade(HEAVY))
    level.put(3, 2, (16.6, 1.2), "east", BATTERY, "Car battery", "car_battery", stockable=True,
              icon="item_battery.png", action_time=MEDIUM)
    level.put(3, 3, (16.6, 5.0), "east", 209, "Sheet of tin", "metal_sheet", turn=90, icon="item_metal_sheet.png",
              **barricade(MEDIUM))
    # Garage: the minibus, and what is lying around to armour it.
    level.put(4, 1, (24.0, 2.0), "south", BUS, "Minibus", "bus", reach=2.1, turn=90, usable=True,
              icon="item_bus.png")
    level.put(4, 2, (21.0, 7.3), "north", 210, "Crate of bolts", "crate", icon="item_crate.png", **barricade(LIGHT))
    level.put(4, 3, (24.0, 7.4), "north", 211, "Toolbox", "toolbox", icon="item_toolbox.png", **barricade(LIGHT))
    level.put(4, 4, (27.4, 6.6), "west", 212, "Loose board", "board", turn=90, icon="item_boards.png", **barricade(LIGHT))

    temper = balance.TEMPERAMENT
    for index, room, at, belief in ((0, 0, (2.5, 2.5), balance.GET_OUT), (1, 0, (3.5, 4.0), balance.HOLD_OUT),
                                    (2, 2, (12.0, 3.0), balance.GET_OUT), (3, 2, (14.0, 4.0), balance.HOLD_OUT)):
        thresholds, loss = temper[index]
        level.survivor(index, balance.NAMES[index], f"survivor{index}", room, at, thresholds, loss, 10.0, belief)

    # The minibus and its battery; nothing of the main level's helicopter, stuck minibus or crate.
    level.set_roles(minibus=BUS, car_battery=BATTERY, stuck_minibus=None, helicopter=None, radio=None, flare=None,
                    burning_flare=None, car_jack=None, crate=None, crowbar=None, fuel=None, mark_place=None,
                    rescue_place=None, garage_place=None, clear_place=None)
    scripts(level)
    level.set_balance(balance.values(balance.TUTORIAL, persuasion=balance.TUTORIAL_PERSUADES))
    return level


def scripts(level):
    t = level.trigger
    a = level.action

    def say(trigger, text, color="white"):
        a(trigger, "display_in_cartouche", text=text, color=color)

    # Before the lessons: a calm evening, slow undead.
    t(1, "elapsed_time", time=0.5)
    a(1, "set_global_attack_speed", value=0.4)
    for survivor in range(4):
        a(1, "set_stress", character=survivor, value=10.0)
    a(1, "set_objective", line="stay", text="Learn to hold a house: follow the messages.")
    a(1, "set_objective", line="escape", text="Last: armour the bus in the garage, leave")

    # Selecting (the game's card 10 has just explained it).
    t(2, "elapsed_time", time=5.0)
    say(2, "Select Maren: click her tab")
    # Moving.
    t(3, "elapsed_time", time=12.0)
    say(3, "Click the hallway door to send her there")
    # Lifting.
    t(4, "character_enters_room", room=1)
    a(4, "character_says", character=-1, text="A plank. That'll\\ncome in handy.")
    say(4, "Drag the plank onto Maren to pick it up.")
    # Giving.
    t(5, "item_lift", item=PLANK)
    say(5, "Drag the hammer onto Tobias's tab")
    say(5, "Maren carries it over to him")
    # Barricading alone.
    t(6, "item_lift", item=HAMMER)
    a(6, "exit_attacked", exit="One_side_window_02_01", attack=True)
    a(6, "play_sound", file="script/glass_break.ogg")
    say(6, "The dead are at the kitchen window!", "red")
    say(6, "Drag the kitchen's planks onto it")
    # Talking.
    t(7, "barricade_total", threshold=1)
    say(7, "Barricaded! Each item adds resistance", "green")
    say(7, "Maren and Tobias disagree (tab signs)")
    say(7, "Click Tobias: Friendly persuasion")
    # Barricading with two carriers.
    t(8, "barricade_total", delay=25.0, threshold=1)
    a(8, "display_objective_menu", objective_menu_num=BARRICADE_CARD)
    say(8, "The wardrobe needs two who agree")
    say(8, "Select one, drag it to the garage door")
    say(8, "then do the same with the other")
    # Taking a barricade down.
    t(9, "barricade_with_item", item=WARDROBE)
    say(9, "Well done! But the bus is now shut off", "green")
    say(9, "Drag the barricade away to take it down")
    say(9, "then go into the garage")
    # Combining.
    t(10, "character_enters_room", room=4)
    a(10, "character_says", character=-1, text="There's the minibus.\\nBattery's flat.")
    say(10, "Drag the workshop's battery onto the bus")
    # The map.
    t(11, "item_combined", item_dragged=BATTERY, item_dropped=BUS)
    a(11, "display_objective_menu", objective_menu_num=MOVE_AND_MAP)
    say(11, "Right-click opens the map")
    say(11, "Drag an icon onto a room to go there")
    a(11, "exit_attacked", exit="One_side_window_04_01", attack=True)
    # The goal: armour the minibus, then get in.
    t(12, "item_combined", delay=30.0, item_dragged=BATTERY, item_dropped=BUS)
    a(12, "display_objective_menu", objective_menu_num=ARMOUR_BUS)
    a(12, "set_objective", line="escape", text="Armour the bus, then click it to get in")
    say(12, "Drag planks and metal onto the bus")
    say(12, "then click the bus to climb in")

    # If the kitchen falls all the same.
    t(20, "room_lost", room=2)
    say(20, "The kitchen is lost! Keep out of it.", "red")
    for survivor in range(4):
        a(20, "add_stress", character=survivor, value=10.0)

    # The opening cards, a second apart. Armed at the set-up (one second in), after that frame's
    # clock was heard, the first comes in the next frame; they are listed after every other trigger.
    for trigger, seconds, cards in ((650, 1.0, (OPENING,)), (651, 2.0, (SELECT_CARD,)), (652, 3.0, (MOVE_AND_MAP,)),
                                    (653, 4.0, (BARRICADE_CARD, ARMOUR_BUS))):
        t(trigger, "elapsed_time", time=seconds, armed_at_set_up=True)
        for card in cards:
            a(trigger, "display_objective_menu", objective_menu_num=card)
