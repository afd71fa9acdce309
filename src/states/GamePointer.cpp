#include "states/GamePointer.h"

#include "actions/CharacterActionOpenDoor.h"
#include "app/Cursor.h"
#include "app/NumberText.h"
#include "app/Trace.h"
#include "app/ViewportRegistry.h"
#include "base/Environment.h"
#include "characters/CharacterManager.h"
#include "characters/PlayableCharacter.h"
#include "orders/PlayerActionGoToRoom.h"
#include "siege/ExitDoor.h"
#include "siege/ExitRegistry.h"
#include "world/Room.h"
#include "world/RoomManager.h"
#include "world/RoutePlanner.h"

#include <Overlay/OgreFont.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayManager.h>
#include <Overlay/OgreTextAreaOverlayElement.h>
#include <OgreEntity.h>
#include <OgreSceneManager.h>

#include <cmath>
#include <limits>
#include <optional>

namespace
{
const char* const doorNameOverlay = "Overlays/DoorName";
const char* const mainView = "Main";
constexpr float doorNameMargin = 0.003f;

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

ExitDoor* doorOf(const Ogre::Entity* entity)
{
    if (entity == nullptr || !Environment::get().hasExits() || !startsWith(entity->getName(), "door_"))
        return nullptr;
    return dynamic_cast<ExitDoor*>(Environment::get().exits().byName(entity->getName()));
}

// A survivor may take a new order at once when what it does is only walking.
bool freeToMove(const PlayableCharacter& survivor)
{
    const PlayerAction* current = survivor.currentOrder();
    if (current == nullptr)
        return true;
    const std::string name = current->name();
    return name == "Move" || name == "MoveOld" || name == "GoToRoom";
}

// The width of a caption in relative screen units, as the text area lays it out.
float captionWidth(const Ogre::TextAreaOverlayElement& text, const std::string& caption)
{
    const Ogre::FontPtr& font = text.getFont();
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    const float aspect = overlays.getViewportAspectRatio();
    if (!font || aspect <= 0.0f)
        return 0.0f;
    float width = 0.0f;
    for (const char c : caption)
    {
        const auto code = static_cast<Ogre::Font::CodePoint>(static_cast<unsigned char>(c));
        const float ratio = c == ' ' ? font->getGlyphAspectRatio('0') : font->getGlyphAspectRatio(code);
        width += ratio * text.getCharHeight() / aspect;
    }
    return width;
}
}

GamePointer::GamePointer(Ogre::SceneManager* sceneManager, RoutePlanner& routes)
    : mSceneManager(sceneManager), mRoutes(routes)
{
}

int GamePointer::survivorOfEntity(const std::string& name)
{
    if (name.size() != 10 || !startsWith(name, "character"))
        return -1;
    const int digit = name[9] - '0';
    return digit >= 0 && digit < CharacterManager::survivorCount ? digit : -1;
}

Ogre::Entity* GamePointer::pick(const Ogre::Ray& ray, bool dragging)
{
    if (mSceneManager == nullptr)
        return nullptr;
    Ogre::RaySceneQuery* query = mSceneManager->createRayQuery(ray);
    query->setSortByDistance(true);
    Ogre::Entity* found = nullptr;
    float nearest = std::numeric_limits<float>::infinity();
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
        if (survivor < 0 && startsWith(name, "character"))
            continue;
        std::optional<float> distance = hit.distance;
        if (survivor >= 0)
        {
            const PlayableCharacter* body = survivorAt(survivor);
            if (body == nullptr || !body->isAlive() || survivor == selected)
                continue;
            if (!dragging && body->hasUnfinishedOrder())
                continue;
        }
        else
            distance = mRayCast.hitDistance(*entity, ray);
        if (distance && *distance < nearest)
        {
            nearest = *distance;
            found = entity;
        }
    }
    mSceneManager->destroyQuery(query);
    return found;
}

std::optional<Ogre::Vector3> GamePointer::pickPoint(const Ogre::Ray& ray, const std::string& text)
{
    if (mSceneManager == nullptr)
        return std::nullopt;
    Ogre::RaySceneQuery* query = mSceneManager->createRayQuery(ray);
    query->setSortByDistance(true);
    std::optional<float> nearest;
    for (const Ogre::RaySceneQueryResultEntry& hit : query->execute())
    {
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
    mPreviousPress = mLastPress;
    mLastPress = clock;
    mPressed = target;
    mPressPosition = position;
}

void GamePointer::moved(const Target& hovered, const Ogre::Vector2& position, int viewedRoom)
{
    if (mLeftDown && (std::fabs(position.x - mPressPosition.x) > dragThreshold ||
                      std::fabs(position.y - mPressPosition.y) > dragThreshold))
        mDragging = true;

    const int hoveredSurvivor = hovered.entity ? survivorOfEntity(hovered.entity->getName()) : -1;
    if (mLeftDown && mPressed.tab >= 0)
    {
        const int target = hovered.tab >= 0 ? hovered.tab : hoveredSurvivor;
        const PlayableCharacter* other = target != mPressed.tab ? survivorAt(target) : nullptr;
        if (other != nullptr && other->isAlive())
            setCursor("MouseGo");
        else
            resetCursor();
        return;
    }
    if (hovered.tab < 0)
        if (ExitDoor* door = doorOf(hovered.entity))
            return hoverDoor(*door, viewedRoom);
    clearHover(viewedRoom);
}

void GamePointer::hoverDoor(ExitDoor& door, int viewedRoom)
{
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    Ogre::Overlay* panel = overlays.getByName(doorNameOverlay);
    const Room* beyond = door.roomBeyond(viewedRoom);
    if (panel != nullptr && beyond != nullptr && !door.isBarricadedOnSide(viewedRoom) &&
        overlays.hasOverlayElement("DoorName") && overlays.hasOverlayElement("DoorNameBackground"))
    {
        auto* text = static_cast<Ogre::TextAreaOverlayElement*>(overlays.getOverlayElement("DoorName"));
        text->setCaption(beyond->name());
        overlays.getOverlayElement("DoorNameBackground")
            ->setWidth(captionWidth(*text, beyond->name()) + doorNameMargin);
        panel->show();
    }
    const int selectedRoom = roster().room(roster().selectedIndex());
    const bool usable = (door.roomOnSide(1) == selectedRoom || door.roomOnSide(2) == selectedRoom) &&
                        door.state() == ExitState::Idle && !door.hasBarricadeItems();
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
    if (mLeftDown && Environment::get().hasRoster())
        resolve(target, viewedRoom);
    cancelLeft();
}

void GamePointer::cancelLeft()
{
    mLeftDown = false;
    mDragging = false;
    mPressed = Target();
}

void GamePointer::resolve(const Target& released, int viewedRoom)
{
    const Target& pressed = mPressed;
    const int releasedSurvivor = released.entity ? survivorOfEntity(released.entity->getName()) : -1;
    if (pressed.tab >= 0)
    {
        PlayableCharacter* tabSurvivor = survivorAt(pressed.tab);
        if (tabSurvivor == nullptr)
            return;
        if (released.tab == pressed.tab)
        {
            if (startsWith(released.tabElement, "ActionIcon"))
            {
                PlayableCharacter* stopped = tabSurvivor->leader() != nullptr ? tabSurvivor->leader() : tabSurvivor;
                trace(stopped->who() + " stops");
                stopped->cancelAllOrders();
                return;
            }
            if (!tabSurvivor->isAlive())
                return;
            if (pressed.tab != roster().selectedIndex() && tabSurvivor->stressState() != PlayableCharacter::Panic)
                roster().selectSurvivor(pressed.tab);
            else if (Environment::get().hasViewports())
                Environment::get().viewports().switchCamera(mainView, "Camera" + tabSurvivor->roomText());
            return;
        }
        const int target = released.tab >= 0 ? released.tab : releasedSurvivor;
        const PlayableCharacter* other = survivorAt(target);
        if (target != pressed.tab && other != nullptr && other->isAlive())
            sendToRoom(pressed.tab, other->room());
        return;
    }
    if (released.tab >= 0 || mDragging || released.entity == nullptr)
        return;
    if (releasedSurvivor >= 0)
    {
        const PlayableCharacter* body = survivorAt(releasedSurvivor);
        if (body != nullptr && body->isAlive() && body->stressState() != PlayableCharacter::Panic)
            roster().selectSurvivor(releasedSurvivor);
        return;
    }
    if (ExitDoor* door = doorOf(released.entity))
        return releasedOnDoor(*door, viewedRoom);
    if (startsWith(released.entity->getName(), "One_side_window_"))
        trace("One side window clicked");
}

void GamePointer::releasedOnDoor(ExitDoor& door, int viewedRoom)
{
    const int selected = roster().selectedIndex();
    const PlayableCharacter* survivor = survivorAt(selected);
    if (survivor == nullptr || !survivor->isAlive())
        return;
    const std::string node = "char_node_" + door.name() + "_" + survivor->roomText();
    if (mSceneManager == nullptr || !mSceneManager->hasSceneNode(node))
        return trace("NO SCENE NODE FOUND");
    // Through the door from the survivor's side, whichever room the main view shows.
    const int beyond = door.roomOnSide(1) == survivor->room() ? door.roomOnSide(2) : door.roomOnSide(1);
    sendToRoom(selected, beyond);
}

bool GamePointer::sendToRoom(int index, int room)
{
    PlayableCharacter* survivor = survivorAt(index);
    if (survivor == nullptr || !survivor->isAlive())
        return false;
    mRoutes.plan(survivor->room(), room);
    mRoutes.chooseBest();
    const RoutePlanner::Route& route = mRoutes.bestRoute();
    if (route.empty())
    {
        survivor->explainRefusal("refusalNoPath");
        return false;
    }
    for (std::size_t i = 0; i + 1 < route.size(); ++i)
    {
        const auto* door = dynamic_cast<const ExitDoor*>(Environment::get().exits().between(route[i], route[i + 1]));
        const std::string refusal = door ? CharacterActionOpenDoor::refusalKey(*door) : std::string();
        if (!refusal.empty())
        {
            survivor->explainRefusal(refusal);
            return false;
        }
    }
    if (freeToMove(*survivor))
        survivor->cancelAllOrders();
    return roster().giveOrder(index, std::make_unique<PlayerActionGoToRoom>(mSceneManager, mRoutes, index));
}

void GamePointer::setCursor(const std::string& image) const
{
    if (Environment::get().hasCursor())
        Environment::get().cursor().setCursor(image, true);
}

void GamePointer::resetCursor() const
{
    if (Environment::get().hasCursor())
        Environment::get().cursor().resetCursor();
}
