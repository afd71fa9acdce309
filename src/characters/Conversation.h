#pragma once

#include <OgreFrameListener.h>

#include <string>

class PlayableCharacter;
class TextTable;

// A short exchange between survivors: an opening line said when it is made, and after a delay
// the answer, which may change the answerer's stress or belief. The launcher runs it each
// frame until it has answered. Only the living open, are answered or answer.
class Conversation
{
public:
    virtual ~Conversation() = default;

    // The frame's time passes and, once the delay is over, the answer comes: false then, the
    // conversation being done with.
    bool update(const Ogre::FrameEvent& evt);
    // The frame's time passes, the answer waiting for a later frame even when due.
    void wait(const Ogre::FrameEvent& evt);

protected:
    Conversation() = default;

    // Seconds from the opening to the answer.
    virtual float answerDelay() const = 0;
    virtual void answer() = 0;

    // The game's text table; none when the game has none (nothing is then said).
    static const TextTable* texts();
    // The survivor's say; a line the text table lacks only changes the stress, with no bubble.
    static void say(PlayableCharacter& survivor, const std::string& text, const std::string& bubbleImage,
                    float stressDelta, bool holdPanicBoundary);

    float mElapsed = 0.0f;
    bool mAnswered = false;
};
