#pragma once

#include "script/ScriptTrigger.h"

// Fires when a survivor drops the dragged item onto the other one (not the other way round);
// the event's survivor is the one who combined them.
class ScriptTriggerItemCombined : public ScriptTrigger
{
public:
    ScriptTriggerItemCombined(ScriptRegistry& registry, int id, float delay, int itemDragged, int itemDropped);

    std::string eventName() const override { return "ItemCombined"; }
    // The item dropped on.
    std::string parameterText() const override { return parameterText(true); }
    std::string parameterText(bool dropped) const;
    int eventSurvivor() const override { return mSurvivor; }
    int itemDragged() const { return mItemDragged; }
    int itemDropped() const { return mItemDropped; }

protected:
    // The parameter is the two items' three-digit ids, dragged first: "052,023".
    bool holds(const std::string& parameter) const override;
    void recordSurvivor(int survivor) override { mSurvivor = survivor; }

private:
    int mItemDragged;
    int mItemDropped;
    int mSurvivor = -1;
};
