#pragma once

#include "app/EntityRayCast.h"
#include "hud/ItemDragIcon.h"
#include "hud/ItemInformationPanel.h"
#include "hud/SocialMenu.h"

#include <OgreRay.h>
#include <OgreVector.h>

#include <memory>
#include <optional>
#include <string>

namespace Ogre
{
class Entity;
class SceneManager;
}
class Barricade;
class Exit;
class ExitDoor;
class Item;
class PlayableCharacter;
class PlayerRequests;

// The left button in the game: what it was pressed and released on, and what that asks of the
// survivors (select one, stop one, send one through a door of its room or to another
// survivor's room, have one lift an item, lay down what it holds, pile an item on an exit or
// take a barricade down, talk to another through the social menu a click on it opens), asked
// through the player's requests; and the hover feedback over doors, windows, items, barricades
// and survivors.
// The game finds what lies under the pointer (a tab and its element, or the first entity of
// the scene a click may mean) and hands it over; nothing here reads the mouse.
class GamePointer
{
public:
    // What lies under the pointer: a survivor's tab, and the tab's element under it if any;
    // else, while the map shows, its element and the room it is in; else the entity of the scene.
    struct Target
    {
        int tab = -1;
        std::string tabElement;
        Ogre::Entity* entity = nullptr;
        std::string mapElement;
        int mapRoom = -1;
    };

    // Two left presses closer than this in game time make a double click.
    static constexpr float doubleClickTime = 0.4f;
    // The least target a lying item makes, as a share of the view's height (24 pixels of 720).
    static constexpr float leastTargetShare = 24.0f / 720.0f;
    // A move farther than this (relative units) with the button down makes a drag.
    static constexpr float dragThreshold = 0.0001f;

    GamePointer(Ogre::SceneManager* sceneManager, PlayerRequests& requests);

    // The survivor 0 to 3 of an entity named "character" + digit; -1 for any other name.
    static int survivorOfEntity(const std::string& name);
    // The survivor 0 to 3 of a map icon named "Character" + digit; -1 for any other element.
    static int survivorOfMapIcon(const std::string& element);
    // The room of a map rectangle named "Room" + two digits; -1 for any other element.
    static int roomOfMapElement(const std::string& element);
    // The nearest entity along the ray that a click may mean, by its triangles (survivors by
    // their bounds). Hidden entities and selection rings are passed over; of the survivors, the
    // dead, and unless dragging the selected one and those carrying out an order. A lying item
    // is besides a target of at least targetSlope metres each way per metre along the ray (its
    // box grown to that), so that a small thing is hit where the eye aims at it.
    Ogre::Entity* pick(const Ogre::Ray& ray, bool dragging, float targetSlope = 0.0f);
    // Where the ray meets the nearest entity whose name contains text, by its triangles; none
    // when it meets none.
    std::optional<Ogre::Vector3> pickPoint(const Ogre::Ray& ray, const std::string& text);

    void leftPressed(const Target& target, const Ogre::Vector2& position, float clock);
    // position in relative units (0 to 1); viewedRoom is the room the main view shows.
    void moved(const Target& hovered, const Ogre::Vector2& position, int viewedRoom);
    void leftReleased(const Target& target, int viewedRoom);
    // Another button was released during a left gesture: it gives no order.
    void cancelLeft();

    // The map's way-out button was clicked: the game is over.
    bool isWayOutTaken() const { return mWayOutTaken; }
    bool isLeftDown() const { return mLeftDown; }
    bool isDragging() const { return mDragging; }
    bool isDoubleClick() const { return mLastPress - mPreviousPress < doubleClickTime; }
    const Target& pressed() const { return mPressed; }

    // The item the entity shows when it lies at a location, carried by nobody; none otherwise.
    static Item* lyingItem(const Ogre::Entity* entity);
    // The barricade the entity shows ("item_accumulation_..."), holding at least one item.
    static Barricade* barricadeOf(const Ogre::Entity* entity);
    const ItemInformationPanel& itemPanel() const { return mItemPanel; }
    const ItemDragIcon& dragIcon() const { return mDragIcon; }
    const SocialMenu& socialMenu() const { return mSocialMenu; }
    // The survivor the shown social menu would have the selected one talk to; -1 when hidden.
    int interactionTarget() const { return mSocialMenu.isShown() ? mInteractionTarget : -1; }

private:
    void resolve(const Target& released, int viewedRoom);
    void openSocialMenu(int survivor, const Ogre::Entity& body);
    // The social menu's choice under the pointer, if any, is ordered; the menu closes anyway.
    void chooseInSocialMenu();
    void resolveOnMap(const Target& released);
    void hoverMap(const Target& hovered, const Ogre::Vector2& position);
    // A double click on the map: look into the room, select whom it asks for, hide the map.
    void doubleClickOnMap(const Target& released);
    void lookInto(int room) const;
    // What a release of a dragged world item asks; true when it asked something.
    bool releasedItem(Item& item, const Target& released);
    void releasedOnDoor(ExitDoor& door, int viewedRoom);
    void barricadeWith(Item& item, Exit& exit);
    void hoverDoor(ExitDoor& door, int viewedRoom);
    void hoverWorld(const Target& hovered, const Ogre::Vector2& position, int viewedRoom);
    void hoverTab(const Target& hovered);
    // The worth line under a door's or window's name.
    void showExitPanel(const std::string& title, Exit& exit) const;
    Ogre::Vector2 screenSpotAbove(const Ogre::Entity& entity) const;
    void clearHover(int viewedRoom);
    void setCursor(const std::string& image) const;
    void resetCursor() const;

    Ogre::SceneManager* mSceneManager;
    PlayerRequests& mRequests;
    EntityRayCast mRayCast;
    ItemInformationPanel mItemPanel;
    ItemDragIcon mDragIcon;
    SocialMenu mSocialMenu;
    int mInteractionTarget = -1;
    // The pointer's last place (relative units), pressed or moved to.
    Ogre::Vector2 mPointerPosition = Ogre::Vector2::ZERO;
    bool mWayOutTaken = false;
    bool mLeftDown = false;
    bool mDragging = false;
    Target mPressed;
    Ogre::Vector2 mPressPosition = Ogre::Vector2::ZERO;
    // Where the pointer holds a grabbed map icon, from its corner.
    Ogre::Vector2 mGrabOffset = Ogre::Vector2::ZERO;
    float mPreviousPress = -1000.0f;
    float mLastPress = -500.0f;
};
