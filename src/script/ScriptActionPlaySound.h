#pragma once

#include "script/ScriptAction.h"

class ScriptRegistry;

// Plays a sound once, at every firing, among the scripts' sounds.
class ScriptActionPlaySound : public ScriptAction
{
public:
    static constexpr const char* category = "Script";

    // file: under the game's sound folder ("script/siren.ogg").
    ScriptActionPlaySound(const ScriptRegistry& registry, int triggerId, std::string file);

    std::string name() const override { return "PlaySound"; }
    void execute(const ScriptTrigger& trigger) override;
    const std::string& file() const { return mFile; }

private:
    const ScriptRegistry& mRegistry;
    std::string mFile;
};
