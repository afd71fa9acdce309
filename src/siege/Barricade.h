#pragma once

#include <string>
#include <vector>

namespace Ogre
{
class Entity;
class SceneManager;
class SceneNode;
}
class BarricadeItem;
class BarricadeView;
class Exit;

// The pile of items on one side of an exit. Each item adds its points to the exit's
// resistance and leaves the world; one model entity, cloned from the level's templates
// "Barricade_model_" + kind + "_" + level, shows the pile, bigger as the resistance grows. A
// door's pile also has a marker on the building map at (mapX, mapY), shown while the pile holds
// items: the pile tells its view when that changes and never draws the marker itself.
class Barricade
{
public:
    Barricade(Exit& exit, int room, Ogre::SceneManager* sceneManager, float mapX, float mapY);
    ~Barricade();
    Barricade(const Barricade&) = delete;
    Barricade& operator=(const Barricade&) = delete;

    void addItem(BarricadeItem& item);
    // Takes the top item off and sends it back to where it came from.
    void removeLastItem();
    bool isEmpty() const { return mItems.empty(); }
    // The top item; none for an empty pile.
    BarricadeItem* lastItem() const { return mItems.empty() ? nullptr : mItems.back(); }
    const std::vector<BarricadeItem*>& items() const { return mItems; }

    // "item_accumulation_" + the exit's name + "_" + the room in two digits; also the model's name.
    const std::string& name() const { return mName; }
    int room() const { return mRoom; }
    Ogre::SceneNode* itemNode() const;

    // The model shown, none while empty, and its level 0 to 2.
    Ogre::Entity* model() const { return mModel; }
    int modelLevel() const { return mModelLevel; }
    // Door piles show on the map; window piles do not.
    bool hasMapMarker() const { return mKind == "door"; }
    float mapX() const { return mMapX; }
    float mapY() const { return mMapY; }
    // Told when the pile starts or stops holding items, from now on; none.
    void setView(BarricadeView* view) { mView = view; }
    BarricadeView* view() const { return mView; }

private:
    int levelForResistance() const;
    void showModel(int level);

    Ogre::SceneManager* mSceneManager;
    std::vector<BarricadeItem*> mItems;
    Exit& mExit;
    int mRoom;
    std::string mRoomText;
    std::string mName;
    Ogre::Entity* mModel = nullptr;
    int mModelLevel = -1;
    std::string mKind;
    BarricadeView* mView = nullptr;
    float mMapX;
    float mMapY;
};
