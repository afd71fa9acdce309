/*
 * Checks the script actions outside exits: stress, belief and speech bubbles for survivors, the
 * global attack speed, cartouche messages, sounds, and the pause menu's objective lines and cards.
 * A fake sound backend and an objective display record what reaches them. The fixture's registry
 * runs on its own clock and a SoundManager built on that backend. elapse() advances the clock and
 * raises the two clock events without calling update(), so only undelayed triggers fire. Every
 * action constructor takes the trigger id first, followed by its own arguments.
 */
#include "characters/SurvivorStage.h"

#include "base/ObjectiveDisplay.h"
#include "script/ScriptActionAddGlobalAttackSpeed.h"
#include "script/ScriptActionAddStress.h"
#include "script/ScriptActionCharacterSays.h"
#include "script/ScriptActionDisplayInCartouche.h"
#include "script/ScriptActionDisplayObjectiveMenu.h"
#include "script/ScriptActionPlaySound.h"
#include "script/ScriptActionSetBelief.h"
#include "script/ScriptActionSetGlobalAttackSpeed.h"
#include "script/ScriptActionSetObjective.h"
#include "script/ScriptActionSetStress.h"
#include "script/ScriptRegistry.h"
#include "script/ScriptStage.h"

#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

#include <gtest/gtest.h>

using namespace scripttest;

namespace
{
// Every sound started, with how.
struct Plays : SoundBackend
{
    // Sample handles start at 1: the handle is the file count after the push. play maps a handle
    // back to its path through files.at(sample - 1), so an unknown handle throws.
    Sample load(const std::string& path) override
    {
        files.push_back(path);
        return static_cast<Sample>(files.size());
    }
    void unload(Sample) override {}
    Channel play(Sample sample, bool paused, bool loop) override
    {
        // Each start is recorded as the path plus " paused" and/or " loop" when those flags are
        // set.
        started.push_back(files.at(sample - 1) + (paused ? " paused" : "") + (loop ? " loop" : ""));
        return static_cast<Channel>(sample);
    }
    void setPaused(Channel, bool) override {}
    void setVolume(Channel, int) override {}
    void stop(Channel) override {}
    void stopAll() override {}

    std::vector<std::string> files;
    // Refers to the fixture's vector, so the plays can be read after the SoundManager has taken
    // ownership of the backend.
    std::vector<std::string>& started;

    explicit Plays(std::vector<std::string>& started) : started(started) {}
};

struct Objectives : ObjectiveDisplay
{
    void show(int objective) override { shown.push_back(objective); }
    void setObjectiveLine(Line line, const std::string& text) override
    {
        // Any line other than Stay is written with the "escape: " prefix.
        lines.push_back((line == Line::Stay ? "stay: " : "escape: ") + text);
    }
    std::vector<int> shown;
    std::vector<std::string> lines;
};

// The four survivors, cool, in room 0, and a script registry with the scripts' sound category.
class ScriptActionTest : public SurvivorStage
{
protected:
    ScriptActionTest()
    {
        spawnAll();
        // The category PlaySound uses is registered before any test adds a sound action.
        scriptSound.addCategory(ScriptActionPlaySound::category, 5);
        environment.setScripts(&registry);
    }

    void trigger(ScriptTriggerRecord::Kind kind, int id, float value)
    {
        registry.addTrigger(triggerRecord(kind, id, value));
    }

    template <typename Action, typename... Values>
    void add(Values&&... values)
    {
        // Unlike the exit fixture, the trigger id is passed in by each test as the first value.
        registry.registerAction(std::make_unique<Action>(std::forward<Values>(values)...));
    }

    void elapse(float seconds)
    {
        clock += seconds;
        // Both clock events carry the same text, and neither has a survivor (-1).
        registry.raiseEvent("ElapsedTime", clockText(clock), -1);
        registry.raiseEvent("EveryTime", clockText(clock), -1);
    }

    float stressOf(int index) const { return roster->survivor(index)->stress(); }

    // What survivors said from scripts, not about their own stress.
    std::vector<stage::Messages::Bubble> scriptBubbles() const
    {
        // Script speech uses that bubble image; other bubbles are left out.
        std::vector<stage::Messages::Bubble> said;
        for (const stage::Messages::Bubble& bubble : messages.bubbles)
            if (bubble.bubble == "phylectary_bl.png")
                said.push_back(bubble);
        return said;
    }

    float clock = 0.0f;
    std::vector<std::string> started;
    // Declaration order matters here: started must exist before the backend captures a reference
    // to it, and scriptSound before the registry takes its address.
    SoundManager scriptSound{std::make_unique<Plays>(started), "sounds"};
    ScriptRegistry registry{&scriptSound, &clock};
    // Not attached to the environment until a test calls setObjectives.
    Objectives objectives;
};
}

TEST_F(ScriptActionTest, SurvivorActionsReachTheSurvivorTheyName)
{
    // Fires when the elapsed time passes 0.5, so the single elapse to 1.0 runs every action below
    // once.
    trigger(ScriptTriggerRecord::Kind::ElapsedTime, 1, 0.5f);
    add<ScriptActionAddStress>(1, 1, 12.5f);
    add<ScriptActionSetStress>(1, 2, 40.0f);
    add<ScriptActionSetBelief>(1, 3, 2);
    // The escaped backslash-n in the source is a literal backslash and n, and the action turns
    // each one into a newline.
    add<ScriptActionCharacterSays>(1, 0, "Hold\\nthe\\ndoor!");
    elapse(1.0f);

    // Survivor 0 was only given a line to say, so its stress stays at 0.
    EXPECT_FLOAT_EQ(stressOf(0), 0.0f);
    EXPECT_FLOAT_EQ(stressOf(1), 12.5f);
    EXPECT_FLOAT_EQ(stressOf(2), 40.0f);
    EXPECT_EQ(roster->survivor(3)->belief(), 2);
    const auto said = scriptBubbles();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].survivor, 0);
    EXPECT_EQ(said[0].text, "Hold\nthe\ndoor!") << "three lines";
}

// Two triggers of one id, each with its own event's survivor: the actions act on the survivor
// of the firing that runs them.
TEST_F(ScriptActionTest, TheSurvivorOfTheEventIsTheOneOfEachFiring)
{
    // Both triggers have id 5, so each event runs both actions, for survivor 1 and then for
    // survivor 3.
    trigger(ScriptTriggerRecord::Kind::CharacterEntersRoom, 5, 1.0f);
    trigger(ScriptTriggerRecord::Kind::ItemLift, 5, 52.0f);
    add<ScriptActionAddStress>(5, ScriptAction::eventSurvivor, 10.0f);
    add<ScriptActionCharacterSays>(5, ScriptAction::eventSurvivor, "Mine.");

    registry.raiseEvent("CharacterEntersRoom", "1", 1);
    registry.raiseEvent("ItemLift", "52", 3);

    EXPECT_FLOAT_EQ(stressOf(1), 10.0f);
    EXPECT_FLOAT_EQ(stressOf(3), 10.0f);
    const auto said = scriptBubbles();
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[0].survivor, 1);
    EXPECT_EQ(said[1].survivor, 3);
}

TEST_F(ScriptActionTest, AnEventWithoutSurvivorSkipsTheActionsOfTheEventsSurvivorWithOneLogLine)
{
    trigger(ScriptTriggerRecord::Kind::ElapsedTime, 1, 0.5f);
    // Trigger 2 listens for item 212.
    trigger(ScriptTriggerRecord::Kind::BarricadeWithItem, 2, 212.0f);
    add<ScriptActionAddStress>(1, ScriptAction::eventSurvivor, 10.0f);
    add<ScriptActionSetBelief>(2, ScriptAction::eventSurvivor, 2);
    // This action names survivor 0 directly, so it still runs while its sibling on trigger 2 is
    // skipped.
    add<ScriptActionAddStress>(2, 0, 5.0f);

    // The game keeps only the critical lines in its log.
    Ogre::Log& engineLog = *Ogre::LogManager::getSingleton().getDefaultLog();
    const Ogre::LoggingLevel detail = engineLog.getLogDetail();
    // With detail set to low, the skip lines still reach the log, which shows they are logged at
    // the critical level. The old level is restored right after.
    engineLog.setLogDetail(Ogre::LL_LOW);
    const stage::LogLines log;
    // Raises ElapsedTime and EveryTime, but trigger 1 listens only for ElapsedTime, so its action
    // is skipped once.
    elapse(1.0f);
    registry.raiseEvent("BarricadeWithItem", "212", -1);
    engineLog.setLogDetail(detail);

    for (int index = 0; index < 4; ++index)
        EXPECT_FLOAT_EQ(stressOf(index), index == 0 ? 5.0f : 0.0f) << index;
    EXPECT_EQ(roster->survivor(0)->belief(), 0);
    std::vector<std::string> skipped;
    for (const std::string& line : log.lines)
        if (line.starts_with("[Scripts]"))
            skipped.push_back(line);
    EXPECT_EQ(skipped, (std::vector<std::string>{
                           "[Scripts] AddStress of trigger 1 skipped: the event of trigger 1 (ElapsedTime) has no "
                           "survivor",
                           "[Scripts] SetBelief of trigger 2 skipped: the event of trigger 2 (BarricadeWithItem) has "
                           "no survivor"}));
}

TEST_F(ScriptActionTest, GlobalAttackSpeedIsSetThenRaised)
{
    trigger(ScriptTriggerRecord::Kind::ElapsedTime, 1, 0.5f);
    // The set runs before the add because it was registered first: 0.5 + 0.25 = 0.75.
    add<ScriptActionSetGlobalAttackSpeed>(1, 0.5f);
    add<ScriptActionAddGlobalAttackSpeed>(1, 0.25f);
    elapse(1.0f);
    EXPECT_FLOAT_EQ(exits->globalAttackSpeed(), 0.75f);
}

TEST_F(ScriptActionTest, ACartoucheShowsItsTextInItsColour)
{
    trigger(ScriptTriggerRecord::Kind::RoomLost, 1, 2.0f);
    add<ScriptActionDisplayInCartouche>(1, "The kitchen is lost!", "red");
    registry.raiseEvent("RoomLost", "2", -1);
    // The cartouche text is recorded with its colour in brackets.
    EXPECT_EQ(messages.cartouches, std::vector<std::string>{"The kitchen is lost! [red]"});
}

TEST_F(ScriptActionTest, ASoundUnderARepeatingTriggerPlaysAtEveryFiring)
{
    // An EveryTime trigger with value 1.0 fires on each of the three elapses, at clocks 1, 2 and
    // 3.
    trigger(ScriptTriggerRecord::Kind::EveryTime, 1, 1.0f);
    add<ScriptActionPlaySound>(registry, 1, "script/siren.ogg");
    for (int i = 0; i < 3; ++i)
        elapse(1.0f);
    // The path is prefixed by the "sounds" root given to the SoundManager.
    EXPECT_EQ(started, std::vector<std::string>(3, "sounds/script/siren.ogg"));
}

TEST_F(ScriptActionTest, TheObjectiveLinesOfThePauseMenu)
{
    // Each case gives a line name, the text, and the lines expected on the display; "later" is not
    // a line name, so nothing is written.
    const std::vector<std::tuple<std::string, std::string, std::vector<std::string>>> cases = {
        {"stay", "", {"stay: "}},
        {"escape", "The roof", {"escape: The roof"}},
        {"later", "Nothing", {}},
    };
    environment.setObjectives(&objectives);
    for (std::size_t i = 0; i < cases.size(); ++i)
    {
        const auto& [line, text, told] = cases[i];
        SCOPED_TRACE(line);
        objectives.lines.clear();
        // Each case uses a fresh trigger id with a matching room value, so earlier cases' actions
        // do not run again.
        const int id = static_cast<int>(i) + 1;
        trigger(ScriptTriggerRecord::Kind::RoomLost, id, static_cast<float>(id));
        add<ScriptActionSetObjective>(id, line, text);
        registry.raiseEvent("RoomLost", std::to_string(id), -1);
        EXPECT_EQ(objectives.lines, told);
    }
    // With the display detached, the setter has nowhere to write. objectives.lines is already
    // empty here because the last case wrote nothing.
    environment.setObjectives(nullptr);
    trigger(ScriptTriggerRecord::Kind::RoomLost, 9, 9.0f);
    add<ScriptActionSetObjective>(9, "stay", "Unseen");
    registry.raiseEvent("RoomLost", "9", -1);
    EXPECT_EQ(objectives.lines, std::vector<std::string>{}) << "without an objective display the line is left out";
}

TEST_F(ScriptActionTest, ObjectiveCardsShowInTheOrderTheActionsWereMade)
{
    // Trigger 654 fires after 1 s with card 3; trigger 653 fires after 4 s with cards 12 and 9, in
    // that order.
    trigger(ScriptTriggerRecord::Kind::ElapsedTime, 654, 1.0f);
    add<ScriptActionDisplayObjectiveMenu>(654, 3);
    trigger(ScriptTriggerRecord::Kind::ElapsedTime, 653, 4.0f);
    add<ScriptActionDisplayObjectiveMenu>(653, 12);
    add<ScriptActionDisplayObjectiveMenu>(653, 9);
    // The clock reaches 2, so card 3 is shown while no display is attached and is lost.
    elapse(2.0f);
    environment.setObjectives(&objectives);
    // The clock now sits at exactly 4.0, which does not fire trigger 653, and trigger 654 does not
    // show card 3 again.
    elapse(2.0f);
    EXPECT_TRUE(objectives.shown.empty()) << "card 3 fired without an objective menu; 4 s exactly fires nothing";
    // At 4.1 trigger 653 fires, and its two cards follow the order their actions were registered.
    elapse(0.1f);
    EXPECT_EQ(objectives.shown, (std::vector<int>{12, 9}));
}
