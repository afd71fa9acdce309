/*
 * Turns one typed console line into a ConsoleCommand. parse tests fixed prefixes in a set order:
 * help, camera change, panic, attack, locate, then the gesture requests of the requestForms table,
 * and last escape. Request lines are split on whitespace and each word after the verb is checked
 * by fill against its letter in the form's word pattern. The same table supplies the usage lines
 * shown by help and the usage set on a request whose words do not fit.
 */
#include "states/ConsoleCommand.h"

#include <array>
#include <charconv>
#include <optional>
#include <sstream>
#include <vector>

namespace
{
const std::string cameraChange = "camera_change";
const std::string panic = "panic";
const std::string attack = "attack ";
const std::string escape = "escape ";
const std::string locate = "locate ";
// Six marks: survivors 0 to 3, another vehicle and the bus.
constexpr std::size_t markCount = 6;
// The room number starts one character after "camera_change", which is 13 characters long.
constexpr std::size_t cameraDigitsAt = 14;
constexpr std::size_t cameraDigits = 2;

// A request's verb, its words after the verb (s: survivor, n: number, w: name, m: manner,
// k: chat or persuade) and its usage line.
struct RequestForm
{
    const char* verb;
    ConsoleCommand::Request request;
    const char* words;
    const char* usage;
};

// parseRequest takes the first form whose verb equals the line's first word, and helpLines lists
// their usages in this order.
constexpr std::array<RequestForm, 10> requestForms{{
    {"send", ConsoleCommand::Request::Send, "sn", "send SURVIVOR ROOM"},
    {"lift", ConsoleCommand::Request::Lift, "sw", "lift SURVIVOR ITEM"},
    {"give", ConsoleCommand::Request::Give, "sws", "give SURVIVOR ITEM TO-SURVIVOR"},
    {"use", ConsoleCommand::Request::Use, "sw", "use SURVIVOR ITEM"},
    {"combine", ConsoleCommand::Request::Combine, "sww", "combine SURVIVOR HELD-ITEM TARGET-ITEM"},
    {"lay", ConsoleCommand::Request::LayDown, "s", "lay SURVIVOR"},
    {"barricade", ConsoleCommand::Request::Barricade, "sww", "barricade SURVIVOR ITEM EXIT"},
    {"demolish", ConsoleCommand::Request::Demolish, "sw", "demolish SURVIVOR BARRICADE"},
    {"talk", ConsoleCommand::Request::Talk, "ssmk", "talk SURVIVOR TO-SURVIVOR friendly|harsh chat|persuade"},
    {"stop", ConsoleCommand::Request::Stop, "s", "stop SURVIVOR"},
}};

// Accepts only a whole decimal word from 0 to most: "7" gives 7, while "7a", "-1", "+3" and "100"
// with most 99 give nothing.
std::optional<int> wholeNumber(const std::string& word, int most)
{
    int value = -1;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || value < 0 || value > most)
        return std::nullopt;
    return value;
}

// False when a word does not fit its place.
bool fill(ConsoleCommand& command, const char kind, const std::string& word, int& survivors, int& names)
{
    switch (kind)
    {
    case 's':
        if (const std::optional<int> survivor = wholeNumber(word, 3))
        {
            (survivors++ == 0 ? command.survivor : command.other) = *survivor;
            return true;
        }
        return false;
    case 'n':
        if (const std::optional<int> room = wholeNumber(word, 99))
        {
            command.other = *room;
            return true;
        }
        return false;
    case 'w':
        (names++ == 0 ? command.object : command.target) = word;
        return true;
    case 'm':
        // manner is set before the word is checked; an unknown word still rejects the whole
        // request.
        command.manner = word == "harsh" ? 1 : 0;
        return word == "friendly" || word == "harsh";
    default:
        // Any letter other than s, n, w or m is read as the chat-or-persuade word.
        command.persuasion = word == "persuade";
        return word == "chat" || word == "persuade";
    }
}

std::optional<ConsoleCommand> parseRequest(const std::string& text)
{
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    if (words.empty())
        return std::nullopt;
    for (const RequestForm& form : requestForms)
    {
        if (words.front() != form.verb)
            continue;
        ConsoleCommand command;
        command.kind = ConsoleCommand::Kind::Request;
        command.request = form.request;
        const std::string kinds = form.words;
        // The word count must match the pattern exactly, so "lay 1 now" is rejected even though
        // its first word fits.
        bool fits = words.size() == kinds.size() + 1;
        int survivors = 0;
        int names = 0;
        for (std::size_t i = 0; fits && i < kinds.size(); ++i)
            fits = fill(command, kinds[i], words[i + 1], survivors, names);
        // A rejected request keeps kind Request with usage set: "send 1 100" fails the room's 0 to
        // 99 range and gets "send SURVIVOR ROOM".
        if (!fits)
            command.usage = form.usage;
        return command;
    }
    // A first word that is no verb leaves the line for the escape test.
    return std::nullopt;
}
}

const std::vector<std::string>& ConsoleCommand::helpLines()
{
    // Built once on the first call: five fixed lines, then the ten request usages.
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> all = {"camera_change NN: look into room NN", "panic: frighten the selected survivor",
                                        "attack EXIT: set the dead on an exit", "escape MARKS: end as if they got away",
                                        "locate NAME: where the view shows it"};
        for (const RequestForm& form : requestForms)
            all.push_back(form.usage);
        return all;
    }();
    return lines;
}

ConsoleCommand ConsoleCommand::parse(const std::string& text)
{
    ConsoleCommand command;
    if (text == "help")
    {
        command.kind = Kind::Help;
        return command;
    }
    // The size test equals size() >= prefix size, so "camera_change" alone passes it and is then
    // dropped by the length check below.
    if (text.size() > cameraChange.size() - 1 && text.compare(0, cameraChange.size(), cameraChange) == 0)
    {
        // Without both characters of the room number there is no camera to name.
        if (text.size() < cameraDigitsAt + cameraDigits)
            return command;
        command.kind = Kind::CameraChange;
        // "camera_change 07" has 16 characters; characters 14 and 15 give "Camera07".
        command.cameraName = "Camera" + text.substr(cameraDigitsAt, cameraDigits);
    }
    else if (text.size() > panic.size() - 1 && text.compare(0, panic.size(), panic) == 0)
        command.kind = Kind::Panic;
    else if (text.size() > attack.size() && text.compare(0, attack.size(), attack) == 0)
    {
        command.kind = Kind::Attack;
        command.exitName = text.substr(attack.size());
    }
    else if (text.size() > locate.size() && text.compare(0, locate.size(), locate) == 0)
    {
        command.kind = Kind::Locate;
        command.entityName = text.substr(locate.size());
    }
    else if (std::optional<ConsoleCommand> request = parseRequest(text))
        return *request;
    else if (text.compare(0, escape.size(), escape) == 0)
    {
        command.kind = Kind::Escape;
        const std::string marks = text.substr(escape.size());
        // "escape 101100" fills marks; "escape 1011" or "escape 10110x" gives kind Escape with
        // empty marks.
        if (marks.size() == markCount && marks.find_first_not_of("01") == std::string::npos)
            command.marks = marks;
    }
    return command;
}
