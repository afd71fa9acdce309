// Any bytes as the settings text of a level entity (the userData CDATA): every reader of it
// (settings, map coordinates, balance keys, roles, script triggers and actions) must never crash.
#include "level/LevelRoles.h"
#include "level/ScriptRecords.h"
#include "level/TuningTable.h"
#include "level/UserData.h"

#include <tinyxml.h>

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    TiXmlElement userData("userData");
    userData.LinkEndChild(new TiXmlText(text));

    for (const TuningRecord::Value& value : TuningTable::balanceKeys())
    {
        (void)UserData::hasKey(&userData, value.key);
        (void)UserData::readUserReal(&userData, value.key, 0.0f);
        (void)UserData::readUserInteger(&userData, value.key, 0);
        (void)UserData::readUserFlag(&userData, value.key, false);
    }
    for (const char* key : {"name", "mesh", "material", "barricade_map_coords_1", "spawn_location", "icon", "type"})
        (void)UserData::readUserText(&userData, key, "default");
    for (const LevelRoles::Key& key : LevelRoles::keys())
        (void)UserData::matchingLines(&userData, key.key);
    (void)ScriptRecords::readTrigger(1, &userData);
    (void)ScriptRecords::readAction(&userData);
    (void)UserData::leadingInteger(text);
    (void)UserData::leadingReal(text);
    return 0;
}
