#pragma once

class Item;

// The vehicle a boarding step (EnterEscapeMean) climbs into. The escape step implements it
// beside CharacterAction, so that the roster can count who is aboard which vehicle.
class EscapeBoarding
{
public:
    virtual ~EscapeBoarding() = default;

    virtual Item* escapeItem() const = 0;
};
