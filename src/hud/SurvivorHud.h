#pragma once

#include "characters/SurvivorView.h"

#include <functional>
#include <string>
#include <vector>

namespace Ogre
{
class Entity;
class OverlayElement;
class SceneNode;
}
class PlayableCharacter;

// One survivor on the HUD: its tab (room artwork, or the dead artwork; the portrait of its
// stress state, the panic filter, belief, action and item icons), its icon and ghosts on the
// map, and the selection ring turning under its body. Elements the overlays lack are reported
// once in the engine log and left out.
class SurvivorHud : public SurvivorView
{
public:
    // Told each time the survivor becomes selected, after its ring.
    using Selected = std::function<void(const PlayableCharacter&)>;

    // Finds the survivor's elements, makes its ghosts and its ring, becomes its view and shows
    // its state at once; the rooms must be built.
    SurvivorHud(PlayableCharacter& survivor, Selected selected);
    // Takes the ghosts off the map and leaves the survivor without a view; the ring goes with
    // the scene.
    ~SurvivorHud() override;
    SurvivorHud(const SurvivorHud&) = delete;
    SurvivorHud& operator=(const SurvivorHud&) = delete;

    void changed(const PlayableCharacter& survivor, Change what) override;
    void frame(const PlayableCharacter& survivor, const Ogre::FrameEvent& evt) override;

    void placeMapIcon();
    // A panicking survivor shows its panicked picture whatever is asked.
    void setMapIconImage(const std::string& texture);
    void showGhost(int room, bool shown);
    void hideGhosts();
    // Exactly the survivor's ghost rooms.
    void showGhosts();
    bool isRingVisible() const;

    const PlayableCharacter& survivor() const { return mSurvivor; }
    Ogre::OverlayElement* mapIcon() const { return mMapIcon; }
    Ogre::OverlayElement* tabElement() const { return mTabElement; }
    Ogre::OverlayElement* tabIcon() const { return mTabIcon; }
    Ogre::OverlayElement* innerBorder() const { return mInnerBorder; }
    Ogre::OverlayElement* beliefIcon() const { return mBeliefIcon; }
    Ogre::OverlayElement* actionIcon() const { return mActionIcon; }
    Ogre::OverlayElement* itemIcon() const { return mItemIcon; }
    // None for a room the map has no ghost for.
    Ogre::OverlayElement* ghost(int room) const;
    Ogre::Entity* ringEntity() const { return mRingEntity; }

private:
    void createGhosts();
    void createRing();
    void showStressState();
    void showBelief();
    void showRoom();
    void showItem();
    void showOrder();
    void showDeath();
    void showSelection();

    PlayableCharacter& mSurvivor;
    Selected mSelected;
    Ogre::OverlayElement* mTabElement = nullptr;
    Ogre::OverlayElement* mTabIcon = nullptr;
    Ogre::OverlayElement* mInnerBorder = nullptr;
    Ogre::OverlayElement* mMapIcon = nullptr;
    Ogre::OverlayElement* mGhostTemplate = nullptr;
    Ogre::OverlayElement* mBeliefIcon = nullptr;
    Ogre::OverlayElement* mActionIcon = nullptr;
    Ogre::OverlayElement* mItemIcon = nullptr;
    std::vector<Ogre::OverlayElement*> mGhosts;
    Ogre::SceneNode* mRingNode = nullptr;
    Ogre::Entity* mRingEntity = nullptr;
};
