/*
 * Checks the moving-overlay registry through a game clock advanced frame by frame. Cartouches and
 * per-survivor speech bubbles wait in queues and each shows for its own life. Windows made in one
 * frame appear in successive frames, and onomatopoeias show at once. Expired or destroyed overlays
 * leave the registry along with their elements and materials. Visibility is sampled after every
 * frame with Sightings, so timings are checked within a frame or two of the expected times.
 */
#include "hud/HudStage.h"
#include "hud/MovableOverlayCartouche.h"
#include "hud/MovableOverlayOnomatopoeia.h"
#include "hud/MovableOverlayTabCharacterText.h"

#include "app/MediaCatalogue.h"

#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayElement.h>

#include <map>
#include <vector>

using namespace hudtest;

namespace
{
// About one 60 Hz frame; the timing tolerances below are multiples of it.
constexpr float step = 0.0166f;

// When each overlay was first and last seen on screen, frame by frame.
struct Sightings
{
    // Clock values of the first and last frames an overlay was seen; -1 means never seen.
    struct Span
    {
        float first = -1.0f;
        float last = -1.0f;
    };
    std::map<std::string, Span> spans;
    // Largest number of watched overlays visible in one frame.
    int mostAtOnce = 0;
    // Frames in which more than one watched overlay was visible.
    int framesWithTwo = 0;

    // Called once per frame. An overlay that is never visible gets no span at all, which is how
    // tests count how many showed.
    void look(float clock, const std::vector<std::string>& overlays)
    {
        int visible = 0;
        for (const std::string& name : overlays)
            if (isVisible(name))
            {
                ++visible;
                Span& span = spans[name];
                if (span.first < 0.0f)
                    span.first = clock;
                span.last = clock;
            }
        mostAtOnce = std::max(mostAtOnce, visible);
        if (visible > 1)
            ++framesWithTwo;
    }
};

class MovingOverlays : public HudStage
{
protected:
    // Advances whole steps until the clock reaches end, looking after each frame, so the last look
    // may fall up to one step beyond seconds.
    Sightings watch(const std::vector<std::string>& overlays, float seconds)
    {
        Sightings seen;
        const float end = clock + seconds;
        while (clock < end)
        {
            frame(step);
            seen.look(clock, overlays);
        }
        return seen;
    }

    // Throws when the identity is unknown or freed, or belongs to another kind of overlay.
    MovableOverlayCartouche& cartouche(int identity)
    {
        auto* found = dynamic_cast<MovableOverlayCartouche*>(registry->overlay(identity));
        if (!found)
            throw std::runtime_error("no cartouche " + std::to_string(identity));
        return *found;
    }

    static Ogre::OverlayElement* element(const std::string& name)
    {
        return Ogre::OverlayManager::getSingleton().getOverlayElement(name);
    }
};

TEST_F(MovingOverlays, CartouchesMadeInOneFrameFollowEachOtherSixSecondsEach)
{
    frame(step);
    const float made = clock;
    registry->showCartouche("Find a way to escape", "green");
    registry->showCartouche("The undead invasion spreads", "red");
    registry->showCartouche("Ann panicked", "red");
    // Three made together queue: each expires six seconds after the one before, at made + 6, 12
    // and 18.
    EXPECT_FLOAT_EQ(registry->expiryOf(0), made + 6.0f);
    EXPECT_FLOAT_EQ(registry->expiryOf(1), made + 12.0f);
    EXPECT_FLOAT_EQ(registry->expiryOf(2), made + 18.0f);

    // Watching 19 s covers the last expiry at made + 18.
    const Sightings seen = watch({"Overlay0", "Overlay1", "Overlay2"}, 19.0f);
    ASSERT_EQ(seen.spans.size(), 3u);
    for (int i = 0; i < 3; ++i)
    {
        const Sightings::Span& span = seen.spans.at("Overlay" + std::to_string(i));
        SCOPED_TRACE(i);
        // The i-th shows from made + 6i for six seconds; the tolerances allow for visibility being
        // sampled once per frame.
        EXPECT_NEAR(span.first, made + 6.0f * static_cast<float>(i), 1.5f * step);
        EXPECT_NEAR(span.last - span.first, 6.0f, 2.5f * step);
    }
    EXPECT_NEAR(seen.spans.at("Overlay1").first, seen.spans.at("Overlay0").last, 1.5f * step)
        << "the second starts when the first expires";
    EXPECT_LE(seen.framesWithTwo, 2) << "a message may meet the next one for a frame at most";
    // After 19 s all three have expired and left the registry.
    EXPECT_EQ(registry->count("Cartouche"), 0);
    EXPECT_EQ(Ogre::OverlayManager::getSingleton().getByName("Overlay0"), nullptr) << "expired ones are destroyed";
}

// A message made while another is on screen waits for it, even when an earlier one has just
// expired: it never covers the one being read.
TEST_F(MovingOverlays, AMessageMadeLaterWaitsForTheOneOnScreen)
{
    // The first, made at 0, expires at 6.
    registry->showCartouche("first", "white");
    runFor(5.9f, 0.1f);
    // Made at 5.9 while the first is still up, the second waits, so it ends six seconds after 6,
    // at 12.
    registry->showCartouche("second", "white");
    runFor(0.3f, 0.1f);
    // At 6.2 the first has expired and been freed, and the second is on screen.
    ASSERT_EQ(registry->overlay(0), nullptr);
    // The third must queue behind the second, showing from 12 to 18, rather than take the first's
    // freed place.
    registry->showCartouche("third", "white");

    const Sightings seen = watch({"Overlay1", "Overlay2"}, 14.0f);
    ASSERT_EQ(seen.spans.size(), 2u);
    EXPECT_LE(seen.framesWithTwo, 1);
    EXPECT_NEAR(seen.spans.at("Overlay1").last, 12.0f, 0.15f) << "six seconds after the first one ended";
    EXPECT_NEAR(seen.spans.at("Overlay2").first, seen.spans.at("Overlay1").last, 1.5f * step);
    EXPECT_NEAR(seen.spans.at("Overlay2").last - seen.spans.at("Overlay2").first, 6.0f, 2.5f * step);
}

TEST_F(MovingOverlays, ACartoucheSlidesInAndStopsJustShortOfItsPlace)
{
    for (const float dt : {0.0166f, 0.02f, 0.05f, 0.13f})
    {
        SCOPED_TRACE(dt);
        // Each frame length starts from an empty registry. Identities keep rising, so the id is
        // read from nextIdentity before the cartouche is made.
        registry->destroyAll();
        const int id = registry->nextIdentity();
        registry->showCartouche("Get into the bus", "green");
        frame(dt);
        // The reference stays valid only until the cartouche expires and is freed.
        MovableOverlayCartouche& shown = cartouche(id);
        ASSERT_TRUE(shown.isShown());
        EXPECT_FLOAT_EQ(shown.left(), 0.0f) << "it starts whole at the left edge, its first words readable";
        float previous = shown.left();
        // Only while it lives: the registry frees it when it expires.
        const float expiry = registry->expiryOf(id);
        // Stops before the frame that would reach expiry, since that frame frees the cartouche
        // behind shown.
        while (clock + dt < expiry)
        {
            frame(dt);
            EXPECT_GE(shown.left(), previous);
            previous = shown.left();
        }
        // At dt 0.05, for example, the final left lies within slideSpeed × 0.05 below restingLeft,
        // and never on it.
        EXPECT_LT(shown.left(), MovableOverlayCartouche::restingLeft);
        EXPECT_NE(shown.left(), MovableOverlayCartouche::restingLeft);
        EXPECT_GT(shown.left(), MovableOverlayCartouche::restingLeft - MovableOverlayCartouche::slideSpeed * dt);
    }
}

TEST_F(MovingOverlays, WindowsOpeningInOneFrameShowInConsecutiveFramesInOrder)
{
    // Made in this order with identities 0, 1 and 2; after frame k the first k are visible, one
    // more per frame.
    registry->showTabText(1, 8.0f, "phylectary_bl.png", "Over here!");
    registry->showCartouche("Find a way to escape", "green");
    registry->showTabText(2, 8.0f, "phylectary_bl.png", "Help!");
    const std::vector<std::string> names = {"TabCharacterText0", "Overlay1", "TabCharacterText2"};
    for (std::size_t shown = 1; shown <= names.size(); ++shown)
    {
        frame(step);
        for (std::size_t i = 0; i < names.size(); ++i)
            EXPECT_EQ(isVisible(names[i]), i < shown) << names[i] << " after frame " << shown;
    }
}

TEST_F(MovingOverlays, DestroyAllLeavesNothingOnScreenAndNewOverlaysTakeNewEntries)
{
    registry->showCartouche("one", "red");
    registry->showTabText(0, 8.0f, "phylectary_bl.png", "Hello");
    registry->showOnomatopoeia("onomatopeia_00_0.png", 0.3f, 0.4f, 0.1f, 1.0f);
    frame(step);
    frame(step);
    ASSERT_TRUE(isVisible("Overlay0"));
    ASSERT_TRUE(isVisible("TabCharacterText1"));
    ASSERT_TRUE(isVisible("Onomatopoeia2"));

    // destroyAll removes the overlays, their child elements and the onomatopoeia's material, and
    // sets every expiry back to 0.
    registry->destroyAll();
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    for (const char* name : {"Overlay0", "TabCharacterText1", "Onomatopoeia2"})
        EXPECT_EQ(overlays.getByName(name), nullptr) << name;
    EXPECT_FALSE(overlays.hasOverlayElement("CartoucheText0"));
    EXPECT_FALSE(Ogre::MaterialManager::getSingleton().resourceExists("Onomatopoeia2_material", "onomatopoeias"));
    for (int id = 0; id < 3; ++id)
        EXPECT_EQ(registry->expiryOf(id), 0.0f);

    EXPECT_EQ(registry->entryCount(), 0u) << "destroyed overlays leave the registry";
    // The new cartouche gets identity 3 and shows after one frame.
    registry->showCartouche("two", "red");
    EXPECT_EQ(registry->entryCount(), 1u);
    EXPECT_NE(registry->overlay(3), nullptr) << "identities are not given twice";
    frame(step);
    EXPECT_TRUE(isVisible("Overlay3"));
    // overlay(0) stays null after further frames: the destroyed entry does not come back.
    frame(step);
    EXPECT_EQ(registry->overlay(0), nullptr);
}

TEST_F(MovingOverlays, HideAllHidesWithoutDestroying)
{
    registry->showCartouche("one", "red");
    registry->showOnomatopoeia("onomatopeia_00_0.png", 0.3f, 0.4f, 0.1f, 5.0f);
    frame(step);
    // Hidden overlays keep their entries, so count still finds one of each kind.
    registry->hideAll();
    EXPECT_FALSE(isVisible("Overlay0"));
    EXPECT_FALSE(isVisible("Onomatopoeia1"));
    EXPECT_EQ(registry->count("Cartouche"), 1);
    EXPECT_EQ(registry->count("Onomatopoeia"), 1);
}

TEST_F(MovingOverlays, ACartoucheTextTakesTheColourOfItsWord)
{
    // Only the exact lower-case words red, green, white and black pick a colour; any other word,
    // the empty string and Red give white.
    const std::vector<std::pair<std::string, Ogre::ColourValue>> cases = {
        {"red", Ogre::ColourValue(1, 0, 0)},   {"green", Ogre::ColourValue(0, 1, 0)},
        {"white", Ogre::ColourValue(1, 1, 1)}, {"black", Ogre::ColourValue(0, 0, 0)},
        {"purple", Ogre::ColourValue(1, 1, 1)}, {"", Ogre::ColourValue(1, 1, 1)},
        {"Red", Ogre::ColourValue(1, 1, 1)}};
    for (const auto& [word, colour] : cases)
    {
        SCOPED_TRACE(word);
        registry->destroyAll();
        // Read before showCartouche, since destroyAll does not reset identities and the element
        // names carry the id.
        const int id = registry->nextIdentity();
        registry->showCartouche("A message", word);
        frame(step);
        Ogre::OverlayElement* text = element("CartoucheText" + std::to_string(id));
        EXPECT_EQ(text->getColour(), colour);
        EXPECT_EQ(text->getCaption(), "A message");
        // The text is a child of the Cartouche panel of the same identity.
        EXPECT_EQ(text->getParent(), element("Cartouche" + std::to_string(id)));
    }
}

TEST_F(MovingOverlays, TabTextsQueuePerSurvivorInTheirCorners)
{
    frame(step);
    const float made = clock;
    // Survivor 0's three bubbles queue: 8 s, then 8 s ending at 16, then 4 s ending at 20.
    // Survivor 3's bubble runs in parallel and ends at 8.
    registry->showTabText(0, 8.0f, "phylectary_bl.png", "first");
    registry->showTabText(3, 8.0f, MediaCatalogue::speechBubble(MediaCatalogue::Bubble::Panic), "panicked");
    registry->showTabText(0, 8.0f, "phylectary_bl.png", "second");
    registry->showTabText(0, 4.0f, "phylectary_bl.png", "third");
    EXPECT_FLOAT_EQ(registry->expiryOf(0), made + 8.0f);
    EXPECT_FLOAT_EQ(registry->expiryOf(1), made + 8.0f) << "another survivor's bubbles do not queue with these";
    EXPECT_FLOAT_EQ(registry->expiryOf(2), made + 16.0f);
    EXPECT_FLOAT_EQ(registry->expiryOf(3), made + 20.0f);
    // count and exists filter by survivor when given one, and by kind alone when not.
    EXPECT_EQ(registry->count("TabCharacterText", 0), 3);
    EXPECT_EQ(registry->count("TabCharacterText", 3), 1);
    EXPECT_EQ(registry->count("TabCharacterText", 1), 0);
    EXPECT_TRUE(registry->exists("TabCharacterText", 3));
    EXPECT_FALSE(registry->exists("TabCharacterText", 2));
    EXPECT_FALSE(registry->exists("Cartouche"));

    // Two frames, as bubbles 0 and 1 were made in one frame and appear one frame apart.
    frame(step);
    frame(step);
    EXPECT_TRUE(isVisible("TabCharacterText0"));
    EXPECT_TRUE(isVisible("TabCharacterText1"));
    EXPECT_FALSE(isVisible("TabCharacterText2")) << "it waits for the first one of its tab";
    Ogre::OverlayElement* panel = element("TabCharacterText1");
    // Survivor 3's bubble sits at its corner, (0.8, 0.78), 0.2 wide.
    EXPECT_FLOAT_EQ(panel->getLeft(), 0.8f);
    EXPECT_FLOAT_EQ(panel->getTop(), 0.78f);
    EXPECT_FLOAT_EQ(panel->getWidth(), 0.2f);
    EXPECT_EQ(element("TabCharacterDialogText1")->getColour(), Ogre::ColourValue::White) << "white on the panic bubble";
    // The plain bubble's text is black.
    EXPECT_EQ(element("TabCharacterDialogText0")->getColour(), Ogre::ColourValue::Black);
    EXPECT_EQ(element("TabCharacterDialogText0")->getCaption(), "first");
    EXPECT_EQ(element("TabCharacterDialogText0")->getParent(), element("TabCharacterText0"));

    // About 6.03 s after made, before the first bubble's 8 s run out.
    runFor(6.0f, step);
    EXPECT_FALSE(isVisible("TabCharacterText2"));
    // At about 8.13 s both 8 s bubbles have expired and been freed with their material, and bubble
    // 2 takes survivor 0's tab.
    runFor(2.1f, step);
    EXPECT_EQ(registry->count("TabCharacterText", 0), 2);
    EXPECT_EQ(registry->count("TabCharacterText", 3), 0);
    EXPECT_FALSE(isVisible("TabCharacterText0"));
    EXPECT_FALSE(Ogre::MaterialManager::getSingleton().resourceExists("TabCharacterText0_material"));
    EXPECT_TRUE(isVisible("TabCharacterText2")) << "shown when the one before it goes";
    // About 15.93 s, before bubble 2 ends at 16; 0.2 s more passes it, and bubble 3 shows until
    // 20.
    runFor(7.8f, step);
    EXPECT_FALSE(isVisible("TabCharacterText3"));
    runFor(0.2f, step);
    EXPECT_TRUE(isVisible("TabCharacterText3")) << "shown for the last four seconds, its whole life";
}

// A bubble is on screen for its own life, from the moment the one before it in its tab goes,
// however long either is; the tab never shows two at once.
TEST_F(MovingOverlays, EachBubbleOfATabShowsForItsLifeAndAloneInTheTab)
{
    frame(step);
    const float made = clock;
    // Four bubbles in tab 2 should show back to back, starting at made, 8, 16 and 20 and ending at
    // 32, inside the 33 s watched.
    const std::vector<float> lives = {8.0f, 8.0f, 4.0f, 12.0f};
    std::vector<std::string> names;
    for (const float life : lives)
    {
        // Each name is taken from the identity the next bubble will receive.
        names.push_back("TabCharacterText" + std::to_string(registry->nextIdentity()));
        registry->showTabText(2, life, "phylectary_bl.png", "Hold the door!");
    }
    // A long bubble in another tab runs at the same time but is not watched, so it cannot count
    // towards framesWithTwo.
    registry->showTabText(1, 30.0f, "phylectary_bl.png", "another tab");

    const Sightings seen = watch(names, 33.0f);
    EXPECT_EQ(seen.framesWithTwo, 0);
    float start = made;
    for (std::size_t i = 0; i < lives.size(); ++i)
    {
        SCOPED_TRACE(names[i]);
        ASSERT_EQ(seen.spans.count(names[i]), 1u);
        const Sightings::Span& span = seen.spans.at(names[i]);
        EXPECT_NEAR(span.first, start, 1.5f * step);
        EXPECT_NEAR(span.last - span.first, lives[i], 2.5f * step);
        start += lives[i];
    }
}

// Through a siege, onomatopoeias come and go by the hundred: the registry keeps only the
// living ones, and an identity, once given, never comes back.
TEST_F(MovingOverlays, ExpiredOverlaysLeaveTheRegistry)
{
    int last = -1;
    // One onomatopoeia with a 0.75 s life is made every 0.5 s. At each check, the one before, made
    // 1 s earlier, has just expired and only the newest is alive.
    for (int i = 0; i < 120; ++i)
    {
        last = registry->nextIdentity();
        registry->showOnomatopoeia("onomatopeia_01_0.png", 0.3f, 0.4f, 0.1f, 0.75f);
        runFor(0.5f, 0.1f);
        ASSERT_EQ(registry->entryCount(), 1u) << "after " << i + 1;
    }
    EXPECT_EQ(last, 119);
    EXPECT_EQ(registry->overlay(0), nullptr);
    EXPECT_EQ(registry->expiryOf(0), 0.0f);
    ASSERT_NE(registry->overlay(last), nullptr) << "the living are still found by identity";
    EXPECT_EQ(registry->overlay(last)->identity(), last);
    // The newest was made 0.5 s ago with a 0.75 s life, so 0.25 s remain.
    EXPECT_NEAR(registry->expiryOf(last), clock + 0.25f, 1e-3f);
    EXPECT_TRUE(isVisible("Onomatopoeia" + std::to_string(last)));
    // Number 118 was made 1 s ago and expired 0.25 s ago.
    EXPECT_EQ(Ogre::OverlayManager::getSingleton().getByName("Onomatopoeia118"), nullptr);
}

TEST_F(MovingOverlays, BubblesSitOverEachSurvivorsTab)
{
    // Expected corners for survivors 0 to 3, in that order.
    const std::vector<std::pair<float, float>> corners = {{0.13f, 0.01f}, {0.8f, 0.01f}, {0.13f, 0.78f}, {0.8f, 0.78f}};
    for (int survivor = 0; survivor < 4; ++survivor)
    {
        const auto position = MovableOverlayTabCharacterText::bubblePosition(survivor);
        EXPECT_FLOAT_EQ(position.x, corners[survivor].first);
        EXPECT_FLOAT_EQ(position.y, corners[survivor].second);
    }
    // Survivors outside 0 to 3 are refused with an Ogre exception.
    EXPECT_THROW(registry->showTabText(4, 8.0f, "phylectary_bl.png", "nobody"), Ogre::Exception);
    EXPECT_THROW(registry->showTabText(-1, 8.0f, "phylectary_bl.png", "nobody"), Ogre::Exception);
    EXPECT_EQ(registry->entryCount(), 0u) << "a refused bubble takes no entry";
}

TEST_F(MovingOverlays, AnOnomatopoeiaShowsAtOnceAndTakesItsMaterialAlongWhenItExpires)
{
    frame(step);
    registry->showOnomatopoeia("onomatopeia_02_1.png", 0.44f, 0.3f, 0.12f, 1.0f);
    // Unlike cartouches and bubbles, it is visible before any frame runs.
    EXPECT_TRUE(isVisible("Onomatopoeia0"));
    EXPECT_EQ(registry->count("Onomatopoeia"), 1);
    EXPECT_FLOAT_EQ(registry->expiryOf(0), clock + 1.0f);

    Ogre::OverlayElement* panel = element("Onomatopoeia0");
    EXPECT_FLOAT_EQ(panel->getLeft(), 0.44f);
    EXPECT_FLOAT_EQ(panel->getTop(), 0.3f);
    EXPECT_FLOAT_EQ(panel->getWidth(), 0.12f);
    // Only the width is given; the height 0.107 comes from the template.
    EXPECT_NEAR(panel->getHeight(), 0.107f, 1e-5f) << "the template's proportions";

    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    // Each onomatopoeia gets its own material, named after the overlay, in the onomatopoeias
    // group, with its picture alpha-blended.
    const Ogre::MaterialPtr material = materials.getByName("Onomatopoeia0_material", "onomatopoeias");
    ASSERT_TRUE(material);
    EXPECT_EQ(material->getGroup(), "onomatopoeias");
    EXPECT_EQ(panel->getMaterial(), material);
    const Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    ASSERT_EQ(pass->getNumTextureUnitStates(), 1u);
    EXPECT_EQ(pass->getTextureUnitState(0)->getTextureName(), "onomatopeia_02_1.png");
    EXPECT_EQ(pass->getSourceBlendFactor(), Ogre::SBF_SOURCE_ALPHA);
    EXPECT_EQ(pass->getDestBlendFactor(), Ogre::SBF_ONE_MINUS_SOURCE_ALPHA);

    // At about 0.95 s of its 1 s life it still shows; 0.1 s later it has gone, its material
    // included.
    runFor(0.95f, step);
    EXPECT_TRUE(isVisible("Onomatopoeia0"));
    runFor(0.1f, step);
    EXPECT_EQ(registry->count("Onomatopoeia"), 0);
    EXPECT_EQ(Ogre::OverlayManager::getSingleton().getByName("Onomatopoeia0"), nullptr);
    EXPECT_FALSE(materials.resourceExists("Onomatopoeia0_material", "onomatopoeias"));
}

TEST_F(MovingOverlays, OnlyTheOverlayOfTheNextIdentityIsTaken)
{
    // Registration accepts only the identity nextIdentity would give, here 0. A cartouche built
    // with 5 is refused, and the next accepted one is still 0.
    EXPECT_THROW(registry->registerOverlay(std::make_unique<MovableOverlayCartouche>(5, "wrong", "red"), 6.0f),
                 Ogre::Exception);
    EXPECT_EQ(registry->registerOverlay(std::make_unique<MovableOverlayCartouche>(0, "right", "red"), 6.0f), 0);
    EXPECT_EQ(registry->nextIdentity(), 1);
    EXPECT_FLOAT_EQ(registry->expiryOf(0), clock + 6.0f);
    // An identity never given has expiry 0.
    EXPECT_EQ(registry->expiryOf(7), 0.0f);
}
}
