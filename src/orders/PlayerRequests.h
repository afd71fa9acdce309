#pragma once

#include <memory>

namespace Ogre
{
class SceneManager;
}
class Barricade;
class Exit;
class Item;
class PlayerAction;
class RoutePlanner;

// What the player asks of the survivors, whoever asks it: a gesture of the game's pointer, a
// line of the console, the balance run's random player. A request checks what the survivor can
// do now, plans its way and gives the order through the roster, after cancelling what the
// survivor may give up (walking, and nothing else). A survivor that cannot do what it is asked
// and can tell why says so in its own words. Each request answers whether an order was given.
class PlayerRequests
{
public:
    PlayerRequests(Ogre::SceneManager* sceneManager, RoutePlanner& routes);

    // Walk into room by the best route; refused, the survivor saying why, when no route leads
    // there or a door on it cannot be opened. Redirected (a click on a door of its room), a busy
    // survivor drops what it may of its orders first: every step from the first it may leave.
    enum class Busy
    {
        KeepsOrders,
        Redirected
    };
    bool sendToRoom(int survivor, int room, Busy busy = Busy::KeepsOrders);
    // Carry the item to the exit and pile it on; refused, with the survivor's reason, when the
    // exit is broken, attacked from the item's lost room, or holds all it can.
    bool barricade(int survivor, Item& item, Exit& exit);
    bool lift(int survivor, Item& item);
    // giver fetches the item and hands it to receiver, who waits where it stands.
    bool liftAndGive(int giver, Item& item, int receiver);
    bool use(int survivor, Item& item);
    // Bring held to target and combine them; refused when no recipe joins the two.
    bool combine(int survivor, Item& held, Item& target);
    // Lay down what the survivor holds: the flare on the mark place in that place's room, any
    // other item on a free place of the survivor's room; with none free the survivor says so.
    bool layDown(int survivor);
    // Take the barricade down, standing at its exit on the side of room side; refused when it
    // holds nothing.
    bool demolish(int survivor, Barricade& barricade, int side);
    // manner: 0 friendly, 1 harsh. Refused while either of the two has an unfinished order.
    bool talk(int speaker, int listener, bool persuasion, int manner);
    // The survivor, or the one whose lead it follows, drops every order.
    void stop(int survivor);

    // A survivor may take a new order at once when what it does is only walking.
    static bool isFreeToMove(int survivor);

private:
    bool order(int survivor, std::unique_ptr<PlayerAction> order, Busy busy = Busy::KeepsOrders);
    // Plans the best route from the survivor's room to room.
    void plan(int survivor, int room);

    Ogre::SceneManager* mSceneManager;
    RoutePlanner& mRoutes;
};
