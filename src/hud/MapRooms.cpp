/*
 * Builds and keeps the map's room overlays. The constructor walks the level's building map and,
 * for each room the registry knows, makes its mark and attack panels with per-room material
 * clones, a name label and an optional stairs mark. It then registers itself as the room
 * registry's view. From then on, the registry's stateChanged and markChanged calls find the
 * elements again by their numbered names and toggle them, and a fallen room's attack material gets
 * its lost picture. Every element goes through make, which records it so the destructor can detach
 * and destroy them in reverse order.
 */
#include "hud/MapRooms.h"

#include "app/MaterialPass.h"
#include "app/NumberText.h"
#include "app/OverlayElements.h"
#include "base/Environment.h"
#include "world/Room.h"
#include "world/RoomManager.h"

#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTextureUnitState.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

#include <array>

namespace
{
// These are the overlay, material and template names the media must provide. The per-room
// materials append the room's two-digit number to roomBase and attackBase.
const char* const roomsOverlay = "Overlays/Map/Rooms";
const char* const attackOverlay = "Overlays/Map/RoomsAttack";
const char* const namesOverlay = "Overlays/Map/RoomNames";
const char* const stairsOverlay = "Overlays/Map/Arrows";
const char* const roomBase = "Map/Room";
const char* const attackBase = "Map/RoomAttack";
const char* const stairsMaterial = "MapArrows";
const char* const wayOutElement = "CornerRight";
// The label every room's name copies: its background, and its text.
const char* const nameLook = "RoomNameCartoucheBackground";
const char* const nameTextLook = "RoomNameCartouche";
const char* const iconLook = "Character0";

// Every map problem goes to the engine log at critical level with a "Map: " prefix.
void log(const std::string& line)
{
    Ogre::LogManager::getSingleton().logMessage("Map: " + line, Ogre::LML_CRITICAL);
}

// Null when the template element is absent, so callers fall back to built-in values or skip the
// step instead of asking getOverlayElement for a missing name.
Ogre::OverlayElement* lookOf(const char* name)
{
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    return overlays.hasOverlayElement(name) ? overlays.getOverlayElement(name) : nullptr;
}

// Relative metrics are set first so the four values (left, top, width, height) are taken as
// fractions of the screen.
void setRectangle(Ogre::OverlayElement& element, const std::array<float, 4>& rectangle)
{
    element.setMetricsMode(Ogre::GMM_RELATIVE);
    element.setPosition(rectangle[0], rectangle[1]);
    element.setDimensions(rectangle[2], rectangle[3]);
}

// Null for a room the map left out, which stateChanged and markChanged rely on to ignore such
// rooms.
Ogre::OverlayElement* element(const std::string& name)
{
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    return overlays.hasOverlayElement(name) ? overlays.getOverlayElement(name) : nullptr;
}
}

MapRooms::MapRooms()
{
    const Environment& environment = Environment::get();
    if (!environment.hasRooms())
        return;
    RoomManager& rooms = environment.rooms();
    const BuildingMap& map = rooms.map();
    // A room the level places but the registry lacks is skipped before anything is made, so no
    // element or material exists for it.
    for (const MapRoom& place : map.rooms())
    {
        const Room* room = rooms.findRoom(place.room);
        const std::string nn = NumberText::twoDigits(place.room);
        if (room == nullptr)
        {
            log("the level places room " + nn + " on the map but has no such room: it is left out");
            continue;
        }
        Ogre::OverlayElement* rectangle = make("Panel", "Room" + nn, roomsOverlay);
        Ogre::OverlayElement* attack = make("Panel", "RoomAttack" + nn, attackOverlay);
        // Both panels must exist for the room to be set up; a failed make has already logged why.
        if (rectangle == nullptr || attack == nullptr)
            continue;
        setRectangle(*rectangle, place.rectangle);
        rectangle->setMaterialName(roomMaterial(roomBase, place.room));
        setRectangle(*attack, place.rectangle);
        attack->setMaterialName(roomMaterial(attackBase, place.room));
        // The label starts at the room rectangle's top-left corner and spans its width.
        makeName(place.room, room->name(), place.rectangle[0], place.rectangle[1], place.rectangle[2]);
        if (place.stairs)
            if (Ogre::OverlayElement* stairs = make("Panel", "MapStairs" + nn, stairsOverlay))
            {
                setRectangle(*stairs, {place.stairs->x, place.stairs->y, stairsWidth, stairsHeight});
                stairs->setMaterialName(stairsMaterial);
            }
        // Mark and attack visibility start from the room's present state, as the registry sets
        // them later through this view.
        markChanged(*room);
        stateChanged(*room);
    }
    // The way-out button moves only when the level gives a corner and the element exists in the
    // media.
    if (const auto& corner = map.wayOut())
        if (Ogre::OverlayElement* wayOut = lookOf(wayOutElement))
            setRectangle(*wayOut, *corner);
    // Registered last, so the registry calls back only once every room's elements are in place.
    rooms.setView(this);
}

MapRooms::~MapRooms()
{
    const Environment& environment = Environment::get();
    // Unregisters only while it is still the registry's view, leaving any other view in place.
    if (environment.hasRooms() && environment.rooms().view() == this)
        environment.rooms().setView(nullptr);
    // The overlay manager may already be gone at engine shutdown; then nothing is destroyed here.
    Ogre::OverlayManager* overlays = Ogre::OverlayManager::getSingletonPtr();
    if (overlays == nullptr)
        return;
    // Reverse order destroys each name text before its background panel, because make records the
    // child after its parent. Children are detached from their parent, and top-level panels from
    // their overlay, before destruction.
    for (auto made = mElements.rbegin(); made != mElements.rend(); ++made)
    {
        auto& [element, overlay] = *made;
        if (Ogre::OverlayContainer* parent = element->getParent())
            parent->removeChild(element->getName());
        else if (Ogre::Overlay* owner = overlays->getByName(overlay))
            owner->remove2D(static_cast<Ogre::OverlayContainer*>(element));
        overlays->destroyOverlayElement(element);
    }
}

void MapRooms::stateChanged(const Room& room)
{
    // The attack panel is found by its numbered name; a room left off the map has none and is
    // ignored.
    Ogre::OverlayElement* attack = element("RoomAttack" + NumberText::twoDigits(room.id()));
    if (attack == nullptr)
        return;
    // A fallen room gets its lost picture on each state change; showLostPicture does nothing when
    // that picture is already set.
    if (room.hasFallen())
        showLostPicture(room);
    // Hidden only while the room is Safe; any other state shows the attack layer.
    OverlayElements::setShown(attack, room.state() != Room::Safe);
}

void MapRooms::markChanged(const Room& room)
{
    // The mark rectangle is shown exactly while the room is marked on the map.
    OverlayElements::setShown(element("Room" + NumberText::twoDigits(room.id())), room.isMarkedOnMap());
}

void MapRooms::fadeNames(float alpha)
{
    for (const auto& [room, text] : mNames)
    {
        // Only the alpha changes; each text keeps the colour it got when its label was made.
        Ogre::ColourValue colour = text->getColour();
        colour.a = alpha;
        text->setColour(colour);
    }
}

std::string MapRooms::nameCaption(int room) const
{
    // Linear search over the labels in creation order; the first label for the room wins.
    for (const auto& [id, text] : mNames)
        if (id == room)
            return text->getCaption();
    return {};
}

Ogre::Vector2 MapRooms::iconSlot(int room, int slot)
{
    const Environment& environment = Environment::get();
    const MapRoom* place = environment.hasRooms() ? environment.rooms().map().room(room) : nullptr;
    // Slot sizes come from the survivor icon template, so they follow the media; without it or the
    // room there is no placement.
    const Ogre::OverlayElement* icon = lookOf(iconLook);
    if (place == nullptr || icon == nullptr)
        return Ogre::Vector2::ZERO;
    const float w = icon->getWidth();
    const float h = icon->getHeight();
    const auto [left, top, width, height] = place->rectangle;
    // Take icons 0.02 wide and 0.03 high. In a room 0.1 wide (over four icons), slot 2 sits at
    // left + 0.04 on the bottom row. In a room 0.06 wide, slots 0 and 1 sit side by side one icon
    // above the bottom row, and slots 2 and 3 sit on the bottom row.
    if (width > 4.0f * w)
        return {left + w * slot, top + height - h};
    return {left + w * (slot % 2), slot < 2 ? top + height - 2.0f * h : top + height - h};
}

Ogre::OverlayElement* MapRooms::make(const std::string& type, const std::string& name, const std::string& overlay,
                                     Ogre::OverlayElement* parent)
{
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    // A child is attached to its parent, so only top-level elements need the named overlay.
    Ogre::Overlay* owner = parent == nullptr ? overlays.getByName(overlay) : nullptr;
    if (parent == nullptr && owner == nullptr)
    {
        log("the overlay '" + overlay + "' is missing from the game's media: the map shows no " + name);
        return nullptr;
    }
    // Element names are global in the overlay manager, so a second element with a taken name is
    // refused rather than created.
    if (overlays.hasOverlayElement(name))
    {
        log("the overlay element '" + name + "' already exists: the map shows no second one");
        return nullptr;
    }
    Ogre::OverlayElement* made = overlays.createOverlayElement(type, name);
    made->setMetricsMode(Ogre::GMM_RELATIVE);
    if (parent != nullptr)
        static_cast<Ogre::OverlayContainer*>(parent)->addChild(made);
    else
        owner->add2D(static_cast<Ogre::OverlayContainer*>(made));
    // Recorded with its overlay name so the destructor can detach and destroy it.
    mElements.emplace_back(made, overlay);
    return made;
}

std::string MapRooms::roomMaterial(const std::string& base, int room)
{
    // The clone's name is base followed by the room's two-digit number, the same name
    // showLostPicture later looks up for the attack material.
    const std::string name = base + NumberText::twoDigits(room);
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    const Ogre::MaterialPtr original = materials.getByName(base);
    if (!original)
    {
        log("the material '" + base + "' is missing from the game's media: " + name + " shows nothing");
        return name;
    }
    // A copy left by an earlier game may show that game's lost picture or warning.
    if (const Ogre::MaterialPtr earlier = materials.getByName(name))
        materials.remove(earlier);
    original->clone(name);
    // Only the clones made here are listed for the map to fade.
    mMaterials.push_back(name);
    return name;
}

void MapRooms::showLostPicture(const Room& room) const
{
    const Environment& environment = Environment::get();
    const MapRoom* place = environment.hasRooms() ? environment.rooms().map().room(room.id()) : nullptr;
    if (place == nullptr || place->lostPicture.empty())
        return;
    const std::string name = attackBase + NumberText::twoDigits(room.id());
    // The lost picture goes into texture unit 0 of the material's first pass; that unit is created
    // when the pass has none.
    Ogre::Pass* pass = MaterialPass::first(Ogre::MaterialManager::getSingleton().getByName(name));
    if (pass == nullptr)
        return;
    Ogre::TextureUnitState* unit =
        pass->getNumTextureUnitStates() > 0 ? pass->getTextureUnitState(0) : pass->createTextureUnitState();
    // When that picture is already set, the pass is left as it is.
    if (unit->getTextureName() == place->lostPicture)
        return;
    unit->setTextureName(place->lostPicture);
    // Alpha blending lets the picture's transparent parts show the map beneath.
    pass->setSceneBlending(Ogre::SBF_SOURCE_ALPHA, Ogre::SBF_ONE_MINUS_SOURCE_ALPHA);
}

void MapRooms::makeName(int room, const std::string& name, float left, float top, float width)
{
    const std::string nn = NumberText::twoDigits(room);
    Ogre::OverlayElement* background = make("Panel", "MapRoomName" + nn, namesOverlay);
    if (background == nullptr)
        return;
    // The text is a child of the background, so it is placed relative to it and hides with it.
    Ogre::OverlayElement* text = make("TextArea", "MapRoomName" + nn + "/Text", namesOverlay, background);
    const Ogre::OverlayElement* look = lookOf(nameLook);
    const Ogre::OverlayElement* textLook = lookOf(nameTextLook);
    background->setMaterialName(look != nullptr ? look->getMaterialName() : "Map/RoomNameCartoucheBackground");
    // The background reaches one thousandth past each side of the room. For example, a room at
    // left 0.1 and 0.2 wide gets a label at 0.099 that is 0.202 wide. Its height comes from the
    // template, or nameHeight without one.
    setRectangle(*background, {left - 0.001f, top - 0.001f, width + 0.002f, look != nullptr ? look->getHeight() : nameHeight});
    if (textLook != nullptr)
    {
        // Font, size, spacing and colour are copied from the template text so every label matches
        // it.
        for (const char* parameter : {"font_name", "char_height", "space_width", "colour"})
            text->setParameter(parameter, textLook->getParameter(parameter));
        text->setPosition(textLook->getLeft(), textLook->getTop());
    }
    else
    {
        // Built-in fallbacks when the template text is missing.
        text->setParameter("font_name", "mask-serif-30");
        text->setParameter("char_height", "0.02");
        text->setPosition(0.004f, 0.006f);
    }
    text->setCaption(name);
    // Kept for fadeNames and nameCaption.
    mNames.emplace_back(room, text);
}
