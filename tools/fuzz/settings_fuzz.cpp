// Any bytes as the player's settings file: reading must never crash, and a file read without
// damage must save, with the values it held or others, as a text that reads back as the same
// values, the same unknown keys on the same lines, and saves again unchanged.
#include "app/Settings.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace
{
void expectReadBack(const std::string& text, bool option, const Settings::Video& video,
                    const std::vector<Settings::Problem>& warnings)
{
    const Settings::Reading again = Settings::parse(text, "fuzz.cfg");
    if (!again.problems.empty() || again.option != option || again.video != video ||
        again.warnings.size() != warnings.size())
        std::abort();
    for (std::size_t i = 0; i < warnings.size(); ++i)
        if (again.warnings[i].line != warnings[i].line || again.warnings[i].reason != warnings[i].reason)
            std::abort();
    if (Settings::text(again.lines, option, video) != text)
        std::abort();
}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Settings::Reading reading = Settings::parse(text, "fuzz.cfg");
    for (const auto* told : {&reading.problems, &reading.warnings})
        for (const Settings::Problem& problem : *told)
            if (problem.line < 1 || problem.reason.empty() || problem.file != "fuzz.cfg")
                std::abort();
    if (!reading.problems.empty())
        return 0;

    const std::array<Settings::Video, 4> videos = {Settings::Video(), Settings::Video::fullScreen(),
                                                   Settings::Video::windowed(320, 200),
                                                   Settings::Video::windowed(16384, 16384)};
    const bool option = reading.option.value_or(true);
    const Settings::Video video = reading.video.value_or(Settings::Video());
    const Settings::Video other = videos[size % videos.size()];
    for (const auto& [savedOption, savedVideo] : {std::pair{option, video}, std::pair{!option, other}})
    {
        const std::string saved = Settings::text(reading.lines, savedOption, savedVideo);
        if (saved.size() <= Settings::largestFile)
            expectReadBack(saved, savedOption, savedVideo, reading.warnings);
        expectReadBack(Settings::text({}, savedOption, savedVideo), savedOption, savedVideo, {});
    }
    return 0;
}
