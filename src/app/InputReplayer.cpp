/*
 * Feeds a recording back through the input manager. launchOptions() checks the command line
 * against the recording's header and works out the settings of the run. playFrame(), called each
 * frame with that frame's number, then injects every event stamped with that frame or an earlier
 * one. mNext marks the first event not yet played, so each event is played at most once and in the
 * recording's order.
 */
#include "app/InputReplayer.h"

#include "app/InputManager.h"

#include <sstream>

namespace
{
// Formats a step for messages, with a default stream precision: 0.02 becomes "0.02 s".
std::string seconds(float step)
{
    std::ostringstream text;
    text << step << " s";
    return text.str();
}
}

InputReplayer::InputReplayer(ReplayFile recording) : mRecording(std::move(recording))
{
}

std::variant<LaunchOptions, ReplayFile::Problem> InputReplayer::launchOptions(const LaunchOptions& given,
                                                                              const ReplayFile& recording)
{
    const ReplayFile::Header& header = recording.header;
    const auto problem = [&](int line, const std::string& reason) {
        return ReplayFile::Problem{recording.name, line, reason};
    };
    // A recording begun at the intro or the menu names that screen instead of a level file.
    const bool fromScreen = header.level == ReplayFile::fromIntro || header.level == ReplayFile::fromMenu;
    if (!fromScreen && !CommandLine::isLevelFile(header.level))
        return problem(ReplayFile::levelLine,
                       "the level " + header.level + " is not one of this game's (scene.scene, tutorial.scene)");
    // An empty --level accepts the recording's own level; a level that is given must match it.
    if (!given.level.empty() && given.level != header.level)
        return problem(ReplayFile::levelLine, (fromScreen ? "recorded from the " + header.level
                                                          : "recorded on the level " + header.level) +
                                                  ", but --level asks for " + given.level);
    // Steps are compared only when both the recording and the command line fix one.
    if (header.fixedStep && given.fixedStep && *header.fixedStep != *given.fixedStep)
        return problem(ReplayFile::stepLine, "recorded with a time step of " + seconds(*header.fixedStep) +
                                                 ", but --fixed-step asks for " + seconds(*given.fixedStep));
    if (given.seed && *given.seed != header.seed)
        return problem(ReplayFile::seedLine, "recorded with the seed " + std::to_string(header.seed) +
                                                 ", but --seed asks for " + std::to_string(*given.seed));

    LaunchOptions options = given;
    // A run from a screen loads no level, and the intro is skipped only for a run recorded from
    // the menu.
    options.level = fromScreen ? "" : header.level;
    options.skipIntro = header.level == ReplayFile::fromMenu;
    if (header.fixedStep)
        options.fixedStep = header.fixedStep;
    options.seed = header.seed;
    // The recorded run stopped in its end frame: a run of one frame fewer stops in the same one.
    if (!options.frames && recording.endFrame)
        options.frames = *recording.endFrame - 1;
    return options;
}

void InputReplayer::playFrame(long frame, InputManager& input)
{
    using Kind = ReplayFile::Event::Kind;
    // The loop stops at the first event stamped later than this frame. Events from frames that a
    // call passed over go out in the next call.
    for (; mNext < mRecording.events.size() && mRecording.events[mNext].frame <= frame; ++mNext)
    {
        const ReplayFile::Event& event = mRecording.events[mNext];
        switch (event.kind)
        {
        case Kind::Move:
            input.injectMouseMove(event.x, event.y, event.wheel);
            break;
        case Kind::Press:
        case Kind::Release:
            // The button and key numbers are cast back to the OIS enums as they were recorded.
            input.injectMouseButton(static_cast<OIS::MouseButtonID>(event.button), event.kind == Kind::Press, event.x,
                                    event.y);
            break;
        case Kind::KeyDown:
        case Kind::KeyUp:
            input.injectKey(static_cast<OIS::KeyCode>(event.key), event.text, event.kind == Kind::KeyDown);
            break;
        }
    }
}
