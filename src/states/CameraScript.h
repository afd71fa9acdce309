#pragma once

#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <string>
#include <string_view>
#include <vector>

// The text of a camera script: one cue a line, words between single spaces, the last word
// running to the end of the line, times in whole seconds.
//
//     Move 12 -3643.81 2553.15 -3085.25 0.38591856 -0.09267697 -0.8924915 -0.21432865
//     Sound 15 crow.ogg
//     Page 61
//
// Reading never fails: a word the line lacks reads as nothing (no sound, a time or a number of
// 0), and whatever is wrong is listed as a problem naming the file and the line.
class CameraScript
{
public:
    // Longer lines are damaged: they stay in their place, read as cues that do nothing.
    static constexpr std::size_t longestLine = 255;
    // Cue times run from 0 to a day; coordinates lie within a million units of the origin.
    static constexpr int latestTime = 86400;
    static constexpr float farthestCoordinate = 1.0e6f;

    struct Cue
    {
        // Other: any other first word, an empty line or a damaged one; it does nothing.
        enum class Kind { Other, Move, Page, Sound };

        Kind kind = Kind::Other;
        int time = 0;
        // Move: where the camera's node stands at that time and how it is turned (unit length).
        Ogre::Vector3 position = Ogre::Vector3::ZERO;
        Ogre::Quaternion orientation = Ogre::Quaternion::IDENTITY;
        // Sound: the file, in the screen's sound folder; empty when the line names none.
        std::string sound;
    };

    // name is the file named in problems.
    static CameraScript parse(std::string_view text, const std::string& name);
    // Word n (from 1) of a line, or nothing when the line has fewer words.
    static std::string_view word(std::string_view line, std::size_t n);

    // The largest cue time, 0 when there is none.
    int length() const;

    // One of each per line of the file, in file order.
    std::vector<std::string> lines;
    std::vector<Cue> cues;
    // "FILE:LINE: what is wrong", at most one a line.
    std::vector<std::string> problems;
};
