#pragma once

#include <string>
#include <vector>

// What the survivors say, read from an XML text file into process-wide lists keyed by the
// survivor's index and the situation. Lookups draw one of the matching sentences with the
// process's unseeded pseudo-random generator (std::rand), so every run draws the same
// sequence. Loading appends: a survivor listed twice has its alternatives twice.
class TextTable
{
public:
    struct LoadResult
    {
        // False when the file could not be opened or parsed: nothing was added.
        bool readable = false;
        // One line per element that could not be used, each also written to the engine log.
        std::vector<std::string> problems;
    };

    TextTable() = default;
    explicit TextTable(const std::string& path);

    static LoadResult load(const std::string& path);

    // Manner: 0 friendly, 1 harsh. Answer: 1 yes, 0 no. Empty text when nothing matches.
    static std::string autoSentence(int survivor, int belief);
    static std::string autoAnswer(int survivor, int answer);
    static std::string beliefSentence(int survivor, int belief, int manner);
    static std::string beliefAnswer(int survivor, int answer);
    static std::string socialSentence(int survivor, int manner);
    static std::string socialAnswer(int survivor, int answer);
    // The first misc text of that type ("characterRefusal", "characterWait", ...).
    static std::string miscText(int survivor, const std::string& type);

    // How many sentences the lists hold for a survivor, all situations together.
    static int sentenceCount(int survivor);
    // Empties every list. The game never calls it (one game per run); long fuzzing runs do.
    static void clearAll();
};
