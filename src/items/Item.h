#pragma once

#include "items/BarricadeItem.h"
#include "level/LevelRecords.h"
#include "level/LevelRoles.h"

#include <OgreVector.h>

#include <string>
#include <vector>

namespace Ogre
{
class Entity;
class SceneManager;
class SceneNode;
}
class ItemLocation;

// Something the survivors lift, carry, give, lay down, combine, use or nail on an exit
// ("Item_NNN"). It lies at an item location, is held in a survivor's hand, or is kept in a
// survivor's stock out of the scene. Drawn with its own clones of the cel-shading material,
// so that highlighting one item leaves the others as they are.
class Item : public BarricadeItem
{
public:
    // No survivor, for carrier() and stockedBy().
    static constexpr int nobody = -1;

    // The entity "Item_" + the id in three digits is made from the record's mesh in a node of
    // its own that joins the scene when the item is placed. Throws when the engine refuses the mesh.
    Item(Ogre::SceneManager* sceneManager, const ItemRecord& item);
    ~Item() override;

    // "Item_052" for 52.
    static std::string entityNameOf(int id);

    void setToLocation(ItemLocation* location);
    // Carried by that survivor (in its hand, or pushed along) under its body node, keeping the
    // item where it stands in the world.
    void attachToSurvivor(int survivor, Ogre::SceneNode* body);
    void releaseLocation();
    void stockWith(int survivor);
    void setHighlight(bool on);
    void computeBarricadeValues();
    // How long using the item takes, in milliseconds.
    float actionTime() const override;
    void updateCarriersNeeded();
    ItemLocation* spawnLocation() const;
    // The digits after "Item_".
    unsigned int idFromName() const;
    bool liesAtLocation() const;

    void playLayDownSound() const;
    void playLiftSound() const;
    void playUseSound() const;
    // Whether the level's roles (those of the environment's item registry) give it that part.
    bool plays(LevelRoles::Item role) const;
    // The level's effects of using the item (by its role: the radio calls the helicopter, the
    // flare lights); always true.
    bool use();

    // Where the item sits on a survivor's hand bone: its bounding box centred on the bone.
    Ogre::Vector3 handOffset() const;

    int id() const override { return mId; }
    int barricadeGain() const override { return mBarricadeGain; }
    void moveToHiddenLocation() override;
    void returnToSpawnLocation() override;

    const std::string& entityName() const { return mEntityName; }
    const std::string& name() const { return mName; }
    const std::string& icon() const { return mIcon; }
    const std::string& spawnLocationName() const { return mSpawnLocationName; }
    bool isUsable() const { return mUsable; }
    bool isStockable() const { return mStockable; }
    bool isBarricade() const { return mBarricade; }
    bool isDefense() const { return mDefense; }
    void setUsable(bool usable) { mUsable = usable; }
    void setStockable(bool stockable) { mStockable = stockable; }
    void setBarricade(bool barricade) { mBarricade = barricade; }
    int barricadeType() const { return mBarricadeType; }
    int actionTimeIndex() const { return mActionTimeIndex; }
    float barricadeTime() const { return mBarricadeTime; }
    int carriersNeeded() const { return mCarriersNeeded; }
    ItemLocation* location() const { return mLocation; }
    // Survivor indices, nobody when none.
    int carrier() const { return mCarrier; }
    int stockedBy() const { return mStockedBy; }
    bool isHighlighted() const { return mHighlighted; }
    Ogre::Entity* entity() const { return mEntity; }
    Ogre::SceneNode* node() const { return mNode; }

private:
    void applyCelShading();
    void playSound(const std::string& folder) const;
    void lightFlare();

    int mId;
    std::string mEntityName;
    std::string mName;
    std::string mSpawnLocationName;
    std::string mIcon;
    bool mUsable;
    bool mStockable;
    bool mBarricade;
    bool mDefense;
    int mBarricadeType;
    int mActionTimeIndex;
    float mBarricadeTime = 0.0f;
    int mBarricadeGain = 0;
    int mCarriersNeeded = 0;
    ItemLocation* mLocation = nullptr;
    int mCarrier = nobody;
    int mStockedBy = nobody;
    bool mHighlighted = false;
    Ogre::SceneManager* mSceneManager;
    Ogre::Entity* mEntity = nullptr;
    Ogre::SceneNode* mNode = nullptr;
    std::vector<std::string> mMaterialClones;
};
