/*
 * Turns the mouse over the world, the survivor tabs and the map into cursor images, highlights,
 * info panels and requests to PlayerRequests. leftPressed records the pressed target, its time and
 * its position. moved marks a drag once the pointer passes dragThreshold and hands off to
 * hoverMap, hoverTab or hoverWorld. leftReleased resolves the press and release pair into at most
 * one request, then cancelLeft clears the press. pick and pickPoint cast rays into the scene to
 * find what lies under the pointer. Entities and overlay elements are recognised by their names.
 * Survivors, items, exits and the cursor come from the environment, and each may be missing.
 */
#include "states/GamePointer.h"

#include "app/Cursor.h"
#include "app/NumberText.h"
#include "app/Trace.h"
#include "app/ViewportRegistry.h"
#include "app/Settings.h"
#include "app/SoundManager.h"
#include "base/Environment.h"
#include "base/MapDisplay.h"
#include "hud/CaptionWidth.h"
#include "characters/CharacterManager.h"
#include "characters/PlayableCharacter.h"
#include "items/Item.h"
#include "items/ItemLocation.h"
#include "items/ItemManager.h"
#include "items/ItemRecipes.h"
#include "orders/PlayerRequests.h"
#include "siege/Barricade.h"
#include "siege/ExitDoor.h"
#include "siege/ExitRegistry.h"
#include "world/Room.h"
#include "world/RoomManager.h"

#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayManager.h>
#include <Overlay/OgreTextAreaOverlayElement.h>
#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreLogManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <vector>

namespace
{
const char* const doorNameOverlay = "Overlays/DoorName";
const char* const mainView = "Main";
// Added to the measured caption width so the background reaches a little past the text.
constexpr float doorNameMargin = 0.003f;
// The door-name panel grows by this to show what the exit holds.
constexpr float exitWorthHeight = 0.05f;
// Items no longer than this, in metres, are picked by their bounding box.
constexpr float smallItemSize = 1.0f;

// This assumes the environment has a roster; survivorAt checks for one, but direct callers do not.
SurvivorRoster& roster()
{
    return Environment::get().roster();
}

PlayableCharacter* survivorAt(int index)
{
    return Environment::get().hasRoster() ? roster().survivor(index) : nullptr;
}

bool startsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Only entities named "door_…" that the registry maps to an ExitDoor count; windows and barricades
// give null.
ExitDoor* doorOf(const Ogre::Entity* entity)
{
    if (entity == nullptr || !Environment::get().hasExits() || !startsWith(entity->getName(), "door_"))
        return nullptr;
    return dynamic_cast<ExitDoor*>(Environment::get().exits().byName(entity->getName()));
}

// A barricade's entity leads to the exit that owns the barricade, so hovering or dropping on a
// barricade acts on its exit.
Exit* exitOf(const Ogre::Entity* entity)
{
    if (entity == nullptr || !Environment::get().hasExits())
        return nullptr;
    const std::string& name = entity->getName();
    ExitRegistry& exits = Environment::get().exits();
    if (ExitRegistry::isExitEntityName(name))
        return exits.byName(name);
    if (ExitRegistry::isBarricadeEntityName(name))
        return exits.exitOwningBarricade(name);
    return nullptr;
}
}

GamePointer::GamePointer(Ogre::SceneManager* sceneManager, PlayerRequests& requests)
    : mSceneManager(sceneManager), mRequests(requests)
{
}

// A survivor body is named "character" plus one digit: "character2" gives 2. "character12" is
// eleven characters long and gives -1, and so does a digit at or past survivorCount.
int GamePointer::survivorOfEntity(const std::string& name)
{
    if (name.size() != 10 || !startsWith(name, "character"))
        return -1;
    const int digit = name[9] - '0';
    return digit >= 0 && digit < CharacterManager::survivorCount ? digit : -1;
}

Ogre::Entity* GamePointer::pick(const Ogre::Ray& ray, bool dragging, float targetSlope)
{
    if (mSceneManager == nullptr)
        return nullptr;
    // The query sorts by the distance to each bounding box. That distance is never more than the
    // mesh distance, so once a hit's box lies past the nearest mesh hit found, no later hit can be
    // closer.
    Ogre::RaySceneQuery* query = mSceneManager->createRayQuery(ray);
    query->setSortByDistance(true);
    Ogre::Entity* found = nullptr;
    float nearest = std::numeric_limits<float>::infinity();
    // With no roster this is -1, so no survivor is skipped for being selected.
    const int selected = Environment::get().hasRoster() ? roster().selectedIndex() : -1;
    for (const Ogre::RaySceneQueryResultEntry& hit : query->execute())
    {
        if (hit.distance > nearest)
            break;
        if (hit.movable == nullptr || hit.movable->getMovableType() != "Entity" || !hit.movable->isVisible())
            continue;
        auto* entity = static_cast<Ogre::Entity*>(hit.movable);
        const std::string& name = entity->getName();
        const int survivor = survivorOfEntity(name);
        // Entities named "character…" that are not survivor bodies are never targets.
        if (survivor < 0 && startsWith(name, "character"))
            continue;
        std::optional<float> distance = hit.distance;
        if (survivor >= 0)
        {
            // Survivors keep their box distance; only other entities are measured against their
            // mesh.
            const PlayableCharacter* body = survivorAt(survivor);
            // The selected survivor is no target of a click, but an item dropped on it is its to lift.
            if (body == nullptr || !body->isAlive() || (survivor == selected && !dragging))
                continue;
            // A survivor still carrying out an order cannot be clicked, but it can take something
            // dropped on it.
            if (!dragging && body->hasUnfinishedOrder())
                continue;
        }
        else
        {
            // Empty when the ray enters the box but misses the mesh.
            distance = mRayCast.hitDistance(*entity, ray);
            // A small thing lying about is grabbed anywhere inside its box, not only on its few pixels.
            const Ogre::Vector3 size = entity->getWorldBoundingBox(true).getSize();
            // For example, a 0.4 m item whose mesh the ray misses inside its box still counts at
            // its box distance; a 1.5 m item does not.
            if (!distance && lyingItem(entity) != nullptr && std::max({size.x, size.y, size.z}) <= smallItemSize)
                distance = hit.distance;
        }
        if (distance && *distance < nearest)
        {
            nearest = *distance;
            found = entity;
        }
    }
    mSceneManager->destroyQuery(query);
    // This second pass grows each lying item's box so that every half-extent is at least
    // targetSlope times its distance along the ray. Far items therefore stay about as easy to hit
    // as near ones. With a slope of 0.02, an item whose centre is 10 m along the ray gets a box at
    // least 0.4 m across. A nearer hit here replaces the first pass's find.
    if (targetSlope > 0.0f && Environment::get().hasItems())
        for (const auto& item : Environment::get().items().items())
        {
            Ogre::Entity* entity = item->entity();
            if (entity == nullptr || !entity->isVisible() || lyingItem(entity) == nullptr)
                continue;
            const Ogre::AxisAlignedBox box = entity->getWorldBoundingBox(true);
            // Null and infinite boxes have no centre to grow around, so they are skipped.
            if (!box.isFinite())
                continue;
            const Ogre::Vector3 centre = box.getCenter();
            const float along = (centre - ray.getOrigin()).dotProduct(ray.getDirection());
            const float least = targetSlope * along;
            const Ogre::Vector3 half = box.getHalfSize();
            const Ogre::Vector3 grown(std::max(half.x, least), std::max(half.y, least), std::max(half.z, least));
            const auto [hit, distance] = ray.intersects(Ogre::AxisAlignedBox(centre - grown, centre + grown));
            // An item whose centre lies behind the ray's origin is never taken.
            if (along > 0.0f && hit && distance < nearest)
            {
                nearest = distance;
                found = entity;
            }
        }
    return found;
}

// Returns the world point where the ray first meets the mesh of an entity whose name contains
// text, or nothing if no such mesh is hit.
std::optional<Ogre::Vector3> GamePointer::pickPoint(const Ogre::Ray& ray, const std::string& text)
{
    if (mSceneManager == nullptr)
        return std::nullopt;
    Ogre::RaySceneQuery* query = mSceneManager->createRayQuery(ray);
    query->setSortByDistance(true);
    std::optional<float> nearest;
    for (const Ogre::RaySceneQueryResultEntry& hit : query->execute())
    {
        // The early stop applies only once a mesh hit has been found; before that every hit is
        // tried.
        if (nearest && hit.distance > *nearest)
            break;
        if (hit.movable == nullptr || hit.movable->getMovableType() != "Entity" ||
            hit.movable->getName().find(text) == std::string::npos)
            continue;
        const std::optional<float> distance = mRayCast.hitDistance(*static_cast<Ogre::Entity*>(hit.movable), ray);
        if (distance && (!nearest || *distance < *nearest))
            nearest = distance;
    }
    mSceneManager->destroyQuery(query);
    if (!nearest)
        return std::nullopt;
    return ray.getPoint(*nearest);
}

void GamePointer::leftPressed(const Target& target, const Ogre::Vector2& position, float clock)
{
    mLeftDown = true;
    mDragging = false;
    // The time of the press before this one is kept next to this press's time.
    mPreviousPress = mLastPress;
    mLastPress = clock;
    mPressed = target;
    mPressPosition = position;
    mPointerPosition = position;
    mGrabOffset = Ogre::Vector2::ZERO;
    // The grabbed survivor is the tab's survivor, or else the survivor of a pressed map icon.
    const int icon = target.tab >= 0 ? target.tab : survivorOfMapIcon(target.mapElement);
    if ((target.tab >= 0 && !target.mapElement.empty()) || icon >= 0)
    {
        Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
        const std::string name = "Character" + std::to_string(icon);
        if (icon >= 0 && overlays.hasOverlayElement(name))
        {
            const Ogre::OverlayElement* element = overlays.getOverlayElement(name);
            // The offset from the icon's corner to the pointer is kept so that hoverMap moves the
            // icon without its corner jumping to the pointer. A press at (0.52, 0.30) on an icon
            // at (0.50, 0.28) gives (0.02, 0.02).
            mGrabOffset = position - Ogre::Vector2(element->getLeft(), element->getTop());
        }
    }
}

int GamePointer::survivorOfMapIcon(const std::string& element)
{
    // Only "Character0" to "Character3" name a survivor icon; any other name gives -1.
    if (element.size() != 10 || !startsWith(element, "Character") || element[9] < '0' || element[9] > '3')
        return -1;
    return element[9] - '0';
}

int GamePointer::roomOfMapElement(const std::string& element)
{
    // Exactly two digits after "Room": "Room07" gives 7, while "Room7" and "Room123" give -1.
    if (element.size() != 6 || !startsWith(element, "Room") || !std::isdigit(static_cast<unsigned char>(element[4])) ||
        !std::isdigit(static_cast<unsigned char>(element[5])))
        return -1;
    return std::stoi(element.substr(4));
}

void GamePointer::moved(const Target& hovered, const Ogre::Vector2& position, int viewedRoom)
{
    mPointerPosition = position;
    // A drag begins once the pointer moves more than dragThreshold on either axis from the press,
    // and lasts until cancelLeft.
    if (mLeftDown && (std::fabs(position.x - mPressPosition.x) > dragThreshold ||
                      std::fabs(position.y - mPressPosition.y) > dragThreshold))
        mDragging = true;

    const int hoveredSurvivor = hovered.entity ? survivorOfEntity(hovered.entity->getName()) : -1;
    // A tab dragged out over the map moves that survivor's map icon.
    if (mLeftDown && mPressed.tab >= 0 && hovered.tab < 0 && !hovered.mapElement.empty())
        return hoverMap(hovered, position);
    // A tab dragged over the world or other tabs: Go over another living survivor, either its tab
    // or its body; Combine over a lying item that has a recipe with what the tab's survivor
    // carries.
    if (mLeftDown && mPressed.tab >= 0)
    {
        const int target = hovered.tab >= 0 ? hovered.tab : hoveredSurvivor;
        const PlayableCharacter* other = target != mPressed.tab ? survivorAt(target) : nullptr;
        const PlayableCharacter* tabSurvivor = survivorAt(mPressed.tab);
        const Item* carried = tabSurvivor != nullptr ? tabSurvivor->carriedItem() : nullptr;
        const Item* item = hovered.tab < 0 ? lyingItem(hovered.entity) : nullptr;
        if (other != nullptr && other->isAlive())
            setCursor("MouseGo");
        else if (item != nullptr && carried != nullptr && ItemRecipes::find(*carried, *item))
            setCursor("MouseCombine");
        else
            resetCursor();
        return;
    }
    // A dragged lying item shows its icon under the pointer.
    if (const Item* dragged = mLeftDown && mDragging ? lyingItem(mPressed.entity) : nullptr)
        mDragIcon.follow(dragged->icon(), position);
    if (hovered.tab >= 0)
        return hoverTab(hovered);
    if (!mPressed.mapElement.empty() || !hovered.mapElement.empty())
        return hoverMap(hovered, position);
    hoverWorld(hovered, position, viewedRoom);
}

void GamePointer::hoverMap(const Target& hovered, const Ogre::Vector2& position)
{
    const int grabbed = mPressed.tab >= 0 ? mPressed.tab : survivorOfMapIcon(mPressed.mapElement);
    // The icon moves only while a survivor's tab or map icon is being dragged.
    if (!mLeftDown || !mDragging || grabbed < 0)
        return resetCursor();
    const PlayableCharacter* survivor = survivorAt(grabbed);
    const std::string icon = "Character" + std::to_string(grabbed);
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    if (overlays.hasOverlayElement(icon))
        overlays.getOverlayElement(icon)->setPosition(position.x - mGrabOffset.x, position.y - mGrabOffset.y);
    // Go only over a room other than the one the survivor is in.
    if (survivor != nullptr && hovered.mapRoom >= 0 && hovered.mapRoom != survivor->room())
        setCursor("MouseGo");
    else
        resetCursor();
}

void GamePointer::hoverTab(const Target& hovered)
{
    const PlayableCharacter* survivor = survivorAt(hovered.tab);
    const Item* carried = survivor != nullptr ? survivor->carriedItem() : nullptr;
    // The item panel shows what the tab's survivor carries, and only while the pointer is over the
    // item icon.
    if (startsWith(hovered.tabElement, "ItemIcon") && carried != nullptr)
        mItemPanel.show(*carried, ItemInformationPanel::tabSpot(hovered.tab));
    else
        mItemPanel.hide();
    const Item* dragged = mLeftDown && mDragging ? lyingItem(mPressed.entity) : nullptr;
    // A stockable item dropped on the selected survivor's tab is taken; on another living survivor
    // that is free, it is given.
    if (dragged != nullptr && dragged->isStockable() && hovered.tab == roster().selectedIndex())
        setCursor("MouseTake");
    else if (dragged != nullptr && dragged->isStockable() && survivor != nullptr && survivor->isAlive() &&
             !survivor->hasUnfinishedOrder())
        setCursor("MouseGive");
    else
        resetCursor();
}

// Checks what lies under the pointer in order: a lying item, a barricade, an exit, then a survivor
// or nothing.
void GamePointer::hoverWorld(const Target& hovered, const Ogre::Vector2& position, int viewedRoom)
{
    const Item* dragged = mLeftDown && mDragging ? lyingItem(mPressed.entity) : nullptr;
    const bool draggingBarricadeItem = dragged != nullptr && dragged->isBarricade();
    Item* item = lyingItem(hovered.entity);
    // Every item is unlit first, so at most the hovered item stays highlighted.
    if (Environment::get().hasItems())
        Environment::get().items().highlightAll(false);
    if (item != nullptr)
    {
        clearHover(viewedRoom);
        item->setHighlight(true);
        mItemPanel.show(*item, screenSpotAbove(*hovered.entity));
        // The pointer over the minibus offers to work on it.
        if ((dragged != nullptr && dragged != item && ItemRecipes::find(*dragged, *item)) ||
            item->plays(LevelRoles::Item::Minibus))
            setCursor("MouseCombine");
        return;
    }
    if (Barricade* barricade = barricadeOf(hovered.entity))
    {
        clearHover(viewedRoom);
        // barricadeOf only returns barricades that are not empty, so the barricade has a last
        // item, the top one, which the panel shows.
        if (const Item* top = Environment::get().hasItems()
                                  ? Environment::get().items().item(Item::entityNameOf(barricade->lastItem()->id()))
                                  : nullptr)
            mItemPanel.showBarricade(*top, *exitOf(hovered.entity), screenSpotAbove(*hovered.entity));
        if (draggingBarricadeItem)
            setCursor("MouseBarricade");
        return;
    }
    if (Exit* exit = exitOf(hovered.entity))
    {
        mItemPanel.hide();
        if (auto* door = dynamic_cast<ExitDoor*>(exit))
            hoverDoor(*door, viewedRoom);
        else
        {
            clearHover(viewedRoom);
            showExitPanel(exit->kindTitle(), *exit);
        }
        // While a barricade item is dragged, the exit under the pointer is lit as the place to put
        // it.
        if (draggingBarricadeItem)
        {
            setCursor("MouseBarricade");
            exit->setHighlighted(true);
        }
        return;
    }
    const int hoveredSurvivor = hovered.entity ? survivorOfEntity(hovered.entity->getName()) : -1;
    clearHover(viewedRoom);
    mItemPanel.hide();
    // Take when a stockable item is dragged onto a survivor's body; Unbarricade when a barricade
    // is being dragged from; Talk over a survivor other than the selected one.
    if (dragged != nullptr && dragged->isStockable() && hoveredSurvivor >= 0)
        setCursor("MouseTake");
    else if (mLeftDown && mDragging && barricadeOf(mPressed.entity) != nullptr)
        setCursor("MouseUnbarricade");
    else if (hoveredSurvivor >= 0 && dragged == nullptr && hoveredSurvivor != roster().selectedIndex())
    {
        setCursor("MouseTalk");
        Ogre::LogManager::getSingleton().logMessage("Mouse is over character");
    }
}

void GamePointer::hoverDoor(ExitDoor& door, int viewedRoom)
{
    // The panel names the room on the far side from the viewed room, unless the door is barricaded
    // on the viewed side.
    const Room* beyond = door.roomBeyond(viewedRoom);
    if (beyond != nullptr && !door.isBarricadedOnSide(viewedRoom))
        showExitPanel(beyond->name(), door);
    else if (Ogre::Overlay* panel = Ogre::OverlayManager::getSingleton().getByName(doorNameOverlay))
        panel->hide();
    const int selectedRoom = roster().room(roster().selectedIndex());
    // A door can be used when the selected survivor's room is one of its two rooms, the door is
    // idle and no barricade items are on it.
    const bool usable = (door.roomOnSide(1) == selectedRoom || door.roomOnSide(2) == selectedRoom) &&
                        door.state() == ExitState::Idle && !door.hasBarricadeItems();
    // A usable door that is already lit is left alone; in every other case the viewed room's exits
    // are unlit first.
    if (!door.isHighlighted() || !usable)
        Environment::get().exits().highlightExitsOfRoom(viewedRoom, false);
    if (usable)
    {
        setCursor("MouseGo");
        if (!door.isHighlighted())
            door.setHighlighted(true);
    }
    else
        resetCursor();
}

void GamePointer::showExitPanel(const std::string& title, Exit& exit) const
{
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    Ogre::Overlay* panel = overlays.getByName(doorNameOverlay);
    // The panel is shown only when the overlay and both of its elements exist; otherwise nothing
    // happens.
    if (panel == nullptr || !overlays.hasOverlayElement("DoorName") || !overlays.hasOverlayElement("DoorNameBackground"))
        return;
    auto* text = static_cast<Ogre::TextAreaOverlayElement*>(overlays.getOverlayElement("DoorName"));
    text->setCaption(title);
    float width = CaptionWidth::of(*text, title);
    Ogre::OverlayElement* background = overlays.getOverlayElement("DoorNameBackground");
    if (overlays.hasOverlayElement("DoorNameWorth"))
    {
        auto* worth = static_cast<Ogre::TextAreaOverlayElement*>(overlays.getOverlayElement("DoorNameWorth"));
        const std::string caption = ItemInformationPanel::worthText(exit);
        worth->setCaption(caption);
        // Only the first line of the worth text is measured for the width.
        const std::string firstLine = caption.substr(0, caption.find('\n'));
        width = std::max(width, CaptionWidth::of(*worth, firstLine));
        // The background's height follows the worth text: its top plus exitWorthHeight.
        background->setHeight(worth->getTop() + exitWorthHeight);
    }
    background->setWidth(width + doorNameMargin);
    panel->show();
}

Ogre::Vector2 GamePointer::screenSpotAbove(const Ogre::Entity& entity) const
{
    const Ogre::Camera* camera = Environment::get().hasViewports() ? Environment::get().viewports().camera(mainView) : nullptr;
    // Without the main camera the panel is placed at the centre of the screen.
    if (camera == nullptr)
        return {0.5f, 0.5f};
    const Ogre::AxisAlignedBox& box = entity.getWorldBoundingBox(true);
    const Ogre::Vector3 top(box.getCenter().x, box.getMaximum().y, box.getCenter().z);
    const Ogre::Vector3 projected = camera->getProjectionMatrix() * (camera->getViewMatrix() * top);
    // Maps the projected top-centre of the box from -1..1 with y up to screen fractions 0..1 with
    // y down: (0, 0) gives (0.5, 0.5) and (1, 1) gives (1, 0), the top right.
    return {(projected.x + 1.0f) / 2.0f, (1.0f - projected.y) / 2.0f};
}

void GamePointer::clearHover(int viewedRoom)
{
    if (Ogre::Overlay* panel = Ogre::OverlayManager::getSingleton().getByName(doorNameOverlay))
        panel->hide();
    resetCursor();
    if (Environment::get().hasExits())
        Environment::get().exits().highlightExitsOfRoom(viewedRoom, false);
}

void GamePointer::leftReleased(const Target& target, int viewedRoom)
{
    mDragIcon.hide();
    // While the social menu is open, a release picks from it and nothing else is resolved.
    if (mSocialMenu.isShown())
        chooseInSocialMenu();
    else if (mLeftDown && Environment::get().hasRoster())
        resolve(target, viewedRoom);
    cancelLeft();
    // What the panels told may change with the order; the next move shows them afresh.
    mItemPanel.hide();
    clearHover(viewedRoom);
}

// Drops the press and the drag state; what leftPressed recorded stays until the next press.
void GamePointer::cancelLeft()
{
    mDragIcon.hide();
    mLeftDown = false;
    mDragging = false;
    mPressed = Target();
}

Item* GamePointer::lyingItem(const Ogre::Entity* entity)
{
    if (entity == nullptr || !Environment::get().hasItems() || !startsWith(entity->getName(), "Item_"))
        return nullptr;
    Item* item = Environment::get().items().item(entity->getName());
    // An item counts as lying only when it is at a location and nobody carries it.
    return item != nullptr && item->liesAtLocation() && item->carrier() == Item::nobody ? item : nullptr;
}

Barricade* GamePointer::barricadeOf(const Ogre::Entity* entity)
{
    if (entity == nullptr || !Environment::get().hasExits() || !ExitRegistry::isBarricadeEntityName(entity->getName()))
        return nullptr;
    Barricade* barricade = Environment::get().exits().barricadeByName(entity->getName());
    // An empty barricade gives null, so it cannot be hovered, demolished or dragged from.
    return barricade != nullptr && !barricade->isEmpty() ? barricade : nullptr;
}

// Precedence: a press on a map icon, then a press on a tab, then a press on a lying item or a
// barricade, and last a plain click in the world. At most one request is sent.
void GamePointer::resolve(const Target& released, int viewedRoom)
{
    const Target& pressed = mPressed;
    const int releasedSurvivor = released.entity ? survivorOfEntity(released.entity->getName()) : -1;
    if (pressed.tab < 0 && !pressed.mapElement.empty())
        return resolveOnMap(released);
    if (pressed.tab >= 0)
    {
        PlayableCharacter* tabSurvivor = survivorAt(pressed.tab);
        if (tabSurvivor == nullptr)
            return;
        // A tab dragged onto a map room sends the survivor there, unless it is already in that
        // room.
        if (released.tab < 0 && mDragging && released.mapRoom >= 0)
        {
            if (released.mapRoom != tabSurvivor->room())
                mRequests.sendToRoom(pressed.tab, released.mapRoom);
            return;
        }
        // A release on the same tab: the action icon stops the survivor; the item icon, with
        // something held, lays it down. Otherwise a living survivor that is not panicking is
        // selected; one already selected, or panicking, has the main view turned to its room.
        if (released.tab == pressed.tab)
        {
            if (startsWith(released.tabElement, "ActionIcon"))
            {
                mRequests.stop(pressed.tab);
                return;
            }
            // With nothing in hand the icon is a plain part of the tab.
            if (startsWith(released.tabElement, "ItemIcon") && tabSurvivor->heldItem() != nullptr)
            {
                mRequests.layDown(pressed.tab);
                return;
            }
            if (!tabSurvivor->isAlive())
                return;
            if (pressed.tab != roster().selectedIndex() && tabSurvivor->stressState() != PlayableCharacter::Panic)
                roster().selectSurvivor(pressed.tab);
            else
            {
                lookInto(tabSurvivor->room());
                // If the release was also over a map element, the map display mode is set to 0.
                if (!released.mapElement.empty() && Environment::get().hasMap())
                    Environment::get().map().setDisplayMode(0);
            }
            return;
        }
        Item* target = released.tab < 0 ? lyingItem(released.entity) : nullptr;
        Item* carried = tabSurvivor->heldItem();
        // Dragging from the tab's item icon onto a lying item that has a recipe with the held item
        // combines them.
        if (target != nullptr && mDragging && startsWith(pressed.tabElement, "ItemIcon") && carried != nullptr &&
            ItemRecipes::find(*carried, *target))
        {
            Ogre::LogManager::getSingleton().logMessage("Barricade with item in inventory OK");
            mRequests.combine(pressed.tab, *carried, *target);
            return;
        }
        // Dropping a tab on another living survivor, its tab or its body, sends the tab's survivor
        // to that survivor's room.
        const int targetSurvivor = released.tab >= 0 ? released.tab : releasedSurvivor;
        const PlayableCharacter* other = survivorAt(targetSurvivor);
        if (targetSurvivor != pressed.tab && other != nullptr && other->isAlive())
            mRequests.sendToRoom(pressed.tab, other->room());
        return;
    }
    // If releasedItem makes no request, the release falls through to the checks below.
    if (Item* item = lyingItem(pressed.entity))
        if (releasedItem(*item, released))
            return;
    if (Barricade* barricade = barricadeOf(pressed.entity))
    {
        // A barricade is demolished only when the drag ends somewhere other than on it.
        if (released.entity != pressed.entity)
            mRequests.demolish(roster().selectedIndex(), *barricade, viewedRoom);
        return;
    }
    // What remains are plain clicks in the world; drags, releases over tabs and releases over
    // nothing are ignored.
    if (released.tab >= 0 || mDragging || released.entity == nullptr)
        return;
    if (releasedSurvivor >= 0)
    {
        const PlayableCharacter* body = survivorAt(releasedSurvivor);
        // The social menu opens only when the press and release are on the same body, and that
        // survivor is alive and not the selected one.
        if (released.entity == pressed.entity && body != nullptr && body->isAlive() &&
            releasedSurvivor != roster().selectedIndex())
            openSocialMenu(releasedSurvivor, *released.entity);
        return;
    }
    if (ExitDoor* door = doorOf(released.entity))
        return releasedOnDoor(*door, viewedRoom);
    // Clicks on one-sided windows are only traced.
    if (startsWith(released.entity->getName(), "One_side_window_"))
        return trace("One side window clicked");
    if (Item* item = lyingItem(released.entity); item != nullptr && item->isUsable())
        mRequests.use(roster().selectedIndex(), *item);
}

void GamePointer::openSocialMenu(int survivor, const Ogre::Entity& body)
{
    trace("Display interaction menu");
    // The listener is remembered until chooseInSocialMenu consumes it.
    mInteractionTarget = survivor;
    mSocialMenu.show(screenSpotAbove(body));
    const Ogre::Vector2 corner = mSocialMenu.corner();
    std::ostringstream line;
    line << "Social menu over " << body.getName() << ", its corner at " << corner.x << " " << corner.y;
    trace(line.str());
}

void GamePointer::chooseInSocialMenu()
{
    const int listener = mInteractionTarget;
    // The listener is cleared before the choice is read, so every release while the menu is shown
    // consumes it.
    mInteractionTarget = -1;
    // The menu element under the pointer gives the choice; if there is none, the menu just closes.
    const std::optional<SocialMenu::Choice> choice = SocialMenu::choiceOf(mSocialMenu.elementAt(mPointerPosition));
    mSocialMenu.hide();
    if (choice && Environment::get().hasRoster())
        mRequests.talk(roster().selectedIndex(), listener, choice->persuasion, choice->manner);
}

// Returns true when the dropped item became a request; false lets resolve try the other readings.
bool GamePointer::releasedItem(Item& item, const Target& released)
{
    const int selected = roster().selectedIndex();
    // Over a tab: the selected survivor lifts the stockable item itself, or lifts it and gives it
    // to the tab's survivor.
    if (released.tab >= 0)
    {
        if (!item.isStockable())
            return false;
        if (released.tab == selected)
            mRequests.lift(selected, item);
        else
            mRequests.liftAndGive(selected, item, released.tab);
        return true;
    }
    if (!mDragging || released.entity == nullptr)
        return false;
    // Onto another lying item, a stockable item combines when a recipe joins the two.
    if (Item* target = lyingItem(released.entity))
    {
        if (target == &item || !item.isStockable() || !ItemRecipes::find(item, *target))
            return false;
        mRequests.combine(selected, item, *target);
        return true;
    }
    const int survivor = survivorOfEntity(released.entity->getName());
    if (survivor >= 0)
    {
        if (!item.isStockable())
            return false;
        // Dropped on a survivor's body, that survivor, not the selected one, lifts it.
        mRequests.lift(survivor, item);
        return true;
    }
    Exit* exit = exitOf(released.entity);
    const ItemLocation* location = item.location();
    // A barricade item dropped on an exit is used only when its location still has a free stand
    // point.
    if (exit == nullptr || !item.isBarricade() || location == nullptr || location->firstFreeStandPoint() == nullptr)
        return false;
    barricadeWith(item, *exit);
    return true;
}

void GamePointer::barricadeWith(Item& item, Exit& exit)
{
    // The caller has already checked the location, so its room is safe to read here; that room's
    // exits lose the highlight the drag gave them.
    if (Environment::get().hasExits())
        Environment::get().exits().highlightExitsOfRoom(item.location()->room(), false);
    trace("Barricade ok");
    mRequests.barricade(roster().selectedIndex(), item, exit);
}

void GamePointer::releasedOnDoor(ExitDoor& door, int viewedRoom)
{
    const int selected = roster().selectedIndex();
    const PlayableCharacter* survivor = survivorAt(selected);
    if (survivor == nullptr || !survivor->isAlive())
        return;
    // The survivor's side of the door needs the scene node "char_node_<door>_<room>"; without it
    // no request is sent.
    const std::string node = "char_node_" + door.name() + "_" + survivor->roomText();
    if (mSceneManager == nullptr || !mSceneManager->hasSceneNode(node))
        return trace("NO SCENE NODE FOUND");
    // Through the door from the survivor's side, whichever room the main view shows.
    const int beyond = door.roomOnSide(1) == survivor->room() ? door.roomOnSide(2) : door.roomOnSide(1);
    mRequests.sendToRoom(selected, beyond, PlayerRequests::Busy::Redirected);
}

void GamePointer::resolveOnMap(const Target& released)
{
    const int icon = survivorOfMapIcon(mPressed.mapElement);
    PlayableCharacter* survivor = survivorAt(icon);
    // Only living survivors that are not panicking obey orders given on the map.
    const bool obeys = survivor != nullptr && survivor->isAlive() &&
                       survivor->stressState() != PlayableCharacter::Panic;
    if (mDragging)
    {
        // Dropping an icon on another room plays the drop sound, if there is sound, and sends the
        // survivor there when it is free to move.
        if (obeys && released.mapRoom >= 0 && released.mapRoom != survivor->room() && PlayerRequests::isFreeToMove(icon))
        {
            if (Environment::get().hasSound())
                Environment::get().sound().play("interface/drop_character_map.ogg", "Interface", true, false);
            mRequests.sendToRoom(icon, released.mapRoom);
        }
        return;
    }
    if (isDoubleClick())
        return doubleClickOnMap(released);
    // Pressing and releasing on the same "CornerRight…" element marks the way out as taken.
    if (startsWith(released.mapElement, "CornerRight") && released.mapElement == mPressed.mapElement)
    {
        trace("The way out was taken: the game ends");
        mWayOutTaken = true;
        return;
    }
    // A single click that ends on the icon it started on selects that survivor.
    if (obeys && released.mapElement == mPressed.mapElement)
        roster().selectSurvivor(icon);
}

void GamePointer::doubleClickOnMap(const Target& released)
{
    const bool same = released.mapElement == mPressed.mapElement;
    // Both readings need the press and release on the same element; otherwise room and icon are
    // -1.
    const int room = same ? roomOfMapElement(released.mapElement) : -1;
    const int icon = same ? survivorOfMapIcon(released.mapElement) : -1;
    const auto obeys = [](const PlayableCharacter* survivor) {
        return survivor != nullptr && survivor->isAlive() && survivor->stressState() != PlayableCharacter::Panic;
    };
    std::vector<int> inRoom;
    // The four survivors are checked; those alive in the room are kept in index order.
    for (int index = 0; room >= 0 && index < 4; ++index)
        if (const PlayableCharacter* survivor = survivorAt(index); survivor != nullptr && survivor->isAlive() &&
                                                                  survivor->room() == room)
            inRoom.push_back(index);
    const Environment& environment = Environment::get();
    if (!inRoom.empty())
    {
        lookInto(room);
        // A room holding living survivors is looked into. With the settings option on, the first
        // of them that obeys is selected as well: in room 3 with survivor 1 panicking and survivor
        // 2 calm, survivor 2 is selected.
        if (environment.hasSettings() && environment.settings().option())
        {
            const auto first = std::find_if(inRoom.begin(), inRoom.end(),
                                            [&obeys](int index) { return obeys(survivorAt(index)); });
            if (first != inRoom.end())
                roster().selectSurvivor(*first);
        }
    }
    else if (obeys(survivorAt(icon)))
    {
        roster().selectSurvivor(icon);
        lookInto(survivorAt(icon)->room());
    }
    else
        return trace("No double click");
    if (environment.hasMap())
        environment.map().setDisplayMode(0);
}

void GamePointer::lookInto(int room) const
{
    if (Environment::get().hasViewports())
        Environment::get().viewports().switchCamera(mainView, "Camera" + Room::idText(room));
}

void GamePointer::setCursor(const std::string& image) const
{
    // Without a cursor in the environment, the cursor is left as it is.
    if (Environment::get().hasCursor())
        Environment::get().cursor().setCursor(image, true);
}

void GamePointer::resetCursor() const
{
    if (Environment::get().hasCursor())
        Environment::get().cursor().resetCursor();
}
