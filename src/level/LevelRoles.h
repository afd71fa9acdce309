#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Which of a level's items and item places the game's rules know by the part they play: the
// minibus and what frees, repairs and opens things around it, the helicopter and what calls
// and guides it, and the places where those things happen. A level declares them on its
// "roles" entity, one key a part; a level without that entity plays with the shipped main
// level's (mainLevel()). A part the level leaves out is simply absent from its game: no
// minibus role, no minibus escape.
class LevelRoles
{
public:
    enum class Item
    {
        Minibus,      // boarded to escape once repaired and armoured
        StuckMinibus, // the minibus on its bricks, freed by the car jack
        Helicopter,   // boarded to escape once called and guided in
        Radio,        // used, calls the helicopter
        Flare,        // laid on the mark place and used, lights
        BurningFlare, // shown on the mark place when the flare is lit
        CarJack,      // frees the stuck minibus
        CarBattery,   // repairs the minibus
        Crate,        // opened by the crowbar
        Crowbar,
        Fuel,         // shown where the crate lay once it is opened
    };
    enum class Place
    {
        Mark,     // where the flare is laid down to be lit
        Rescue,   // the helicopter's place, which comes down once it is called and guided
        Garage,   // where the freed minibus stands when the stuck one lay nowhere
        Clear,    // kept clear: never offered as a place to lay things down
    };

    static constexpr std::size_t itemRoleCount = 11;
    static constexpr std::size_t placeRoleCount = 4;

    // A role's key on the "roles" entity. No key begins with another: userData matches by prefix.
    struct Key
    {
        const char* key;
        bool isItem;
        // The Item or Place, as a number.
        int role;
        // What the shipped main level gives it, as the file writes it.
        const char* mainLevel;
    };
    // Every key, items first, in the order the generator writes them.
    static const std::vector<Key>& keys();
    // The value of a key that gives the part to nothing.
    static constexpr const char* none = "none";

    // The roles of the shipped main level, "scene.scene".
    static const LevelRoles& mainLevel();

    // The item number of that part; none when the level has no such thing.
    std::optional<int> item(Item role) const;
    bool is(Item role, int itemNumber) const;
    // The item place's name ("ItemLocation_07_08"); empty when the level has no such place.
    const std::string& place(Place role) const;
    bool is(Place role, const std::string& placeName) const;

    void setItem(Item role, std::optional<int> itemNumber);
    void setPlace(Place role, std::string placeName);

private:
    std::array<std::optional<int>, itemRoleCount> mItems{};
    std::array<std::string, placeRoleCount> mPlaces{};
};

// The "roles" entity as the recogniser reads it: for every key of LevelRoles::keys(), the
// lines that give it and what the first one says, and the roles the game plays with.
struct RoleTableRecord
{
    struct Entry
    {
        LevelRoles::Key key{};
        // The file lines of the userData lines giving the key: none when it is missing, more
        // than one when it is given again (the first counts).
        std::vector<int> lines;
        // The first line's value, "none" included.
        std::string value;
    };

    std::string entityName;
    int fileLine = 0;
    std::vector<Entry> entries;
    // An item value that is no number counts as none.
    LevelRoles roles;
};
