#pragma once

#include "app/ReplayFile.h"

#include <OISKeyboard.h>
#include <OISMouse.h>

#include <filesystem>
#include <fstream>

// Writes every input event the game receives to a recording (ReplayFile's format), each line
// flushed as it is written so that a game killed midway loses nothing. Listens to the input
// manager like the game does; the application tells it which frame is being captured.
class InputRecorder : public OIS::KeyListener, public OIS::MouseListener
{
public:
    // Writes the header. Throws std::runtime_error naming the file when it cannot be written.
    InputRecorder(const std::filesystem::path& file, const ReplayFile::Header& header);

    void startFrame(long frame) { mFrame = frame; }
    // The run stopped in that frame; nothing is written after.
    void finish(long frame);

    bool keyPressed(const OIS::KeyEvent& evt) override;
    bool keyReleased(const OIS::KeyEvent& evt) override;
    bool mouseMoved(const OIS::MouseEvent& evt) override;
    bool mousePressed(const OIS::MouseEvent& evt, OIS::MouseButtonID id) override;
    bool mouseReleased(const OIS::MouseEvent& evt, OIS::MouseButtonID id) override;

private:
    ReplayFile::Event pointerEvent(ReplayFile::Event::Kind kind, const OIS::MouseState& state) const;
    void write(const std::string& line);

    std::filesystem::path mFile;
    std::ofstream mOut;
    long mFrame = 1;
    bool mFinished = false;
    bool mFailureTold = false;
};
