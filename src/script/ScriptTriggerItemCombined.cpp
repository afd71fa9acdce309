/*
 * Trigger on the item-combined event, holding only for its exact dragged and dropped pair, each
 * read from a fixed position in the parameter.
 */
#include "script/ScriptTriggerItemCombined.h"

#include "level/UserData.h"

ScriptTriggerItemCombined::ScriptTriggerItemCombined(ScriptRegistry& registry, int id, float delay, int itemDragged,
                                                     int itemDropped)
    : ScriptTrigger(registry, id, delay), mItemDragged(itemDragged), mItemDropped(itemDropped)
{
}

std::string ScriptTriggerItemCombined::parameterText(bool dropped) const
{
    // The flag picks which of the two item ids is turned into text.
    return std::to_string(dropped ? mItemDropped : mItemDragged);
}

bool ScriptTriggerItemCombined::holds(const std::string& parameter) const
{
    // Needs the comma at index 3 and at least three characters after it; a shorter or differently
    // laid-out parameter never holds.
    if (parameter.size() < 7 || parameter[3] != ',')
        return false;
    // Characters 0 to 2 form the dragged field and 4 to 6 the dropped one; anything past index 6
    // is ignored.
    return UserData::leadingInteger(parameter.substr(0, 3)) == mItemDragged &&
           UserData::leadingInteger(parameter.substr(4, 3)) == mItemDropped;
}
