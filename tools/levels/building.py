"""A level as a level designer describes it: rooms as floor rectangles, doors and windows as
points on walls, item places with their stand points, items, survivors, props, lights and the
level's scripts. From that description `Level` derives everything the scene file needs (walls
with their openings, door rotations, stand points, idle spots, cameras, barricade map markers,
the balance entity) and checks that the building is sound before it writes the dotScene XML.

Coordinates are metres: x runs east, z runs south (the front of a building faces +z), y is up.
Rooms lie on a one-metre grid; doors and windows are centred half a metre off it, so that the
kit's three-metre wall pieces with an opening fit between grid lines.
"""
import math
from dataclasses import dataclass, field
from xml.sax.saxutils import escape, quoteattr

STOREY = 3.0          # floor to floor; the kit's walls are this high
WALL_PIECE_OPENING = 3.0  # length of the kit's wall pieces with a door or window hole
DOOR_STAND = 0.8      # the game puts a door's stand nodes this far on either side
WALK_MARGIN = 0.25    # the walk grid's first cells lie this far inside a floor
TEMPLATE_DEPTH = -60.0  # templates and other unseen objects wait this far below the building
BUBBLE_LINE = 24      # characters a line of a speech bubble holds; a backslash and n break a line
CARTOUCHE_TEXT = 40   # characters a message cartouche holds on its one line
OBJECTIVE_TEXT = 44   # characters an objective line of the in-game menu holds
# The building map, in fractions of the window: the building's length spans MAP_WIDTH from
# MAP_LEFT, each storey is a row MAP_ROW high, MAP_GAP apart, the rows centred on the middle.
MAP_LEFT, MAP_WIDTH = 0.05, 0.82
MAP_ROW, MAP_GAP = 0.21, 0.02
MAP_STAIRS = (0.055, 0.06)       # the mark of a staircase going up, over the top of its room
MAP_WAY_OUT = (0.09, 0.16)       # the way-out button, right of the rooms, above the bottom row's foot

# The parts the game's rules know (src/level/LevelRoles.cpp), in the order the game reads them:
# the items that play each, then the item places. No key may begin with another, as the game
# matches keys by their beginning.
ITEM_ROLES = ("minibus", "stuck_minibus", "helicopter", "radio", "flare", "burning_flare", "car_jack", "car_battery",
              "crate", "crowbar", "fuel")
PLACE_ROLES = ("mark_place", "rescue_place", "garage_place", "clear_place")


class LevelError(Exception):
    """A description the game could not play; the message names the object and the rule."""


def two(number):
    return f"{number:02d}"


def three(number):
    return f"{number:03d}"


# Turning about the vertical axis. The game turns doors, windows and item places by a whole
# number of degrees; the kit models door and window openings with their inside toward +z and
# items with their front toward +x.
def turned(degrees, x, z):
    """(x, z) turned by degrees about y, as the engine turns a node."""
    a = math.radians(degrees)
    return (x * math.cos(a) + z * math.sin(a), -x * math.sin(a) + z * math.cos(a))


FACINGS = {"south": (0, 1), "north": (0, -1), "east": (1, 0), "west": (-1, 0)}


def rotation_for_z(facing):
    """Degrees that turn a model's +z toward the facing (doors, windows, stand nodes)."""
    return {"south": 0, "east": 90, "north": 180, "west": 270}[facing]


def rotation_for_x(facing):
    """Degrees that turn a model's +x toward the facing (items and furniture)."""
    return {"east": 0, "north": 90, "west": 180, "south": 270}[facing]


def quaternion_about_y(degrees):
    a = math.radians(degrees) / 2
    return (0.0, math.sin(a), 0.0, math.cos(a))


def quaternion_looking(direction):
    """Orientation of a camera (which looks along its -z) toward a direction, y up."""
    dx, dy, dz = direction
    length = math.sqrt(dx * dx + dy * dy + dz * dz)
    dx, dy, dz = dx / length, dy / length, dz / length
    yaw = math.atan2(-dx, -dz)
    pitch = math.asin(max(-1.0, min(1.0, dy)))
    qy = (0.0, math.sin(yaw / 2), 0.0, math.cos(yaw / 2))
    qp = (math.sin(pitch / 2), 0.0, 0.0, math.cos(pitch / 2))
    x1, y1, z1, w1 = qy
    x2, y2, z2, w2 = qp
    return (w1 * x2 + x1 * w2 + y1 * z2 - z1 * y2,
            w1 * y2 - x1 * z2 + y1 * w2 + z1 * x2,
            w1 * z2 + x1 * y2 - y1 * x2 + z1 * w2,
            w1 * w2 - x1 * x2 - y1 * y2 - z1 * z2)


@dataclass
class Rect:
    x0: float
    x1: float
    z0: float
    z1: float

    @property
    def width(self):
        return self.x1 - self.x0

    @property
    def depth(self):
        return self.z1 - self.z0

    @property
    def centre(self):
        return ((self.x0 + self.x1) / 2, (self.z0 + self.z1) / 2)

    def contains(self, x, z, margin=0.0):
        return self.x0 + margin <= x <= self.x1 - margin and self.z0 + margin <= z <= self.z1 - margin

    def overlaps(self, other):
        return self.x0 < other.x1 and other.x0 < self.x1 and self.z0 < other.z1 and other.z0 < self.z1

    def __str__(self):
        return f"x {self.x0:g}..{self.x1:g}, z {self.z0:g}..{self.z1:g}"


@dataclass
class Room:
    id: int
    name: str
    rect: Rect
    floor: float
    surface: str
    # Parts of the room one storey up with no floor of their own (a stairwell's upper half).
    upper: list
    outdoor: bool
    camera: tuple = None  # (position, target) to override the usual view
    light: bool = True

    @property
    def footprints(self):
        """(storey, rect) pairs the room occupies."""
        storey = round(self.floor / STOREY)
        return [(storey, self.rect)] + [(storey + 1, r) for r in self.upper]

    def covers(self, x, y, z):
        """Whether a point at height y stands in the room (its floor, or its open upper part)."""
        for storey, rect in self.footprints:
            if abs(y - storey * STOREY) < 0.01 and rect.contains(x, z):
                return True
        return False


@dataclass
class Door:
    room1: int
    room2: int
    number: int
    x: float
    y: float
    z: float
    rotation: int
    material: str
    along_x: bool  # the wall it sits in runs east-west

    @property
    def entity(self):
        return f"Door_{two(self.room1)}_{two(self.room2)}_{two(self.number)}"

    @property
    def exit_name(self):
        return f"door_{two(self.room1)}_{two(self.room2)}_{two(self.number)}"

    def stand(self, side):
        """World position of the stand node on side 1 or 2."""
        dx, dz = turned(self.rotation, 0.0, DOOR_STAND if side == 1 else -DOOR_STAND)
        return (self.x + dx, self.y, self.z + dz)


@dataclass
class Window:
    room: int
    number: int
    x: float
    y: float
    z: float
    rotation: int
    mesh: str
    attacked: bool
    along_x: bool

    @property
    def entity(self):
        return f"One_side_window_{two(self.room)}_{two(self.number)}"

    exit_name = entity

    def stand(self):
        dx, dz = turned(self.rotation, 0.0, DOOR_STAND)
        return (self.x + dx, self.y, self.z + dz)


@dataclass
class Location:
    room: int
    number: int
    x: float
    y: float
    z: float
    rotation: int
    item_type: int
    stands: list  # world (x, y, z) of stand points 0, 1...
    facing: str
    outside: bool = False

    @property
    def name(self):
        return f"ItemLocation_{two(self.room)}_{two(self.number)}"


@dataclass
class Item:
    id: int
    name: str
    mesh: str
    spawn: str  # an item location's name, or "none"
    usable: bool = False
    stockable: bool = False
    barricade: bool = False
    defense: bool = False
    icon: str = ""
    barricade_type: int = 3
    action_time: int = 0

    @property
    def entity(self):
        return f"Item_{three(self.id)}"


@dataclass
class Survivor:
    index: int
    name: str
    mesh: str
    room: int
    x: float
    y: float
    z: float
    cool: int
    normal: int
    stress: int
    panic: int
    stress_loss_speed: float
    initial_stress: float
    belief: int
    facing: str = "north"


@dataclass
class Prop:
    name: str
    mesh: str
    x: float
    y: float
    z: float
    rotation: float = 0.0
    scale: tuple = (1.0, 1.0, 1.0)
    cast_shadows: bool = True
    upside_down: bool = False


@dataclass
class Light:
    name: str
    kind: str
    position: tuple
    colour: tuple
    direction: tuple = (0.0, -1.0, 0.0)
    range: float = 12.0
    constant: float = 1.0
    linear: float = 0.09
    quadratic: float = 0.032


@dataclass
class Trigger:
    id: int
    type: str
    delay: float
    keys: dict


@dataclass
class Action:
    trigger: int
    type: str
    keys: dict


@dataclass
class Camera:
    name: str
    position: tuple
    target: tuple
    fov: float


class Level:
    """One scene file. Methods add objects in the order a designer thinks of them; `build`
    derives the rest and checks the whole; `scene_xml` writes it."""

    def __init__(self, file_name, kit, title=""):
        self.file_name = file_name
        self.title = title
        self.kit = kit
        self.map_rects = {}  # room: (left, top, width, height) on the building map, once built
        self.rooms = {}
        self.doors = []
        self.windows = []
        self.locations = []
        self.items = []
        self.survivors = []
        self.props = []
        self.lights = []
        self.idle = {}
        self.triggers = []
        self.actions = []
        self.balance = []  # (key, value text) in the game's reading order
        self.roles = None  # role key -> item number or place name, None for a part the level lacks
        self.ambient = (0.3, 0.3, 0.34)
        self.sun = None
        self.cameras = []
        self.built = False

    # ---------------------------------------------------------------- rooms, doors, windows

    def room(self, id, name, x, z, floor=0.0, surface="wood", upper=(), outdoor=False, camera=None, light=True):
        if id in self.rooms:
            raise LevelError(f"room {two(id)} is described twice")
        rect = Rect(float(x[0]), float(x[1]), float(z[0]), float(z[1]))
        uppers = [Rect(float(u[0][0]), float(u[0][1]), float(u[1][0]), float(u[1][1])) for u in upper]
        self.rooms[id] = Room(id, name, rect, float(floor), surface, uppers, outdoor, camera, light)
        return self.rooms[id]

    def _side_of(self, room, x, y, z):
        """Which wall of the room the point lies on, at which storey: the facing into the room."""
        for storey, rect in room.footprints:
            if abs(y - storey * STOREY) > 0.01:
                continue
            if abs(z - rect.z0) < 1e-6 and rect.x0 < x < rect.x1:
                return "south"
            if abs(z - rect.z1) < 1e-6 and rect.x0 < x < rect.x1:
                return "north"
            if abs(x - rect.x0) < 1e-6 and rect.z0 < z < rect.z1:
                return "east"
            if abs(x - rect.x1) < 1e-6 and rect.z0 < z < rect.z1:
                return "west"
        return None

    def door(self, room1, room2, at, material="wood", number=0, y=None):
        """A door at `at` = (x, z) on the wall between two rooms; y defaults to room1's floor
        (give it for a door at the top of a stairwell)."""
        a, b = self.rooms[room1], self.rooms[room2]
        x, z = float(at[0]), float(at[1])
        y = a.floor if y is None else float(y)
        facing = self._side_of(a, x, y, z)
        if facing is None or self._side_of(b, x, y, z) is None:
            raise LevelError(f"Door_{two(room1)}_{two(room2)}_{two(number)} at ({x:g}, {y:g}, {z:g}) is not on a wall "
                             f"that rooms {two(room1)} and {two(room2)} share")
        door = Door(room1, room2, number, x, y, z, rotation_for_z(facing), material, facing in ("north", "south"))
        self.doors.append(door)
        return door

    def window(self, room, number, at, attacked=False, mesh="window"):
        r = self.rooms[room]
        x, z = float(at[0]), float(at[1])
        facing = self._side_of(r, x, r.floor, z)
        if facing is None:
            raise LevelError(f"One_side_window_{two(room)}_{two(number)} at ({x:g}, {z:g}) is not on a wall of "
                             f"room {two(room)}")
        window = Window(room, number, x, r.floor, z, rotation_for_z(facing), mesh, attacked,
                        facing in ("north", "south"))
        self.windows.append(window)
        return window

    # ---------------------------------------------------------------- items and their places

    def place(self, room, number, at, facing, stands=1, item_type=0, height=0.0, reach=None, spread=0.45, turn=0,
              outside=False):
        """An item location at `at` = (x, z), the item's front toward `facing` (turned a further
        `turn` degrees for long things that lie along a wall); its stand points lie `reach`
        metres in front of it (one, or two side by side for a heavy item). An `outside` place
        (the helicopter) may lie beyond the room's floor, its stand points may not."""
        r = self.rooms[room]
        fx, fz = FACINGS[facing]
        x, z = float(at[0]), float(at[1])
        reach = 0.9 if reach is None else reach
        points = []
        if stands == 1:
            points.append((x + fx * reach, r.floor, z + fz * reach))
        else:
            for k in range(stands):
                offset = (k - (stands - 1) / 2) * 2 * spread
                points.append((x + fx * reach - fz * offset, r.floor, z + fz * reach + fx * offset))
        location = Location(room, number, x, r.floor + height, z, (rotation_for_x(facing) + turn) % 360, item_type,
                            points, facing, outside)
        self.locations.append(location)
        return location.name

    def item(self, id, name, mesh, spawn="none", **flags):
        if any(i.id == id for i in self.items):
            raise LevelError(f"Item_{three(id)} is described twice")
        item = Item(id, name, mesh, spawn, **flags)
        self.items.append(item)
        return item

    def put(self, room, number, at, facing, item_id, name, mesh, stands=None, height=0.0, reach=None, turn=0,
            outside=False, **flags):
        """An item place and the item that starts there. Heavy barricade items (barricade, not
        stockable) get two stand points unless told otherwise."""
        if stands is None:
            stands = 2 if flags.get("barricade") and not flags.get("stockable") else 1
        if reach is None:
            # Stand half a metre in front of the thing, whichever way it lies.
            size = self.kit.MESHES.get(mesh, {}).get("size", (0.4, 0.4))
            reach = max(0.9, (size[1] if turn % 180 == 90 else size[0]) / 2 + 0.5)
        location = self.place(room, number, at, facing, stands=stands, height=height, reach=reach, turn=turn,
                              outside=outside, item_type=1 if height > 0 else 0)
        return self.item(item_id, name, mesh, spawn=location, **flags)

    # ---------------------------------------------------------------- people and things

    def survivor(self, index, name, mesh, room, at, thresholds, stress_loss_speed, initial_stress, belief,
                 facing="north"):
        r = self.rooms[room]
        cool, normal, stress, panic = thresholds
        self.survivors.append(Survivor(index, name, mesh, room, float(at[0]), r.floor, float(at[1]), cool, normal,
                                       stress, panic, float(stress_loss_speed), float(initial_stress), belief,
                                       facing))

    def idle_spots(self, room, points):
        self.idle[room] = [(float(x), float(z)) for x, z in points]

    def prop(self, name, mesh, at, facing="east", y=None, room=None, scale=(1.0, 1.0, 1.0), rotation=None):
        """Scenery furniture; y defaults to the floor of `room`."""
        base = 0.0 if room is None else self.rooms[room].floor
        rot = rotation_for_x(facing) if rotation is None else rotation
        self.props.append(Prop(name, mesh, float(at[0]), base if y is None else float(y), float(at[1]), rot, scale))

    def light(self, name, position, colour, kind="point", **settings):
        self.lights.append(Light(name, kind, position, colour, **settings))

    # ---------------------------------------------------------------- scripts and balance

    def trigger(self, id, type, delay=0.0, **keys):
        if any(t.id == id for t in self.triggers):
            raise LevelError(f"script_trigger_{three(id)} is described twice")
        self.triggers.append(Trigger(id, type, float(delay), keys))
        return id

    def action(self, trigger, type, **keys):
        self.actions.append(Action(trigger, type, keys))

    def set_balance(self, values):
        self.balance = list(values)

    def set_roles(self, **roles):
        """Which item or item place plays each part the rules know; every part is named, None
        for one the level lacks."""
        unknown = set(roles) - set(ITEM_ROLES) - set(PLACE_ROLES)
        missing = [key for key in ITEM_ROLES + PLACE_ROLES if key not in roles]
        if unknown or missing:
            raise LevelError(f"{self.file_name}: roles: unknown {sorted(unknown)}, missing {missing}")
        self.roles = roles

    # ---------------------------------------------------------------- derived objects

    def exit_names(self):
        return {d.exit_name for d in self.doors} | {w.exit_name for w in self.windows}

    def build(self):
        """Derives walls, idle spots, cameras and lights, then checks the whole level."""
        if self.built:
            return
        self.built = True
        self._walls()
        self._ceilings()
        self._default_idle_spots()
        self._cameras()
        self._room_lights()
        self.map_rects = self.map_plan()
        self.check()

    def _floor_mesh(self, room):
        size = (int(room.rect.width), int(room.rect.depth))
        if (room.rect.width, room.rect.depth) != size or size not in self.kit.FLOOR_SIZES:
            raise LevelError(f"room {two(room.id)} ({room.name}) is {room.rect.width:g} x {room.rect.depth:g}: the kit "
                             f"has floors of {', '.join(f'{w}x{d}' for w, d in sorted(self.kit.FLOOR_SIZES))}")
        if room.surface not in self.kit.FLOOR_SURFACES:
            raise LevelError(f"room {two(room.id)}: no floor surface {room.surface!r} in the kit")
        return self.kit.FLOOR.format(surface=room.surface, w=size[0], d=size[1])

    def _walls(self):
        """One wall piece per metre of every room edge, shared edges once; openings take a
        three-metre piece with their hole; the rest is joined into runs of whole pieces."""
        # (storey, along_x, line, start) -> set of room ids owning that metre
        edges = {}
        for room in self.rooms.values():
            for storey, rect in room.footprints:
                for x in range(int(rect.x0), int(rect.x1)):
                    for line in (rect.z0, rect.z1):
                        edges.setdefault((storey, True, line, float(x)), set()).add(room.id)
                for z in range(int(rect.z0), int(rect.z1)):
                    for line in (rect.x0, rect.x1):
                        edges.setdefault((storey, False, line, float(z)), set()).add(room.id)

        openings = []  # (storey, along_x, line, centre, kind, name)
        for door in self.doors:
            line, centre = (door.z, door.x) if door.along_x else (door.x, door.z)
            openings.append((round(door.y / STOREY), door.along_x, line, centre, "door", door.entity))
        for window in self.windows:
            line, centre = (window.z, window.x) if window.along_x else (window.x, window.z)
            kind = "door" if self.kit.MESHES[window.mesh].get("opening") == "door" else "window"
            openings.append((round(window.y / STOREY), window.along_x, line, centre, kind, window.entity))

        used = {}
        for storey, along_x, line, centre, kind, name in openings:
            start = centre - WALL_PIECE_OPENING / 2
            if abs(start - round(start)) > 1e-6:
                raise LevelError(f"{name}: openings are centred half a metre off the grid (x.5), not at {centre:g}")
            metres = [(storey, along_x, line, float(round(start) + k)) for k in range(3)]
            for metre in metres:
                if metre not in edges:
                    raise LevelError(f"{name}: its wall piece ({start:g}..{start + 3:g}) runs past the end of the wall")
                if metre in used:
                    raise LevelError(f"{name}: its wall piece overlaps the one of {used[metre]}")
                used[metre] = name
            self._wall_piece(f"wall_{name}", storey, along_x, line, centre, 3, self._wall_kind(edges, metres, kind))

        runs = {}
        for key, owners in edges.items():
            if key in used:
                continue
            storey, along_x, line, start = key
            if self._outdoor_only(owners):
                continue
            runs.setdefault((storey, along_x, line, self._wall_material(owners)), []).append(start)
        counter = 0
        for (storey, along_x, line, material), starts in sorted(runs.items()):
            starts.sort()
            run = [starts[0]]
            for s in starts[1:] + [None]:
                if s is not None and s == run[-1] + 1:
                    run.append(s)
                    continue
                position = run[0]
                length = len(run)
                while length > 0:
                    piece = min(4, length)
                    counter += 1
                    self._wall_piece(f"wall_{counter:03d}", storey, along_x, line, position + piece / 2, piece,
                                     f"{material}_{piece}")
                    position += piece
                    length -= piece
                if s is not None:
                    run = [s]

        # Parapets along the open edges of outdoor rooms.
        for room in self.rooms.values():
            if not room.outdoor:
                continue
            storey = round(room.floor / STOREY)
            rect = room.rect
            for along_x, line, low, high in ((True, rect.z0, rect.x0, rect.x1), (True, rect.z1, rect.x0, rect.x1),
                                             (False, rect.x0, rect.z0, rect.z1), (False, rect.x1, rect.z0, rect.z1)):
                for start in range(int(low), int(high), 4):
                    metres = [(storey, along_x, line, float(start + k)) for k in range(min(4, int(high) - start))]
                    if len(metres) < 4 or any(len(edges.get(m, ())) > 1 for m in metres):
                        continue
                    counter += 1
                    self._wall_piece(f"parapet_{counter:03d}", storey, along_x, line, start + 2, 4, "parapet")

    def _ceilings(self):
        """The floors one storey up seen from below: the same floor turned face down, so that a
        room's camera never looks up into the night through the floor above."""
        for room in sorted(self.rooms.values(), key=lambda r: r.id):
            if room.floor < STOREY - 0.01:
                continue
            cx, cz = room.rect.centre
            self.props.append(Prop(f"ceiling_{two(room.id)}", self._floor_mesh(room), cx, room.floor - 0.02, cz,
                                   cast_shadows=False, upside_down=True))

    def _outdoor_only(self, owners):
        return len(owners) == 1 and self.rooms[next(iter(owners))].outdoor

    def _wall_material(self, owners):
        indoor = [o for o in owners if not self.rooms[o].outdoor]
        return "plaster" if len(indoor) == 2 else "brick"

    def _wall_kind(self, edges, metres, kind):
        owners = set()
        for m in metres:
            owners |= edges[m]
        return f"{self._wall_material(owners)}_{kind}"

    def _wall_piece(self, name, storey, along_x, line, centre, length, piece):
        mesh = self.kit.WALLS[piece]
        if along_x:
            x, z, rotation = centre, line, 0
        else:
            x, z, rotation = line, centre, 90
        self.props.append(Prop(name, mesh, x, storey * STOREY, z, rotation, cast_shadows=False))

    def _default_idle_spots(self):
        """Rooms without idle spots of their own get four, spread over the free floor, a metre
        clear of everything where there is room, else three quarters of one."""
        for room in self.rooms.values():
            if room.id in self.idle:
                continue
            rect = room.rect
            for clearance in (1.0, 0.75):
                candidates = []
                x = rect.x0 + 0.75
                while x <= rect.x1 - 0.75:
                    z = rect.z0 + 0.75
                    while z <= rect.z1 - 0.75:
                        if self._clear_of_things(room, x, z, clearance):
                            candidates.append((x, z))
                        z += 0.25
                    x += 0.25
                if len(candidates) >= 4:
                    break
            else:
                raise LevelError(f"room {two(room.id)} ({room.name}) has no room for four idle spots")
            chosen = [min(candidates, key=lambda p: math.dist(p, rect.centre))]
            while len(chosen) < 4:
                chosen.append(max(candidates, key=lambda p: min(math.dist(p, c) for c in chosen)))
            self.idle[room.id] = chosen

    def footprint(self, location):
        """Half extents along x and z of the item that starts at a place (zero when none)."""
        item = next((i for i in self.items if i.spawn == location.name), None)
        size = self.kit.MESHES.get(item.mesh, {}).get("size", (0.4, 0.4)) if item else (0.0, 0.0)
        if location.rotation % 180 == 90:
            size = (size[1], size[0])
        return (size[0] / 2, size[1] / 2)

    def _things_in(self, room):
        """Boxes (x, z, half x, half z) a survivor must keep clear of when idle: stand nodes,
        stand points, the things lying on item places, furniture."""
        boxes = []
        for door in self.doors:
            for side, rid in ((1, door.room1), (2, door.room2)):
                if rid == room.id:
                    x, _, z = door.stand(side)
                    boxes.append((x, z, 0.0, 0.0))
        for window in self.windows:
            if window.room == room.id:
                x, _, z = window.stand()
                boxes.append((x, z, 0.0, 0.0))
        for location in self.locations:
            if location.room == room.id and not location.outside:
                boxes.append((location.x, location.z) + self.footprint(location))
                boxes.extend((x, z, 0.0, 0.0) for x, _, z in location.stands)
        for prop in self.props:
            if abs(prop.y - room.floor) < 0.01 and room.rect.contains(prop.x, prop.z) and not prop.name.startswith(
                    ("wall_", "parapet_", "ceiling_")):
                boxes.append((prop.x, prop.z, 0.3, 0.3))
        return boxes

    @staticmethod
    def distance_to(box, x, z):
        bx, bz, hx, hz = box
        return math.hypot(max(abs(x - bx) - hx, 0.0), max(abs(z - bz) - hz, 0.0))

    def _clear_of_things(self, room, x, z, distance):
        return all(self.distance_to(box, x, z) >= distance for box in self._things_in(room))

    def _cameras(self):
        for room in sorted(self.rooms.values(), key=lambda r: r.id):
            if room.camera is not None:
                position, target = room.camera
            else:
                cx, _ = room.rect.centre
                # Just below the ceiling when a room lies above (a stairwell's open part is at its
                # back, out of the camera's way); higher, over the walls, under the open sky.
                covered = any(other.floor > room.floor + 0.01 and other.rect.overlaps(room.rect)
                              for other in self.rooms.values())
                height = STOREY - 0.45 if covered else STOREY + 1.2
                position = (cx, room.floor + height, room.rect.z1 - 0.35)
                target = (cx, room.floor, room.rect.z1 - room.rect.depth * 0.45)
            self.cameras.append(Camera(f"Camera{two(room.id)}", position, target, 1.15))

    def _room_lights(self):
        for room in sorted(self.rooms.values(), key=lambda r: r.id):
            if not room.light:
                continue
            cx, cz = room.rect.centre
            warm = (1.0, 0.82, 0.6) if not room.outdoor else (0.55, 0.6, 0.8)
            self.light(f"lamp_{two(room.id)}", (cx, room.floor + 2.6, cz), warm, range=14.0)

    # ---------------------------------------------------------------- soundness

    def room_at(self, x, y, z):
        return [r.id for r in self.rooms.values() if r.covers(x, y, z)]

    def check(self):
        problems = []
        ids = sorted(self.rooms)
        if ids != list(range(len(ids))):
            problems.append(f"rooms must be numbered 0 to {len(ids) - 1} without gaps, not {ids}")
        for room in self.rooms.values():
            try:
                self._floor_mesh(room)
            except LevelError as error:
                problems.append(str(error))
        rooms = list(self.rooms.values())
        for i, a in enumerate(rooms):
            for b in rooms[i + 1:]:
                for sa, ra in a.footprints:
                    for sb, rb in b.footprints:
                        if sa == sb and ra.overlaps(rb):
                            problems.append(f"rooms {two(a.id)} and {two(b.id)} overlap on storey {sa} ({ra} / {rb})")

        for door in self.doors:
            if door.material not in ("wood", "metal", "reinforced"):
                problems.append(f"{door.entity}: material {door.material!r} is none of wood, metal, reinforced")
            for side, rid in ((1, door.room1), (2, door.room2)):
                x, y, z = door.stand(side)
                room = self.rooms[rid]
                if not room.covers(x, y, z):
                    problems.append(f"{door.entity}: its stand node on side {side} ({x:g}, {y:g}, {z:g}) is not "
                                    f"inside room {two(rid)}")
                elif not any(rect.contains(x, z, WALK_MARGIN) for _, rect in room.footprints):
                    problems.append(f"{door.entity}: its stand node on side {side} is too close to a wall of room "
                                    f"{two(rid)}")
        for window in self.windows:
            x, y, z = window.stand()
            if not self.rooms[window.room].rect.contains(x, z, WALK_MARGIN) or abs(y - self.rooms[window.room].floor) > 0.01:
                problems.append(f"{window.entity}: its stand node ({x:g}, {z:g}) is not on the floor of room "
                                f"{two(window.room)}")
            if window.y != 0.0:
                problems.append(f"{window.entity}: the game piles a window's barricade at height 0, so windows "
                                f"belong to rooms whose floor is at height 0")

        names = [l.name for l in self.locations]
        for name in set(names):
            if names.count(name) > 1:
                problems.append(f"{name} is described twice")
        for location in self.locations:
            room = self.rooms[location.room]
            if not location.outside and not room.rect.contains(location.x, location.z):
                problems.append(f"{location.name} ({location.x:g}, {location.z:g}) is outside room {two(room.id)}")
            for k, (x, y, z) in enumerate(location.stands):
                if not room.rect.contains(x, z, WALK_MARGIN) or abs(y - room.floor) > 0.01:
                    problems.append(f"ItemLocationCharacterNode_{two(location.room)}_{two(location.number)}_{k} "
                                    f"({x:g}, {z:g}) is not on the floor of room {two(room.id)}")
        for location in self.locations:
            if location.outside:
                continue
            box = (location.x, location.z) + self.footprint(location)
            others = [(d.entity, d.stand(side)) for d in self.doors for side in (1, 2)
                      if (d.room1 if side == 1 else d.room2) == location.room]
            others += [(w.entity, w.stand()) for w in self.windows if w.room == location.room]
            others += [(f"a stand point of {other.name}", point) for other in self.locations
                       if other.room == location.room for point in other.stands]
            for what, (x, y, z) in others:
                if abs(y - self.rooms[location.room].floor) < 0.01 and self.distance_to(box, x, z) < 0.3:
                    problems.append(f"the thing on {location.name} stands in the way of {what}")
        locations = set(names)
        for item in self.items:
            if item.spawn != "none" and item.spawn not in locations:
                problems.append(f"{item.entity}: spawn location {item.spawn} does not exist")
        spawned = [i.spawn for i in self.items if i.spawn != "none"]
        for name in set(spawned):
            if spawned.count(name) > 1:
                problems.append(f"{name} is the spawn location of several items: only one fits")

        indexes = sorted(s.index for s in self.survivors)
        if indexes != [0, 1, 2, 3]:
            problems.append(f"the game needs survivors 0, 1, 2 and 3 exactly once, not {indexes}")
        for survivor in self.survivors:
            if not self.rooms[survivor.room].rect.contains(survivor.x, survivor.z, WALK_MARGIN):
                problems.append(f"SpawnPlayableCharacter_{survivor.index} is not on the floor of its start room "
                                f"{two(survivor.room)}")
            if not survivor.cool <= survivor.normal <= survivor.stress <= survivor.panic:
                problems.append(f"SpawnPlayableCharacter_{survivor.index}: thresholds must rise: cool <= normal "
                                f"<= stress <= panic")
        for rid, spots in self.idle.items():
            room = self.rooms[rid]
            for x, z in spots:
                if not room.rect.contains(x, z, WALK_MARGIN):
                    problems.append(f"an idle spot of room {two(rid)} ({x:g}, {z:g}) is not on its floor")

        if self.survivors:
            start = next(s.room for s in self.survivors if s.index == 0)
            reached = self.reachable_from(start)
            for rid in ids:
                if rid not in reached:
                    problems.append(f"room {two(rid)} ({self.rooms[rid].name}) cannot be reached through doors from "
                                    f"survivor 0's start room {two(start)}")

        problems += self._role_problems()

        exits = self.exit_names()
        trigger_ids = {t.id for t in self.triggers}
        for action in self.actions:
            if action.trigger not in trigger_ids:
                problems.append(f"a {action.type} action names trigger {action.trigger}, which does not exist")
            if "exit" in action.keys and action.keys["exit"] not in exits:
                problems.append(f"a {action.type} action names exit {action.keys['exit']}, which does not exist")

        # "BarricadeTotal" counts exits barricaded, "BarricadeTotalGain" the points barricades gained
        # (docs/levels.md); beyond what the building holds they wait for barricades taken down and
        # nailed up again.
        gains = dict(self.balance)
        worth = sum(int(gains.get(f"barricade_gain_{i.barricade_type}", 0)) for i in self.items if i.barricade)
        for trigger in self.triggers:
            threshold = int(trigger.keys.get("threshold", 0))
            if trigger.type == "barricade_total" and threshold > len(exits):
                problems.append(f"barricade_total trigger {trigger.id}: threshold {threshold} is more exits than the "
                                f"level's {len(exits)} (it counts barricaded exits, not points)")
            if trigger.type == "barricade_total_gain" and threshold > worth:
                problems.append(f"barricade_total_gain trigger {trigger.id}: threshold {threshold} is more points than "
                                f"the level's barricade items are worth together ({worth})")

        for action in self.actions:
            limit = {"display_in_cartouche": CARTOUCHE_TEXT, "set_objective": OBJECTIVE_TEXT}.get(action.type)
            if limit is not None and len(action.keys.get("text", "")) > limit:
                problems.append(f"a {action.type} text of trigger {action.trigger} is longer than {limit} "
                                f"characters: {action.keys['text']!r}")
            if action.type == "character_says":
                for line in action.keys["text"].split("\\n"):
                    if len(line) > BUBBLE_LINE:
                        problems.append(f"a character_says line of trigger {action.trigger} is longer than "
                                        f"{BUBBLE_LINE} characters, too long for a speech bubble: {line!r}")
        for item in self.items:
            if item.mesh not in self.kit.MESHES:
                problems.append(f"{item.entity}: no mesh {item.mesh!r} in the kit table")
        for survivor in self.survivors:
            if survivor.mesh not in self.kit.MESHES:
                problems.append(f"SpawnPlayableCharacter_{survivor.index}: no mesh {survivor.mesh!r} in the kit table")
        if problems:
            raise LevelError(f"{self.file_name}:\n  " + "\n  ".join(problems))

    def _role_problems(self):
        """Every role names an item or place that exists, and no two name the same one."""
        if self.roles is None:
            return []
        problems = []
        items = {i.id for i in self.items}
        places = {l.name for l in self.locations}
        given = {}
        for key in ITEM_ROLES + PLACE_ROLES:
            value = self.roles[key]
            if value is None:
                continue
            if key in ITEM_ROLES and value not in items:
                problems.append(f"role {key}: item {value} does not exist")
            if key in PLACE_ROLES and value not in places:
                problems.append(f"role {key}: item place {value} does not exist")
            if value in given:
                problems.append(f"role {key}: {value} already plays {given[value]}")
            given.setdefault(value, key)
        return problems

    def reachable_from(self, start):
        neighbours = {rid: set() for rid in self.rooms}
        for door in self.doors:
            neighbours[door.room1].add(door.room2)
            neighbours[door.room2].add(door.room1)
        reached, todo = {start}, [start]
        while todo:
            for n in neighbours[todo.pop()]:
                if n not in reached:
                    reached.add(n)
                    todo.append(n)
        return reached

    # ---------------------------------------------------------------- the building map

    def _map_rows(self):
        """The top of each storey's row on the map, the highest storey on top."""
        storeys = sorted({round(room.floor / STOREY) for room in self.rooms.values()}, reverse=True)
        block = len(storeys) * MAP_ROW + (len(storeys) - 1) * MAP_GAP
        return {storey: 0.5 - block / 2 + k * (MAP_ROW + MAP_GAP) for k, storey in enumerate(storeys)}

    def map_plan(self):
        """Each room's rectangle on the building map (left, top, width, height): a cross-section
        of the building, from its west end to its east end, one row per storey."""
        x0 = min(room.rect.x0 for room in self.rooms.values())
        x1 = max(room.rect.x1 for room in self.rooms.values())
        scale = MAP_WIDTH / (x1 - x0)
        rows = self._map_rows()
        return {room.id: (round(MAP_LEFT + (room.rect.x0 - x0) * scale, 4), round(rows[round(room.floor / STOREY)], 4),
                          round(room.rect.width * scale, 4), MAP_ROW)
                for room in self.rooms.values()}

    def map_stairs(self, room_id):
        """Where the mark of the staircase going up from the room sits: centred on the room, over
        the gap to the row above; none for a room without a stairwell."""
        if not self.rooms[room_id].upper:
            return None
        left, top, width, _ = self.map_rects[room_id]
        return (round(left + (width - MAP_STAIRS[0]) / 2, 4), round(top - MAP_STAIRS[1] * 0.75, 4))

    def map_way_out(self):
        """The way-out button: right of the rooms, its foot a tenth of the window above the rows' foot."""
        bottom = max(top + height for _, top, _, height in self.map_rects.values())
        return (round(MAP_LEFT + MAP_WIDTH + 0.025, 4), round(bottom - 0.1, 4)) + MAP_WAY_OUT

    def map_marker(self, room_id, toward_id, door):
        """Where the barricade marker of a door's side sits on the map: inside the room's map
        rectangle, on the edge that faces the other room's rectangle."""
        left, top, width, height = self.map_rects[room_id]
        oleft, otop, owidth, oheight = self.map_rects[toward_id]
        cx, cy = left + width / 2, top + height / 2
        ox, oy = oleft + owidth / 2, otop + oheight / 2
        marker = 0.02
        if abs(ox - cx) * height >= abs(oy - cy) * width:
            x = left + width - marker if ox > cx else left + marker / 2
            y = cy - marker / 2 + (0.03 if door.y > self.rooms[room_id].floor else 0.0)
        else:
            x = cx - marker / 2
            y = top + height - marker if oy > cy else top + marker / 2
        return (max(0.0, min(0.99, x)), max(0.0, min(0.99, y)))

    # ---------------------------------------------------------------- writing

    def scene_xml(self):
        self.build()
        w = SceneWriter(self.kit)
        w.open(self.file_name, self.title)
        self._write_rooms(w)
        self._write_exits(w)
        self._write_items(w)
        self._write_survivors(w)
        self._write_roles(w)
        self._write_scenery(w)
        self._write_templates(w)
        self._write_scripts(w)
        return w.close(self.ambient)

    def _write_rooms(self, w):
        w.comment("Rooms: one floor per room; the game builds the room's own floor from it")
        for room in sorted(self.rooms.values(), key=lambda r: r.id):
            cx, cz = room.rect.centre
            w.entity(f"node_floor_source_{two(room.id)}", (cx, room.floor, cz), f"Floor_{two(room.id)}",
                     self._floor_mesh(room), [("name", room.name)], cast_shadows=False)
        w.comment("The building map: each room's place (the room's name is its floor's), and the way-out button")
        for room_id in sorted(self.map_rects):
            keys = [("rect", " ".join(f"{value:.4f}" for value in self.map_rects[room_id]))]
            stairs = self.map_stairs(room_id)
            if stairs:
                keys.append(("stairs", f"{stairs[0]:.4f} {stairs[1]:.4f}"))
            keys.append(("lost_picture", f"{two(room_id)}_taken.jpg"))
            w.entity(f"node_map_room_{two(room_id)}", (0.0, TEMPLATE_DEPTH, 0.0), f"map_room_{two(room_id)}", None, keys)
        w.entity("node_map_way_out", (0.0, TEMPLATE_DEPTH, 0.0), "map_way_out", None,
                 [("rect", " ".join(f"{value:.4f}" for value in self.map_way_out()))])
        w.comment("Idle spots")
        for rid in sorted(self.idle):
            for n, (x, z) in enumerate(self.idle[rid]):
                name = f"node_idle_{two(rid)}_{two(n)}"
                w.entity(name, (x, self.rooms[rid].floor, z), name, None, [])
        w.comment("Cameras, one per room, and the interface's empty view")
        for camera in self.cameras:
            w.camera(camera)
        w.camera(Camera("VoidCamera", (0.0, TEMPLATE_DEPTH * 8, 0.0), (0.0, TEMPLATE_DEPTH * 9, 0.0), 1.0))

    def _write_exits(self, w):
        w.comment("Doors: side 1 is the first room of the name; rotation turns side 1 toward its room")
        for door in self.doors:
            m1 = self.map_marker(door.room1, door.room2, door)
            m2 = self.map_marker(door.room2, door.room1, door)
            w.entity(f"node_{door.entity}", (door.x, door.y, door.z), door.entity, self.kit.MESHES["door"]["file"],
                     [("rotation", door.rotation), ("material", door.material),
                      ("barricade_map_coords_1", f"{m1[0]:.4f} {m1[1]:.4f}"),
                      ("barricade_map_coords_2", f"{m2[0]:.4f} {m2[1]:.4f}")])
        w.comment("One-sided windows and outside doors: their inside faces the room")
        for window in self.windows:
            mesh = self.kit.MESHES[window.mesh]["file"]
            w.entity(f"node_{window.entity}", (window.x, window.y, window.z), window.entity, mesh,
                     [("rotation", window.rotation), ("initial_attack", "true" if window.attacked else "false"),
                      ("mesh", mesh[:-len(".mesh")])])

    def _write_items(self, w):
        w.comment("Item places (the loader hangs their nodes under the scene root) and their stand points")
        for location in self.locations:
            w.entity(location.name, (location.x, location.y, location.z), location.name, None,
                     [("item_type", location.item_type), ("rotation", location.rotation)])
            for k, point in enumerate(location.stands):
                name = f"ItemLocationCharacterNode_{two(location.room)}_{two(location.number)}_{k}"
                w.entity(name, point, name, None, [])
        w.entity("Hidden_item_location", (0.0, TEMPLATE_DEPTH, 0.0), "Hidden_item_location", None, [])
        w.comment("Items: where each starts, what it is good for")
        for item in self.items:
            w.entity(f"node_{item.entity}", (0.0, TEMPLATE_DEPTH, 0.0), item.entity,
                     self.kit.MESHES[item.mesh]["file"],
                     [("name", item.name), ("spawn_location", item.spawn),
                      ("usable", _flag(item.usable)), ("stockable", _flag(item.stockable)),
                      # barricade must come before barricade_type: the game matches keys by prefix
                      ("barricade", _flag(item.barricade)), ("defense", _flag(item.defense)),
                      ("icon", item.icon), ("barricade_type", item.barricade_type),
                      ("action_time", item.action_time)])

    def _write_survivors(self, w):
        w.comment("Survivors")
        for s in sorted(self.survivors, key=lambda s: s.index):
            w.entity(f"node_spawn_{s.index}", (s.x, s.y, s.z), f"SpawnPlayableCharacter_{s.index}",
                     self.kit.MESHES[s.mesh]["file"],
                     [("name", s.name), ("mesh", self.kit.MESHES[s.mesh]["file"]), ("cool", s.cool),
                      ("normal", s.normal), ("stress", s.stress), ("panic", s.panic),
                      ("stress_loss_speed", _real(s.stress_loss_speed)), ("initial_stress", _real(s.initial_stress)),
                      ("start_room", s.room), ("initial_belief", s.belief)])
        w.entity("node_balance", (0.0, TEMPLATE_DEPTH, 0.0), "balance", None, self.balance)

    def _write_roles(self, w):
        if self.roles is None:
            return
        w.comment("The parts the game's rules know: item numbers and item places, none for a part the level lacks")
        w.entity("node_roles", (0.0, TEMPLATE_DEPTH, 0.0), "roles", None,
                 [(key, "none" if self.roles[key] is None else self.roles[key]) for key in ITEM_ROLES + PLACE_ROLES])

    def _write_scenery(self, w):
        w.comment("Walls, furniture and the surroundings")
        for prop in self.props:
            mesh = self.kit.MESHES[prop.mesh]["file"] if prop.mesh in self.kit.MESHES else prop.mesh
            w.prop(prop, mesh)
        w.comment("Lights")
        if self.sun is not None:
            w.light(self.sun)
        for light in self.lights:
            w.light(light)

    def _write_templates(self, w):
        w.comment("Templates the game clones: barricade models by size, the selection ring")
        for kind in ("door", "window"):
            for level in range(3):
                w.entity(f"node_Barricade_model_{kind}_{level}", (0.0, TEMPLATE_DEPTH, 0.0),
                         f"Barricade_model_{kind}_{level}", self.kit.MESHES[f"barricade_{kind}_{level}"]["file"], None)
        w.entity("node_character_selection_ring", (0.0, TEMPLATE_DEPTH, 0.0), "character_selection_ring",
                 self.kit.MESHES["selection_ring"]["file"], None)

    def _write_scripts(self, w):
        w.comment("Level scripts: triggers, then the actions that run when they fire")
        for t in self.triggers:
            keys = [("type", t.type)]
            if t.delay:
                keys.append(("delay", _real(t.delay)))
            keys += [(k, _value(v)) for k, v in t.keys.items()]
            name = f"script_trigger_{three(t.id)}"
            w.entity(f"node_{name}", (0.0, TEMPLATE_DEPTH, 0.0), name, None, keys)
        for n, a in enumerate(self.actions):
            keys = [("type", a.type), ("trigger", a.trigger)] + [(k, _value(v)) for k, v in a.keys.items()]
            name = f"script_action_{three(n)}"
            w.entity(f"node_{name}", (0.0, TEMPLATE_DEPTH, 0.0), name, None, keys)


def _flag(value):
    return "true" if value else "false"


def _real(value):
    return f"{value:g}" if value != int(value) else f"{int(value)}.0"


def _value(value):
    if isinstance(value, bool):
        return _flag(value)
    if isinstance(value, float):
        return _real(value)
    return value


def _number(value):
    text = f"{value:.4f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


class SceneWriter:
    """dotScene XML: every object in a top-level node (game objects read their node's position
    relative to the scene root), settings as userData lines "key=value;" ended by CR LF."""

    def __init__(self, kit):
        self.kit = kit
        self.lines = []

    def open(self, file_name, title):
        self.lines.append('<?xml version="1.0" encoding="UTF-8"?>')
        self.lines.append(f"<!-- {escape(file_name)}: {escape(title)}. Made by tools/levels/make_levels.py from the "
                          f"level's description; edit that, not this file. -->")
        self.lines.append('<scene formatVersion="1.0.0" author="tools/levels/make_levels.py">')
        self.lines.append("  <nodes>")

    def comment(self, text):
        self.lines.append(f"    <!-- {escape(text)} -->")

    def _position(self, p, indent="      "):
        return f'{indent}<position x="{_number(p[0])}" y="{_number(p[1])}" z="{_number(p[2])}"/>'

    def entity(self, node, position, name, mesh, user_data, cast_shadows=True):
        self.lines.append(f"    <node name={quoteattr(node)}>")
        self.lines.append(self._position(position))
        attributes = f"name={quoteattr(name)}"
        if mesh:
            attributes += f" meshFile={quoteattr(mesh)}"
        if not cast_shadows:
            attributes += ' castShadows="false"'
        if user_data is None:
            self.lines.append(f"      <entity {attributes}/>")
        else:
            text = "".join(f"{key}={value};\r\n" for key, value in user_data)
            if "]]>" in text:
                raise LevelError(f"{name}: userData cannot hold ']]>'")
            self.lines.append(f"      <entity {attributes}>")
            self.lines.append(f"        <userData><![CDATA[{text}]]></userData>")
            self.lines.append("      </entity>")
        self.lines.append("    </node>")

    def prop(self, prop, mesh):
        self.lines.append(f"    <node name={quoteattr('node_' + prop.name)}>")
        self.lines.append(self._position((prop.x, prop.y, prop.z)))
        if prop.upside_down:
            self.lines.append('      <rotation qx="1" qy="0" qz="0" qw="0"/>')
        elif prop.rotation:
            q = quaternion_about_y(prop.rotation)
            self.lines.append(f'      <rotation qx="{_number(q[0])}" qy="{_number(q[1])}" qz="{_number(q[2])}" '
                              f'qw="{_number(q[3])}"/>')
        if prop.scale != (1.0, 1.0, 1.0):
            s = prop.scale
            self.lines.append(f'      <scale x="{_number(s[0])}" y="{_number(s[1])}" z="{_number(s[2])}"/>')
        shadows = "" if prop.cast_shadows else ' castShadows="false"'
        self.lines.append(f"      <entity name={quoteattr(prop.name)} meshFile={quoteattr(mesh)} static=\"true\"{shadows}/>")
        self.lines.append("    </node>")

    def camera(self, camera):
        q = quaternion_looking(tuple(t - p for t, p in zip(camera.target, camera.position)))
        self.lines.append(f"    <node name={quoteattr('node_' + camera.name)}>")
        self.lines.append(self._position(camera.position))
        self.lines.append(f'      <camera name={quoteattr(camera.name)} fov="{_number(camera.fov)}" '
                          f'aspectRatio="1.7777" projectionType="perspective">')
        self.lines.append('        <clipping near="0.1" far="30"/>')
        self.lines.append(f'        <rotation qx="{_number(q[0])}" qy="{_number(q[1])}" qz="{_number(q[2])}" '
                          f'qw="{_number(q[3])}"/>')
        self.lines.append("      </camera>")
        self.lines.append("    </node>")

    def light(self, light):
        self.lines.append(f"    <node name={quoteattr('node_' + light.name)}>")
        self.lines.append(self._position(light.position))
        self.lines.append(f'      <light name={quoteattr(light.name)} type="{light.kind}">')
        c = light.colour
        self.lines.append(f'        <colourDiffuse r="{_number(c[0])}" g="{_number(c[1])}" b="{_number(c[2])}"/>')
        self.lines.append(f'        <colourSpecular r="{_number(c[0] * 0.3)}" g="{_number(c[1] * 0.3)}" '
                          f'b="{_number(c[2] * 0.3)}"/>')
        if light.kind == "directional":
            d = light.direction
            self.lines.append(f'        <normal x="{_number(d[0])}" y="{_number(d[1])}" z="{_number(d[2])}"/>')
        else:
            self.lines.append(f'        <lightAttenuation range="{_number(light.range)}" '
                              f'constant="{_number(light.constant)}" linear="{_number(light.linear)}" '
                              f'quadratic="{_number(light.quadratic)}"/>')
        self.lines.append("      </light>")
        self.lines.append("    </node>")

    def close(self, ambient):
        self.lines.append("  </nodes>")
        self.lines.append("  <environment>")
        self.lines.append(f'    <colourAmbient r="{_number(ambient[0])}" g="{_number(ambient[1])}" '
                          f'b="{_number(ambient[2])}"/>')
        self.lines.append('    <colourBackground r="0" g="0" b="0"/>')
        self.lines.append("  </environment>")
        self.lines.append("</scene>")
        return "\n".join(self.lines) + "\n"
