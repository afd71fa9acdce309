#pragma once

#include "app/ScreenFlow.h"
#include "app/StateManager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The game's screens and their order. The intro leads to the menu; the menu to the game, on
// the tutorial when the menu chose it and on the main level otherwise; a game that ends,
// unless it was left through its menu, to the end book; the end book, which Escape retires at
// once, to nothing. A start that skips the intro opens the menu. A screen the maker does not
// make is passed over: with no menu the intro leads to the game, and with no end book a game
// that ends ends the program.
class GameStates : public ScreenFlow
{
public:
    static constexpr const char* mainLevel = "scene.scene";
    static constexpr const char* tutorialLevel = "tutorial.scene";

    // Makes the screen of that name ("Intro", "Menu", "Game", "End"), level being the one a
    // "Game" plays; none for a name it does not make.
    using Maker = std::function<std::unique_ptr<State>(const std::string& name, const std::string& level)>;

    // The game's own screens, on the engine's root of the moment.
    GameStates();
    explicit GameStates(Maker maker);

    std::unique_ptr<State> start(const std::string& name, const std::string& level) const override;
    std::unique_ptr<State> startWithoutIntro() const override;
    Successor next(const std::string& ended, State::Status status) const override;
    bool retiresOnEscape(const std::string& screen) const override;

private:
    // The first of the screens, as the list names them, that the maker makes.
    std::unique_ptr<State> makeFirstOf(const std::vector<std::string>& names, const std::string& level) const;

    Maker mMaker;
};

// The game's screens as the application's state stack takes them.
StateManager::StateFactory gameStates();
