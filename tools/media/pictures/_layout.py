"""Places the pictures share with the overlay scripts (media/overlays/*.overlay): the rooms of
the building map, relative to the window. Keep both in step."""

# Room number: (left, top, width, height). Ground floor 00-06 and the garage 14, first floor
# 08-13, the roof 07 across the top.
MAP_ROOMS = {}
for _k in range(7):
    MAP_ROOMS[_k] = (0.05 + _k * 0.105, 0.50, 0.105, 0.20)
MAP_ROOMS[14] = (0.79, 0.50, 0.095, 0.20)
for _k in range(6):
    MAP_ROOMS[8 + _k] = (0.05 + _k * 0.1225, 0.29, 0.1225, 0.20)
MAP_ROOMS[7] = (0.05, 0.215, 0.735, 0.07)

ROOM_COUNT = 15

# What each room is, for its tab picture and the map pages of the books.
ROOM_KINDS = {
    0: "hall", 1: "office", 2: "kitchen", 3: "dining", 4: "storeroom", 5: "stairs", 6: "washroom",
    7: "roof", 8: "corridor", 9: "bedroom", 10: "library", 11: "archive", 12: "lounge", 13: "nursery",
    14: "garage",
}
