#pragma once

// The walking tests' world with things to carry. Room 0 (x -1 to 2.5, z -1 to 3.5) and room 1
// (x 4 to 6) are joined by door_00_01_00 at x = 3, whose stand points are (2.2, 0, 0) in room
// 0 and (3.8, 0, 0) in room 1. In room 0 lie a plank (Item_012: light, 1000 points, 2 s to
// nail) at ItemLocation_00_01 with one stand point, and a wardrobe (Item_040: heavy, 3000
// points, 8 s, 6 s to use) at ItemLocation_00_02 with two; ItemLocation_00_03 and
// ItemLocation_00_04 are free. A bottle, a can and a lamp (Item_020 to 022) lie in room 1.
// Stress states slow the work by 1, 1, 1.5 and 2.

#include "actions/WalkingStage.h"
#include "items/ItemLocation.h"
#include "items/ItemLocationCharacterNode.h"
#include "items/ItemManager.h"
#include "world/RoutePlanner.h"

#include <gtest/gtest.h>

class CarryingStage : public WalkingStage
{
protected:
    CarryingStage()
    {
        siegetest::boxMesh(*scene, itemMesh, 0.2f, 0.2f, 0.2f, "BaseWhite");
        layFloor(0, Ogre::Vector3(-1.0f, 0.0f, -1.0f), 8, 10);
        layFloor(1, Ogre::Vector3(4.0f, 0.0f, -1.0f), 5, 6);
        door = &static_cast<ExitDoor&>(exits->add(std::make_unique<ExitDoor>(
            siegetest::doorRecord(0, 1, 0, Ogre::Vector3(3.0f, 0.0f, 0.0f), -90.0f))));
        routes = std::make_unique<RoutePlanner>(exits->roomGraph(2),
                                                [this](int a, int b) { return exits->routeRating(a, b); });

        tuning.setInteger("barricade_gain_1", 1000);
        tuning.setInteger("action_time_1", 2000);
        tuning.setInteger("barricade_gain_2", 3000);
        tuning.setInteger("action_time_2", 8000);
        tuning.setInteger("action_time_3", 6000);
        for (const auto& [state, factor] : {std::pair{0, 1.0f}, {1, 1.0f}, {2, 1.5f}, {3, 2.0f}})
            tuning.setReal("stress_state_time_gain_multiplier_" + std::to_string(state), factor);

        items = std::make_unique<ItemManager>();
        items->setSceneManager(scene);
        environment.setItems(items.get());
        location("Hidden_item_location", Ogre::Vector3(0.0f, -20.0f, 0.0f), 99, 0);
        location("ItemLocation_00_01", Ogre::Vector3(1.5f, 0.0f, -0.5f), 0, 1, {{1.5f, 0.0f, 0.0f}});
        location("ItemLocation_00_02", Ogre::Vector3(1.5f, 0.0f, 2.8f), 0, 2, {{1.0f, 0.0f, 2.2f}, {2.0f, 0.0f, 2.2f}});
        location("ItemLocation_00_03", Ogre::Vector3(-0.5f, 0.0f, 3.2f), 0, 3, {{-0.5f, 0.0f, 2.6f}});
        location("ItemLocation_00_04", Ogre::Vector3(-0.5f, 0.0f, 1.5f), 0, 4, {{-0.8f, 0.0f, 1.0f}});
        for (int number = 1; number <= 3; ++number)
            location("ItemLocation_01_0" + std::to_string(number),
                     Ogre::Vector3(4.5f + 0.5f * static_cast<float>(number), 0.0f, 1.5f), 1, number);
        item(12, "Plank", "ItemLocation_00_01", true, true, 1);
        item(40, "Wardrobe", "ItemLocation_00_02", false, true, 2, 3);
        item(20, "Bottle", "ItemLocation_01_01", true, false, 0);
        item(21, "Can", "ItemLocation_01_02", true, false, 0);
        item(22, "Lamp", "ItemLocation_01_03", true, false, 0);
        items->linkStandPoints();
        items->placeAllItems();
        items->computeBarricadeValues();
        plank = items->item("Item_012");
        wardrobe = items->item("Item_040");
    }

    ~CarryingStage() override { environment.setItems(nullptr); }

    ItemLocation& at(const std::string& name) const { return *items->location(name); }
    ItemLocationCharacterNode& standPoint(const std::string& location, std::size_t i) const
    {
        return *items->location(location)->standPoint(i);
    }

    // The route from the survivor's room to room, chosen as the pointer chooses it.
    const RoutePlanner& routeTo(int survivor, int room)
    {
        routes->plan(roster->room(survivor), room);
        routes->chooseBest();
        return *routes;
    }

    static std::vector<std::string> names(const PlayerAction& order)
    {
        std::vector<std::string> kinds;
        for (const auto& action : order.plan())
            kinds.push_back(action->name());
        return kinds;
    }

    bool idle(int survivor) const { return !roster->survivor(survivor)->hasUnfinishedOrder(); }
    // The kind of the step the survivor runs, none when it runs none.
    std::optional<stage::StepKind> running(int survivor) const { return stage::stepKind(*roster->survivor(survivor)); }

    // The texts the survivor said, in order.
    std::vector<std::string> said(int survivor) const
    {
        std::vector<std::string> texts;
        for (const auto& bubble : messages.bubbles)
            if (bubble.survivor == survivor)
                texts.push_back(bubble.text);
        return texts;
    }

    static constexpr const char* itemMesh = "test_small_item.mesh";

    std::unique_ptr<RoutePlanner> routes;
    ExitDoor* door = nullptr;
    Item* plank = nullptr;
    Item* wardrobe = nullptr;

private:
    void location(const std::string& name, const Ogre::Vector3& position, int room, int number,
                  const std::vector<Ogre::Vector3>& standPoints = {})
    {
        items->addItemLocation({.name = name,
                                .position = position,
                                .room = static_cast<std::uint16_t>(room),
                                .number = static_cast<std::uint16_t>(number)});
        for (std::size_t k = 0; k < standPoints.size(); ++k)
            items->addStandPoint({.name = "ItemLocationCharacterNode_" + name.substr(13) + "_" + std::to_string(k),
                                  .position = standPoints[k],
                                  .number = static_cast<std::uint16_t>(number),
                                  .index = static_cast<std::uint16_t>(k)});
    }

    void item(int id, const std::string& name, const std::string& spawn, bool stockable, bool barricade,
              int barricadeType, int actionTime = 0)
    {
        items->addItem({.entityName = Item::entityNameOf(id),
                        .meshFile = itemMesh,
                        .id = id,
                        .name = name,
                        .spawnLocation = spawn,
                        .usable = true,
                        .stockable = stockable,
                        .barricade = barricade,
                        .icon = "icon_" + name + ".png",
                        .barricadeType = barricadeType,
                        .actionTime = actionTime});
    }
};
