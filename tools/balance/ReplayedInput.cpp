/*
 * Plays a recording's events into a GameState frame by frame as OIS mouse and key events. A cursor
 * into the events only moves forward, and the last pointer state is kept so each event carries the
 * buttons still held and its movement relative to the one before.
 */
#include "ReplayedInput.h"

#include "app/InputManager.h"
#include "states/GameState.h"

#include <OISKeyboard.h>

ReplayedInput::ReplayedInput(const ReplayFile& recording, GameState& game) : mRecording(recording), mGame(game)
{
    // The pointer keeps the recorded window's size, which pointerAt hands to InputManager with
    // every event.
    mPointer.width = recording.header.windowWidth;
    mPointer.height = recording.header.windowHeight;
}

OIS::MouseState ReplayedInput::pointerAt(double x, double y) const
{
    return InputManager::pointerMoved(mPointer, x, y);
}

void ReplayedInput::playFrame(long frame)
{
    using Kind = ReplayFile::Event::Kind;
    // Plays every event whose frame has come, in list order, so the list must be sorted by frame;
    // an event stamped before the current frame is played now.
    for (; mNext < mRecording.events.size() && mRecording.events[mNext].frame <= frame; ++mNext)
    {
        const ReplayFile::Event& event = mRecording.events[mNext];
        switch (event.kind)
        {
        case Kind::Move:
        {
            OIS::MouseState state = pointerAt(event.x, event.y);
            // The wheel turn is the relative move and is added to the running total.
            state.Z.rel = event.wheel;
            state.Z.abs += event.wheel;
            mPointer = state;
            mGame.mouseMoved(OIS::MouseEvent(nullptr, state));
            break;
        }
        case Kind::Press:
        case Kind::Release:
        {
            OIS::MouseState state = pointerAt(event.x, event.y);
            const auto button = static_cast<OIS::MouseButtonID>(event.button);
            // Each button id is one bit of the held-buttons mask.
            if (event.kind == Kind::Press)
                state.buttons |= 1 << event.button;
            else
                state.buttons &= ~(1 << event.button);
            mPointer = state;
            if (event.kind == Kind::Press)
                mGame.mousePressed(OIS::MouseEvent(nullptr, state), button);
            else
                mGame.mouseReleased(OIS::MouseEvent(nullptr, state), button);
            break;
        }
        case Kind::KeyDown:
        case Kind::KeyUp:
        {
            const OIS::KeyEvent key(nullptr, static_cast<OIS::KeyCode>(event.key), event.text);
            if (event.kind == Kind::KeyDown)
                mGame.keyPressed(key);
            else
                mGame.keyReleased(key);
            break;
        }
        }
    }
}
