#pragma once

// The survivors' world of the walking tests: the survivors' stage with a walk map on the
// environment, floors laid as grids of path nodes, boxes standing on them, and doors between
// rooms 0, 1 and 2 built as the game builds them. Survivors stand at (0, 0, index) in room 0.

#include "characters/SurvivorStage.h"
#include "siege/ExitDoor.h"
#include "siege/SiegeTestScene.h"
#include "world/WalkMap.h"

#include <OgreAxisAlignedBox.h>

#include <functional>

class WalkingStage : public SurvivorStage
{
protected:
    WalkingStage()
    {
        siegetest::boxMesh(*scene, "door_model.mesh", 1.0f, 2.0f, 0.1f, "BaseWhite");
        siegetest::boxMesh(*scene, "doorframe_model.mesh", 1.2f, 2.2f, 0.2f, "BaseWhite");
        siegetest::boxMesh(*scene, "unit_box.mesh", 1.0f, 1.0f, 1.0f, "BaseWhite");
        for (int level = 0; level < 3; ++level)
        {
            const std::string name = "Barricade_model_door_" + std::to_string(level);
            siegetest::boxMesh(*scene, name + ".mesh", 1.0f, 1.0f, 0.3f, "BaseWhite");
            scene->getRootSceneNode()->attachObject(scene->createEntity(name, name + ".mesh"));
        }
        // Doors bring barricade markers for the map.
        Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
        if (overlays.getByName("Overlays/Map/Barricades") == nullptr)
            overlays.create("Overlays/Map/Barricades");
        if (!overlays.hasOverlayElement("ExitBarricade", true))
            overlays.createOverlayElement("Panel", "ExitBarricade", true);
        walkMap = std::make_unique<WalkMap>(scene);
        environment.setWalkMap(walkMap.get());
        const std::filesystem::path shipped = std::filesystem::path(QUELLMARK_BUILD_DATA_DIR) / "assets/texts/texts.xml";
        texts.load(shipped.string());
    }

    ~WalkingStage() override { environment.setWalkMap(nullptr); }

    // A grid of columns x rows nodes 0.5 apart from corner, on the floor at height 0.
    void layFloor(int room, const Ogre::Vector3& corner, int columns, int rows)
    {
        for (int column = 0; column < columns; ++column)
            for (int row = 0; row < rows; ++row)
                walkMap->createNode(corner + Ogre::Vector3(0.5f * column, 0.0f, 0.5f * row), room, column, row);
        walkMap->linkRoom(room);
    }

    // A piece of furniture filling that box.
    Ogre::Entity* box(const std::string& name, const Ogre::AxisAlignedBox& bounds)
    {
        const Ogre::Vector3 centre = bounds.getCenter();
        Ogre::SceneNode* node =
            scene->getRootSceneNode()->createChildSceneNode(Ogre::Vector3(centre.x, bounds.getMinimum().y, centre.z));
        node->setScale(bounds.getSize());
        Ogre::Entity* entity = scene->createEntity(name, "unit_box.mesh");
        node->attachObject(entity);
        return entity;
    }

    // The door between rooms first and second across the x axis at x: side 1 (first) stands
    // 0.8 before it, side 2 0.8 beyond.
    ExitDoor& door(int first, int second, float x)
    {
        DoorRecord record = siegetest::doorRecord(first, second, 1, Ogre::Vector3(x, 0.0f, 0.0f), -90.0f);
        return static_cast<ExitDoor&>(exits->add(std::make_unique<ExitDoor>(record)));
    }

    // Runs the survivors' frames until done() or frames run out; the frames run.
    int runUntil(const std::function<bool()>& done, float dt, int frames = 2000)
    {
        int run = 0;
        while (run < frames && !done())
        {
            roster->updateAll(stage::frame(dt));
            ++run;
        }
        return run;
    }

    static Ogre::Vector3 flat(const Ogre::Vector3& point) { return {point.x, 0.0f, point.z}; }

    std::unique_ptr<WalkMap> walkMap;
};
