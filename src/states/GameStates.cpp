/*
 * Decides which screen follows which, and makes those screens. next() walks a fixed table of
 * successions from the top, and each screen that a row or a start names is built through the
 * Maker, which tries the names in order until one is made. The default maker takes the engine root
 * at the moment a screen is made. It feeds the end screen from the environment's statistics when
 * the environment has them, and gives it empty text otherwise.
 */
#include "states/GameStates.h"

#include "app/TraceLines.h"
#include "base/Environment.h"
#include "level/GameStatistics.h"
#include "states/EndState.h"
#include "states/GameState.h"
#include "states/IntroState.h"
#include "states/MenuState.h"

#include <OgreRoot.h>

#include <optional>
#include <vector>

namespace
{
// What follows a screen that ended with a status (any status when none is given): the first of
// the screens that the maker makes, on that level, or else the trace's line.
struct Succession
{
    std::string ended;
    // No value here matches any status the ended screen returns.
    std::optional<State::Status> status;
    std::vector<std::string> screens;
    std::string level;
    // Returned beside whatever was made; the row for a left game gives empty text here.
    std::string missing;
};

// Read from the top: the first line that fits the ended screen and its status decides.
const std::vector<Succession>& successions()
{
    // Order matters here. The Menu row for TutorialChosen must stay above the Menu catch-all, and
    // Game's Left row above Game's catch-all, or those statuses would take the main level or the
    // end screen. A left game names no screens, so nothing follows it and no line comes with it.
    static const std::vector<Succession> table = {
        {"Intro", std::nullopt, {"Menu", "Game"}, GameStates::mainLevel, TraceLines::unknownState},
        {"Menu", State::Status::TutorialChosen, {"Game"}, GameStates::tutorialLevel, TraceLines::unknownState},
        {"Menu", std::nullopt, {"Game"}, GameStates::mainLevel, TraceLines::unknownState},
        {"Game", State::Status::Left, {}, "", ""},
        {"Game", std::nullopt, {"End"}, "", "No end screen: the program ends"},
    };
    return table;
}
}

GameStates::GameStates()
    : GameStates([](const std::string& name, const std::string& level) -> std::unique_ptr<State> {
          Ogre::Root* root = Ogre::Root::getSingletonPtr();
          if (name == "Intro")
              return std::make_unique<IntroState>(root);
          if (name == "Menu")
              return std::make_unique<MenuState>(root);
          if (name == "Game")
              return std::make_unique<GameState>(root, level);
          // Made while the ended game still holds its record.
          if (name != "End")
              return nullptr;
          const Environment& environment = Environment::get();
          return environment.hasStatistics()
                     ? std::make_unique<EndState>(root, environment.statistics().escapeMarks(),
                                                  environment.statistics().killedMarks(),
                                                  environment.statistics().lossCause())
                     : std::make_unique<EndState>(root, "");
      })
{
}

GameStates::GameStates(Maker maker) : mMaker(std::move(maker)) {}

std::unique_ptr<State> GameStates::start(const std::string& name, const std::string& level) const
{
    // An empty level falls back to the main level, so start("Game", "") plays scene.scene.
    return makeFirstOf({name}, level.empty() ? mainLevel : level);
}

std::unique_ptr<State> GameStates::startWithoutIntro() const
{
    return makeFirstOf({"Menu", "Game"}, mainLevel);
}

ScreenFlow::Successor GameStates::next(const std::string& ended, State::Status status) const
{
    // Example: Menu ending with TutorialChosen stops at the second row and makes a Game on
    // tutorial.scene. A name that is in no row, such as End, gets an empty successor.
    for (const Succession& succession : successions())
        if (succession.ended == ended && (!succession.status || *succession.status == status))
            return {makeFirstOf(succession.screens, succession.level), succession.missing};
    return {};
}

bool GameStates::retiresOnEscape(const std::string& screen) const
{
    return screen == "End";
}

std::unique_ptr<State> GameStates::makeFirstOf(const std::vector<std::string>& names, const std::string& level) const
{
    for (const std::string& name : names)
        if (std::unique_ptr<State> state = mMaker ? mMaker(name, level) : nullptr)
            return state;
    return nullptr;
}

StateManager::StateFactory gameStates()
{
    return std::make_shared<const GameStates>();
}
