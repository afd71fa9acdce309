#pragma once

#include <string>
#include <vector>

// What the survivors say, read from an XML text file into lists keyed by the survivor's index
// and the situation. The game state makes one per game and sets it on the environment. Lookups draw one of the matching sentences from the
// game's random source (Environment::random()), so a seed gives the same sequence. Loading appends: a survivor listed twice has its alternatives twice.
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

    LoadResult load(const std::string& path);

    // Manner: 0 friendly, 1 harsh. Answer: 1 yes, 0 no. Empty text when nothing matches.
    std::string autoSentence(int survivor, int belief) const;
    std::string autoAnswer(int survivor, int answer) const;
    std::string beliefSentence(int survivor, int belief, int manner) const;
    std::string beliefAnswer(int survivor, int answer) const;
    std::string socialSentence(int survivor, int manner) const;
    std::string socialAnswer(int survivor, int answer) const;
    // The first misc text of that type ("characterRefusal", "characterWait", ...).
    std::string miscText(int survivor, const std::string& type) const;

    // How many sentences the lists hold for a survivor, all situations together.
    int sentenceCount(int survivor) const;
    // Empties every list.
    void clearAll();

    struct Sentence
    {
        int survivor = 0;
        // The belief number, the manner or the answer, as the list needs.
        int first = 0;
        int second = 0;
        std::string text;
    };

private:
    struct MiscText
    {
        int survivor = 0;
        std::string type;
        std::string text;
    };

    struct Lists
    {
        std::vector<Sentence> autoSentences;
        std::vector<Sentence> autoAnswers;
        std::vector<Sentence> beliefSentences;
        std::vector<Sentence> beliefAnswers;
        std::vector<Sentence> socialSentences;
        std::vector<Sentence> socialAnswers;
        std::vector<MiscText> misc;
    };

    Lists mLists;
};
