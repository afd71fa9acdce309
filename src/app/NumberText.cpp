/*
 * Formats an integer zero-padded to two or three digits with snprintf into a 16-byte buffer.
 */
#include "app/NumberText.h"

#include <cstdio>

namespace
{
std::string padded(const char* format, int number)
{
    char text[16];
    std::snprintf(text, sizeof text, format, number);
    return text;
}
}

std::string NumberText::twoDigits(int number)
{
    return padded("%02d", number);
}

std::string NumberText::threeDigits(int number)
{
    return padded("%03d", number);
}
