/*
 * Reads and writes input recordings as line-based text. A recording is a five-line header (magic
 * and version, level, step, seed, window), then one event per line led by its frame number, and
 * optionally a closing end line. parse runs a private Parser that throws a Refusal carrying a line
 * number at the first fault, and a single catch turns it into a Problem. read loads a file in
 * binary and passes its text to parse. The writing functions produce the same layout the parser
 * accepts.
 */
#include "app/ReplayFile.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <type_traits>

namespace
{
using Kind = ReplayFile::Event::Kind;

// The index is the button number: left is 0, middle is 2, up to button7 at 7. button() reads
// through this table and eventLine writes through it.
const std::array<const char*, ReplayFile::buttonCount> buttonNames = {
    "left", "right", "middle", "button3", "button4", "button5", "button6", "button7"};

const char* kindName(Kind kind)
{
    switch (kind)
    {
    case Kind::Move:
        return "move";
    case Kind::Press:
        return "press";
    case Kind::Release:
        return "release";
    case Kind::KeyDown:
        return "key-down";
    case Kind::KeyUp:
        return "key-up";
    }
    // Reached only for a value outside the enum, because every case returns.
    return "?";
}

// The shortest text that reads back as the same number.
template <typename Number>
std::string numberText(Number value)
{
    // to_chars with no format gives the shortest text that reads back to the same value; for
    // example, 0.5f is written as "0.5". If it fails, the text is empty.
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), error == std::errc() ? end : buffer.data());
}

template <typename Number>
std::optional<Number> parseNumber(std::string_view text)
{
    Number value{};
    // The whole text must be consumed, so "12x" and "" fail. So does a leading '+' or whitespace,
    // which from_chars does not accept, and a '-' for unsigned types.
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || stop != text.data() + text.size())
        return std::nullopt;
    // Floating values must also be finite, since from_chars accepts "inf" and "nan".
    if constexpr (std::is_floating_point_v<Number>)
        if (!std::isfinite(value))
            return std::nullopt;
    return value;
}

std::string quoted(std::string_view text)
{
    return "'" + std::string(text) + "'";
}

// Thrown inside the parser, caught once to make the Problem.
struct Refusal
{
    int line;
    std::string reason;
};

class Parser
{
public:
    // Only a view of text is kept, so the text must outlive run().
    Parser(std::string_view text, std::string name) : mText(text)
    {
        mResult.name = std::move(name);
    }

    ReplayFile run()
    {
        if (mText.empty())
            throw Refusal{1, "the file is empty: not a Quellmark input recording"};
        readMagic();
        mResult.header.level = readLevel();
        mResult.header.fixedStep = readStep();
        mResult.header.seed = readSeed();
        readWindow();
        // Every line after the header goes to readEvent until the text ends. An end line must come
        // last: "40 end" followed by "41 move ..." is refused at the second line.
        while (nextLine())
        {
            if (mResult.endFrame)
                throw Refusal{mLine, "nothing may follow the end of the recording"};
            readEvent();
        }
        return std::move(mResult);
    }

private:
    // False at the end of the text. Splits the next line into fields.
    bool nextLine()
    {
        if (mAt >= mText.size())
            return false;
        ++mLine;
        const auto newLine = mText.find('\n', mAt);
        // The view stops before the '\n'; mAt then moves past it, or to the end when there is
        // none.
        std::string_view line = mText.substr(mAt, newLine == std::string_view::npos ? mText.npos : newLine - mAt);
        mAt = newLine == std::string_view::npos ? mText.size() : newLine + 1;
        // A CRLF ending is accepted by dropping the '\r' before the byte check, which would
        // otherwise refuse it.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        mFields.clear();
        std::size_t start = std::string_view::npos;
        // The loop runs one place past the end with a space as a sentinel, so the last field is
        // closed by the same branch as the others.
        for (std::size_t i = 0; i <= line.size(); ++i)
        {
            const char c = i < line.size() ? line[i] : ' ';
            const auto byte = static_cast<unsigned char>(c);
            const bool separator = c == ' ' || c == '\t';
            // Only space and tab separate fields. Any other byte below 0x20, or from 0x7F up, is
            // refused with its column counted from 1.
            if (!separator && (byte < 0x20 || byte >= 0x7F))
            {
                std::ostringstream reason;
                reason << "byte 0x" << std::hex << static_cast<int>(byte) << std::dec << " at column " << i + 1
                       << " is not text";
                throw Refusal{mLine, reason.str()};
            }
            if (!separator && start == std::string_view::npos)
                start = i;
            else if (separator && start != std::string_view::npos)
            {
                mFields.push_back(line.substr(start, i - start));
                start = std::string_view::npos;
            }
        }
        // This check comes after the split, so a bad byte on the last line is reported first. A
        // final line without its '\n' is refused even when its fields are good.
        if (newLine == std::string_view::npos)
            throw Refusal{mLine, "the line is cut short: the file ends without its end of line"};
        // Blank and whitespace-only lines are refused, which guarantees that mFields[0] exists for
        // every caller.
        if (mFields.empty())
            throw Refusal{mLine, "empty line"};
        return true;
    }

    // The next header line, which must be keyword followed by count values.
    void headerLine(const char* keyword, std::size_t count, const char* form)
    {
        if (!nextLine())
            throw Refusal{mLine + 1, std::string("the header ends early: '") + form + "' expected"};
        if (mFields[0] != keyword)
            throw Refusal{mLine, std::string("'") + form + "' expected, found " + quoted(mFields[0])};
        // For example, "window 640" has two fields against the three expected, so the message says
        // "found 1 value".
        if (mFields.size() != count + 1)
            throw Refusal{mLine, std::string("'") + form + "' expected, found " + std::to_string(mFields.size() - 1) +
                                     (mFields.size() == 2 ? " value" : " values")};
    }

    void readMagic()
    {
        // run() has already refused an empty text, so this call either returns true with fields or
        // throws.
        nextLine();
        if (mFields[0] != ReplayFile::magic || mFields.size() != 2)
            throw Refusal{mLine, std::string("not a Quellmark input recording: the first line should be '") +
                                     ReplayFile::magic + " " + std::to_string(ReplayFile::formatVersion) + "'"};
        const auto version = parseNumber<int>(mFields[1]);
        if (!version)
            throw Refusal{mLine, "the format version " + quoted(mFields[1]) + " is not a whole number"};
        if (*version != ReplayFile::formatVersion)
            throw Refusal{mLine, "format version " + std::to_string(*version) +
                                     " is not one this game reads (it reads version " +
                                     std::to_string(ReplayFile::formatVersion) + ")"};
    }

    std::string readLevel()
    {
        headerLine("level", 1, "level FILE.scene|intro|menu");
        const std::string_view level = mFields[1];
        // The intro and menu markers are accepted as they are, ahead of the file-name rule.
        if (level == ReplayFile::fromIntro || level == ReplayFile::fromMenu)
            return std::string(level);
        const std::string_view suffix = ".scene";
        // A name must end in .scene with at least one character before it, and use only letters,
        // digits, '_', '-' and '.', so a path containing '/' is refused.
        const bool named =
            level.size() > suffix.size() && level.substr(level.size() - suffix.size()) == suffix &&
            level.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-.") ==
                std::string_view::npos;
        if (!named)
            throw Refusal{mLine, "the level " + quoted(level) + " is neither a level file name such as tutorial.scene nor intro or menu"};
        return std::string(level);
    }

    std::optional<float> readStep()
    {
        headerLine("step", 1, "step SECONDS|variable");
        if (mFields[1] == "variable")
            return std::nullopt;
        const auto step = parseNumber<float>(mFields[1]);
        // Zero and negative steps are refused. With non-finite values already rejected by
        // parseNumber, only positive finite seconds pass.
        if (!step || *step <= 0.0f)
            throw Refusal{mLine,
                          "the step " + quoted(mFields[1]) + " is neither a positive number of seconds nor 'variable'"};
        return step;
    }

    unsigned int readSeed()
    {
        headerLine("seed", 1, "seed N");
        // A leading '-' does not parse as unsigned, so a negative seed is refused rather than
        // wrapped.
        const auto seed = parseNumber<unsigned int>(mFields[1]);
        if (!seed)
            throw Refusal{mLine, "the seed " + quoted(mFields[1]) + " is not a whole number from 0 to 4294967295"};
        return *seed;
    }

    void readWindow()
    {
        headerLine("window", 2, "window WIDTH HEIGHT");
        const auto side = [&](std::string_view text) {
            const auto value = parseNumber<int>(text);
            // Each side is checked separately, so the message names the side at fault.
            if (!value || *value < 1 || *value > ReplayFile::largestWindowSide)
                throw Refusal{mLine, "the window side " + quoted(text) + " is not a whole number from 1 to " +
                                         std::to_string(ReplayFile::largestWindowSide)};
            return *value;
        };
        mResult.header.windowWidth = side(mFields[1]);
        mResult.header.windowHeight = side(mFields[2]);
    }

    void readEvent()
    {
        const auto frame = parseNumber<long>(mFields[0]);
        if (!frame || *frame < 1)
            throw Refusal{mLine, "the frame " + quoted(mFields[0]) + " is not a frame number (a whole number from 1)"};
        // mLastFrame starts at 1, and frames may repeat: several events can share one frame, but 5
        // after 7 is refused.
        if (*frame < mLastFrame)
            throw Refusal{mLine, "frame " + std::to_string(*frame) + " comes after frame " +
                                     std::to_string(mLastFrame) + ": frames go backwards"};
        mLastFrame = *frame;
        // A line holding only a frame number names no event.
        if (mFields.size() < 2)
            throw Refusal{mLine, "frame " + std::to_string(*frame) + " names no event"};

        const std::string_view kind = mFields[1];
        if (kind == "end")
        {
            // An end line carries no values. Its frame becomes endFrame, which makes run() refuse
            // any later line.
            values(0, "end");
            mResult.endFrame = *frame;
            return;
        }
        ReplayFile::Event event;
        event.frame = *frame;
        if (kind == "move")
        {
            values(3, "move X Y WHEEL");
            event.kind = Kind::Move;
            event.x = fraction(mFields[2]);
            event.y = fraction(mFields[3]);
            const auto wheel = parseNumber<int>(mFields[4]);
            // The wheel accepts the range from minus largestWheel to plus largestWheel.
            if (!wheel || *wheel < -ReplayFile::largestWheel || *wheel > ReplayFile::largestWheel)
                throw Refusal{mLine, "the wheel turn " + quoted(mFields[4]) + " is not a whole number from -" +
                                         std::to_string(ReplayFile::largestWheel) + " to " +
                                         std::to_string(ReplayFile::largestWheel)};
            event.wheel = *wheel;
        }
        else if (kind == "press" || kind == "release")
        {
            values(3, kind == "press" ? "press BUTTON X Y" : "release BUTTON X Y");
            event.kind = kind == "press" ? Kind::Press : Kind::Release;
            // The button name is looked up before the positions, so an unknown name is reported
            // first.
            event.button = button(mFields[2]);
            event.x = fraction(mFields[3]);
            event.y = fraction(mFields[4]);
        }
        else if (kind == "key-down" || kind == "key-up")
        {
            values(2, kind == "key-down" ? "key-down CODE CHARACTER" : "key-up CODE CHARACTER");
            event.kind = kind == "key-down" ? Kind::KeyDown : Kind::KeyUp;
            const auto key = parseNumber<int>(mFields[2]);
            if (!key || *key < 0 || *key > ReplayFile::largestKeyCode)
                throw Refusal{mLine, "the key code " + quoted(mFields[2]) + " is not a whole number from 0 to " +
                                         std::to_string(ReplayFile::largestKeyCode)};
            // The character is read as unsigned, so a negative value fails to parse, and values
            // above largestCharacter are refused.
            const auto text = parseNumber<unsigned int>(mFields[3]);
            if (!text || *text > ReplayFile::largestCharacter)
                throw Refusal{mLine, "the character " + quoted(mFields[3]) + " is not a whole number from 0 to " +
                                         std::to_string(ReplayFile::largestCharacter)};
            event.key = *key;
            event.text = *text;
        }
        else
            throw Refusal{mLine, "unknown event " + quoted(kind) + " (move, press, release, key-down, key-up or end)"};
        // Events are kept in file order, which the frame check has already made non-decreasing.
        mResult.events.push_back(event);
    }

    void values(std::size_t count, const char* form) const
    {
        // The field count includes the frame and the kind, hence count + 2. For example, "3 move
        // 0.5 0.5" has 4 fields against 5 and reports "found 2 values".
        if (mFields.size() != count + 2)
            throw Refusal{mLine, std::string("'") + form + "' expected after the frame, found " +
                                     std::to_string(mFields.size() - 2) + (mFields.size() == 3 ? " value" : " values")};
    }

    double fraction(std::string_view text) const
    {
        const auto value = parseNumber<double>(text);
        if (!value)
            throw Refusal{mLine, "the position " + quoted(text) + " is not a number"};
        // Positions are fractions of the window, with 0 and 1 both allowed.
        if (*value < 0.0 || *value > 1.0)
            throw Refusal{mLine, "the position " + quoted(text) + " is outside the window (0 to 1)"};
        return *value;
    }

    int button(std::string_view text) const
    {
        for (std::size_t i = 0; i < buttonNames.size(); ++i)
            if (text == buttonNames[i])
                return static_cast<int>(i);
        throw Refusal{mLine, "unknown button " + quoted(text) + " (left, right, middle, button3 to button7)"};
    }

    std::string_view mText;
    std::size_t mAt = 0;
    int mLine = 0;
    long mLastFrame = 1;
    std::vector<std::string_view> mFields;
    ReplayFile mResult;
};
}

std::string ReplayFile::Problem::text() const
{
    return line > 0 ? file + ":" + std::to_string(line) + ": " + reason : file + ": " + reason;
}

std::variant<ReplayFile, ReplayFile::Problem> ReplayFile::parse(std::string_view text, const std::string& name)
{
    try
    {
        // Parser receives its own copy of name, and the finished ReplayFile is moved out of it.
        return Parser(text, name).run();
    }
    catch (const Refusal& refusal)
    {
        return Problem{name, refusal.line, refusal.reason};
    }
}

std::variant<ReplayFile, ReplayFile::Problem> ReplayFile::read(const std::filesystem::path& path)
{
    // Read in binary so a '\r' reaches the parser unchanged on every platform, and nextLine strips
    // it there.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Problem{path.string(), 0, "cannot be read"};
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        return Problem{path.string(), 0, "cannot be read"};
    return parse(text.str(), path.string());
}

std::string ReplayFile::headerText(const Header& header)
{
    std::string text = std::string(magic) + " " + std::to_string(formatVersion) + "\n";
    text += "level " + header.level + "\n";
    // A fixed step is written through numberText so it reads back as the same float; having no
    // step is written as "variable".
    text += "step " + (header.fixedStep ? numberText(*header.fixedStep) : std::string("variable")) + "\n";
    text += "seed " + std::to_string(header.seed) + "\n";
    text += "window " + std::to_string(header.windowWidth) + " " + std::to_string(header.windowHeight) + "\n";
    return text;
}

std::string ReplayFile::eventLine(const Event& event)
{
    std::string line = std::to_string(event.frame) + " " + kindName(event.kind);
    switch (event.kind)
    {
    case Kind::Move:
        line += " " + numberText(event.x) + " " + numberText(event.y) + " " + std::to_string(event.wheel);
        break;
    case Kind::Press:
    case Kind::Release:
    {
        // A button outside the table is written as "?" rather than indexing past the end of
        // buttonNames.
        const bool known = event.button >= 0 && event.button < buttonCount;
        line += std::string(" ") + (known ? buttonNames[static_cast<std::size_t>(event.button)] : "?") + " " +
                numberText(event.x) + " " + numberText(event.y);
        break;
    }
    case Kind::KeyDown:
    case Kind::KeyUp:
        line += " " + std::to_string(event.key) + " " + std::to_string(event.text);
        break;
    }
    return line + "\n";
}

std::string ReplayFile::endLine(long frame)
{
    return std::to_string(frame) + " end\n";
}

std::string ReplayFile::text() const
{
    std::string text = headerText(header);
    for (const Event& event : events)
        text += eventLine(event);
    // The end line is written only when the recording has one, and always last, which matches
    // run()'s rule that nothing may follow it.
    if (endFrame)
        text += endLine(*endFrame);
    return text;
}
