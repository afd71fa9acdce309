/*
 * Turns each input callback into one line of a recording, formatted by ReplayFile. Each line is
 * stamped with the frame last given to startFrame(). Pointer positions are stored as fractions of
 * the window, so a replay can scale them to another size. Nothing is written after finish(). A
 * stream that fails is reported once on standard error, and writing then goes on being attempted
 * silently.
 */
#include "app/InputRecorder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <stdexcept>

namespace
{
unsigned int character(unsigned int text)
{
    // Characters above ReplayFile::largestCharacter are recorded as 0.
    return text <= ReplayFile::largestCharacter ? text : 0;
}

double fraction(int pixels, int side)
{
    // 640 pixels of a 1280-pixel side give 0.5. A side of zero or less gives 0 instead of dividing
    // by it.
    return side > 0 ? std::clamp(static_cast<double>(pixels) / side, 0.0, 1.0) : 0.0;
}
}

InputRecorder::InputRecorder(const std::filesystem::path& file, const ReplayFile::Header& header)
    : mFile(file), mOut(file, std::ios::binary | std::ios::trunc)
{
    // Opening truncates any earlier recording. A failure to open or to write the header throws, so
    // a constructed recorder has written its header.
    if (!mOut)
        throw std::runtime_error("Cannot write the recording " + file.string() + ": " + std::strerror(errno));
    write(ReplayFile::headerText(header));
    if (!mOut)
        throw std::runtime_error("Cannot write the recording " + file.string() + ": " + std::strerror(errno));
}

void InputRecorder::finish(long frame)
{
    if (mFinished)
        return;
    // The end frame is never earlier than the frame the last events were stamped with.
    write(ReplayFile::endLine(std::max(frame, mFrame)));
    mFinished = true;
}

void InputRecorder::write(const std::string& line)
{
    if (mFinished)
        return;
    // Each line is flushed at once, so the file stays complete up to the last event.
    mOut << line << std::flush;
    if (!mOut && !mFailureTold)
    {
        std::cerr << "The recording " << mFile.string() << " cannot be written any more: " << std::strerror(errno)
                  << '\n';
        mFailureTold = true;
    }
}

ReplayFile::Event InputRecorder::pointerEvent(ReplayFile::Event::Kind kind, const OIS::MouseState& state) const
{
    ReplayFile::Event event;
    event.frame = mFrame;
    event.kind = kind;
    event.x = fraction(state.X.abs, state.width);
    event.y = fraction(state.Y.abs, state.height);
    return event;
}

bool InputRecorder::keyPressed(const OIS::KeyEvent& evt)
{
    write(ReplayFile::eventLine({.frame = mFrame, .kind = ReplayFile::Event::Kind::KeyDown, .key = evt.key,
                                 .text = character(evt.text)}));
    return true;
}

bool InputRecorder::keyReleased(const OIS::KeyEvent& evt)
{
    write(ReplayFile::eventLine({.frame = mFrame, .kind = ReplayFile::Event::Kind::KeyUp, .key = evt.key,
                                 .text = character(evt.text)}));
    return true;
}

bool InputRecorder::mouseMoved(const OIS::MouseEvent& evt)
{
    ReplayFile::Event event = pointerEvent(ReplayFile::Event::Kind::Move, evt.state);
    // The wheel change is clamped to between -largestWheel and largestWheel.
    event.wheel = std::clamp(evt.state.Z.rel, -ReplayFile::largestWheel, ReplayFile::largestWheel);
    write(ReplayFile::eventLine(event));
    return true;
}

bool InputRecorder::mousePressed(const OIS::MouseEvent& evt, OIS::MouseButtonID id)
{
    ReplayFile::Event event = pointerEvent(ReplayFile::Event::Kind::Press, evt.state);
    event.button = id;
    write(ReplayFile::eventLine(event));
    return true;
}

bool InputRecorder::mouseReleased(const OIS::MouseEvent& evt, OIS::MouseButtonID id)
{
    ReplayFile::Event event = pointerEvent(ReplayFile::Event::Kind::Release, evt.state);
    event.button = id;
    write(ReplayFile::eventLine(event));
    return true;
}
