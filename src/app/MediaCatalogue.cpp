/*
 * Names the media files, overlay elements, materials and GUI parts that the game looks up by name.
 * Names come from fixed tables and from naming rules that take a survivor, room or other index.
 * entries() runs the same naming functions over every index within the catalogue's counts, adds
 * the fixed tables, and lists each name once, with its kind and its owner. Most indices are
 * written as plain decimals by digit(); a few go through NumberText's twoDigits() or
 * threeDigits().
 */
#include "app/MediaCatalogue.h"
#include "app/NumberText.h"

#include <set>
#include <tuple>

namespace
{
std::string digit(int number)
{
    return std::to_string(number);
}

// Each door material has door and frame textures, each plain and highlighted.
const char* const doorMaterials[] = {"wood", "metal", "reinforced"};

// Overlays listed by name. The elements inside them are listed separately, each with its owning
// overlay.
const char* const overlays[] = {
    "Overlays/FadeInOut",       "Overlays/Loading",       "Overlays/TabBorder",          "Overlays/TabInnerBorder",
    "Overlays/Map",             "Overlays/Map/Arrows",    "Overlays/Map/Rooms",          "Overlays/Map/RoomsAttack",
    "Overlays/Map/RoomNames",   "Overlays/Map/Characters",  "Overlays/Map/CharactersGhosts", "Overlays/Map/Barricades", "Overlays/Map/RoomName",
    "Overlays/Map/CornerRight", "Overlays/DirtOverCamera", "Overlays/DoorName",          "Overlays/MainInnerBorder",
    "Overlays/USBD",            "Overlays/SocialInteraction", "Overlays/ItemMouseIcon",  "Overlays/IngameMenu",
    "Overlays/NewObjectiveMenu", "Overlays/SettingsMenu",  "Overlays/Credits",           "Overlays/End",
};

// Elements the game looks up by name, with the overlay that holds them.
const std::pair<const char*, const char*> fixedElements[] = {
    {"LoadingPanel", "Overlays/Loading"},
    {"FadeInOutPanel", "Overlays/FadeInOut"},
    {"RoomNameCartoucheBackground", "Overlays/Map/RoomName"},
    {"RoomNameCartouche", "Overlays/Map/RoomName"},
    {"CornerRight", "Overlays/Map/CornerRight"},
    {"DoorNameBackground", "Overlays/DoorName"},
    {"DoorName", "Overlays/DoorName"},
    {"USBD", "Overlays/USBD"},
    {"U", "Overlays/USBD"},
    {"S", "Overlays/USBD"},
    {"B", "Overlays/USBD"},
    {"D", "Overlays/USBD"},
    {"TextBackground", "Overlays/USBD"},
    {"ItemUSBDName", "Overlays/USBD"},
    {"SocialInteractionPanel", "Overlays/SocialInteraction"},
    {"BeliefFriendly", "Overlays/SocialInteraction"},
    {"BeliefFriendlyPanel", "Overlays/SocialInteraction"},
    {"BeliefImportant", "Overlays/SocialInteraction"},
    {"BeliefImportantPanel", "Overlays/SocialInteraction"},
    {"SpeakFriendly", "Overlays/SocialInteraction"},
    {"SpeakFriendlyPanel", "Overlays/SocialInteraction"},
    {"SpeakImportant", "Overlays/SocialInteraction"},
    {"SpeakImportantPanel", "Overlays/SocialInteraction"},
    {"Icon", "Overlays/ItemMouseIcon"},
    {"IngameMenuBackground", "Overlays/IngameMenu"},
    {"IngameMenuObjectiveStay", "Overlays/IngameMenu"},
    {"IngameMenuObjectiveLeave", "Overlays/IngameMenu"},
    {"IngameMenuResumeHotspot", "Overlays/IngameMenu"},
    {"IngameMenuHowToHotspot", "Overlays/IngameMenu"},
    {"IngameMenuExitHotspot", "Overlays/IngameMenu"},
    {"IngameMenuBackHotspot", "Overlays/IngameMenu"},
    {"NewObjectiveMenuBackground", "Overlays/NewObjectiveMenu"},
    {"NewObjectiveMenuBackHotspot", "Overlays/NewObjectiveMenu"},
    {"SettingsMenuBackground", "Overlays/SettingsMenu"},
    {"SettingsMenuOptionHotspot", "Overlays/SettingsMenu"},
    {"SettingsMenuExitHotspot", "Overlays/SettingsMenu"},
    {"CreditsBackground", "Overlays/Credits"},
    {"CreditsBackHotspot", "Overlays/Credits"},
};

// Per survivor i, in "Overlays/TabInnerBorder": the tab and what it holds.
const MediaCatalogue::TabElement tabElements[] = {
    MediaCatalogue::TabElement::Tab,        MediaCatalogue::TabElement::TabIcon,
    MediaCatalogue::TabElement::Icons,      MediaCatalogue::TabElement::BeliefIcon,
    MediaCatalogue::TabElement::ActionIcon, MediaCatalogue::TabElement::ItemIcon,
    MediaCatalogue::TabElement::InnerBorder,
};

// Overlay templates, each paired with its element type, which entries() stores where other entries
// keep their owner.
const std::pair<const char*, const char*> templates[] = {
    {"Cartouche", "Panel"},       {"CartoucheText", "TextArea"}, {"TabCharacterText", "Panel"},
    {"TabCharacterDialogText", "TextArea"}, {"Onomatopoeia", "Panel"}, {"ExitBarricade", "Panel"},
};

const char* const fixedMaterials[] = {
    "Materials/OverlayMaterial", "Examples/CelShadingTextured", "MapBackground", "MapArrows", "MapCornerRight",
    "Map/RoomNameCartoucheBackground", "Map/ExitBarricade", "Map/Room", "Map/RoomAttack",
};

const char* const fixedTextures[] = {
    "black.png", "loading.jpg", "tab_border_white.png", "panic_filter.png", "dead_artwork.jpg",
    "cel_shading_diffuse.png", "cel_shading_specular.png", "cel_shading_edge.png",
    "cel_shading_diffuse_hl.png", "cel_shading_specular_hl.png", "cel_shading_edge_hl.png",
    "map_left.jpg", "map_right.jpg", "loading_map.jpg", "lose.jpg", "loading_map_fully_taken.jpg", "loading_escape.jpg",
    "loading_lost.jpg",
};

// Meshes listed without a skeleton, except the book, whose skeleton and "open" animation entries()
// adds.
const char* const fixedMeshes[] = {"door_model.mesh", "doorframe_model.mesh", "window_model_00.mesh", "table.mesh",
                                   "book.mesh"};

// The mesh the levels give their helicopter; the game plays its animation "fly".
const char* const helicopterMesh = "helicopter.mesh";

// Sounds named without an index. Indexed sounds come from heartBeat() and barricadeSound().
const char* const fixedSounds[] = {
    "music/game_0.mp3", "music/game_1.mp3", "music/game_2.mp3", "menu/music_menu.ogg", "menu/roll_over.ogg",
    "menu/turn_page.ogg", "menu/validate.ogg", "menu/detective_message.ogg", "interface/cartouche_appears.ogg",
    "interface/drop_character_map.ogg", "interface/lose_room_map.ogg", "interface/zoom_in.ogg",
    "interface/zoom_out.ogg",
};

// Cursor image names, listed under the "TaharezLook/" prefix that Cursor puts before them.
const char* const cursors[] = {"MouseArrow", "MouseGo", "MouseTalk", "MouseTake", "MouseGive", "MouseBarricade",
                               "MouseUnbarricade", "MouseCombine"};

// Windows that the console looks up inside console.layout.
const char* const consoleWindows[] = {"ConsoleWindow", "ConsoleLog", "ConsoleInput"};
}

std::string MediaCatalogue::twoDigits(int number)
{
    // Room and objective numbers go through this, unlike survivor numbers, which use plain
    // digit().
    return NumberText::twoDigits(number);
}

std::string MediaCatalogue::survivorIcon(int survivor, SurvivorIcon variant)
{
    // Map takes the plain name: survivor 2 gives character2.png, and character2_selected.png when
    // Selected.
    const char* const ending = variant == SurvivorIcon::Selected   ? "_selected.png"
                               : variant == SurvivorIcon::Panicked ? "_panicked.png"
                                                                   : ".png";
    return "character" + digit(survivor) + ending;
}

std::string MediaCatalogue::survivorPortrait(int survivor, int stressState)
{
    // Survivor 1 at stress state 3 gives character1_3.png.
    return "character" + digit(survivor) + "_" + digit(stressState) + ".png";
}

std::string MediaCatalogue::tabElement(TabElement element, int survivor)
{
    // Tab keeps the base TabInnerBorder. ItemIcon for survivor 3 gives ItemIcon3.
    const char* base = "TabInnerBorder";
    switch (element)
    {
    case TabElement::Tab:
        break;
    case TabElement::TabIcon:
        base = "CharacterTabIcon";
        break;
    case TabElement::Icons:
        base = "Icons";
        break;
    case TabElement::BeliefIcon:
        base = "BeliefIcon";
        break;
    case TabElement::ActionIcon:
        base = "ActionIcon";
        break;
    case TabElement::ItemIcon:
        base = "ItemIcon";
        break;
    case TabElement::InnerBorder:
        base = "InnerBorder";
        break;
    }
    return base + digit(survivor);
}

std::string MediaCatalogue::tabInnerBorder(int survivor)
{
    return "tab" + digit(survivor) + "_inner_border.png";
}

std::string MediaCatalogue::tabBorderMaterial(int survivor)
{
    return "tab" + digit(survivor) + "_border";
}

std::string MediaCatalogue::heartBeat(int survivor, int stressState)
{
    // Survivors 0 and 3 get the female heartbeat. Survivor 1 at state 2 gives
    // interface/pulsing_heart_male_2.ogg.
    const bool female = survivor == 0 || survivor == 3;
    return std::string("interface/pulsing_heart_") + (female ? "female" : "male") + "_" + digit(stressState) + ".ogg";
}

std::string MediaCatalogue::survivorBody(int survivor)
{
    return "survivor" + digit(survivor) + ".mesh";
}

std::string MediaCatalogue::survivorSkeleton(int survivor)
{
    return "survivor" + digit(survivor) + ".skeleton";
}

std::string MediaCatalogue::survivorHandBone(int survivor)
{
    // The survivor's number is appended to the bone name: survivor 2 gives Bip01 L Hand2.
    return "Bip01 L Hand" + digit(survivor);
}

const std::vector<std::string>& MediaCatalogue::survivorAnimations()
{
    // Each of these is listed as an animation of every survivor's body mesh.
    static const std::vector<std::string> names = {"idle", "walk", "walk_with_object", "push_object",
                                                   "turn_left", "get_object", "lay_down", "barricade",
                                                   "demolish_barricade", "speak", "panic"};
    return names;
}

std::string MediaCatalogue::roomArtwork(int room)
{
    // Room numbers go through twoDigits(), unlike survivor numbers.
    return twoDigits(room) + "_artwork.jpg";
}

std::string MediaCatalogue::lostRoomPicture(int room)
{
    return twoDigits(room) + "_taken.jpg";
}

std::string MediaCatalogue::mapCharacterElement(int survivor)
{
    return "Character" + digit(survivor);
}

std::string MediaCatalogue::mapGhostElement(int survivor)
{
    return "CharacterGhost" + digit(survivor);
}

std::string MediaCatalogue::mapCharacterMaterial(int survivor)
{
    return "Map/Character" + digit(survivor);
}

std::string MediaCatalogue::mapGhostMaterial(int survivor)
{
    return "Map/CharacterGhost" + digit(survivor);
}

std::string MediaCatalogue::beliefIcon(int belief)
{
    return "belief_" + digit(belief) + ".png";
}

std::string MediaCatalogue::progressIcon(const std::string& base, int step)
{
    // The base "use" at step 2 gives action_use_2.png.
    return "action_" + base + "_" + digit(step) + ".png";
}

const std::vector<std::string>& MediaCatalogue::orderIcons()
{
    static const std::vector<std::string> names = {
        "action_move.png",           "action_lift.png",           "action_lay_down.png",
        "action_use_0.png",          "action_barricade_0.png",    "action_demolish.png",
        "action_lift_and_give_item.png", "action_receive_item.png", "action_social_0.png",
        "action_escape_bus.png",     "action_escape_helicopter.png"};
    return names;
}

std::string MediaCatalogue::usableIcon(int actionTime)
{
    // An action time of 3 gives u_3.png.
    return "u_" + digit(actionTime) + ".png";
}

std::string MediaCatalogue::barricadeIcon(int barricadeType, bool heavy)
{
    // Heavy barricades take the bc_ prefix: type 2 gives bc_2.png when heavy and b_2.png when
    // light.
    return (heavy ? "bc_" : "b_") + digit(barricadeType) + ".png";
}

std::string MediaCatalogue::speechBubble(Bubble bubble)
{
    // Plain leaves the switch and gets the bubble without a mood, as would any value that no case
    // names.
    switch (bubble)
    {
    case Bubble::Think:
        return "phylectary_think_bl.png";
    case Bubble::Chill:
        return "phylectary_chill_bl.png";
    case Bubble::Stress:
        return "phylectary_stress_bl.png";
    case Bubble::Panic:
        return "phylectary_panic_bl.png";
    case Bubble::Friendly:
        return "phylectary_friendly_bl.png";
    case Bubble::Aggressive:
        return "phylectary_agressive_bl.png";
    case Bubble::Plain:
        break;
    }
    return "phylectary_bl.png";
}

std::string MediaCatalogue::onomatopoeia(int level, bool nearlyBroken)
{
    // The 0 before the level is literal: level 3, nearly broken, gives onomatopeia_03_1.png.
    return "onomatopeia_0" + digit(level) + (nearlyBroken ? "_1" : "_0") + ".png";
}

std::string MediaCatalogue::objectiveCard(int objective, bool highlighted)
{
    // Objective 4 goes through twoDigits(); a highlighted card ends in _ok.jpg.
    return "objective" + twoDigits(objective) + (highlighted ? "_ok.jpg" : ".jpg");
}

std::string MediaCatalogue::busTexture(int stage)
{
    return "BusTex" + digit(stage) + ".jpg";
}

std::string MediaCatalogue::barricadeSound(int level)
{
    return "actions/barricade_" + digit(level) + ".ogg";
}

std::string MediaCatalogue::itemSound(const std::string& action, int item)
{
    // Item numbers go through threeDigits(), inside a folder named after the action.
    return "items/" + action + "/" + NumberText::threeDigits(item) + ".ogg";
}

std::string MediaCatalogue::doorTexture(const std::string& material, bool frame, bool highlighted)
{
    // Metal, frame, highlighted gives door_frame_metal_hl.jpg.
    return (frame ? "door_frame_" : "door_") + material + (highlighted ? "_hl.jpg" : ".jpg");
}

const std::vector<std::string>& MediaCatalogue::menuPageTextures()
{
    // The list keeps this order and holds page15.jpg twice. entries() lists that texture once,
    // because its seen set drops the repeat.
    static const std::vector<std::string> names = {
        "page02.jpg", "page01.jpg", "page04.jpg", "page03.jpg", "page06.jpg", "main_menu.jpg",
        "page08.jpg", "page07.jpg", "page10.jpg", "page09.jpg", "page12.jpg", "page11.jpg",
        "page14.jpg", "page13.jpg", "page15.jpg", "page15.jpg"};
    return names;
}

std::string MediaCatalogue::mainMenuHighlight(int entry)
{
    return "main_menu_highlight" + digit(entry) + ".jpg";
}

const std::vector<int>& MediaCatalogue::mainMenuEntries()
{
    // The entries that have a highlight picture; 3 is not among them.
    static const std::vector<int> entries = {1, 2, 4, 5, 6};
    return entries;
}

std::string MediaCatalogue::inGameMenuPage(int page)
{
    return "menu_ingame_" + digit(page) + ".png";
}

std::string MediaCatalogue::settingsPage(int page)
{
    return "settings_" + digit(page) + ".png";
}

std::string MediaCatalogue::creditsPage(bool highlighted)
{
    return highlighted ? "credits_hl.jpg" : "credits.jpg";
}

const std::vector<std::string>& MediaCatalogue::escapeFlags()
{
    // Four characters, one per survivor, in the order endPicture() reads them.
    static const std::vector<std::string> flags = {"1000", "1001", "1010", "1011", "1100", "1101", "1110", "1111"};
    return flags;
}

std::string MediaCatalogue::endPicture(const std::string& flags, std::string_view killedMarks)
{
    std::string page = flags;
    // Where a flag is 0 and the killed mark is 1, the survivor shows as k. Flags 1001 with marks
    // 0100 give end_1k01.jpg. Characters past the shorter string are left as they are.
    for (std::size_t survivor = 0; survivor < page.size() && survivor < killedMarks.size(); ++survivor)
        if (page[survivor] == '0' && killedMarks[survivor] == '1')
            page[survivor] = 'k';
    return "end_" + page + ".jpg";
}

std::string MediaCatalogue::endCameraScript(const std::string& flags)
{
    // The flags are used unchanged, so each flag set has one script, whoever was killed.
    return "end_animation_" + flags + ".dat";
}

const std::vector<std::string>& MediaCatalogue::introSlides()
{
    static const std::vector<std::string> names = {"hollowmere.jpg", "emberlatch.jpg", "ogre.jpg"};
    return names;
}

const char* MediaCatalogue::kindName(Kind kind)
{
    switch (kind)
    {
    case Kind::Overlay:
        return "overlay";
    case Kind::OverlayElement:
        return "overlay element";
    case Kind::OverlayTemplate:
        return "overlay template";
    case Kind::Material:
        return "material";
    case Kind::Texture:
        return "texture";
    case Kind::Mesh:
        return "mesh";
    case Kind::Skeleton:
        return "skeleton";
    case Kind::Animation:
        return "animation";
    case Kind::Bone:
        return "bone";
    case Kind::Sound:
        return "sound";
    case Kind::Compositor:
        return "compositor";
    case Kind::Font:
        return "font";
    case Kind::GuiScheme:
        return "GUI scheme";
    case Kind::GuiImage:
        return "GUI image";
    case Kind::GuiFont:
        return "GUI font";
    case Kind::GuiLayout:
        return "GUI layout";
    case Kind::GuiWindow:
        return "GUI window";
    case Kind::CameraScript:
        return "camera script";
    case Kind::IntroSlide:
        return "intro slide";
    }
    // A value that no case names reads as "media".
    return "media";
}

std::vector<MediaCatalogue::Entry> MediaCatalogue::entries()
{
    std::vector<Entry> list;
    std::set<std::tuple<Kind, std::string, std::string>> seen;
    // add() drops a triple of kind, name and owner that is already listed, and keeps the order in
    // which entries were first seen. The same name under another kind or owner is listed again.
    const auto add = [&](Kind kind, const std::string& name, const std::string& owner = "") {
        if (seen.insert({kind, name, owner}).second)
            list.push_back({kind, name, owner});
    };

    for (const char* overlay : overlays)
        add(Kind::Overlay, overlay);
    for (const auto& [element, overlay] : fixedElements)
        add(Kind::OverlayElement, element, overlay);
    for (const auto& [name, type] : templates)
        add(Kind::OverlayTemplate, name, type);
    for (const char* material : fixedMaterials)
        add(Kind::Material, material);
    for (const char* texture : fixedTextures)
        add(Kind::Texture, texture);

    // For each survivor: tab and map elements, materials, icons, a portrait and a heartbeat per
    // stress state, and the body mesh. The skeleton, animations and hand bone are listed with that
    // mesh as their owner.
    for (int survivor = 0; survivor < survivorCount; ++survivor)
    {
        for (const TabElement element : tabElements)
            add(Kind::OverlayElement, tabElement(element, survivor), "Overlays/TabInnerBorder");
        add(Kind::OverlayElement, mapCharacterElement(survivor), "Overlays/Map/Characters");
        add(Kind::OverlayElement, mapGhostElement(survivor), "Overlays/Map/CharactersGhosts");
        add(Kind::Material, tabBorderMaterial(survivor));
        add(Kind::Material, mapCharacterMaterial(survivor));
        add(Kind::Material, mapGhostMaterial(survivor));
        for (const auto variant : {SurvivorIcon::Map, SurvivorIcon::Selected, SurvivorIcon::Panicked})
            add(Kind::Texture, survivorIcon(survivor, variant));
        for (int state = 0; state < stressStateCount; ++state)
        {
            add(Kind::Texture, survivorPortrait(survivor, state));
            add(Kind::Sound, heartBeat(survivor, state));
        }
        add(Kind::Texture, tabInnerBorder(survivor));
        add(Kind::Mesh, survivorBody(survivor));
        add(Kind::Skeleton, survivorSkeleton(survivor), survivorBody(survivor));
        for (const std::string& animation : survivorAnimations())
            add(Kind::Animation, animation, survivorBody(survivor));
        add(Kind::Bone, survivorHandBone(survivor), survivorBody(survivor));
    }

    // Each room has an artwork picture and a picture for when it is lost.
    for (int room = 0; room < roomCount; ++room)
    {
        add(Kind::Texture, roomArtwork(room));
        add(Kind::Texture, lostRoomPicture(room));
    }

    for (int belief = 0; belief < beliefCount; ++belief)
        add(Kind::Texture, beliefIcon(belief));
    for (const std::string& icon : orderIcons())
        add(Kind::Texture, icon);
    // Progress icons exist for the "use" and "barricade" actions at each step.
    for (int step = 0; step < progressSteps; ++step)
    {
        add(Kind::Texture, progressIcon("use", step));
        add(Kind::Texture, progressIcon("barricade", step));
    }
    // Each item kind has a usable icon and both a light and a heavy barricade icon.
    for (int kind = 0; kind < itemInfoKinds; ++kind)
    {
        add(Kind::Texture, usableIcon(kind));
        add(Kind::Texture, barricadeIcon(kind, false));
        add(Kind::Texture, barricadeIcon(kind, true));
    }
    for (const auto bubble : {Bubble::Plain, Bubble::Think, Bubble::Chill, Bubble::Stress, Bubble::Panic,
                              Bubble::Friendly, Bubble::Aggressive})
        add(Kind::Texture, speechBubble(bubble));
    for (int level = 0; level < onomatopoeiaLevels; ++level)
    {
        add(Kind::Texture, onomatopoeia(level, false));
        add(Kind::Texture, onomatopoeia(level, true));
    }
    // Objectives count from 1, unlike the other indices here; each has a plain card and a
    // highlighted card.
    for (int objective = 1; objective <= objectiveCount; ++objective)
    {
        add(Kind::Texture, objectiveCard(objective, false));
        add(Kind::Texture, objectiveCard(objective, true));
    }
    for (int stage = 0; stage < busStages; ++stage)
        add(Kind::Texture, busTexture(stage));
    // Three materials, door or frame, plain or highlighted: twelve door textures.
    for (const char* material : doorMaterials)
        for (const bool frame : {false, true})
            for (const bool highlighted : {false, true})
                add(Kind::Texture, doorTexture(material, frame, highlighted));
    for (const std::string& page : menuPageTextures())
        add(Kind::Texture, page);
    for (const int entry : mainMenuEntries())
        add(Kind::Texture, mainMenuHighlight(entry));
    // In-game menu pages 0 to 5 and settings pages 0 to 3.
    for (int page = 0; page < 6; ++page)
        add(Kind::Texture, inGameMenuPage(page));
    for (int page = 0; page < 4; ++page)
        add(Kind::Texture, settingsPage(page));
    add(Kind::Texture, creditsPage(false));
    add(Kind::Texture, creditsPage(true));
    // Each flag set gets its camera script and sixteen end pictures, one for each pattern of
    // killed marks. A mark that falls on a 1 flag changes nothing, and add() lists those repeats
    // once.
    for (const std::string& flags : escapeFlags())
    {
        // Each survivor left behind either stayed behind or was killed.
        for (int killed = 0; killed < 16; ++killed)
        {
            std::string marks;
            for (int survivor = 0; survivor < 4; ++survivor)
                marks += (killed >> (3 - survivor)) & 1 ? '1' : '0';
            add(Kind::Texture, endPicture(flags, marks));
        }
        add(Kind::CameraScript, endCameraScript(flags));
    }
    add(Kind::CameraScript, "menu_animation.dat");

    for (const char* mesh : fixedMeshes)
        add(Kind::Mesh, mesh);
    // The book and the helicopter own their skeleton and animation entries.
    add(Kind::Skeleton, "book.skeleton", "book.mesh");
    add(Kind::Animation, "open", "book.mesh");
    add(Kind::Mesh, helicopterMesh);
    add(Kind::Skeleton, "helicopter.skeleton", helicopterMesh);
    add(Kind::Animation, "fly", helicopterMesh);

    for (const char* sound : fixedSounds)
        add(Kind::Sound, sound);
    // One barricade sound per level, numbered from 0.
    for (int level = 0; level < barricadeLevels; ++level)
        add(Kind::Sound, barricadeSound(level));

    add(Kind::Compositor, "Bloom");
    add(Kind::Compositor, "Sharpen Edges");
    add(Kind::Font, "mask-30");

    // GUI entries: the scheme, the cursor images with their prefix, a font, and console.layout,
    // which owns its windows.
    add(Kind::GuiScheme, "TaharezLookSkin.scheme");
    for (const char* cursor : cursors)
        add(Kind::GuiImage, std::string("TaharezLook/") + cursor);
    add(Kind::GuiFont, "mask-14");
    add(Kind::GuiLayout, "console.layout");
    for (const char* window : consoleWindows)
        add(Kind::GuiWindow, window, "console.layout");
    for (const std::string& slide : introSlides())
        add(Kind::IntroSlide, slide);
    return list;
}
