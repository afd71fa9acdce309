#pragma once

class ItemManager;

// What the player sees of the minibus as it is worked on, told by the item registry at the end
// of each combination: the armour's picture on the minibus (stuck and freed alike) by the
// quarter of the tuning's "bus_needed_barricade" its load has passed, and once it is repaired
// and armoured past that need, a cartouche and the pause menu's escape line saying to get in,
// after every combination on it from then on.
class BusStages
{
public:
    explicit BusStages(ItemManager& items);
};
