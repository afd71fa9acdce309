#include "hud/ItemInformationPanel.h"

#include "hud/HudPicture.h"
#include "items/Item.h"
#include "siege/Barricade.h"
#include "siege/Exit.h"

#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

#include <algorithm>
#include <cmath>

namespace
{
const char* const overlayName = "Overlays/USBD";
const char* const who = "The item panel";
constexpr float worthHeight = 0.05f;

void showElement(const char* name, bool shown)
{
    if (Ogre::OverlayElement* element = HudPicture::find(name, who))
        shown ? element->show() : element->hide();
}

int barricadePoints(Exit& exit)
{
    int points = 0;
    for (int side = 1; side <= 2; ++side)
    {
        const std::string name = "item_accumulation_" + exit.name() + "_" + exit.sideNumberText(side);
        if (exit.ownsBarricade(name))
            for (const BarricadeItem* item : exit.barricadeByName(name).items())
                points += item->barricadeGain();
    }
    return points;
}
}

Ogre::Vector2 ItemInformationPanel::tabSpot(int tab)
{
    return {tab % 2 == 0 ? 0.23f : 0.87f, tab < 2 ? 0.19f : 0.76f};
}

void ItemInformationPanel::show(const Item& item, const Ogre::Vector2& position) const
{
    fill(item, item.name(), std::string(), position);
}

void ItemInformationPanel::showBarricade(const Item& item, Exit& exit, const Ogre::Vector2& position) const
{
    fill(item, "Barricade item", worthText(exit), position);
}

void ItemInformationPanel::fill(const Item& item, const std::string& title, const std::string& worth,
                                const Ogre::Vector2& position) const
{
    Ogre::Overlay* overlay = Ogre::OverlayManager::getSingleton().getByName(overlayName);
    Ogre::OverlayElement* panel = HudPicture::find("USBD", who);
    Ogre::OverlayElement* worthLine = HudPicture::find("ItemUSBDWorth", who);
    if (overlay == nullptr || panel == nullptr || worthLine == nullptr)
        return;
    // The worth line starts where the icons end.
    const float height = worthLine->getTop() + (worth.empty() ? 0.0f : worthHeight);
    panel->setHeight(height);
    panel->setPosition(std::clamp(position.x, 0.0f, 1.0f - panel->getWidth()),
                       std::clamp(position.y, 0.0f, 1.0f - height));

    showElement("U", item.isUsable());
    HudPicture::setTexture(HudPicture::find("U", who), "u_" + std::to_string(item.actionTimeIndex()) + ".png");
    showElement("S", item.isStockable());
    showElement("B", item.isBarricade());
    HudPicture::setTexture(HudPicture::find("B", who), (item.carriersNeeded() >= 2 ? "bc_" : "b_") +
                                                           std::to_string(item.barricadeType()) + ".png");
    showElement("D", item.isDefense());
    if (Ogre::OverlayElement* name = HudPicture::find("ItemUSBDName", who))
        name->setCaption(title);
    worthLine->setCaption(worth);
    worth.empty() ? worthLine->hide() : worthLine->show();
    overlay->show();
}

void ItemInformationPanel::hide() const
{
    if (Ogre::Overlay* overlay = Ogre::OverlayManager::getSingleton().getByName(overlayName))
        overlay->hide();
}

bool ItemInformationPanel::isShown() const
{
    const Ogre::Overlay* overlay = Ogre::OverlayManager::getSingleton().getByName(overlayName);
    return overlay != nullptr && overlay->isVisible();
}

std::string ItemInformationPanel::worthText(Exit& exit)
{
    const int resistance = static_cast<int>(std::lround(exit.resistance()));
    const int points = barricadePoints(exit);
    const int share = resistance > 0 ? static_cast<int>(std::lround(100.0 * points / resistance)) : 0;
    const bool fits = exit.barricadeMax() >= exit.resistance();
    return "Resistance " + std::to_string(resistance) + " - barricade " + std::to_string(points) + " (" +
           std::to_string(share) + "%)\n" + (fits ? "Another item fits" : "No more items fit");
}
