#pragma once

#include "base/MessageOverlays.h"


#include <memory>
#include <string>
#include <vector>

class MovableOverlay;

// Every living moving overlay of the game in the order it came, with the clock value at which
// it dies. Message cartouches queue up and are shown one after another, each for six seconds;
// a survivor's tab texts queue the same way, each on screen for its own duration and alone in
// its tab; onomatopoeias show at once. At most one overlay is newly shown per frame. A dead
// overlay leaves the registry; its identity is never given again.
class MovableOverlayRegistry : public MessageOverlays
{
public:
    // clock: the game clock, which must outlive the registry.
    explicit MovableOverlayRegistry(const float* clock);
    ~MovableOverlayRegistry() override;

    void setSceneManager(Ogre::SceneManager* sceneManager) override { mSceneManager = sceneManager; }
    Ogre::SceneManager* sceneManager() const { return mSceneManager; }

    // Once per game frame: the expired overlays go, the next waiting one is shown, the shown
    // cartouches slide in.
    void updateAll(const Ogre::FrameEvent& evt) override;
    void destroyAll() override;
    void hideAll();

    void showCartouche(const std::string& text, const std::string& colour) override;
    void showTabText(int survivor, float duration, const std::string& bubbleImage, const std::string& text) override;
    void showOnomatopoeia(const std::string& image, float left, float top, float width, float lifetime) override;

    // Takes the overlay, which must carry nextIdentity(); it dies lifetime seconds from now.
    // Returns its identity.
    int registerOverlay(std::unique_ptr<MovableOverlay> overlay, float lifetime);
    int nextIdentity() const { return mNextIdentity; }

    // Live overlays of that type; for "TabCharacterText" only those of that survivor.
    int count(const std::string& type, int survivor = -1) const;
    bool exists(const std::string& type, int survivor = -1) const { return count(type, survivor) > 0; }
    // The clock value at which it dies; 0 once it is dead or for an identity never given.
    float expiryOf(int identity) const;
    // The live overlay of that identity, none once it is dead.
    MovableOverlay* overlay(int identity) const;
    // The overlays alive.
    std::size_t entryCount() const { return mEntries.size(); }

private:
    struct Entry
    {
        std::unique_ptr<MovableOverlay> overlay;
        float expiry = 0.0f;
    };

    const Entry* entryOf(int identity) const;
    // The latest expiry among the live overlays that the predicate picks, or the clock when
    // there is none: a new one in the same queue starts its window from there.
    template <typename Picks>
    float queueEnd(Picks picks) const;

    const float* mClock;
    std::vector<Entry> mEntries;
    int mNextIdentity = 0;
    Ogre::SceneManager* mSceneManager = nullptr;
};
