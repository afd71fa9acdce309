#pragma once

#include <string>

// Numbers as the game writes them into names: rooms, exits and locations in two digits with a
// leading "0" below 10 ("07"), item numbers in three ("052"). Longer and negative numbers are
// written whole ("123", "-1").
class NumberText
{
public:
    static std::string twoDigits(int number);
    static std::string threeDigits(int number);
};
