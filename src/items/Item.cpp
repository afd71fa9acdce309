/*
 * An item is a scene entity under its own node, with its sub-entities switched to per-item clones
 * of a cel-shading material that can carry the item's own texture. It moves between lying at an
 * ItemLocation, being carried on a survivor's body and being stocked out of the scene, and each
 * move resets the fields of the other states. Action times and barricade values come from the
 * tuning table by index. Using an item calls the helicopter for a radio or lights a flare, whose
 * red point light is made or reused by name.
 */
#include "items/Item.h"

#include "app/MaterialPass.h"
#include "app/MediaCatalogue.h"
#include "app/NodeTransform.h"
#include "app/NumberText.h"
#include "app/SoundManager.h"
#include "base/Environment.h"
#include "items/ItemLocation.h"
#include "items/ItemLocationCharacterNode.h"
#include "items/ItemManager.h"
#include "level/GameStatistics.h"
#include "level/TuningTable.h"

#include <OgreEntity.h>
#include <OgreLight.h>
#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>
#include <OgreTechnique.h>

#include <filesystem>
#include <iomanip>
#include <sstream>

namespace
{
const char* const celShadingMaterial = "Examples/CelShadingTextured";
const char* const hiddenLocation = "Hidden_item_location";

void log(const std::string& line)
{
    Ogre::LogManager::getSingleton().logMessage(line);
}

}

Item::Item(Ogre::SceneManager* sceneManager, const ItemRecord& item)
    : mId(item.id), mEntityName(entityNameOf(item.id)), mName(item.name), mSpawnLocationName(item.spawnLocation),
      mIcon(item.icon), mUsable(item.usable), mStockable(item.stockable), mBarricade(item.barricade),
      mDefense(item.defense), mBarricadeType(item.barricadeType), mActionTimeIndex(item.actionTime),
      mSceneManager(sceneManager)
{
    mEntity = sceneManager->createEntity(mEntityName, item.meshFile);
    // If the node name is taken, the entity just made is destroyed before the exception goes on,
    // so no entity is left without a node.
    try
    {
        mNode = sceneManager->createSceneNode("ItemNode" + mEntityName);
    }
    catch (const Ogre::Exception&)
    {
        sceneManager->destroyEntity(mEntity);
        throw;
    }
    mNode->attachObject(mEntity);
    applyCelShading();
}

// Each clone name recorded in applyCelShading is removed by name; a name the lookup does not find
// is skipped.
Item::~Item()
{
    // The scene objects belong to the scene manager, which the game clears on its own.
    if (Ogre::MaterialManager* materials = Ogre::MaterialManager::getSingletonPtr())
        for (const std::string& clone : mMaterialClones)
            if (const Ogre::MaterialPtr material = materials->getByName(clone))
                materials->remove(material);
}

std::string Item::entityNameOf(int id)
{
    return "Item_" + NumberText::threeDigits(id);
}

void Item::applyCelShading()
{
    const Ogre::MaterialPtr celShading = Ogre::MaterialManager::getSingleton().getByName(celShadingMaterial);
    if (!celShading)
    {
        Ogre::LogManager::getSingleton().logMessage(
            mEntityName + ": the material " + celShadingMaterial + " is missing, the item keeps its own materials",
            Ogre::LML_CRITICAL);
        return;
    }
    // Sub-entity i gets a clone named after the entity and i, so clones never clash between items
    // or between sub-entities.
    for (std::size_t i = 0; i < mEntity->getNumSubEntities(); ++i)
    {
        Ogre::SubEntity* subEntity = mEntity->getSubEntity(i);
        const Ogre::MaterialPtr own = subEntity->getMaterial();
        const std::string cloneName = mEntityName + "/CelShading/" + std::to_string(i);
        const Ogre::MaterialPtr clone = celShading->clone(cloneName);
        // The name is kept before any further step, so the destructor removes the clone.
        mMaterialClones.push_back(cloneName);

        Ogre::Pass* ownPass = MaterialPass::first(own);
        Ogre::Pass* clonePass = MaterialPass::first(clone);
        // Unit 3 of the clone takes the item's own first texture. With no texture of its own, that
        // unit is removed and the clone draws without it.
        if (ownPass != nullptr && ownPass->getNumTextureUnitStates() > 0)
        {
            own->setTextureFiltering(Ogre::TFO_ANISOTROPIC);
            own->setTextureAnisotropy(8);
            if (clonePass != nullptr && clonePass->getNumTextureUnitStates() > 3)
                clonePass->getTextureUnitState(3)->setTextureName(ownPass->getTextureUnitState(0)->getTextureName(),
                                                                  Ogre::TEX_TYPE_2D);
        }
        else if (clonePass != nullptr && clonePass->getNumTextureUnitStates() > 3)
            clonePass->removeTextureUnitState(3);
        subEntity->setMaterial(clone);
    }
}

void Item::setToLocation(ItemLocation* location)
{
    if (location == nullptr)
    {
        log(mEntityName + " cannot be put at a location that does not exist");
        return;
    }
    // The location it leaves would otherwise keep offering an item that is no longer there.
    if (mLocation != nullptr && mLocation != location && mLocation->item() == this)
        mLocation->clearItem();

    mStockedBy = nobody;
    mLocation = location;
    mCarrier = nobody;
    // After being carried, the entity may hang from a tag point or from another node; it goes back
    // to its own node first.
    if (mEntity->getParentSceneNode() != mNode || mEntity->isParentTagPoint())
    {
        mEntity->detachFromParent();
        mNode->attachObject(mEntity);
    }
    // A node takes only one parent, so it leaves the old one before joining the location's node.
    if (Ogre::SceneNode* parent = mNode->getParentSceneNode())
    {
        log("Set item to location " + location->name());
        parent->removeChild(mNode);
    }
    location->setItem(this);
    location->node()->addChild(mNode);
    // A zero local offset and rotation put the item exactly on the location.
    mNode->setPosition(Ogre::Vector3::ZERO);
    mNode->setOrientation(Ogre::Quaternion::IDENTITY);
}

void Item::attachToSurvivor(int survivor, Ogre::SceneNode* body)
{
    mStockedBy = nobody;
    mLocation = nullptr;
    // A null body leaves the item carried by nobody, with its node where it was.
    mCarrier = body == nullptr ? nobody : survivor;
    if (body == nullptr)
        return;
    NodeTransform::reparent(mNode, body);
}

void Item::releaseLocation()
{
    mStockedBy = nobody;
    if (mLocation != nullptr && mLocation->item() == this)
        mLocation->clearItem();
}

void Item::stockWith(int survivor)
{
    // A stocked item leaves the scene: its node is unhooked and its entity detached, while
    // mLocation is kept. liesAtLocation reads mStockedBy to tell the two apart.
    mStockedBy = survivor;
    if (mLocation != nullptr && mLocation->item() == this)
        mLocation->clearItem();
    if (Ogre::SceneNode* parent = mNode->getParentSceneNode())
        parent->removeChild(mNode);
    mEntity->detachFromParent();
}

void Item::setHighlight(bool on)
{
    const char* const diffuse = on ? "cel_shading_diffuse_hl.png" : "cel_shading_diffuse.png";
    const char* const specular = on ? "cel_shading_specular_hl.png" : "cel_shading_specular.png";
    const char* const edge = on ? "cel_shading_edge_hl.png" : "cel_shading_edge.png";
    for (std::size_t i = 0; i < mEntity->getNumSubEntities(); ++i)
    {
        Ogre::Pass* pass = MaterialPass::first(mEntity->getSubEntity(i)->getMaterial());
        if (pass == nullptr)
            continue;
        const char* const textures[] = {diffuse, specular, edge};
        // Only the first three units are swapped for highlight pictures. Unit 3, the item's own
        // texture in the cel-shading clone, is left as it is.
        for (unsigned short unit = 0; unit < 3 && unit < pass->getNumTextureUnitStates(); ++unit)
            pass->getTextureUnitState(unit)->setTextureName(textures[unit]);
    }
    mHighlighted = on;
}

void Item::computeBarricadeValues()
{
    // Both values are read from the tuning table by barricade type.
    mBarricadeTime = static_cast<float>(Environment::get().tuning().actionTime(mBarricadeType));
    mBarricadeGain = Environment::get().tuning().barricadeGain(mBarricadeType);
}

float Item::actionTime() const
{
    return static_cast<float>(Environment::get().tuning().actionTime(mActionTimeIndex));
}

void Item::updateCarriersNeeded()
{
    const ItemLocation* spawn = spawnLocation();
    // Only a barricade item that cannot be stocked needs carriers, one per stand point of its
    // spawn: a spawn with two stand points gives two.
    mCarriersNeeded = mBarricade && !mStockable && spawn != nullptr ? static_cast<int>(spawn->standPointCount()) : 0;
}

ItemLocation* Item::spawnLocation() const
{
    return Environment::get().hasItems() ? Environment::get().items().location(mSpawnLocationName) : nullptr;
}

unsigned int Item::idFromName() const
{
    // Reads the three characters after "Item_"; std::stoul throws when they hold no digits.
    return static_cast<unsigned int>(std::stoul(mEntityName.substr(5, 3)));
}

bool Item::liesAtLocation() const
{
    return mLocation != nullptr && mStockedBy == nobody;
}

void Item::playSound(const std::string& folder) const
{
    if (!Environment::get().hasSound())
        return;
    SoundManager& sound = Environment::get().sound();
    const std::string file = MediaCatalogue::itemSound(folder, mId);
    std::error_code error;
    // A missing file plays nothing; the error_code form keeps a filesystem error from throwing.
    if (std::filesystem::is_regular_file(sound.soundFolder() / file, error))
        sound.play(file, "Item", true, false);
}

void Item::playLayDownSound() const
{
    playSound("lay_down");
}

void Item::playLiftSound() const
{
    playSound("lift");
}

void Item::playUseSound() const
{
    playSound("use");
}

bool Item::plays(LevelRoles::Item role) const
{
    const Environment& environment = Environment::get();
    return environment.hasItems() && environment.items().roles().is(role, mId);
}

bool Item::use()
{
    if (plays(LevelRoles::Item::Radio))
        Environment::get().statistics().callHelicopter(true);
    else if (plays(LevelRoles::Item::Flare))
        lightFlare();
    // Returns true for every item, whatever role it plays.
    return true;
}

void Item::lightFlare()
{
    Environment::get().statistics().lightFlare();
    ItemManager& items = Environment::get().items();
    NodeTransform::refresh(mNode);
    // The position is read after the node is refreshed and before this item moves to the hidden
    // location. The light therefore sits 4 units above where the flare was used.
    const Ogre::Vector3 flarePosition = mNode->_getDerivedPosition() + Ogre::Vector3(0.0f, 4.0f, 0.0f);
    const std::pair<Item*, ItemLocation*> moves[] = {{this, items.location(hiddenLocation)},
                                                     {items.itemFor(LevelRoles::Item::BurningFlare),
                                                      items.locationFor(LevelRoles::Place::Mark)}};
    for (const auto& [item, location] : moves)
    {
        if (item != nullptr && location != nullptr)
            item->setToLocation(location);
        else
            log("The flare cannot move " + (item != nullptr ? item->entityName() : std::string("the burning flare")) +
                " to " + (location != nullptr ? location->name() : std::string("its place")) +
                ": the level has none");
    }

    const char* const lightName = "flare_light";
    // The light is reused by name, so a second flare moves the same light instead of creating one
    // with a duplicate name.
    Ogre::Light* light = mSceneManager->hasLight(lightName) ? mSceneManager->getLight(lightName)
                                                              : mSceneManager->createLight(lightName);
    light->setType(Ogre::Light::LT_POINT);
    // A reused light already has a node; a new one gets a fresh child of the root.
    if (light->getParentSceneNode() == nullptr)
        mSceneManager->getRootSceneNode()->createChildSceneNode()->attachObject(light);
    light->getParentSceneNode()->setPosition(flarePosition);
    light->setDiffuseColour(1.0f, 0.0f, 0.0f);
    light->setSpecularColour(1.0f, 0.0f, 0.0f);
    // Range 10 with constant 1 and no linear or quadratic term gives full strength up to 10 units
    // and none past it.
    light->setAttenuation(10.0f, 1.0f, 0.0f, 0.0f);
    light->setPowerScale(0.24f);
}

Ogre::Vector3 Item::handOffset() const
{
    const Ogre::AxisAlignedBox& box = mEntity->getBoundingBox();
    // The negated centre shifts the item so its box centre sits at the hand: a centre at (0, 0.5,
    // 0) gives (0, -0.5, 0). A null or infinite box gives zero.
    return box.isFinite() ? -box.getCenter() : Ogre::Vector3::ZERO;
}

void Item::moveToHiddenLocation()
{
    setToLocation(Environment::get().hasItems() ? Environment::get().items().location(hiddenLocation) : nullptr);
}

void Item::returnToSpawnLocation()
{
    ItemLocation* spawn = spawnLocation();
    ItemLocation* place = spawn;
    // The spawn is given up only when another item lies there. An item whose spawn is the hidden
    // location goes there whatever that location holds.
    if (spawn != nullptr && !spawn->isFree() && spawn->item() != this && spawn->name() != hiddenLocation)
    {
        place = Environment::get().items().freeLocationNear(spawn->room(), spawn->position());
        if (place == nullptr)
        {
            log(mEntityName + " stays where it is: " + spawn->item()->entityName() + " lies at " + spawn->name() +
                " and no other place of its room is free");
            return;
        }
    }
    setToLocation(place);
    // A null place was already logged by setToLocation, and there are no stand points to free.
    if (place == nullptr)
        return;
    // Every stand point of the new place is set free, whichever ones were in use.
    for (std::size_t i = 0; i < place->standPointCount(); ++i)
        place->standPoint(i)->setState(ItemLocationCharacterNode::Free);
}
