/*
 * Makes a survivor speak a fixed line in the standard bubble. The level's escaped line breaks are
 * turned into real ones once, at construction, not at each firing.
 */
#include "script/ScriptActionCharacterSays.h"

#include "characters/PlayableCharacter.h"

namespace
{
const char* const bubble = "phylectary_bl.png";

// Each backslash followed by n, as the level writes it, becomes a line break.
std::string withLineBreaks(const std::string& text)
{
    std::string broken;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        // For example, the four characters a, backslash, n, b become a, newline, b. A backslash at
        // the very end, or one followed by anything but n, is kept as it is.
        const bool lineBreak = text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n';
        broken += lineBreak ? '\n' : text[i];
        i += lineBreak ? 1 : 0;
    }
    return broken;
}
}

ScriptActionCharacterSays::ScriptActionCharacterSays(int triggerId, int character, const std::string& text)
    : ScriptAction(triggerId), mCharacter(character), mText(withLineBreaks(text))
{
}

void ScriptActionCharacterSays::execute(const ScriptTrigger& trigger)
{
    if (PlayableCharacter* survivor = survivorOf(trigger, mCharacter))
        survivor->say(mText, bubble, 0.0f, false);
}
