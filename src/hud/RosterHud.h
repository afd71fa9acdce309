#pragma once

#include "characters/CharacterManager.h"

#include <array>
#include <memory>

class PlayableCharacter;
class SurvivorHud;

// The HUD of the roster: one SurvivorHud per survivor, and what concerns them all. When the
// roster selects a survivor, the tab borders (white for it, black for the others) and the map
// icons (selected, plain or panicked) follow, the icons come back to full opacity while the
// map shows, and the survivor's heart beats as its stress state says.
class RosterHud
{
public:
    // Becomes the view of every survivor the roster has; the rooms must be built.
    explicit RosterHud(CharacterManager& roster);
    // The survivors are left without a view; they must still be there.
    ~RosterHud();
    RosterHud(const RosterHud&) = delete;
    RosterHud& operator=(const RosterHud&) = delete;

    // None for an index outside 0 to 3 or a survivor the level left out.
    SurvivorHud* survivor(int index) const;

    void placeAllMapIcons();
    void hideAllGhosts();

private:
    void selected(const PlayableCharacter& survivor);

    CharacterManager& mRoster;
    std::array<std::unique_ptr<SurvivorHud>, CharacterManager::survivorCount> mSurvivors;
};
