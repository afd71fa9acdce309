/*
 * Writes each line to standard output; std::endl flushes it.
 */
#include "app/Trace.h"

#include <iostream>

void trace(std::string_view line)
{
    std::cout << line << std::endl;
}
