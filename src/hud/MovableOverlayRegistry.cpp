/*
 * Keeps each moving overlay together with the clock value at which it dies, and drives the
 * overlays frame by frame. Each show function works out that expiry from the queue the new overlay
 * joins, builds the overlay with the next identity and hands it to registerOverlay, which checks
 * the identity and turns the lifetime back into an expiry. updateAll then drops the expired
 * overlays, shows at most one waiting cartouche or tab text whose turn has come, and slides the
 * shown cartouches. Onomatopoeias need none of this, because they show on creation.
 */
#include "hud/MovableOverlayRegistry.h"

#include "hud/MovableOverlayCartouche.h"
#include "hud/MovableOverlayOnomatopoeia.h"
#include "hud/MovableOverlayTabCharacterText.h"

#include <OgreException.h>

#include <algorithm>
#include <set>

MovableOverlayRegistry::MovableOverlayRegistry(const float* clock) : mClock(clock)
{
    if (!mClock)
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "The moving overlays need the game clock",
                    "MovableOverlayRegistry");
}

MovableOverlayRegistry::~MovableOverlayRegistry() = default;

int MovableOverlayRegistry::registerOverlay(std::unique_ptr<MovableOverlay> overlay, float lifetime)
{
    // A refused overlay, or one whose constructor threw earlier, leaves mNextIdentity unchanged,
    // so the next overlay gets the same number.
    if (!overlay || overlay->identity() != mNextIdentity)
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS,
                    "A moving overlay must carry the identity " + std::to_string(mNextIdentity) + " to be registered",
                    "MovableOverlayRegistry::registerOverlay");
    mEntries.push_back({std::move(overlay), *mClock + lifetime});
    return mNextIdentity++;
}

template <typename Picks>
float MovableOverlayRegistry::queueEnd(Picks picks) const
{
    float end = *mClock;
    for (const Entry& entry : mEntries)
        if (entry.overlay && picks(*entry.overlay))
            end = std::max(end, entry.expiry);
    return end;
}

void MovableOverlayRegistry::showCartouche(const std::string& text, const std::string& colour)
{
    // Each message starts its window when the last one waiting ends, whenever it was made.
    const float expiry =
        queueEnd([](const MovableOverlay& overlay) { return overlay.getType() == MovableOverlayCartouche::type; }) +
        MovableOverlayCartouche::window;
    // At clock 10 with no cartouche alive, the expiry is 16 and the lifetime 6. A second message
    // at clock 11 queues behind it with expiry 22 and lifetime 11, and updateAll shows it from
    // clock 16.
    registerOverlay(std::make_unique<MovableOverlayCartouche>(mNextIdentity, text, colour), expiry - *mClock);
}

void MovableOverlayRegistry::showTabText(int survivor, float duration, const std::string& bubbleImage,
                                         const std::string& text)
{
    // A bubble queues only behind its own survivor's bubbles, and the other tabs run in parallel.
    // At clock 5, with survivor 2's last bubble dying at 9 and a new duration of 3, the expiry is
    // 12 and the bubble shows from 9.
    const float expiry = queueEnd([survivor](const MovableOverlay& overlay) {
                             const auto* bubble = dynamic_cast<const MovableOverlayTabCharacterText*>(&overlay);
                             return bubble && bubble->survivor() == survivor;
                         }) +
                         duration;
    registerOverlay(
        std::make_unique<MovableOverlayTabCharacterText>(mNextIdentity, survivor, duration, bubbleImage, text),
        expiry - *mClock);
}

void MovableOverlayRegistry::showOnomatopoeia(const std::string& image, float left, float top, float width,
                                              float lifetime)
{
    registerOverlay(std::make_unique<MovableOverlayOnomatopoeia>(mNextIdentity, image, left, top, width, lifetime),
                    lifetime);
}

void MovableOverlayRegistry::updateAll(const Ogre::FrameEvent& evt)
{
    const float clock = *mClock;
    bool shownThisFrame = false;
    std::set<int> tabsInUse;
    for (Entry& entry : mEntries)
    {
        // The test is strictly earlier, so an overlay whose expiry equals the clock lives this
        // frame. Resetting rather than erasing keeps the loop's iterators valid, and the emptied
        // entries go at the end.
        if (entry.expiry < clock)
        {
            entry.overlay.reset();
            continue;
        }
        if (auto* cartouche = dynamic_cast<MovableOverlayCartouche*>(entry.overlay.get()))
        {
            // Entries are in arrival order, so among cartouches whose window has begun, the oldest
            // takes the frame's one show first.
            if (clock < entry.expiry - MovableOverlayCartouche::window)
                continue;
            if (cartouche->isShown())
                cartouche->slide(evt.timeSinceLastFrame);
            else if (!shownThisFrame)
            {
                cartouche->show();
                shownThisFrame = true;
            }
        }
        else if (auto* bubble = dynamic_cast<MovableOverlayTabCharacterText*>(entry.overlay.get()))
        {
            // tabsInUse holds the survivors whose bubble, met earlier in this pass, is on screen;
            // an expired bubble was skipped above, so its tab is free the same frame. A bubble
            // shown late still dies at its fixed expiry, so it stays up for less than its
            // lifetime.
            if (!bubble->isShown() && clock >= entry.expiry - bubble->lifetime() &&
                tabsInUse.count(bubble->survivor()) == 0 && !shownThisFrame)
            {
                bubble->show();
                shownThisFrame = true;
            }
            if (bubble->isShown())
                tabsInUse.insert(bubble->survivor());
        }
    }
    std::erase_if(mEntries, [](const Entry& entry) { return !entry.overlay; });
}

void MovableOverlayRegistry::destroyAll()
{
    // Clearing destroys each overlay along with its entry.
    mEntries.clear();
}

void MovableOverlayRegistry::hideAll()
{
    for (const Entry& entry : mEntries)
        if (entry.overlay)
            entry.overlay->hide();
}

int MovableOverlayRegistry::count(const std::string& type, int survivor) const
{
    return static_cast<int>(std::count_if(mEntries.begin(), mEntries.end(), [&](const Entry& entry) {
        if (!entry.overlay || entry.overlay->getType() != type)
            return false;
        // Only tab texts filter by survivor. The default -1 matches none, since no bubble can be
        // built for a negative survivor.
        if (type != MovableOverlayTabCharacterText::type)
            return true;
        const auto* bubble = dynamic_cast<const MovableOverlayTabCharacterText*>(entry.overlay.get());
        return bubble && bubble->survivor() == survivor;
    }));
}

const MovableOverlayRegistry::Entry* MovableOverlayRegistry::entryOf(int identity) const
{
    const auto found = std::find_if(mEntries.begin(), mEntries.end(),
                                    [identity](const Entry& entry) { return entry.overlay->identity() == identity; });
    return found == mEntries.end() ? nullptr : &*found;
}

float MovableOverlayRegistry::expiryOf(int identity) const
{
    const Entry* entry = entryOf(identity);
    return entry ? entry->expiry : 0.0f;
}

MovableOverlay* MovableOverlayRegistry::overlay(int identity) const
{
    const Entry* entry = entryOf(identity);
    return entry ? entry->overlay.get() : nullptr;
}
