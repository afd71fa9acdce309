/*
 * At each firing, hands the stored text and colour word to the message overlays. The colour is
 * neither checked nor converted here.
 */
#include "script/ScriptActionDisplayInCartouche.h"

#include "base/Environment.h"
#include "base/MessageOverlays.h"

#include <utility>

ScriptActionDisplayInCartouche::ScriptActionDisplayInCartouche(int triggerId, std::string text, std::string colour)
    : ScriptAction(triggerId), mText(std::move(text)), mColour(std::move(colour))
{
}

void ScriptActionDisplayInCartouche::execute(const ScriptTrigger&)
{
    Environment::get().messages().showCartouche(mText, mColour);
}
