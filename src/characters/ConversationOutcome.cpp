/*
 * Compares a survivor with a snapshot taken before a conversation's answer. A belief change is
 * named from the table, and a stress change is rounded to whole points. show traces the numbers
 * before and after, then posts the words with a matching bubble on the survivor's tab when
 * anything changed.
 */
#include "characters/ConversationOutcome.h"

#include "app/MediaCatalogue.h"
#include "app/Trace.h"
#include "base/Environment.h"
#include "base/MessageOverlays.h"
#include "characters/PlayableCharacter.h"

#include <array>
#include <cmath>
#include <iomanip>
#include <sstream>

namespace
{
// The beliefs of the levels: 0 hold out, 1 get out, 2 every one for themselves.
constexpr std::array<const char*, 3> beliefWords = {"Won over: now for\nholding out", "Won over: now for\ngetting out",
                                                    "Won over: now every\none for themselves"};
}

ConversationOutcome::ConversationOutcome(const PlayableCharacter& survivor)
    : mStress(survivor.stress()), mBelief(survivor.belief()), mStressState(survivor.stressState())
{
}

long ConversationOutcome::stressChange(const PlayableCharacter& survivor) const
{
    // Rounded half away from zero: a rise of 0.4 gives 0 and shows nothing, 0.5 gives 1, and a
    // fall of 2.6 gives -3.
    return std::lround(survivor.stress() - mStress);
}

std::string ConversationOutcome::text(const PlayableCharacter& survivor) const
{
    std::string lines;
    const int belief = survivor.belief();
    if (belief != mBelief)
        lines = belief >= 0 && belief < static_cast<int>(beliefWords.size()) ? beliefWords[static_cast<std::size_t>(belief)]
                                                                             : "Won over to\nanother belief";
    const long change = stressChange(survivor);
    if (change != 0)
    {
        if (!lines.empty())
            lines += "\n";
        // to_string already carries the minus sign, so a fall of 3 reads "Calmer (stress -3)".
        lines += change < 0 ? "Calmer (stress " + std::to_string(change) + ")"
                            : "More on edge\n(stress +" + std::to_string(change) + ")";
    }
    return lines;
}

std::string ConversationOutcome::bubbleImage(const PlayableCharacter& survivor) const
{
    if (survivor.belief() != mBelief)
        return MediaCatalogue::speechBubble(MediaCatalogue::Bubble::Friendly);
    // A belief change outranks stress for the colour; a zero change would pick Stress, but show
    // then posts nothing.
    return MediaCatalogue::speechBubble(stressChange(survivor) < 0 ? MediaCatalogue::Bubble::Chill
                                                                   : MediaCatalogue::Bubble::Stress);
}

void ConversationOutcome::show(const PlayableCharacter& survivor) const
{
    std::ostringstream line;
    // The stress state is used only in this trace line.
    line << std::fixed << std::setprecision(1) << "Talk answered by " << survivor.who() << ": stress " << mStress
         << " -> " << survivor.stress() << ", stress state " << mStressState << " -> " << survivor.stressState()
         << ", belief " << mBelief << " -> " << survivor.belief();
    trace(line.str());
    const std::string lines = text(survivor);
    // The trace is written even when nothing is posted on the tab.
    if (lines.empty() || !Environment::get().hasMessages())
        return;
    Environment::get().messages().showTabText(survivor.index(), duration, bubbleImage(survivor), lines);
}
