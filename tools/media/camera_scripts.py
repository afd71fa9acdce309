#!/usr/bin/env python3
"""Writes the camera scripts of the menu and end screens into assets/scripts/.

A script is one cue a line, words separated by single spaces, times in whole seconds:
  Move t x y z w qx qy qz   a key frame of the camera node (the menu set's units)
  Page t                     turn the book's page forward
  Sound t file               play file from the screen's sound folder
The screen passes the cues in line order, one a frame, and never the first line's: line 0 is
always the flight's first key frame.

menu_animation.dat: the opening flight. From afar, high over the far side of the table, the
camera circles down onto the book whose cover has just opened, two Page cues turn it to the
main-menu spread while the camera settles into the menu's view, and line 20 (74 s) holds that
view: the menu jumps there when the main-menu spread lies open. The lines after it play once a
game is chosen: the menu turns to spread 3 itself, four Page cues turn spreads 4 to 7 while the
camera leans over the pages, and the script ends on the menu's view.

end_animation_<flags>.dat, one per escape (survivor 0 always away): the camera flies in over
the opened end book, Page cues turn to the house's map (spread 1) and to the outcome (spread 2,
the picture end_<flags>.jpg on its right page), the camera holds the menu's view until both
turns are surely done, then visits the portrait of each survivor who got away and comes back.

  camera_scripts.py --out DIR [--stamp FILE]   write every script (and the list of them)
  camera_scripts.py --list                     the file names
  camera_scripts.py --views                    per key frame: script, time, spread, x y z w qx qy qz
"""
import argparse
import math
import sys
from pathlib import Path

# The menu camera's view of the open book (node position and orientation w, x, y, z).
DEFAULT_POSITION = (0.0, 2000.0, 1100.0)
DEFAULT_ORIENTATION = (0.76484197, -0.64421803, 0.0, 0.0)

# The set, in its own units: pages x -1330..1330 (spine at x = 0), z 60..1425, paper at
# y = 47; a turning sheet sweeps the half cylinder of radius 1330 about x = 0, y = 31.55.
PAGE_OUTER, PAGE_NEAR, PAGE_FAR, PAPER_Y = 1330.0, 60.0, 1425.0, 47.0
HINGE_Y = 31.55
BOOK_CENTRE = (0.0, PAPER_Y, (PAGE_NEAR + PAGE_FAR) / 2)
FIELD_OF_VIEW = math.radians(45.0)
ASPECT = 16.0 / 9.0

MENU_SCRIPT = "menu_animation.dat"
MENU_SKIP_LINE, MENU_SKIP_TIME = 20, 74
SPREADS = 8  # sixteen page faces, two a spread: the last spread is 7
ESCAPES = ["1" + format(k, "03b") for k in range(8)]
MENU_SOUNDS = {"book_open.ogg", "wind.ogg", "thunder.ogg", "crow.ogg", "clock.ogg", "footsteps.ogg",
               "distant_moans.ogg"}
END_SOUNDS = {"engine_away.ogg", "rotor_away.ogg", "dawn_birds.ogg", "relief.ogg", "wind.ogg", "thunder.ogg"}
# A page needs about 1.6 s to turn plus the wave's start-up (15 vertices a frame): room for
# slow frames. No camera comes nearer than CLEARANCE to a page that may be turning.
TURN_SECONDS = 5
CLEARANCE = 250.0


def end_script(flags):
    return "end_animation_" + flags + ".dat"


# --- geometry ---------------------------------------------------------------------------------

def sub(a, b):
    return tuple(x - y for x, y in zip(a, b))


def add(a, b):
    return tuple(x + y for x, y in zip(a, b))


def scale(a, k):
    return tuple(x * k for x in a)


def mix(a, b, s):
    return tuple(x + (y - x) * s for x, y in zip(a, b))


def length(a):
    return math.sqrt(sum(x * x for x in a))


def quat_multiply(p, q):
    pw, px, py, pz = p
    qw, qx, qy, qz = q
    return (pw * qw - px * qx - py * qy - pz * qz,
            pw * qx + px * qw + py * qz - pz * qy,
            pw * qy - px * qz + py * qw + pz * qx,
            pw * qz + px * qy - py * qx + pz * qw)


def rotate(q, v):
    w, x, y, z = quat_multiply(quat_multiply(q, (0.0,) + tuple(v)), (q[0], -q[1], -q[2], -q[3]))
    return (x, y, z)


def look_at(eye, target):
    """The node orientation whose -Z looks from eye at target with no roll (yaw, then pitch)."""
    d = sub(target, eye)
    yaw = math.atan2(-d[0], -d[2])
    pitch = math.atan2(d[1], math.hypot(d[0], d[2]))
    turn = (math.cos(yaw / 2), 0.0, math.sin(yaw / 2), 0.0)
    tilt = (math.cos(pitch / 2), math.sin(pitch / 2), 0.0, 0.0)
    return quat_multiply(turn, tilt)


def orbit(target, distance, azimuth, elevation):
    """The eye at that distance from target, azimuth in degrees from +Z toward +X, elevation up."""
    a, e = math.radians(azimuth), math.radians(elevation)
    return add(target, (distance * math.sin(a) * math.cos(e), distance * math.sin(e),
                        distance * math.cos(a) * math.cos(e)))


def smooth(s):
    s = min(max(s, 0.0), 1.0)
    return s * s * (3 - 2 * s)


def default_target():
    """Where the menu's view looks: its ray through the screen's centre meets the paper."""
    forward = rotate(DEFAULT_ORIENTATION, (0.0, 0.0, -1.0))
    k = (PAPER_Y - DEFAULT_POSITION[1]) / forward[1]
    return add(DEFAULT_POSITION, scale(forward, k))


DEFAULT_TARGET = default_target()
DEFAULT_DISTANCE = length(sub(DEFAULT_POSITION, DEFAULT_TARGET))
DEFAULT_ELEVATION = math.degrees(math.asin((DEFAULT_POSITION[1] - DEFAULT_TARGET[1]) / DEFAULT_DISTANCE))


# --- scripts --------------------------------------------------------------------------------

class Script:
    """Cues of one script; lines come out sorted by time, key frames before other cues."""

    def __init__(self, name, sound_folder, sounds):
        self.name = name
        self.sound_folder = sound_folder
        self.sounds = sounds
        self.cues = []

    def look(self, time, eye, target):
        self.cues.append((time, 0, "Move", tuple(eye), look_at(eye, target)))

    def hold_default(self, time):
        self.cues.append((time, 0, "Move", DEFAULT_POSITION, DEFAULT_ORIENTATION))

    def sound(self, time, file):
        if file not in self.sounds:
            raise SystemExit(f"{self.name}: no sound {self.sound_folder}{file} to play at {time} s")
        self.cues.append((time, 1, "Sound", file))

    def page(self, time):
        self.cues.append((time, 2, "Page"))

    def ordered(self):
        return sorted(self.cues, key=lambda cue: (cue[0], cue[1]))

    def lines(self):
        out = []
        for cue in self.ordered():
            time, kind = cue[0], cue[2]
            if kind == "Move":
                q = normalised(cue[4])
                out.append(" ".join(["Move", str(time)] + [number(v, 2) for v in cue[3]] +
                                    [number(v, 8) for v in q]))
            elif kind == "Sound":
                out.append(f"Sound {time} {cue[3]}")
            else:
                out.append(f"Page {time}")
        return out

    def keys(self):
        return [(cue[0], cue[3], normalised(cue[4])) for cue in self.ordered() if cue[2] == "Move"]

    def pages(self):
        return [cue[0] for cue in self.ordered() if cue[2] == "Page"]

    def position_at(self, time):
        keys = self.keys()
        if time <= keys[0][0]:
            return keys[0][1]
        for (t0, p0, _), (t1, p1, _) in zip(keys, keys[1:]):
            if time <= t1:
                return mix(p0, p1, (time - t0) / (t1 - t0))
        return keys[-1][1]

    def orientation_at(self, time):
        """As the engine blends two key frames: normalised linear blend on the shorter path."""
        keys = self.keys()
        if time <= keys[0][0]:
            return keys[0][2]
        for (t0, _, q0), (t1, _, q1) in zip(keys, keys[1:]):
            if time <= t1:
                if sum(a * b for a, b in zip(q0, q1)) < 0:
                    q1 = scale(q1, -1)
                return normalised(mix(q0, q1, (time - t0) / (t1 - t0)))
        return keys[-1][2]


def normalised(q):
    n = math.sqrt(sum(v * v for v in q))
    return tuple(q) if abs(n - 1) < 1e-6 else tuple(v / n for v in q)


def number(value, decimals):
    text = f"{value:.{decimals}f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def menu():
    script = Script(MENU_SCRIPT, "menu/", MENU_SOUNDS)
    # The flight: a descending, tightening orbit from the far side of the table onto the book,
    # key frames every six seconds, eased in and out, settling on the menu's view at 66 s.
    arrival = 66
    start_target = (0.0, 0.0, 300.0)
    for time in range(0, arrival, 6):
        s = smooth(time / arrival)
        distance = 6200.0 * (DEFAULT_DISTANCE / 6200.0) ** s
        azimuth = -150.0 * (1 - s) ** 1.3
        elevation = 24.0 + (DEFAULT_ELEVATION - 24.0) * s ** 1.2
        target = mix(start_target, DEFAULT_TARGET, s)
        script.look(time, orbit(target, distance, azimuth, elevation), target)
    script.hold_default(arrival)
    script.sound(0, "book_open.ogg")
    script.sound(4, "wind.ogg")
    script.sound(15, "crow.ogg")
    script.sound(27, "distant_moans.ogg")
    script.sound(39, "thunder.ogg")
    script.sound(52, "clock.ogg")
    # Spreads 0 -> 1 -> 2 (the main menu) as the camera settles; the menu stops the flight when
    # spread 2 lies open, on the view held from 66 s to the skip point.
    script.page(61)
    script.page(67)
    script.hold_default(MENU_SKIP_TIME)

    # After a game is chosen: the menu turns to spread 3 at once, the camera lets that page
    # land, then leans over the right-hand pages while the cues turn spreads 4 to 7 and comes
    # back to the menu's view, where a click on the last right page starts the game.
    script.hold_default(77)
    script.sound(78, "footsteps.ogg")
    over_right = (450.0, PAPER_Y, 760.0)
    over_left = (-380.0, PAPER_Y, 740.0)
    script.look(83, orbit(over_right, 1900.0, 8.0, 78.0), over_right)
    script.look(91, orbit(over_left, 1900.0, -6.0, 78.0), over_left)
    script.look(97, orbit(over_right, 1950.0, 4.0, 79.0), over_right)
    script.hold_default(102)
    for time in (80, 85, 90, 95):
        script.page(time)
    script.sound(92, "clock.ogg")
    return script


# Centres of the four portraits on the outcome page (fractions of the page, as end.py draws
# them) and where they lie on the right-hand page of the open book.
def portrait_centre(survivor):
    u = (0.09 if survivor % 2 == 0 else 0.53) + 0.19
    v = (0.18 if survivor < 2 else 0.54) + 0.152
    return (8.0 + (PAGE_OUTER - 8.0) * u, PAPER_Y, PAGE_NEAR + (PAGE_FAR - PAGE_NEAR) * v)


def end(flags):
    script = Script(end_script(flags), "end/", END_SOUNDS)
    away = [index for index, flag in enumerate(flags) if flag == "1"]
    alone = len(away) == 1
    # In from the near right, low over the table, rising onto the book: the menu's view at 24 s.
    arrival = 24
    start_target = (0.0, 0.0, 700.0)
    for time in range(0, arrival, 4):
        s = smooth(time / arrival)
        distance = 5200.0 * (DEFAULT_DISTANCE / 5200.0) ** s
        azimuth = 110.0 * (1 - s) ** 1.2
        elevation = 16.0 + (DEFAULT_ELEVATION - 16.0) * s ** 1.1
        target = mix(start_target, DEFAULT_TARGET, s)
        script.look(time, orbit(target, distance, azimuth, elevation), target)
    script.hold_default(arrival)
    script.sound(0, "wind.ogg")
    script.sound(8, "thunder.ogg" if alone else "dawn_birds.ogg")
    # The house's map (spread 1), then who got away (spread 2).
    script.page(20)
    script.page(26)
    script.sound(28, "relief.ogg")
    hold_until = 26 + TURN_SECONDS + 1
    script.hold_default(hold_until)

    # Each survivor who got away, in turn: three seconds to reach the portrait, two to linger.
    time = hold_until
    for survivor in away:
        centre = portrait_centre(survivor)
        eye = orbit(centre, 1150.0, 0.0, DEFAULT_ELEVATION)
        script.look(time + 3, eye, centre)
        script.look(time + 5, add(eye, (0.0, -60.0, 0.0)), centre)
        time += 5
    script.sound(hold_until + 1, "wind.ogg" if alone else "dawn_birds.ogg")
    script.hold_default(time + 3)
    return script


def all_scripts():
    return [menu()] + [end(flags) for flags in ESCAPES]


# --- checks ---------------------------------------------------------------------------------

def camera_space(position, orientation, point):
    inverse = (orientation[0], -orientation[1], -orientation[2], -orientation[3])
    return rotate(inverse, sub(point, position))


def in_view(position, orientation, point, margin=1.0):
    x, y, z = camera_space(position, orientation, point)
    if z >= 0:
        return False
    half_height = math.tan(FIELD_OF_VIEW / 2) * margin
    return abs(y / -z) <= half_height and abs(x / -z) <= half_height * ASPECT


def looks_into_book(position, orientation):
    """Whether the ray through the middle of the screen meets the open book's pages."""
    forward = rotate(orientation, (0.0, 0.0, -1.0))
    if forward[1] >= 0:
        return False
    x, _, z = add(position, scale(forward, (PAPER_Y - position[1]) / forward[1]))
    return abs(x) <= PAGE_OUTER and PAGE_NEAR <= z <= PAGE_FAR


def page_sweep_distance(point):
    """Distance from point to the half cylinder a turning sheet may pass through."""
    x, y, z = point
    radial = max(0.0, math.hypot(x, y - HINGE_Y) - PAGE_OUTER) if y >= HINGE_Y else math.hypot(
        max(0.0, abs(x) - PAGE_OUTER), y - HINGE_Y)
    along = max(0.0, PAGE_NEAR - z, z - PAGE_FAR)
    return math.hypot(radial, along)


def check(script):
    problems = []
    lines = script.lines()
    keys = script.keys()
    times = [int(line.split(" ")[1]) for line in lines]
    if any(b < a for a, b in zip(times, times[1:])):
        problems.append("cue times go back")
    if not lines[0].startswith("Move "):
        problems.append("line 0 (never played as a cue) is not the first key frame")
    key_times = [key[0] for key in keys]
    if len(set(key_times)) != len(key_times):
        problems.append("two key frames share a time")
    if any(len(line) > 255 for line in lines):
        problems.append("a line is longer than 255 characters")
    if keys[-1][1] != DEFAULT_POSITION or keys[-1][2] != normalised(DEFAULT_ORIENTATION):
        problems.append("the last key frame is not the menu's view")
    for time, position, orientation in keys:
        if position[1] < 400:
            problems.append(f"key frame at {time} s is {position[1]:.0f} units over the table")
    # Key frames and every half second between them, as the engine blends them.
    for step in range(2 * key_times[-1] + 1):
        time = step / 2
        position, orientation = script.position_at(time), script.orientation_at(time)
        if not in_view(position, orientation, BOOK_CENTRE) and not looks_into_book(position, orientation):
            problems.append(f"at {time} s the camera does not see the book")
    # Every second, wherever the camera flies between key frames, while a page may be turning.
    turning = set()
    for cue in script.pages():
        turning.update(range(cue, cue + TURN_SECONDS + 1))
    if script.name == MENU_SCRIPT:
        turning.update(range(MENU_SKIP_TIME, key_times[-1] + 1))
    pages = script.pages()
    if script.name == MENU_SCRIPT:
        pages = sorted(pages + [MENU_SKIP_TIME])  # the page a choice turns
    if any(b - a < TURN_SECONDS for a, b in zip(pages, pages[1:])):
        problems.append("a Page cue comes while a page may still be turning")
    for time in sorted(turning):
        if page_sweep_distance(script.position_at(time)) < CLEARANCE:
            problems.append(f"at {time} s the camera is in the way of a turning page")
    if script.name == MENU_SCRIPT:
        if len(lines) <= MENU_SKIP_LINE or lines[MENU_SKIP_LINE] != " ".join(
                ["Move", str(MENU_SKIP_TIME)] + [number(v, 2) for v in DEFAULT_POSITION] +
                [number(v, 8) for v in normalised(DEFAULT_ORIENTATION)]):
            problems.append(f"line {MENU_SKIP_LINE} is not the menu's view at {MENU_SKIP_TIME} s")
        before = [line for line in lines[:MENU_SKIP_LINE] if line.startswith("Page ")]
        after = [line for line in lines[MENU_SKIP_LINE + 1:] if line.startswith("Page ")]
        if len(before) != 2:
            problems.append("the flight does not turn exactly to spread 2")
        if 3 + len(after) != SPREADS - 1:
            problems.append("the pages after a choice do not end on the last spread")
    return problems


def views(script):
    spread = 0
    pages = script.pages()
    for time, position, orientation in script.keys():
        spread = sum(1 for cue in pages if cue + 2 <= time)
        if script.name == MENU_SCRIPT and time > MENU_SKIP_TIME + 2:
            spread += 1
        yield time, min(spread, SPREADS - 1), position, orientation


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", type=Path)
    parser.add_argument("--stamp", type=Path)
    parser.add_argument("--list", action="store_true")
    parser.add_argument("--views", action="store_true")
    args = parser.parse_args()
    scripts = all_scripts()
    failures = [f"{script.name}: {problem}" for script in scripts for problem in check(script)]
    if failures:
        sys.exit("camera_scripts.py:\n  " + "\n  ".join(failures))
    if args.list:
        print("\n".join(script.name for script in scripts))
        return
    if args.views:
        for script in scripts:
            for time, spread, position, orientation in views(script):
                print(script.name, time, spread, *(number(v, 2) for v in position),
                      *(number(v, 8) for v in orientation))
        return
    if not args.out:
        parser.error("--out is needed to write the scripts")
    args.out.mkdir(parents=True, exist_ok=True)
    written = {script.name for script in scripts}
    for stale in args.out.glob("*.dat"):
        if stale.name not in written:
            stale.unlink()
    for script in scripts:
        text = "\n".join(script.lines()) + "\n"
        path = args.out / script.name
        if not path.exists() or path.read_text() != text:
            path.write_text(text)
    if args.stamp:
        args.stamp.write_text("\n".join(sorted(written)) + "\n")


if __name__ == "__main__":
    main()
