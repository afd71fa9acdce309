// Any bytes as an input recording: reading must never crash, and what it accepts must be
// written back as a text that reads as the same recording.
#include "app/ReplayFile.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = ReplayFile::parse(text, "fuzz.replay");
    if (const auto* problem = std::get_if<ReplayFile::Problem>(&read))
    {
        if (problem->line < 1 || problem->reason.empty())
            std::abort();
        return 0;
    }
    const ReplayFile& recording = std::get<ReplayFile>(read);
    const auto again = ReplayFile::parse(recording.text(), "fuzz.replay");
    const auto* copy = std::get_if<ReplayFile>(&again);
    if (!copy || !(copy->header == recording.header) || copy->events != recording.events ||
        copy->endFrame != recording.endFrame)
        std::abort();
    return 0;
}
