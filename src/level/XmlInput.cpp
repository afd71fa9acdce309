/*
 * Appends four NUL bytes after the content before TinyXML reads it.
 */
#include "level/XmlInput.h"

namespace
{
constexpr std::size_t longestCharacter = 4;
}

std::string XmlInput::padded(const std::string& content)
{
    return content + std::string(longestCharacter, '\0');
}
