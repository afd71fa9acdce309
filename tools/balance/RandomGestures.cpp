/*
 * Builds a recording of random pointer and Pause-key events from a seed, with the same header a
 * recorded game carries, so the balance run can play it as it plays a recorded one. A RandomDraw
 * seeded with that seed makes every choice, so the events follow from the seed alone. make moves a
 * frame counter forward by random gaps and, at each stop, draws one gesture, built from the
 * pointer and key helpers. Releases and key-ups land a few frames after their gesture, so the list
 * is sorted by frame before it is returned.
 */
#include "RandomGestures.h"

#include "RandomDraw.h"

#include <OISKeyboard.h>
#include <OISMouse.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace
{
using Event = ReplayFile::Event;
using Point = RandomDraw::Point;

// Where a player's pointer goes in a 16:9 window: the four survivors' tabs in the corners, the
// item icons beside them, the rest of the view.
constexpr std::array<Point, 4> tabs{{{0.1, 0.1}, {0.9, 0.1}, {0.1, 0.88}, {0.9, 0.88}}};
constexpr std::array<Point, 4> itemIcons{{{0.29, 0.16}, {0.959, 0.16}, {0.29, 0.931}, {0.959, 0.931}}};

// Points are fractions of the window, which ReplayedInput turns into pixels; the button is set on
// every pointer event, moves included.
Event pointer(Event::Kind kind, long frame, const Point& at, int button = OIS::MB_Left)
{
    Event event;
    event.kind = kind;
    event.frame = frame;
    event.x = at.first;
    event.y = at.second;
    event.button = button;
    return event;
}

Event key(Event::Kind kind, long frame, int code)
{
    Event event;
    event.kind = kind;
    event.frame = frame;
    event.key = code;
    return event;
}
}

ReplayFile RandomGestures::make(const std::string& level, const float step, const unsigned int seed, const float seconds)
{
    ReplayFile recording;
    recording.name = "random input " + std::to_string(seed);
    recording.header = {level, step, seed, windowWidth, windowHeight};
    RandomDraw draw(seed);
    // Twice the frames of the asked play, plus one: 10 seconds in steps of 0.5 give ceil(20) = 20
    // frames, so gestures are drawn while the frame is at most 41.
    const long last = 2 * static_cast<long>(std::ceil(seconds / step)) + 1;
    auto& events = recording.events;
    // Move, press and release at one place; the release comes draw.frames(1, 6) frames after the
    // press.
    const auto click = [&](long frame, const Point& at, int button) {
        events.push_back(pointer(Event::Kind::Move, frame, at));
        events.push_back(pointer(Event::Kind::Press, frame, at, button));
        events.push_back(pointer(Event::Kind::Release, frame + draw.frames(1, 6), at, button));
    };
    long frame = 1;
    while (frame <= last)
    {
        // The loop tests frame before the gap is added, so the last gesture may start up to one
        // gap past last.
        frame += draw.frames(2, 60);
        // Out of 20: 4 moves, 3 clicks on a tab, 2 on an item icon, 3 in the view, 4 drags, 2
        // right clicks, 1 wheel turn and 1 Pause pair.
        const int gesture = draw.below(20);
        if (gesture < 4)
            events.push_back(pointer(Event::Kind::Move, frame, draw.anywhere()));
        else if (gesture < 7)
            click(frame, draw.near(tabs[static_cast<std::size_t>(draw.below(4))]), OIS::MB_Left);
        else if (gesture < 9)
            click(frame, draw.near(itemIcons[static_cast<std::size_t>(draw.below(4))]), OIS::MB_Left);
        else if (gesture < 12)
            click(frame, draw.anywhere(), OIS::MB_Left);
        else if (gesture < 16)
        {
            // From an item icon or a point of the view to another point, in a few moves.
            Point at = draw.fraction() < 0.5 ? draw.near(itemIcons[static_cast<std::size_t>(draw.below(4))]) : draw.anywhere();
            const Point to = draw.anywhere();
            events.push_back(pointer(Event::Kind::Move, frame, at));
            events.push_back(pointer(Event::Kind::Press, frame, at));
            // Each move covers move/moves of what is left of the way, so the last move (part 1)
            // lands exactly on to: with 2 moves, halfway, then the end.
            const int moves = 1 + draw.below(6);
            for (int move = 1; move <= moves; ++move)
            {
                frame += draw.frames(1, 8);
                const double part = static_cast<double>(move) / moves;
                at = {at.first + (to.first - at.first) * part, at.second + (to.second - at.second) * part};
                events.push_back(pointer(Event::Kind::Move, frame, at));
            }
            events.push_back(pointer(Event::Kind::Release, frame + draw.frames(0, 4), to));
        }
        else if (gesture < 18)
            click(frame, draw.anywhere(), OIS::MB_Right);
        else if (gesture < 19)
        {
            // A wheel turn rides on a move event, 120 one way or the other.
            Event turn = pointer(Event::Kind::Move, frame, draw.anywhere());
            turn.wheel = (draw.below(2) == 0 ? -120 : 120);
            events.push_back(turn);
        }
        else
        {
            // Pause, and a few seconds later Pause again.
            for (const long at : {frame, frame + draw.frames(20, 200)})
            {
                // Both Pause times are fixed when the list is built; frame itself is not advanced,
                // so later gestures may fall between the two presses.
                events.push_back(key(Event::Kind::KeyDown, at, OIS::KC_PAUSE));
                events.push_back(key(Event::Kind::KeyUp, at + draw.frames(1, 10), OIS::KC_PAUSE));
            }
        }
    }
    // A release drawn a few frames late may come after a later gesture's events.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.frame < b.frame; });
    return recording;
}
