#pragma once

#include <string>

// A short-lived 2D overlay of the game: a message cartouche, an onomatopoeia or a tab text. The
// moving-overlay registry owns it, gives it its identity and deletes it when it expires; its
// engine objects are named after the identity.
class MovableOverlay
{
public:
    virtual ~MovableOverlay() = default;

    virtual void hide() = 0;
    // "Cartouche", "Onomatopoeia" or "TabCharacterText".
    virtual std::string getType() const = 0;

    int identity() const { return mIdentity; }

protected:
    explicit MovableOverlay(int identity) : mIdentity(identity) {}

    // What its engine names end with.
    std::string nameSuffix() const { return std::to_string(mIdentity); }

private:
    int mIdentity;
};
