#pragma once

#include <string>

// Text handed to TinyXML. Its UTF-8 reader steps over a whole multi-byte character at once, so
// a character cut short by the end of the text would take it past the terminating NUL: the
// text is followed by as many NULs as a character can have bytes.
class XmlInput
{
public:
    static std::string padded(const std::string& content);
};
