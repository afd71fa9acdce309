#pragma once

#include "level/LevelObjectSink.h"

#include <string>
#include <vector>

// Hands the game objects of a level file to the registries of the environment that own them.
// Script records go to the script registry, which the game makes before it loads the level;
// without one they are left out, with a line in the engine log.
class GameLevelBuilder : public LevelObjectSink
{
public:
    // fileName names the level in messages.
    explicit GameLevelBuilder(std::string fileName);

    void createRoom(const RoomRecord& room) override;
    // The map's places go to the room registry's map as they are: the level checker tells a
    // place without a room.
    void addMapRoom(const MapRoomRecord& room) override;
    void setMapWayOut(const MapWayOutRecord& wayOut) override;
    void addIdleNode(const IdleNodeRecord& node) override;
    // A door naming a room outside 0 to roomCount - 1 is refused: the routes between rooms
    // know only rooms numbered from 0 without gaps.
    void addDoor(const DoorRecord& door) override;
    void addWindow(const WindowRecord& window) override;
    void addItemLocation(const ItemLocationRecord& location) override;
    void addStandPoint(const StandPointRecord& standPoint) override;
    void addItem(const ItemRecord& item) override;
    void createSurvivor(const SurvivorRecord& survivor) override;
    void setTuningValues(const TuningRecord& values) override;
    // The roles go to the item registry; a second roles entity is left out.
    void setRoles(const RoleTableRecord& roles) override;
    void addScriptTrigger(const ScriptTriggerRecord& trigger) override;
    void addScriptAction(const ScriptActionRecord& action) override;
    void reportProblem(const LevelProblem& problem) override;

    // What the loader and this builder refused, in the order met.
    const std::vector<LevelProblem>& problems() const { return mProblems; }
    // The file could not be read or parsed: nothing was built.
    bool wasUnreadable() const;

private:
    void refuse(int line, const std::string& entity, const std::string& reason);
    void leaveOut(const std::string& entity, const char* registry) const;
    // Runs build; an engine error gains the entity and its place in the file.
    template <typename Build>
    void building(const std::string& entity, int line, Build&& build);

    std::vector<LevelProblem> mProblems;
    std::string mFileName;
    bool mRolesSet = false;
};
