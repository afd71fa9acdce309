/*
 * Checks that cameraNumber reads up to two digits from index 6, right after "Camera", so
 * "Camera123" gives 12 and names without digits there give 0.
 */
#include "app/ViewportRegistry.h"

#include <gtest/gtest.h>

TEST(ViewportRegistry, CameraNumberComesFromTheSeventhCharacter)
{
    const std::vector<std::pair<std::string, int>> cases = {
        {"Camera07", 7}, {"Camera14", 14}, {"Camera00", 0}, {"Camera3", 3}, {"Camera123", 12},
        {"VoidCamera", 0}, {"Camera", 0}, {"", 0}, {"CameraXY", 0},
    };
    for (const auto& [name, number] : cases)
        EXPECT_EQ(ViewportRegistry::cameraNumber(name), number) << name;
}
