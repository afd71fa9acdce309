"""Tuning values of the "balance" entity, in the order the game reads them, and the four
survivors: who they are, how much they take, and how they respond to each other.

The same four people appear in every level (their index names their texts in
media/texts/texts.xml and their bodies survivor0..3.mesh): 0 Maren Holt, a detective;
1 Tobias Brandt, the landlord; 2 Edwin Pryce, a retired teacher; 3 Ada Okafor, a student.
"""

NAMES = ("Maren Holt", "Tobias Brandt", "Edwin Pryce", "Ada Okafor")

# Beliefs (the icon "belief_N.png" in a survivor's tab). Carriers of one heavy item must share one.
HOLD_OUT, GET_OUT, EVERYONE_FOR_THEMSELVES = 0, 1, 2

# Stress thresholds (cool, normal, stress, panic), stress lost per minute in a safe room,
# stress at the start. Tobias is hard to rattle, Edwin the first to panic, Ada calms fastest.
TEMPERAMENT = {
    0: ((0, 20, 55, 85), 12.0),
    1: ((0, 25, 60, 90), 8.0),
    2: ((0, 15, 40, 65), 10.0),
    3: ((0, 25, 55, 80), 14.0),
}

FRIENDLY, HARSH = 0, 1

# Who brings whom to their belief, and how: (speaker, listener) -> (friendly works, harsh works).
# Maren reaches Tobias only by being blunt; Tobias bullies Edwin round but cannot move Ada;
# Edwin persuades only by asking nicely, and never Tobias; Ada charms Tobias and moves the
# others either way.
PERSUADES = {
    (0, 1): (False, True), (0, 2): (True, False), (0, 3): (True, False),
    (1, 0): (True, False), (1, 2): (False, True), (1, 3): (False, False),
    (2, 0): (True, False), (2, 1): (False, False), (2, 3): (True, False),
    (3, 0): (True, True), (3, 1): (True, False), (3, 2): (True, True),
}

# Stress change for the listener of a talk (negative calms): (speaker, listener) -> (friendly, harsh).
# A harsh word from Tobias snaps Edwin out of it, a blunt one from Maren steadies Tobias, and
# Ada's bluntness works on everyone but Tobias; most other harsh words make things worse.
TALK = {
    (0, 1): (-8.0, -4.0), (0, 2): (-15.0, 6.0), (0, 3): (-10.0, 8.0),
    (1, 0): (-10.0, 6.0), (1, 2): (-6.0, -10.0), (1, 3): (-8.0, 10.0),
    (2, 0): (-8.0, 5.0), (2, 1): (-4.0, 8.0), (2, 3): (-6.0, 8.0),
    (3, 0): (-12.0, -2.0), (3, 1): (-10.0, 5.0), (3, 2): (-12.0, -6.0),
}

# The main level: a night that gets worse. Times in milliseconds, damage in points; the
# undead do 1000 points a second to a window and 800 to a door at attack speed 1.
MAIN = {
    # How long actions take: a light item (0), a medium one (1), a heavy one or a repair (2),
    # the radio call (3).
    "action_time": (3000, 5000, 8000, 12000),
    # Cool hands work faster, shaking ones slower.
    "stress_state_time_gain_multiplier": (0.8, 1.0, 1.4),
    # Points a barricade item adds: light, medium, heavy.
    "barricade_gain": (30000, 60000, 110000),
    "exit_base_window": 40000,
    "exit_base_door": {"wood": 120000, "metal": 120000, "reinforced": 240000},
    "zombie_attack_speed_multiplier_window": 0.25,
    "zombie_attack_speed_multiplier_door": 0.2,
    # Damage above which the noise over an attacked exit grows.
    "onomatopeia": (0, 15000, 45000, 90000),
    "exit_barricade_max_window": 280000,
    "exit_barricade_max_door": 420000,
    # Resistance above which a barricade shows its middle and its largest model.
    "barricade_skin_window": (0, 100000, 180000),
    "barricade_skin_door": (0, 150000, 300000),
    # Stress a minute in a room under attack: (ratio + attack x the room's worst damage) / 1000.
    "stress_attack_gain_weight": 0.4,
    "stress_ratio_gain_weight": 4000.0,
    "stress_gain_auto_conversation": 3.0,
}

# The tutorial: slow undead, quick hands, and light items that armour the bus in three loads.
TUTORIAL = dict(MAIN)
TUTORIAL.update({
    "action_time": (2000, 3000, 5000, 6000),
    "stress_state_time_gain_multiplier": (0.8, 1.0, 1.2),
    "barricade_gain": (70000, 90000, 140000),
    "exit_base_window": 60000,
    "exit_base_door": {"wood": 80000, "metal": 150000, "reinforced": 300000},
    "zombie_attack_speed_multiplier_window": 0.5,
    "zombie_attack_speed_multiplier_door": 0.4,
    "stress_attack_gain_weight": 0.2,
    "stress_ratio_gain_weight": 2000.0,
    "stress_gain_auto_conversation": 1.0,
})


def _real(value):
    return f"{value:g}" if value != int(value) else f"{int(value)}.0"


# In the tutorial a friendly word always works, so the talking lesson cannot fail.
TUTORIAL_PERSUADES = {(a, b): (True, False) for a in range(4) for b in range(4) if a != b}


def values(table, persuasion=None):
    """(key, value text) for every key of the balance entity, in the game's reading order."""
    persuasion = PERSUADES if persuasion is None else persuasion
    out = []
    out += [(f"action_time_{i}", v) for i, v in enumerate(table["action_time"])]
    out += [(f"stress_state_time_gain_multiplier_{i}", _real(v))
            for i, v in enumerate(table["stress_state_time_gain_multiplier"])]
    out += [(f"barricade_gain_{i}", v) for i, v in enumerate(table["barricade_gain"])]
    out.append(("exit_base_window", table["exit_base_window"]))
    out += [(f"exit_base_door_{m}", table["exit_base_door"][m]) for m in ("wood", "metal", "reinforced")]
    out.append(("zombie_attack_speed_multiplier_window", _real(table["zombie_attack_speed_multiplier_window"])))
    out.append(("zombie_attack_speed_multiplier_door", _real(table["zombie_attack_speed_multiplier_door"])))
    out += [(f"onomatopeia_{i}", v) for i, v in enumerate(table["onomatopeia"])]
    out.append(("exit_barricade_max_window", table["exit_barricade_max_window"]))
    out.append(("exit_barricade_max_door", table["exit_barricade_max_door"]))
    out += [(f"barricade_skin_window_{i}", v) for i, v in enumerate(table["barricade_skin_window"])]
    out += [(f"barricade_skin_door_{i}", v) for i, v in enumerate(table["barricade_skin_door"])]
    for a in range(4):
        for b in range(4):
            for c in (FRIENDLY, HARSH):
                works = persuasion.get((a, b), (False, False))[c]
                out.append((f"belief_{a}_{b}_{c}", "true" if works else "false"))
                out.append((f"speak_{a}_{b}_{c}", _real(TALK.get((a, b), (0.0, 0.0))[c])))
    out.append(("stress_attack_gain_weight", _real(table["stress_attack_gain_weight"])))
    out.append(("stress_ratio_gain_weight", _real(table["stress_ratio_gain_weight"])))
    out.append(("stress_gain_auto_conversation", _real(table["stress_gain_auto_conversation"])))
    return out
