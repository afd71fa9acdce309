/*
 * Loads survivor dialogue from an XML text file into in-memory lists and picks lines from them at
 * random. `load` reads the whole file into memory and measures its nesting before TinyXML parses a
 * padded copy. It then treats every child of the root as one survivor and turns each `<string>` of
 * that survivor's sections into a `Sentence` keyed by survivor, first and second numbers. Elements
 * that cannot be used are skipped, and each one is written to the log and to the returned
 * problems. The lookups filter one list by those keys and draw one of the matches.
 */
#include "level/TextTable.h"

#include "app/Trace.h"
#include "base/Environment.h"
#include "level/XmlInput.h"
#include "level/XmlNesting.h"

#include <OgreLogManager.h>
#include <tinyxml.h>

#include <charconv>
#include <fstream>
#include <iterator>
#include <optional>

namespace
{
// Writes one line to the default Ogre log.
void log(const std::string& line)
{
    Ogre::LogManager::getSingleton().logMessage(line);
}

// A missing attribute reads as an empty string, so a `<string>` with no value attribute still adds
// an entry, with empty text.
std::string attribute(const TiXmlElement& element, const char* name)
{
    const char* value = element.Attribute(name);
    return value == nullptr ? std::string() : std::string(value);
}

// The whole attribute must be a decimal int. "12" gives 12, but "12a", " 12" and "+3" give
// nullopt, because from_chars does not skip blanks or accept a plus sign. A value that does not
// fit an int also gives nullopt.
std::optional<int> number(const TiXmlElement& element, const char* name)
{
    const char* value = element.Attribute(name);
    if (value == nullptr)
        return std::nullopt;
    const std::string text(value);
    int result = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return result;
}

// Follows a path of child names; null as soon as one is missing (a missing section is empty).
const TiXmlElement* path(const TiXmlElement* from, std::initializer_list<const char*> names)
{
    // Only the first child of each name is followed. With {"answer", "yes"}, a second `<answer>`
    // element is never read.
    for (const char* name : names)
    {
        if (from == nullptr)
            return nullptr;
        from = from->FirstChildElement(name);
    }
    return from;
}

// A null parent visits nothing, so a section that `path` could not find adds no entries. Only
// children with exactly that element name are visited, in document order.
template <typename Visit>
void forEach(const TiXmlElement* parent, const char* name, Visit visit)
{
    if (parent == nullptr)
        return;
    for (const TiXmlElement* child = parent->FirstChildElement(name); child != nullptr;
         child = child->NextSiblingElement(name))
        visit(*child);
}

// Each `<string>` child of parent adds one entry. second defaults to 0, which matches the 0 that
// the single-key lookups pass to `choose`.
void addStrings(std::vector<TextTable::Sentence>& list, const TiXmlElement* parent, int survivor, int first, int second = 0)
{
    forEach(parent, "string", [&](const TiXmlElement& string) {
        list.push_back({survivor, first, second, attribute(string, "value")});
    });
}

// All matching entries are gathered in load order, and one of them is drawn with the game's random
// source. When nothing matches, the function returns an empty string without drawing, so the
// random sequence only advances on a match.
std::string choose(const std::vector<TextTable::Sentence>& list, int survivor, int first, int second)
{
    std::vector<const std::string*> matches;
    for (const TextTable::Sentence& sentence : list)
        if (sentence.survivor == survivor && sentence.first == first && sentence.second == second)
            matches.push_back(&sentence.text);
    if (matches.empty())
        return {};
    return *matches[Environment::get().random().below(matches.size())];
}
}

// The returned `LoadResult` is dropped here, so problems from this constructor show up only in the
// log.
TextTable::TextTable(const std::string& path)
{
    load(path);
}

// Entries are appended to the existing lists, and problems are collected while loading continues.
// Only an unreadable or too-deep file stops loading before any entry is added.
TextTable::LoadResult TextTable::load(const std::string& file)
{
    LoadResult result;
    // Read in binary mode so the bytes reach the parser unchanged. A file that cannot be opened
    // leaves content empty, and the stream check below reports it.
    std::ifstream stream(file, std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    // Measured before TinyXML sees the text, so a too-deep file is never parsed and adds nothing.
    const XmlNesting::Depth nesting = XmlNesting::measure(content);
    if (nesting.tooDeep)
    {
        const std::string line = "Characters string loading error: " + file + ": elements are nested deeper than " +
                                 std::to_string(XmlNesting::limit) + " levels at line " + std::to_string(nesting.line);
        log(line);
        result.problems.push_back(line);
        return result;
    }
    TiXmlDocument document(file);
    // The stream is checked first, so an unopenable file is reported as such and not as a parse
    // error. A file that parses but has no root element is refused as well.
    if (!stream || !document.Parse(XmlInput::padded(content).c_str()) || document.RootElement() == nullptr)
    {
        const std::string reason = !stream           ? "the file cannot be opened"
                                   : document.Error() ? document.ErrorDesc()
                                                      : "the file has no root element";
        const std::string place = document.ErrorRow() > 0 ? " at line " + std::to_string(document.ErrorRow()) +
                                                                ", column " + std::to_string(document.ErrorCol())
                                                          : std::string();
        const std::string line = "Characters string loading error: " + file + ": " + reason + place;
        log(line);
        result.problems.push_back(line);
        return result;
    }
    // Readable stays true even if every survivor element below turns out to be unusable.
    result.readable = true;

    const TiXmlElement& root = *document.RootElement();
    trace(root.ValueStr());
    log("Characters string loading");

    Lists& all = mLists;
    // Every child of the root counts as a survivor, whatever its element name. The id attribute
    // alone decides which survivor the entries belong to.
    for (const TiXmlElement* survivorElement = root.FirstChildElement(); survivorElement != nullptr;
         survivorElement = survivorElement->NextSiblingElement())
    {
        const TiXmlElement& element = *survivorElement;
        log(attribute(element, "id"));
        // A survivor without a whole-number id is skipped entirely, with one problem line.
        const auto survivor = number(element, "id");
        if (!survivor)
        {
            const std::string line = "Characters string loading error: " + file + " line " +
                                     std::to_string(element.Row()) + ": the survivor element " + element.ValueStr() +
                                     " needs a whole number id, not \"" + attribute(element, "id") + "\"";
            log(line);
            result.problems.push_back(line);
            continue;
        }
        const int c = *survivor;
        // A belief without a valid id adds a problem line, and the caller then skips only that
        // belief.
        const auto beliefNumber = [&](const TiXmlElement& belief) {
            const auto id = number(belief, "id");
            if (!id)
            {
                const std::string line = "Characters string loading error: " + file + " line " +
                                         std::to_string(belief.Row()) + ": a belief element needs a whole number id";
                log(line);
                result.problems.push_back(line);
            }
            return id;
        };

        // Auto sentences are keyed (survivor, belief id, 0). Auto answers are keyed (survivor, 1)
        // for yes and (survivor, 0) for no.
        const TiXmlElement* autoInteraction = element.FirstChildElement("auto_interaction");
        forEach(path(autoInteraction, {"say"}), "belief", [&](const TiXmlElement& belief) {
            if (const auto k = beliefNumber(belief))
                addStrings(all.autoSentences, &belief, c, *k);
        });
        addStrings(all.autoAnswers, path(autoInteraction, {"answer", "yes"}), c, 1);
        addStrings(all.autoAnswers, path(autoInteraction, {"answer", "no"}), c, 0);

        // Belief sentences use first for the belief id and second for the manner, 0 for friendly
        // and 1 for harsh. Survivor 3 with `<belief id="2"><harsh>` gives (3, 2, 1), found by
        // beliefSentence(3, 2, 1).
        const TiXmlElement* beliefInteraction = element.FirstChildElement("belief_interaction");
        forEach(path(beliefInteraction, {"say"}), "belief", [&](const TiXmlElement& belief) {
            if (const auto m = beliefNumber(belief))
            {
                addStrings(all.beliefSentences, belief.FirstChildElement("friendly"), c, *m, 0);
                addStrings(all.beliefSentences, belief.FirstChildElement("harsh"), c, *m, 1);
            }
        });
        addStrings(all.beliefAnswers, path(beliefInteraction, {"answer", "yes"}), c, 1);
        addStrings(all.beliefAnswers, path(beliefInteraction, {"answer", "no"}), c, 0);

        // Social sentences keep the manner in first (friendly 0, harsh 1), which is where
        // `socialSentence` passes it.
        const TiXmlElement* social = element.FirstChildElement("social_interaction");
        addStrings(all.socialSentences, path(social, {"friendly"}), c, 0);
        addStrings(all.socialSentences, path(social, {"harsh"}), c, 1);
        addStrings(all.socialAnswers, path(social, {"yes"}), c, 1);
        addStrings(all.socialAnswers, path(social, {"no"}), c, 0);

        // Every misc string is logged and kept, duplicates included. `miscText` returns only the
        // first one for each type.
        forEach(element.FirstChildElement("misc"), "string", [&](const TiXmlElement& string) {
            const std::string value = attribute(string, "value");
            log(value);
            all.misc.push_back({c, attribute(string, "type"), value});
        });
    }
    return result;
}

std::string TextTable::autoSentence(int survivor, int belief) const
{
    // Every lookup except `beliefSentence` passes 0 as second, the value `addStrings` stored for
    // those lists.
    return choose(mLists.autoSentences, survivor, belief, 0);
}

std::string TextTable::autoAnswer(int survivor, int answer) const
{
    return choose(mLists.autoAnswers, survivor, answer, 0);
}

std::string TextTable::beliefSentence(int survivor, int belief, int manner) const
{
    return choose(mLists.beliefSentences, survivor, belief, manner);
}

std::string TextTable::beliefAnswer(int survivor, int answer) const
{
    return choose(mLists.beliefAnswers, survivor, answer, 0);
}

std::string TextTable::socialSentence(int survivor, int manner) const
{
    return choose(mLists.socialSentences, survivor, manner, 0);
}

std::string TextTable::socialAnswer(int survivor, int answer) const
{
    return choose(mLists.socialAnswers, survivor, answer, 0);
}

std::string TextTable::miscText(int survivor, const std::string& type) const
{
    // A linear scan in load order, so the earliest loaded text of a type wins. An unknown type
    // gives an empty string.
    for (const MiscText& text : mLists.misc)
        if (text.survivor == survivor && text.type == type)
            return text.text;
    return {};
}

int TextTable::sentenceCount(int survivor) const
{
    const Lists& all = mLists;
    int count = 0;
    // Counts entries of all six sentence lists plus the misc texts. Entries with empty text are
    // counted too.
    for (const auto* list : {&all.autoSentences, &all.autoAnswers, &all.beliefSentences, &all.beliefAnswers,
                             &all.socialSentences, &all.socialAnswers})
        for (const Sentence& sentence : *list)
            count += sentence.survivor == survivor ? 1 : 0;
    for (const MiscText& text : all.misc)
        count += text.survivor == survivor ? 1 : 0;
    return count;
}

void TextTable::clearAll()
{
    // Replaces every list with an empty one, so a later load starts from nothing.
    mLists = Lists();
}
