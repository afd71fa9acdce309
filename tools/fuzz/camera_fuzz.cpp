// Any bytes as a camera script: reading never crashes, gives one cue a line, keeps times,
// coordinates and orientations within what the timeline can animate, names the file and line
// of each problem, and reads each line the same wherever it stands.
#include "states/CameraScript.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace
{
bool sameCue(const CameraScript::Cue& a, const CameraScript::Cue& b)
{
    return a.kind == b.kind && a.time == b.time && a.position == b.position && a.orientation == b.orientation &&
           a.sound == b.sound;
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const CameraScript script = CameraScript::parse(text, "fuzz.dat");

    std::size_t newLines = 0;
    for (const char c : text)
        newLines += c == '\n';
    const std::size_t lineCount = newLines + (!text.empty() && text.back() != '\n');
    if (script.lines.size() != lineCount || script.cues.size() != lineCount || script.problems.size() > lineCount)
        std::abort();
    for (const std::string& problem : script.problems)
        if (problem.rfind("fuzz.dat:", 0) != 0)
            std::abort();

    for (std::size_t i = 0; i < script.cues.size(); ++i)
    {
        const CameraScript::Cue& cue = script.cues[i];
        if (cue.time < 0 || cue.time > CameraScript::latestTime || cue.time > script.length())
            std::abort();
        for (const float coordinate : {cue.position.x, cue.position.y, cue.position.z})
            if (!std::isfinite(coordinate) || std::abs(coordinate) > CameraScript::farthestCoordinate)
                std::abort();
        if (std::abs(cue.orientation.Norm() - 1.0f) > 1.0e-4f)
            std::abort();
        if (cue.kind != CameraScript::Cue::Kind::Sound && !cue.sound.empty())
            std::abort();
        const std::string& line = script.lines[i];
        if (line.find('\n') != std::string::npos)
            std::abort();
        if (line.empty() || line.back() != '\r')
        {
            const CameraScript alone = CameraScript::parse(line, "fuzz.dat");
            if (alone.cues.size() != (line.empty() ? 0u : 1u) || (!line.empty() && !sameCue(alone.cues.front(), cue)))
                std::abort();
        }
    }
    return 0;
}
