#pragma once

#include <string>

// TinyXML parses nested elements by recursion: a file nested deep enough (a few tens of
// thousands of levels) exhausts the stack. Level and text files are measured before parsing.
class XmlNesting
{
public:
    // Deeper than any file the game reads, far below what the stack allows.
    static constexpr int limit = 500;

    struct Depth
    {
        bool tooDeep = false;
        // The line of the first element past the limit.
        int line = 0;
    };

    static Depth measure(const std::string& text);
};
