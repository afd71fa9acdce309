/*
 * Keeps a SurvivorHud for each survivor slot the roster fills, and answers those views when their
 * survivor becomes selected. On such a call, if the roster agrees, each tab border turns white for
 * the chosen slot and black for the others. Each map icon gets its selected or plain picture, and
 * the icons regain full alpha while the map shows. Then the chosen survivor's heartbeat sound
 * plays. The other two methods pass the same call on to every view that exists.
 */
#include "hud/RosterHud.h"

#include "app/MaterialPass.h"
#include "app/MediaCatalogue.h"
#include "app/SoundManager.h"
#include "base/Environment.h"
#include "base/MapDisplay.h"
#include "characters/PlayableCharacter.h"
#include "hud/HudPicture.h"
#include "hud/SurvivorHud.h"

#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <Overlay/OgreOverlayElement.h>

namespace
{
// Every icon back at full opacity: the map's pulse then works on the selected one only.
void restoreIconAlpha(const Ogre::OverlayElement* icon)
{
    // Texture unit 0's alpha becomes the texture's alpha times a manual 1.0, which undoes any
    // lowered factor. An icon with no pass or no texture unit is left alone.
    Ogre::Pass* pass = MaterialPass::first(icon == nullptr ? Ogre::MaterialPtr() : icon->getMaterial());
    if (pass != nullptr && pass->getNumTextureUnitStates() > 0)
        pass->getTextureUnitState(0)->setAlphaOperation(Ogre::LBX_MODULATE, Ogre::LBS_MANUAL, Ogre::LBS_TEXTURE, 1.0f);
}
}

RosterHud::RosterHud(CharacterManager& roster) : mRoster(roster)
{
    // Empty slots stay null. The callbacks capture this, and the views live in mSurvivors, so none
    // of them outlives the hud.
    for (int index = 0; index < CharacterManager::survivorCount; ++index)
        if (PlayableCharacter* found = roster.survivor(index))
            mSurvivors[index] = std::make_unique<SurvivorHud>(
                *found, [this](const PlayableCharacter& survivor) { selected(survivor); });
}

RosterHud::~RosterHud() = default;

SurvivorHud* RosterHud::survivor(int index) const
{
    return index >= 0 && index < CharacterManager::survivorCount ? mSurvivors[index].get() : nullptr;
}

void RosterHud::selected(const PlayableCharacter& chosen)
{
    const int index = chosen.index();
    // A survivor caught while boarding is selected without the roster taking it as its selection.
    if (chosen.caughtWhileEscaping() || mRoster.selectedIndex() != index)
        return;

    const bool mapShown = Environment::get().hasMap() && Environment::get().map().isShown();
    for (int i = 0; i < CharacterManager::survivorCount; ++i)
    {
        const std::string borderName = MediaCatalogue::tabBorderMaterial(i);
        const Ogre::MaterialPtr border = Ogre::MaterialManager::getSingleton().getByName(borderName);
        if (!border)
            Ogre::LogManager::getSingleton().logMessage("[RosterHud] The material " + borderName +
                                                            " is missing, tab " + std::to_string(i) +
                                                            " shows no border",
                                                        Ogre::LML_CRITICAL);
        SurvivorHud* other = survivor(i);
        if (mapShown && other != nullptr)
            restoreIconAlpha(other->mapIcon());
        const bool selected = i == index;
        // With index 2, tab 2 gets the white border and tabs 0, 1 and 3 get black.
        HudPicture::setTexture(border, selected ? "tab_border_white.png" : "black.png");
        if (other != nullptr)
            other->setMapIconImage(MediaCatalogue::survivorIcon(
                i, selected ? MediaCatalogue::SurvivorIcon::Selected : MediaCatalogue::SurvivorIcon::Map));
    }

    // The file depends on the slot and the current stress state; it is logged before it is played
    // on the "Interface" channel.
    const std::string heartBeat = MediaCatalogue::heartBeat(index, chosen.stressState());
    Ogre::LogManager::getSingleton().logMessage(heartBeat);
    if (Environment::get().hasSound())
        Environment::get().sound().play(heartBeat, "Interface", true, false);
}

void RosterHud::placeAllMapIcons()
{
    for (const std::unique_ptr<SurvivorHud>& found : mSurvivors)
        if (found != nullptr)
            found->placeMapIcon();
}

void RosterHud::hideAllGhosts()
{
    for (const std::unique_ptr<SurvivorHud>& found : mSurvivors)
        if (found != nullptr)
            found->hideGhosts();
}
