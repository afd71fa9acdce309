/*
 * Estimates element nesting by scanning the raw text for tags, without building a tree. Comments,
 * CDATA sections, processing instructions and declarations are skipped. Closing tags lower the
 * count, and self-closing tags leave it unchanged. The scan stops at the first element that goes
 * past the limit and reports that element's line.
 */
#include "level/XmlNesting.h"

#include <algorithm>

namespace
{
// Position just past the end marker, or the end of the text.
std::size_t skipPast(const std::string& text, std::size_t from, const char* marker)
{
    // An unterminated construct consumes the rest of the text, which ends the scan.
    const std::size_t found = text.find(marker, from);
    return found == std::string::npos ? text.size() : found + std::char_traits<char>::length(marker);
}

// The end of a tag, quoted attribute values skipped; the text's end when there is none.
std::size_t tagEnd(const std::string& text, std::size_t from)
{
    // A '>' inside a quoted attribute value does not end the tag.
    char quote = 0;
    for (std::size_t at = from; at < text.size(); ++at)
    {
        const char c = text[at];
        if (quote != 0)
            quote = c == quote ? 0 : quote;
        else if (c == '"' || c == '\'')
            quote = c;
        else if (c == '>')
            return at;
    }
    return text.size();
}
}

XmlNesting::Depth XmlNesting::measure(const std::string& text)
{
    Depth depth;
    int open = 0;
    int line = 1;
    std::size_t counted = 0;
    std::size_t at = text.find('<');
    while (at != std::string::npos && at < text.size())
    {
        // Only the newlines since the previous '<' are counted, so the whole scan reads the text
        // once.
        line += static_cast<int>(std::count(text.begin() + static_cast<long>(counted), text.begin() + static_cast<long>(at), '\n'));
        counted = at;
        std::size_t next = 0;
        if (text.compare(at, 4, "<!--") == 0)
            next = skipPast(text, at + 4, "-->");
        else if (text.compare(at, 9, "<![CDATA[") == 0)
            next = skipPast(text, at + 9, "]]>");
        else if (text.compare(at, 2, "<?") == 0)
            next = skipPast(text, at + 2, "?>");
        else if (text.compare(at, 2, "<!") == 0)
            next = skipPast(text, at + 2, ">");
        else if (text.compare(at, 2, "</") == 0)
        {
            // Kept at zero or above, so stray closing tags do not make later depth look shallower.
            open = std::max(0, open - 1);
            next = skipPast(text, at + 2, ">");
        }
        else
        {
            const std::size_t end = tagEnd(text, at + 1);
            // A tag that ends in "/>" adds no depth, while an unterminated tag counts as open.
            // With the limit of 500, the 501st open element reports its line.
            if (end >= text.size() || text[end - 1] != '/')
            {
                if (++open > limit)
                {
                    depth.tooDeep = true;
                    depth.line = line;
                    return depth;
                }
            }
            next = end + 1;
        }
        // The scan stops when the next position is at or past the end.
        at = next >= text.size() ? std::string::npos : text.find('<', next);
    }
    return depth;
}
