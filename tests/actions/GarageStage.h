#pragma once

// The carrying tests' world with the level's numbered items in room 1: the minibus on its
// bricks (Item_003) at ItemLocation_01_05, the nailed-up crate (Item_038) at
// ItemLocation_01_06, the helicopter (Item_071) at ItemLocation_01_07 and the radio
// (Item_101: 6 s to use) at ItemLocation_01_08, each with one stand point; the car jack
// (Item_097: 2 s to fit), the car battery (Item_072: 2 s) and the crowbar (Item_051: 2 s) wait
// at the hidden location; the freed minibus (Item_023) and the can of fuel (Item_052) lie
// nowhere. Both minibuses are painted with their own picture, which the armour replaces.

#include "actions/CarryingStage.h"
#include "base/ObjectiveDisplay.h"
#include "level/GameStatistics.h"
#include "orders/PlayerActionCombineItems.h"

#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreSubEntity.h>
#include <OgreTechnique.h>

namespace garage
{
struct Flags
{
    bool usable = false;
    bool stockable = false;
    int actionTime = 0;
};
}

class GarageStage : public CarryingStage
{
protected:
    GarageStage()
    {
        Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
        if (!materials.resourceExists("Examples/CelShadingTextured", Ogre::RGN_DEFAULT))
        {
            Ogre::Pass* pass = materials.create("Examples/CelShadingTextured", Ogre::RGN_DEFAULT)->getTechnique(0)->getPass(0);
            for (const char* unit : {"cel_shading_diffuse.png", "cel_shading_specular.png", "cel_shading_edge.png",
                                     "decal.png"})
                pass->createTextureUnitState(unit);
        }
        siegetest::boxMesh(*scene, busMesh, 0.6f, 0.4f, 0.3f,
                           siegetest::texturedMaterial("Test/BusPaint", "bus_paint.png")->getName());
        environment.setObjectives(&cards);

        place("ItemLocation_01_05", {4.5f, 0.0f, -0.8f}, 5, {4.5f, 0.0f, -0.3f});
        place("ItemLocation_01_06", {6.0f, 0.0f, -0.8f}, 6, {6.0f, 0.0f, -0.3f});
        place("ItemLocation_01_07", {5.25f, 0.0f, -0.8f}, 7, {5.25f, 0.0f, 0.2f});
        place("ItemLocation_01_08", {4.0f, 0.0f, 0.5f}, 8, {4.5f, 0.0f, 0.5f});
        numbered(3, "Minibus (on bricks)", "ItemLocation_01_05", busMesh);
        numbered(23, "Minibus", "none", busMesh, {.usable = true});
        numbered(38, "Nailed-up crate", "ItemLocation_01_06");
        numbered(71, "Rescue helicopter", "ItemLocation_01_07", itemMesh, {.usable = true});
        numbered(101, "Radio set", "ItemLocation_01_08", itemMesh, {.usable = true, .stockable = true, .actionTime = 3});
        numbered(97, "Car jack", "Hidden_item_location", itemMesh, {.stockable = true, .actionTime = 1});
        numbered(72, "Car battery", "Hidden_item_location", itemMesh, {.stockable = true, .actionTime = 1});
        numbered(51, "Crowbar", "Hidden_item_location", itemMesh, {.stockable = true, .actionTime = 1});
        numbered(52, "Can of fuel", "none", itemMesh, {.usable = true, .stockable = true});
        items->linkStandPoints();
        items->computeBarricadeValues();
    }

    ~GarageStage() override { environment.setObjectives(nullptr); }

    Item& item(int id) const { return *items->item(Item::entityNameOf(id)); }

    // The picture on the minibus's unit 3, where the armour shows.
    std::string busPicture(int id) const
    {
        const Ogre::Pass* pass = item(id).entity()->getSubEntity(0)->getMaterial()->getTechnique(0)->getPass(0);
        return pass->getTextureUnitState(3)->getTextureName();
    }

    // Survivor stands in room 1 beside the door, hands empty or holding that item.
    void standInRoom1(int survivor, Item* held = nullptr)
    {
        roster->moveToRoom(survivor, 1);
        roster->survivor(survivor)->bodyNode()->setPosition(4.5f, 0.0f, 1.0f);
        if (held != nullptr)
            roster->survivor(survivor)->takeItem(held);
    }

    // Where a survivor stands to handle the item.
    Ogre::Vector3 approachOf(const Item& target) const { return target.location()->standPoint(0)->position(); }

    std::unique_ptr<PlayerAction> combine(int survivor, Item& held, Item& target)
    {
        return std::make_unique<PlayerActionCombineItems>(scene, approachOf(target), *routes, held, target, survivor);
    }

    // Runs the order to its end with the game's clock; the seconds spent combining.
    float runCombining(int survivor)
    {
        float combining = 0.0f;
        runUntil(
            [&] {
                statistics->updateClock(stage::frame(0.05f));
                if (running(survivor) == stage::StepKind::CombineItems)
                    combining += 0.05f;
                return idle(survivor);
            },
            0.05f);
        return combining;
    }

    struct Cards : ObjectiveDisplay
    {
        void show(int objective) override { shown.push_back(objective); }
        void setObjectiveLine(Line line, const std::string& text) override
        {
            lines.push_back((line == Line::Stay ? "stay: " : "escape: ") + text);
        }
        std::vector<int> shown;
        std::vector<std::string> lines;
    };

    static constexpr const char* busMesh = "test_bus.mesh";
    Cards cards;

private:
    void place(const std::string& name, const Ogre::Vector3& position, int number, const Ogre::Vector3& standPoint)
    {
        items->addItemLocation({.name = name, .position = position, .room = 1, .number = static_cast<std::uint16_t>(number)});
        items->addStandPoint({.name = "ItemLocationCharacterNode_01_0" + std::to_string(number) + "_0",
                              .position = standPoint,
                              .number = static_cast<std::uint16_t>(number),
                              .index = 0});
    }

    void numbered(int id, const std::string& name, const std::string& spawn, const std::string& mesh = itemMesh,
                  const garage::Flags& flags = {})
    {
        items->addItem({.entityName = Item::entityNameOf(id),
                        .meshFile = mesh,
                        .id = id,
                        .name = name,
                        .spawnLocation = spawn,
                        .usable = flags.usable,
                        .stockable = flags.stockable,
                        .icon = "icon.png",
                        .actionTime = flags.actionTime});
        if (ItemLocation* at = items->location(spawn))
            items->item(Item::entityNameOf(id))->setToLocation(at);
    }
};
