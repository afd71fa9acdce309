/*
 * Fills the item information overlay. show and showBarricade both choose a title and worth text
 * and pass them to fill. fill sizes the panel to the number of worth lines and the widest line,
 * clamps it onto the screen, and toggles and pictures the U, S, B and D icons. worthText has two
 * forms: one totals an exit's barricade piles, and the other describes an item. For either minibus
 * role, the item form hands off to busNeeds, which reads the statistics and the tuning table.
 * Every element is looked up by name on each call, and a missing one is skipped.
 */
#include "hud/ItemInformationPanel.h"

#include "base/Environment.h"
#include "hud/CaptionWidth.h"
#include "hud/HudPicture.h"
#include "items/Item.h"
#include "level/GameStatistics.h"
#include "level/TuningTable.h"
#include "siege/Barricade.h"
#include "siege/Exit.h"

#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>
#include <Overlay/OgreTextAreaOverlayElement.h>

#include <algorithm>
#include <cmath>

namespace
{
const char* const overlayName = "Overlays/USBD";
const char* const who = "The item panel";
// One line of the worth text, and the margin around the text.
constexpr float worthLineHeight = 0.025f;
constexpr float margin = 0.008f;
const char* const weights[] = {"Light", "Medium", "Heavy"};

void showElement(const char* name, bool shown)
{
    if (Ogre::OverlayElement* element = HudPicture::find(name, who))
        shown ? element->show() : element->hide();
}

// Adds the gains of every item on the exit's two piles, named from the exit and each side's number
// text. A side whose pile the exit does not own adds nothing.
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

// How many items of the gain it takes to load more than left points.
int itemsFor(int left, int gain)
{
    // Integer division plus one always overshoots what is left. For example, left 2400 with gain
    // 1000 gives 3 items, worth 3000. A gain of 0 or less gives 0 instead of a division by zero.
    return gain > 0 ? left / gain + 1 : 0;
}

std::string busNeeds(const Item& bus)
{
    const Environment& environment = Environment::get();
    if (!environment.hasStatistics() || !environment.hasTuning())
        return {};
    const GameStatistics& statistics = environment.statistics();
    const TuningTable& tuning = environment.tuning();
    std::string text = bus.plays(LevelRoles::Item::StuckMinibus) ? "On its bricks: jack it up\n" : "On its wheels\n";
    text += statistics.busRepaired() ? "Battery fitted\n" : "No battery yet\n";
    const int total = statistics.busBarricadeTotal();
    const int need = tuning.integer("bus_needed_barricade");
    text += "Armour " + std::to_string(total) + " of " + std::to_string(need);
    // Only armour strictly above the need counts as enough. At 500 of 500, left is 0 and the text
    // asks for 1 more of each weight.
    if (total > need)
        return text + ": enough";
    const int left = need - total;
    // The tuning entry barricade_gain_1 is given as the medium count and barricade_gain_0 as the
    // light count.
    const int medium = itemsFor(left, tuning.integer("barricade_gain_1"));
    const int light = itemsFor(left, tuning.integer("barricade_gain_0"));
    return text + "\n" + std::to_string(medium) + " medium or " + std::to_string(light) + " light more";
}
}

std::string ItemInformationPanel::worthText(const Item& item)
{
    if (item.plays(LevelRoles::Item::Minibus) || item.plays(LevelRoles::Item::StuckMinibus))
        return busNeeds(item);
    if (!item.isBarricade())
        return {};
    // Clamping keeps the index inside weights, so an out-of-range type reads as Light or Heavy.
    // The B icon's picture further down still uses the raw type.
    const int weight = std::clamp(item.barricadeType(), 0, 2);
    return std::string(weights[weight]) + " barricade: " + std::to_string(item.barricadeGain()) +
           (item.carriersNeeded() >= 2 ? "\nTwo carry it" : "");
}

Ogre::Vector2 ItemInformationPanel::tabSpot(int tab)
{
    // Even tabs go on the left, and tabs 0 and 1 go at the top. Tab 3, for example, gives (0.87,
    // 0.76).
    return {tab % 2 == 0 ? 0.23f : 0.87f, tab < 2 ? 0.19f : 0.76f};
}

void ItemInformationPanel::show(const Item& item, const Ogre::Vector2& position) const
{
    fill(item, item.name(), worthText(item), position);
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
    // The title bar keeps the panel's width as drawn; the panel widens past it for its text.
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    // The panel is widened later in this method, so the fallback to the panel's own width keeps
    // whatever width an earlier call left.
    const float drawnWidth = overlays.hasOverlayElement("TextBackground")
                                 ? overlays.getOverlayElement("TextBackground")->getWidth()
                                 : panel->getWidth();
    // The worth lines start where the icons end.
    const auto lines = static_cast<float>(worth.empty() ? 0 : 1 + std::count(worth.begin(), worth.end(), '\n'));
    // Empty worth text gives 0 lines; otherwise it is one more than the number of newlines. Two
    // lines under a worth top of 0.1 give a height of 0.15.
    const float height = worthLine->getTop() + lines * worthLineHeight;
    panel->setHeight(height);
    const auto* worthText = dynamic_cast<const Ogre::TextAreaOverlayElement*>(worthLine);
    // If the worth element is not a text area, it adds no width, and the drawn width is kept.
    const float textWidth = worthText != nullptr ? CaptionWidth::of(*worthText, worth) + margin : 0.0f;
    panel->setWidth(std::max(drawnWidth, textWidth));
    // Clamping uses the new width and height, so the panel's far edges stay at or inside 1.
    panel->setPosition(std::clamp(position.x, 0.0f, 1.0f - panel->getWidth()),
                       std::clamp(position.y, 0.0f, 1.0f - height));

    showElement("U", item.isUsable());
    // The usable icon's picture follows the action time index; for example, index 2 loads u_2.png.
    HudPicture::setTexture(HudPicture::find("U", who), "u_" + std::to_string(item.actionTimeIndex()) + ".png");
    showElement("S", item.isStockable());
    showElement("B", item.isBarricade());
    // Barricades that need two carriers use the bc_ prefix, so type 1 needing two carriers loads
    // bc_1.png.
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
    // Rounds the resistance for display and for the share, and a resistance of 0 or less shows 0%.
    // With 5400 resistance and 2400 points, 100·2400/5400 ≈ 44.4, which shows as 44%.
    const int resistance = static_cast<int>(std::lround(exit.resistance()));
    const int points = barricadePoints(exit);
    const int share = resistance > 0 ? static_cast<int>(std::lround(100.0 * points / resistance)) : 0;
    // The fit test compares the maximum barricade with the unrounded resistance.
    const bool fits = exit.barricadeMax() >= exit.resistance();
    return "Resistance " + std::to_string(resistance) + " - barricade " + std::to_string(points) + " (" +
           std::to_string(share) + "%)\n" + (fits ? "Another item fits" : "No more items fit");
}
