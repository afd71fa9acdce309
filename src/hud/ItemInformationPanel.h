#pragma once

#include <OgreVector.h>

#include <string>

class Exit;
class Item;

// "Overlays/USBD": what the item under the pointer is good for (Usable, Stockable, Barricade
// material, Defense) and its name, with under the icons what it is worth to a barricade in
// words, or for the minibus what it still needs; for a barricade, the top item's, titled
// "Barricade item", with what the exit holds. The panel widens to its longest line. Missing
// overlay elements are logged once each and skipped.
class ItemInformationPanel
{
public:
    // The screen spots (relative units) of the panel of a tab's carried item, tabs 0 to 3.
    static Ogre::Vector2 tabSpot(int tab);

    // The panel for item with its top left corner at position, kept on the screen.
    void show(const Item& item, const Ogre::Vector2& position) const;
    // The panel for the barricade of exit whose top item is item.
    void showBarricade(const Item& item, Exit& exit, const Ogre::Vector2& position) const;
    void hide() const;
    bool isShown() const;

    // "Resistance 5400 - barricade 2400 (44%)" and, on a second line, whether another item
    // still fits on the exit.
    static std::string worthText(Exit& exit);
    // "Medium barricade: 60000"; for the minibus, stuck or freed, whether it stands on its
    // wheels, has its battery and how much armour it still needs, in items of each weight;
    // empty for any other item.
    static std::string worthText(const Item& item);

private:
    void fill(const Item& item, const std::string& title, const std::string& worth,
              const Ogre::Vector2& position) const;
};
