/*
 * Keeps one survivor's tab, map icon, map ghosts and selection ring in step with its state. The
 * constructor finds the overlay elements and clones one ghost per room from a hidden template onto
 * the ghost overlay. It then hangs a ring clone under the body, registers as the survivor's view
 * and draws the present state. From then on changed() sends each Change to its show method and
 * frame() turns the ring. The destructor clears the view only if it is still this one, and
 * destroys the ghosts it made.
 */
#include "hud/SurvivorHud.h"

#include "actions/CharacterAction.h"
#include "app/MaterialPass.h"
#include "app/MediaCatalogue.h"
#include "app/NumberText.h"
#include "app/OverlayElements.h"
#include "app/Trace.h"
#include "base/Environment.h"
#include "characters/PlayableCharacter.h"
#include "hud/HudPicture.h"
#include "hud/MapRooms.h"
#include "items/Item.h"
#include "orders/PlayerAction.h"
#include "world/RoomManager.h"

#include <OgreEntity.h>
#include <OgreLogManager.h>
#include <OgrePass.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayManager.h>

namespace
{
const char* const ghostOverlay = "Overlays/Map/CharactersGhosts";
const char* const selectionRing = "character_selection_ring";

// Media the HUD needs and does not find, written whatever the log's detail.
void mediaProblem(const std::string& line)
{
    Ogre::LogManager::getSingleton().logMessage(line, Ogre::LML_CRITICAL);
}

// Only the first sub-entity's first pass gets full white self-illumination, so that part of the
// ring stays bright whatever lights the scene.
void selfIlluminate(Ogre::Entity* entity)
{
    if (entity->getNumSubEntities() == 0)
        return;
    if (Ogre::Pass* pass = MaterialPass::first(entity->getSubEntity(0)->getMaterial()))
        pass->setSelfIllumination(1.0f, 1.0f, 1.0f);
}

// True only while the current order's current action is entering the escape means; the ring stays
// hidden then.
bool isBoarding(const PlayableCharacter& survivor)
{
    const PlayerAction* order = survivor.currentOrder();
    const CharacterAction* action = order == nullptr ? nullptr : order->currentAction();
    return action != nullptr && action->kind() == CharacterAction::Kind::EnterEscapeMean;
}
}

SurvivorHud::SurvivorHud(PlayableCharacter& survivor, Selected selected)
    : mSurvivor(survivor), mSelected(std::move(selected))
{
    using Tab = MediaCatalogue::TabElement;
    const int index = survivor.index();
    const std::string who = survivor.who();
    mTabElement = HudPicture::find(MediaCatalogue::tabElement(Tab::Tab, index), who);
    mTabIcon = HudPicture::find(MediaCatalogue::tabElement(Tab::TabIcon, index), who);
    mInnerBorder = HudPicture::find(MediaCatalogue::tabElement(Tab::InnerBorder, index), who);
    mMapIcon = HudPicture::find(MediaCatalogue::mapCharacterElement(index), who);
    mGhostTemplate = HudPicture::find(MediaCatalogue::mapGhostElement(index), who);
    // The icons' box shows nothing itself: only its absence is worth a line.
    HudPicture::find(MediaCatalogue::tabElement(Tab::Icons, index), who);
    mBeliefIcon = HudPicture::find(MediaCatalogue::tabElement(Tab::BeliefIcon, index), who);
    mActionIcon = HudPicture::find(MediaCatalogue::tabElement(Tab::ActionIcon, index), who);
    mItemIcon = HudPicture::find(MediaCatalogue::tabElement(Tab::ItemIcon, index), who);
    // The template is only copied, never shown itself.
    OverlayElements::setShown(mGhostTemplate, false);
    // Ghosts are copied from the template found above, so this call must follow the lookups.
    createGhosts();
    createRing();

    survivor.setView(this);
    showStressState();
    showBelief();
    // A survivor in no room (a negative index) gets no room artwork, no ghost and no map placement
    // here.
    if (survivor.room() >= 0)
        showRoom();
    showOrder();
    showItem();
    showSelection();
    // Death comes last so that it hides the icons the calls above may have set.
    if (!survivor.isAlive())
        showDeath();
}

SurvivorHud::~SurvivorHud()
{
    // Another view may have taken over since; that one is left in place.
    if (mSurvivor.view() == this)
        mSurvivor.setView(nullptr);
    Ogre::OverlayManager* overlays = Ogre::OverlayManager::getSingletonPtr();
    // With no overlay manager left, there is nothing to take down.
    if (overlays == nullptr)
        return;
    Ogre::Overlay* map = overlays->getByName(ghostOverlay);
    for (Ogre::OverlayElement* ghost : mGhosts)
    {
        if (ghost == nullptr)
            continue;
        // Each ghost leaves the map overlay before it is destroyed, so the overlay keeps no
        // pointer to it. Null slots are the rooms whose names were already taken.
        if (map != nullptr && ghost->isContainer())
            map->remove2D(static_cast<Ogre::OverlayContainer*>(ghost));
        overlays->destroyOverlayElement(ghost);
    }
}

void SurvivorHud::createGhosts()
{
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    const RoomManager* rooms = Environment::get().hasRooms() ? &Environment::get().rooms() : nullptr;
    Ogre::Overlay* map = overlays.getByName(ghostOverlay);
    if (map == nullptr)
        return mediaProblem(mSurvivor.who() + ": the overlay " + ghostOverlay + " is missing, the map shows no ghosts");
    // Without rooms there is nothing to count. A template that is not a container cannot go on the
    // overlay through add2D.
    if (rooms == nullptr || mGhostTemplate == nullptr || !mGhostTemplate->isContainer())
        return;
    const int index = mSurvivor.index();
    for (int room = 0; room < rooms->roomCount(); ++room)
    {
        // The name holds the survivor and the room, so it is taken if another element already uses
        // that pair.
        const std::string name = "ghost_" + mSurvivor.indexText() + "_" + NumberText::twoDigits(room);
        if (overlays.hasOverlayElement(name))
        {
            mediaProblem(mSurvivor.who() + ": the overlay element " + name + " already exists, room " +
                         std::to_string(room) + " gets no ghost");
            // A null slot keeps mGhosts indexed by room number, which ghost() and showGhosts()
            // rely on.
            mGhosts.push_back(nullptr);
            continue;
        }
        Ogre::OverlayElement* ghost = overlays.createOverlayElement(mGhostTemplate->getTypeName(), name);
        ghost->copyFromTemplate(mGhostTemplate);
        // The cast rests on the check above: the ghost is made with the template's type name, and
        // the template is a container.
        map->add2D(static_cast<Ogre::OverlayContainer*>(ghost));
        const Ogre::Vector2 slot = MapRooms::iconSlot(room, index);
        ghost->setPosition(slot.x, slot.y);
        ghost->hide();
        mGhosts.push_back(ghost);
    }
}

void SurvivorHud::createRing()
{
    Ogre::SceneNode* body = mSurvivor.bodyNode();
    Ogre::SceneManager* scene = body->getCreator();
    // The node is made even when the ring entity is missing, so mRingNode is set from here on.
    // frame() turns it only while the ring shows.
    mRingNode = body->createChildSceneNode("character_selected_ring_node" + mSurvivor.indexText());
    if (!scene->hasEntity(selectionRing))
        return mediaProblem(mSurvivor.who() + ": the scene has no entity " + selectionRing +
                            ", the selection shows no ring");
    // Each survivor gets its own clone, so each ring hides and turns on its own.
    mRingEntity = scene->getEntity(selectionRing)->clone("character_selection_ring_" + mSurvivor.indexText());
    mRingNode->attachObject(mRingEntity);
    mRingEntity->setVisible(false);
    selfIlluminate(mRingEntity);
}

void SurvivorHud::changed(const PlayableCharacter&, Change what)
{
    switch (what)
    {
    case Change::StressState:
        return showStressState();
    case Change::Belief:
        return showBelief();
    case Change::Room:
        return showRoom();
    case Change::Item:
        return showItem();
    case Change::Orders:
        return showOrder();
    case Change::OrdersCancelled:
        return hideGhosts();
    case Change::Ghosts:
        return showGhosts();
    case Change::Death:
        return showDeath();
    case Change::Selection:
        // The ring is updated before the owner is told. The owner hears only of becoming selected,
        // never of losing the selection.
        showSelection();
        if (mSurvivor.isSelected() && mSelected)
            mSelected(mSurvivor);
        return;
    }
}

void SurvivorHud::frame(const PlayableCharacter&, const Ogre::FrameEvent& evt)
{
    // timeSinceLastFrame is in seconds, so the ring turns one radian a second, a full turn in
    // about 6.3 seconds.
    if (isRingVisible())
        mRingNode->yaw(Ogre::Radian(evt.timeSinceLastFrame));
}

void SurvivorHud::showStressState()
{
    const int index = mSurvivor.index();
    const int state = mSurvivor.stressState();
    // This sets the plain or selected map picture first; for a panicking living survivor it is
    // replaced below.
    HudPicture::setTexture(mMapIcon, MediaCatalogue::survivorIcon(index, mSurvivor.isSelected()
                                                                             ? MediaCatalogue::SurvivorIcon::Selected
                                                                             : MediaCatalogue::SurvivorIcon::Map));
    const std::string tabPicture = MediaCatalogue::survivorPortrait(index, state);
    HudPicture::setTexture(mTabIcon, tabPicture);
    // The trace drops the extension, so "x.png" becomes "x".
    trace("STRESS IMAGE " + tabPicture.substr(0, tabPicture.rfind('.')));

    // The panic frame is shown only here. The other branch changes the border's picture but not
    // whether it shows.
    if (state == PlayableCharacter::Panic && mSurvivor.isAlive())
    {
        HudPicture::setTexture(mMapIcon, MediaCatalogue::survivorIcon(index, MediaCatalogue::SurvivorIcon::Panicked));
        HudPicture::setTexture(mInnerBorder, "panic_filter.png");
        OverlayElements::setShown(mInnerBorder, true);
    }
    else
        HudPicture::setTexture(mInnerBorder, MediaCatalogue::tabInnerBorder(index));
}

void SurvivorHud::showBelief()
{
    HudPicture::setTexture(mBeliefIcon, MediaCatalogue::beliefIcon(mSurvivor.belief()));
}

void SurvivorHud::showRoom()
{
    HudPicture::setTexture(mTabElement, MediaCatalogue::roomArtwork(mSurvivor.room()));
    showGhost(mSurvivor.room(), false);
    placeMapIcon();
}

void SurvivorHud::showItem()
{
    const Item* held = mSurvivor.heldItem();
    if (held != nullptr)
        HudPicture::setTexture(mItemIcon, held->icon());
    // The icon shows only while something is held; when nothing is held, its picture is left as it
    // was.
    OverlayElements::setShown(mItemIcon, held != nullptr);
}

void SurvivorHud::showOrder()
{
    if (mActionIcon == nullptr)
        return;
    const std::string icon = mSurvivor.currentOrderIcon();
    if (icon.empty())
    {
        if (mActionIcon->isVisible())
            mActionIcon->hide();
        return;
    }
    // The texture is set only when it differs from the one in place.
    if (HudPicture::texture(mActionIcon) != icon)
        HudPicture::setTexture(mActionIcon, icon);
    mActionIcon->show();
}

void SurvivorHud::showDeath()
{
    // The tab element and the inner border stay visible: the first gets the dead artwork and the
    // second its plain frame.
    for (Ogre::OverlayElement* icon : {mActionIcon, mMapIcon, mTabIcon, mBeliefIcon, mItemIcon})
        OverlayElements::setShown(icon, false);
    HudPicture::setTexture(mTabElement, "dead_artwork.jpg");
    // Death sets the stress to its top while the survivor still lives: the panic frame goes.
    HudPicture::setTexture(mInnerBorder, MediaCatalogue::tabInnerBorder(mSurvivor.index()));
}

void SurvivorHud::showSelection()
{
    // The ring is hidden while the survivor is boarding, even when it is selected.
    if (mRingEntity != nullptr)
        mRingEntity->setVisible(mSurvivor.isSelected() && !isBoarding(mSurvivor));
}

void SurvivorHud::placeMapIcon()
{
    if (!Environment::get().hasRooms() || mMapIcon == nullptr)
        return;
    // The slot depends on both the room and the survivor's index.
    const Ogre::Vector2 slot = MapRooms::iconSlot(mSurvivor.room(), mSurvivor.index());
    mMapIcon->setPosition(slot.x, slot.y);
}

void SurvivorHud::setMapIconImage(const std::string& texture)
{
    // Panic wins over the texture asked for; RosterHud calls this with selected or plain pictures.
    HudPicture::setTexture(mMapIcon, mSurvivor.stressState() == PlayableCharacter::Panic
                                         ? MediaCatalogue::survivorIcon(mSurvivor.index(),
                                                                        MediaCatalogue::SurvivorIcon::Panicked)
                                         : texture);
}

Ogre::OverlayElement* SurvivorHud::ghost(int room) const
{
    // A room outside the ghosts made, including -1, gives null.
    return room >= 0 && room < static_cast<int>(mGhosts.size()) ? mGhosts[room] : nullptr;
}

void SurvivorHud::showGhost(int room, bool shown)
{
    OverlayElements::setShown(ghost(room), shown);
}

void SurvivorHud::hideGhosts()
{
    for (Ogre::OverlayElement* ghost : mGhosts)
        OverlayElements::setShown(ghost, false);
}

void SurvivorHud::showGhosts()
{
    // For example, with ghost rooms {2, 5} and eight ghosts, only 2 and 5 show and the rest hide.
    for (std::size_t room = 0; room < mGhosts.size(); ++room)
        OverlayElements::setShown(mGhosts[room], mSurvivor.ghostRooms().count(static_cast<int>(room)) > 0);
}

bool SurvivorHud::isRingVisible() const
{
    return mRingEntity != nullptr && mRingEntity->isVisible();
}
