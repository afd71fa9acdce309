/*
 * Runs the building map. setDisplayMode starts a transition in either direction, and update
 * advances it each frame. Opening shrinks the main viewport toward the watched room's map
 * rectangle and fades the map materials in; closing does the reverse. While the map is shown,
 * update also pulses the selected survivor's marker and refreshes per-exit breach forecasts. Each
 * forecast is a text area under the threatened room's name. A room's attack material is tinted
 * while its shortest forecast is under warningSeconds. The room and barricade layers belong to
 * helpers made in the constructor. Missing materials are logged once each per instance through
 * mMissing.
 */
#include "hud/MapOverlay.h"

#include "app/MaterialPass.h"
#include "app/SoundManager.h"
#include "app/Trace.h"
#include "app/ViewportRegistry.h"
#include "base/Environment.h"
#include "base/SurvivorRoster.h"
#include "hud/MapBarricades.h"
#include "hud/MapRooms.h"
#include "hud/OverlayHitTest.h"
#include "siege/Exit.h"
#include "siege/ExitRegistry.h"
#include "world/Room.h"
#include "world/RoomManager.h"

#include <OgreCompositorManager.h>
#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTextureUnitState.h>
#include <OgreViewport.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>
#include <Overlay/OgrePanelOverlayElement.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
const char* const mainViewport = RoomManager::mainViewport;
const char* const cornerOverlay = "Overlays/Map/CornerRight";
const char* const forecastOverlay = "Overlays/Map/Forecasts";
const char* const forecastPanel = "MapForecasts";
// The transition moves by dt/changeTime per frame, so a full open or close takes changeTime
// seconds.
constexpr float changeSpeed = 1.0f / MapOverlay::changeTime;
// The pulse runs between pulseLow and 1 at 2 units a second, so one sweep of 0.6 takes 0.3 s.
constexpr float pulseSpeed = 2.0f;
constexpr float pulseLow = 0.4f;
constexpr float forecastHeight = 0.032f;
// The first hold-time line of a room, under its name.
constexpr float forecastTop = MapRooms::nameHeight + 0.006f;

Ogre::Overlay* overlay(const std::string& name)
{
    return Ogre::OverlayManager::getSingleton().getByName(name);
}

void show(const std::string& name, bool shown)
{
    if (Ogre::Overlay* found = overlay(name))
    {
        if (shown)
            found->show();
        else
            found->hide();
    }
}

// The room the exit's attack threatens: the first of its sides not yet lost.
int threatenedRoom(const Exit& exit)
{
    // Side 0 is tried first. A side whose room is unknown or lost is skipped, and -1 means no side
    // qualified.
    const RoomManager& rooms = Environment::get().rooms();
    for (int side = 0; side < 2; ++side)
    {
        const int room = exit.roomOnSide(side);
        const Room* found = rooms.findRoom(room);
        if (found != nullptr && found->state() != Room::Lost)
            return room;
    }
    return -1;
}
}

MapOverlay::MapOverlay()
    : mRooms(std::make_unique<MapRooms>()), mBarricades(std::make_unique<MapBarricades>()),
      mOverlayNames{"Overlays/Map",           "Overlays/Map/Arrows",     "Overlays/Map/Rooms",
                    "Overlays/Map/RoomsAttack", "Overlays/Map/RoomNames", "Overlays/Map/Characters",
                    "Overlays/Map/CharactersGhosts", "Overlays/Map/Barricades", forecastOverlay},
      mFadedMaterials{"MapBackground", "MapArrows", "MapCornerRight", "Map/RoomNameCartoucheBackground",
                      "Map/ExitBarricade"}
{
    // Besides the fixed list, the map fades the room helper's materials and the character and
    // ghost materials of survivors 0 to 3.
    mFadedMaterials.insert(mFadedMaterials.end(), mRooms->materials().begin(), mRooms->materials().end());
    for (int survivor = 0; survivor < 4; ++survivor)
    {
        mFadedMaterials.push_back("Map/Character" + std::to_string(survivor));
        mFadedMaterials.push_back("Map/CharacterGhost" + std::to_string(survivor));
    }
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    mForecasts = overlays.getByName(forecastOverlay);
    // The forecast overlay is built only when no overlay of that name exists. It gets a
    // full-screen relative panel so the forecast texts can be placed in relative screen units.
    if (mForecasts == nullptr)
    {
        mForecasts = overlays.create(forecastOverlay);
        mForecasts->setZOrder(232);
        auto* panel = static_cast<Ogre::OverlayContainer*>(overlays.createOverlayElement("Panel", forecastPanel));
        panel->setMetricsMode(Ogre::GMM_RELATIVE);
        panel->setDimensions(1.0f, 1.0f);
        mForecasts->add2D(panel);
    }
    // Starts hidden at alpha 0, so the first opening fades in from nothing.
    showLayers(false);
    fade(0.0f);
}

MapOverlay::~MapOverlay()
{
    showLayers(false);
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    // Only the forecast texts are destroyed; the panel and the overlays are left in place.
    if (overlays.hasOverlayElement(forecastPanel))
    {
        auto* panel = static_cast<Ogre::OverlayContainer*>(overlays.getOverlayElement(forecastPanel));
        for (const auto& [exit, text] : mForecastTexts)
        {
            panel->removeChild(text->getName());
            overlays.destroyOverlayElement(text);
        }
    }
}

void MapOverlay::setDisplayMode(int mode)
{
    // The target is taken when the mode changes. Closing zooms back into whichever room the main
    // camera watches at that moment, or into the previous target if none is found.
    mTarget = watchedRoomRectangle();
    openBackgroundAround(mTarget);
    const Environment& environment = Environment::get();
    if (environment.hasSound())
        environment.sound().play(mode == 1 ? "interface/zoom_out.ogg" : "interface/zoom_in.ogg", "Interface", true,
                                 false);
    // The layers are shown in both directions, because closing still fades them. update hides them
    // once the close finishes.
    showLayers(true);
    mTransitionRunning = true;
    if (mode == 1)
    {
        // Opening hides the item panel and the other in-world overlays, and turns bloom off on the
        // main viewport.
        for (const char* name : {"Overlays/USBD", "Overlays/DoorName", "Overlays/SocialInteraction"})
            show(name, false);
        mDirection = 1;
        setMainBloom(false);
        // The corner is restored from mCornerWanted, because showLayers(false) hid it on the last
        // close.
        show(cornerOverlay, mCornerWanted);
        updateForecasts();
    }
    else
    {
        show("Overlays/Map/RoomName", false);
        mDirection = -1;
        if (environment.hasRoster() && environment.roster().selectedIndex() >= 0)
            environment.roster().selectSurvivor(environment.roster().selectedIndex());
    }
    // mShown flips as the transition starts, so elementAt, the pulse and the forecasts follow the
    // new mode while the animation is still running.
    mShown = mode == 1;
    trace(mShown ? "Map shown" : "Map hidden");
}

void MapOverlay::update(const Ogre::FrameEvent& evt)
{
    const float dt = evt.timeSinceLastFrame;
    if (mShown)
        mShownTime += dt;
    if (mTransitionRunning)
    {
        // With changeTime T, each frame moves the transition by ±dt/T. Reaching 0 or 1 stops it,
        // and the value is clamped so the viewport never gets an overshoot.
        mTransition += static_cast<float>(mDirection) * changeSpeed * dt;
        if (mTransition <= 0.0f || mTransition >= 1.0f)
        {
            mTransition = std::clamp(mTransition, 0.0f, 1.0f);
            mTransitionRunning = false;
        }
        applyTransition();
        fade(mTransition);
        // Bloom is turned back on in every closing frame, and the layers are hidden only on the
        // frame the close completes.
        if (mDirection < 0)
        {
            setMainBloom(true);
            if (!mTransitionRunning)
                showLayers(false);
        }
    }
    if (mShown)
    {
        // The bounds are checked before the step, so mPulse can pass 1 or drop below pulseLow by
        // one frame's step before it turns.
        if (mPulse > 1.0f)
        {
            mPulse = 1.0f;
            mPulseDirection = -1;
        }
        else if (mPulse < pulseLow)
        {
            mPulse = pulseLow;
            mPulseDirection = 1;
        }
        mPulse += static_cast<float>(mPulseDirection) * pulseSpeed * dt;
        const Environment& environment = Environment::get();
        if (environment.hasRoster() && environment.roster().selectedIndex() >= 0)
            setAlpha("Map/Character" + std::to_string(environment.roster().selectedIndex()), mPulse);
        // Forecasts refresh every frame while the map is shown, on top of the one refresh done
        // when opening.
        updateForecasts();
    }
}

void MapOverlay::showEscapeCorner(bool shown)
{
    show(cornerOverlay, shown);
    mCornerWanted = shown;
}

Ogre::OverlayElement* MapOverlay::elementAt(float x, float y) const
{
    if (!mShown)
        return nullptr;
    // Layers are tried top first: the corner, then characters, rooms and the background. Only each
    // overlay's top-level visible elements are tested, and the first one containing the point
    // wins.
    for (const char* name : {cornerOverlay, "Overlays/Map/Characters", "Overlays/Map/Rooms", "Overlays/Map"})
    {
        const Ogre::Overlay* layer = overlay(name);
        if (layer == nullptr || !layer->isVisible())
            continue;
        for (Ogre::OverlayContainer* element : layer->get2DElements())
            if (element->isVisible() && OverlayHitTest::contains(*element, x, y))
                return element;
    }
    return nullptr;
}

std::string MapOverlay::forecastCaption(const std::string& exitName) const
{
    const auto found = mForecastTexts.find(exitName);
    // A forecast hidden because its room is not under attack reads as empty, the same as an exit
    // with no forecast.
    if (found == mForecastTexts.end() || !found->second->isVisible())
        return {};
    return found->second->getCaption();
}

float MapOverlay::breachSeconds(float resistance, float damage, float damagePerSecond)
{
    // No damage gives infinity, and damage past the resistance gives 0 rather than a negative
    // time. For example, resistance 5000, damage 2000 and 100 per second give 30 s.
    if (damagePerSecond <= 0.0f)
        return std::numeric_limits<float>::infinity();
    return std::max(0.0f, resistance - damage) / damagePerSecond;
}

float MapOverlay::damagePerSecond(const Exit& exit, float globalAttackSpeed)
{
    // Only an exit in the UnderAttack state that is also being attacked deals damage. Attack speed
    // 0.2 with global speed 1.5 gives 1000·0.2·1.5 = 300 per second.
    if (exit.state() != ExitState::UnderAttack || !exit.isAttacked())
        return 0.0f;
    return 1000.0f * exit.attackSpeed() * globalAttackSpeed;
}

std::string MapOverlay::forecastText(float seconds)
{
    if (!std::isfinite(seconds))
        return "\u221e";
    // Rounds up, so "0 s" appears only at exactly 0. For example, 59.2 becomes 60 and shows
    // "1:00", and 125 shows "2:05" thanks to the zero padding.
    const int whole = static_cast<int>(std::ceil(seconds));
    if (whole < 60)
        return std::to_string(whole) + " s";
    const int rest = whole % 60;
    return std::to_string(whole / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

// Interpolates from the full screen at t 0 to the room rectangle at t 1, capping the size so the
// view never runs past the right or bottom edge. At t 0.5 with room {0.2, 0.4, 0.3, 0.2}, it gives
// left 0.1, top 0.2, width 0.65 and height 0.6.
std::array<float, 4> MapOverlay::viewRectangle(float t, const std::array<float, 4>& room)
{
    const float left = t * room[0];
    const float top = t * room[1];
    const float width = std::min((1.0f - t) + t * room[2], 1.0f - left);
    const float height = std::min((1.0f - t) + t * room[3], 1.0f - top);
    return {left, top, width, height};
}

void MapOverlay::applyTransition()
{
    const Environment& environment = Environment::get();
    if (!environment.hasViewports())
        return;
    const auto [left, top, width, height] = viewRectangle(mTransition, mTarget);
    ViewportRegistry& viewports = environment.viewports();
    viewports.setPosition(mainViewport, left, top);
    viewports.setSize(mainViewport, width, height);
}

void MapOverlay::fade(float alpha)
{
    for (const std::string& material : mFadedMaterials)
        setAlpha(material, alpha);
    mRooms->fadeNames(alpha);
}

// Each failing name is logged only the first time, because insert reports whether it was new.
void MapOverlay::setAlpha(const std::string& name, float alpha)
{
    const Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().getByName(name);
    Ogre::Pass* pass = MaterialPass::first(material);
    if (pass == nullptr || pass->getNumTextureUnitStates() == 0)
    {
        if (mMissing.insert(name).second)
            Ogre::LogManager::getSingleton().logMessage(
                "Map: the material '" + name + "' is missing or has no picture; the map shows without it",
                Ogre::LML_CRITICAL);
        return;
    }
    // The picture keeps its own transparency: the value scales it.
    pass->getTextureUnitState(0)->setAlphaOperation(Ogre::LBX_MODULATE, Ogre::LBS_TEXTURE, Ogre::LBS_MANUAL, 1.0f,
                                                    alpha);
}

// Splits the map background into four strips that frame the room rectangle, leaving the room's
// area uncovered. Each strip's UVs equal its screen coordinates, so together the strips draw the
// picture as if it were whole.
void MapOverlay::openBackgroundAround(const std::array<float, 4>& room)
{
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    Ogre::Overlay* map = overlay("Overlays/Map");
    if (map == nullptr || !overlays.hasOverlayElement("MapBackground"))
        return;
    auto* top = static_cast<Ogre::PanelOverlayElement*>(overlays.getOverlayElement("MapBackground"));
    const auto [left, upper, width, height] = room;
    const float right = left + width;
    const float lower = upper + height;
    // The picture's strips around the room, each showing its own part of the picture.
    const std::array<std::array<float, 4>, 4> strips = {std::array<float, 4>{0.0f, 0.0f, 1.0f, upper},
                                                        {0.0f, lower, 1.0f, 1.0f},
                                                        {0.0f, upper, left, lower},
                                                        {right, upper, 1.0f, lower}};
    // Entries are corners (x0, y0, x1, y1), not sizes. Top and bottom span the full width, while
    // left and right cover only the room's height. Strip 0 is MapBackground itself. MapBackground1
    // to 3 are created once with its material and then reused.
    for (std::size_t i = 0; i < strips.size(); ++i)
    {
        const std::string name = i == 0 ? std::string("MapBackground") : "MapBackground" + std::to_string(i);
        Ogre::PanelOverlayElement* strip = top;
        if (i > 0)
        {
            if (!overlays.hasOverlayElement(name))
            {
                auto* made = static_cast<Ogre::PanelOverlayElement*>(overlays.createOverlayElement("Panel", name));
                made->setMetricsMode(Ogre::GMM_RELATIVE);
                made->setMaterialName(top->getMaterialName());
                map->add2D(made);
            }
            strip = static_cast<Ogre::PanelOverlayElement*>(overlays.getOverlayElement(name));
        }
        const auto [x0, y0, x1, y1] = strips[i];
        strip->setPosition(x0, y0);
        // A room touching an edge gives a strip of zero size rather than a negative one.
        strip->setDimensions(std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
        strip->setUV(x0, y0, x1, y1);
    }
}

void MapOverlay::showLayers(bool shown)
{
    for (const std::string& name : mOverlayNames)
        show(name, shown);
    // The corner is not in the layer list. Hiding covers it here, while showing leaves it to
    // setDisplayMode.
    if (!shown)
        show(cornerOverlay, false);
}

void MapOverlay::setMainBloom(bool enabled) const
{
    const Environment& environment = Environment::get();
    if (!environment.hasViewports())
        return;
    Ogre::Viewport* main = environment.viewports().viewport(mainViewport);
    Ogre::CompositorManager& compositors = Ogre::CompositorManager::getSingleton();
    // Only a viewport that already has a compositor chain is changed.
    if (main != nullptr && compositors.hasCompositorChain(main))
        compositors.setCompositorEnabled(main, "Bloom", enabled);
}

void MapOverlay::updateForecasts()
{
    const Environment& environment = Environment::get();
    if (!environment.hasExits() || !environment.hasRooms())
        return;
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    auto* panel = static_cast<Ogre::OverlayContainer*>(overlays.getOverlayElement(forecastPanel));
    const ExitRegistry& exits = environment.exits();
    const RoomManager& rooms = environment.rooms();
    std::map<int, int> shownInRoom;
    std::map<int, float> shortest;
    for (const Exit* exit : exits.all())
    {
        auto text = mForecastTexts.find(exit->name());
        // A broken exit hides any text it has and is left out of the room minimum. So is an exit
        // whose threatened room is unknown, missing from the map, or not Attacked.
        const int room = exit->state() == ExitState::Broken ? -1 : threatenedRoom(*exit);
        const Room* threatened = rooms.findRoom(room);
        const MapRoom* place = rooms.map().room(room);
        if (threatened == nullptr || place == nullptr || threatened->state() != Room::Attacked)
        {
            if (text != mForecastTexts.end())
                text->second->hide();
            continue;
        }
        if (text == mForecastTexts.end())
        {
            // Texts are made on first need for each exit name and reused through mForecastTexts;
            // the destructor destroys them.
            Ogre::OverlayElement* created = overlays.createOverlayElement("TextArea", "MapForecast/" + exit->name());
            created->setMetricsMode(Ogre::GMM_RELATIVE);
            created->setParameter("font_name", "mask-30");
            created->setParameter("char_height", "0.03");
            created->setColour(Ogre::ColourValue(1.0f, 0.97f, 0.75f));
            panel->addChild(created);
            text = mForecastTexts.emplace(exit->name(), created).first;
        }
        const float seconds =
            breachSeconds(exit->resistance(), exit->damage(), damagePerSecond(*exit, exits.globalAttackSpeed()));
        // Lines stack per room in exit order, so the second forecast in a room sits one
        // forecastHeight (0.032) below the first.
        const int line = shownInRoom[room]++;
        text->second->setPosition(place->rectangle[0] + 0.004f,
                                  place->rectangle[1] + forecastTop + static_cast<float>(line) * forecastHeight);
        text->second->setCaption(exit->kindTitle() + " " + forecastText(seconds));
        text->second->show();
        const auto known = shortest.find(room);
        // Keeps each room's smallest breach time. A room whose times are all infinite never warns.
        shortest[room] = known == shortest.end() ? seconds : std::min(known->second, seconds);
    }
    std::set<int> warning;
    for (const auto& [room, seconds] : shortest)
        if (seconds < warningSeconds)
            warning.insert(room);
    // Only rooms whose warning state changes have their material touched: rooms leaving the set
    // are set back, and new ones are tinted.
    for (int room : mWarningRooms)
        if (warning.count(room) == 0)
            setWarningLook(room, false);
    for (int room : warning)
        if (mWarningRooms.count(room) == 0)
            setWarningLook(room, true);
    mWarningRooms = warning;
}

void MapOverlay::setWarningLook(int room, bool warning)
{
    const std::string name = "Map/RoomAttack" + Room::idText(room);
    Ogre::Pass* pass = MaterialPass::first(Ogre::MaterialManager::getSingleton().getByName(name));
    if (pass == nullptr || pass->getNumTextureUnitStates() == 0)
    {
        if (mMissing.insert(name).second)
            Ogre::LogManager::getSingleton().logMessage(
                "Map: the material '" + name + "' is missing or has no picture; the room shows no warning",
                Ogre::LML_CRITICAL);
        return;
    }
    Ogre::TextureUnitState* unit = pass->getTextureUnitState(0);
    // The warning adds the fixed colour (0.55, 0.45, 0) to the texture; ending it sets the colour
    // operation to modulate.
    if (warning)
        unit->setColourOperationEx(Ogre::LBX_ADD, Ogre::LBS_TEXTURE, Ogre::LBS_MANUAL, Ogre::ColourValue::White,
                                   Ogre::ColourValue(0.55f, 0.45f, 0.0f));
    else
        unit->setColourOperation(Ogre::LBO_MODULATE);
}

std::array<float, 4> MapOverlay::watchedRoomRectangle() const
{
    const Environment& environment = Environment::get();
    if (!environment.hasViewports() || !environment.hasRooms())
        return mTarget;
    // Keeps the last target when there are no viewports or rooms, or when the camera's room has no
    // map rectangle.
    const MapRoom* place = environment.rooms().map().room(environment.viewports().cameraRoom(mainViewport));
    return place == nullptr ? mTarget : place->rectangle;
}
