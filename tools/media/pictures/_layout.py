"""Places the pictures share with the levels: the rooms of the main level's building map,
relative to the window, as tools/levels/building.py (map_plan) places them, which the lost
rooms' pictures (NN_taken.jpg) are drawn to the shape of. Keep both in step."""

# Room number: (left, top, width, height): the cross-section of the house, 0.82 of the window's
# width for its 52 metres; upper floor from top 0.28, ground floor from top 0.51.
_SCALE = 0.82 / 52
_UPPER = {8: (0, 6), 9: (6, 14), 10: (14, 20), 11: (20, 28), 12: (28, 34), 13: (34, 40), 7: (40, 52)}
_GROUND = {0: (0, 6), 1: (6, 14), 2: (14, 20), 3: (20, 26), 4: (26, 30), 5: (30, 34), 6: (34, 40), 14: (40, 52)}
MAP_ROOMS = {}
for _rows, _top in ((_UPPER, 0.28), (_GROUND, 0.51)):
    for _room, (_a, _b) in _rows.items():
        MAP_ROOMS[_room] = (round(0.05 + _a * _SCALE, 4), _top, round((_b - _a) * _SCALE, 4), 0.21)

ROOM_COUNT = 15

# What each room is, for its tab picture and the map pages of the books.
ROOM_KINDS = {
    0: "hall", 1: "taproom", 2: "dining", 3: "kitchen", 4: "storeroom", 5: "laundry", 6: "stairs",
    7: "roof", 8: "corridor", 9: "bedroom", 10: "office", 11: "bedroom", 12: "washroom", 13: "corridor",
    14: "garage",
}
# Their names on the map pages of the books.
ROOM_NAMES = {
    0: "Hall", 1: "Taproom", 2: "Dining", 3: "Kitchen", 4: "Cold store", 5: "Laundry", 6: "Stairs",
    7: "Roof", 8: "Landing", 9: "Guest room", 10: "Office", 11: "Bedroom", 12: "Bathroom", 13: "Landing",
    14: "Garage",
}
