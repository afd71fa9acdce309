#pragma once

#include <string>
#include <vector>

class TiXmlElement;

// The settings text of a scene entity: one "key=value;" line per setting, lines ended by
// CR LF. A line counts for a key when it is longer than the key and begins with it, so a
// key also matches the lines of longer keys that begin with it ("barricade" matches
// "barricade_type=..."): such keys must be listed in the right order.
//
// Text and flag values drop the line's last character (the ";"): "usable=true" without it
// reads "tru". An absent element, or one with no text, gives every key its default.
class UserData
{
public:
    // The last matching line; an empty value gives the default.
    static std::string readUserText(const TiXmlElement* userData, const std::string& key,
                                    const std::string& defaultValue);
    // The first matching line, read as a decimal integer up to the first other character.
    static int readUserInteger(const TiXmlElement* userData, const std::string& key, int defaultValue);
    static float readUserReal(const TiXmlElement* userData, const std::string& key, float defaultValue);
    // The first matching line; true exactly when its value is "true".
    static bool readUserFlag(const TiXmlElement* userData, const std::string& key, bool defaultValue);

    // Whether some line matches the key.
    static bool hasKey(const TiXmlElement* userData, const std::string& key);

    // A line matching a key: where it is in the text (0 for the first line) and its value as text.
    struct Line
    {
        int index = 0;
        std::string value;
    };
    // Every line matching the key, in the text's order.
    static std::vector<Line> matchingLines(const TiXmlElement* userData, const std::string& key);

    // Lenient number reading shared with other level data: leading blanks, then as much of
    // the text as forms a number; 0 when there is none (or it does not fit).
    static int leadingInteger(const std::string& text);
    static float leadingReal(const std::string& text);
};
