#pragma once

#include "script/ScriptAction.h"

// The survivor says the text in its tab; a backslash followed by n starts a new line.
class ScriptActionCharacterSays : public ScriptAction
{
public:
    // character: 0 to 3, or -1 for the survivor of the event.
    ScriptActionCharacterSays(int triggerId, int character, const std::string& text);

    std::string name() const override { return "CharacterSays"; }
    void execute(const ScriptTrigger& trigger) override;
    int character() const { return mCharacter; }
    // With its line breaks.
    const std::string& text() const { return mText; }

private:
    int mCharacter;
    std::string mText;
};
