#pragma once

// What a barricade asks of an item piled on it. Item implements it.
class BarricadeItem
{
public:
    virtual ~BarricadeItem() = default;

    // The item's number (the NNN of "Item_NNN").
    virtual int id() const = 0;
    // The resistance points the item adds to the exit it barricades.
    virtual int barricadeGain() const = 0;
    // How long handling the item takes, in milliseconds (taking it off a pile takes half).
    virtual float actionTime() const { return 0.0f; }
    // Out of sight, at the location "Hidden_item_location".
    virtual void moveToHiddenLocation() = 0;
    // Back at the item's spawn location, or, when another item lies there, at the free location
    // of that room nearest to it; the stand points of the place it takes are all freed. With no
    // free place in the room it stays where it is.
    virtual void returnToSpawnLocation() = 0;
};
