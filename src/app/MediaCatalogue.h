#pragma once

#include <string>
#include <string_view>
#include <vector>

// Every media name the game asks the engine and the sound layer for: overlays and their
// elements, overlay templates, materials, textures, meshes with their skeletons' animations and
// bones, sounds, compositors, fonts, GUI files and camera scripts. Families of names (per
// survivor, room, stress state, level...) are composed here and nowhere else; entries() lists
// every member of every family so that a test can check that an installed data folder has them.
class MediaCatalogue
{
public:
    enum class Kind
    {
        Overlay,
        OverlayElement,  // owner: the overlay holding it
        OverlayTemplate, // owner: the element type the game creates from it
        Material,
        Texture,
        Mesh,
        Skeleton,   // owner: the mesh that links it
        Animation,  // owner: the mesh whose skeleton has it
        Bone,       // owner: the mesh whose skeleton has it
        Sound,      // under assets/sound/
        Compositor,
        Font,       // an overlay font
        GuiScheme,
        GuiImage,   // image set "/" image
        GuiFont,
        GuiLayout,
        GuiWindow,  // owner: the layout holding it
        CameraScript, // under assets/scripts/
        IntroSlide, // under media/intro/
    };

    struct Entry
    {
        Kind kind;
        std::string name;
        std::string owner;
    };

    enum class SurvivorIcon
    {
        Map,
        Selected,
        Panicked,
    };

    // The elements of a survivor's tab, named after their element with the survivor's number.
    enum class TabElement
    {
        Tab,        // "TabInnerBorder": the room artwork
        TabIcon,    // "CharacterTabIcon": the portrait
        Icons,
        BeliefIcon,
        ActionIcon,
        ItemIcon,
        InnerBorder,
    };

    enum class Bubble
    {
        Plain,
        Think,
        Chill,
        Stress,
        Panic,
        Friendly,
        Aggressive,
    };

    static constexpr int survivorCount = 4;
    static constexpr int roomCount = 15;
    static constexpr int stressStateCount = 4;
    static constexpr int beliefCount = 5;
    static constexpr int onomatopoeiaLevels = 4;
    static constexpr int progressSteps = 4;
    static constexpr int objectiveCount = 12;
    static constexpr int itemInfoKinds = 4;
    static constexpr int busStages = 4;
    static constexpr int barricadeLevels = 3;

    // Every fixed name and every member of every family, each once (a name may recur under
    // another owner: each survivor's body has every animation).
    static std::vector<Entry> entries();
    static const char* kindName(Kind kind);

    // "07" for 7, "12" for 12: room numbers and objective numbers in names.
    static std::string twoDigits(int number);

    // Survivors ("character" + i ...), their tabs and their bodies.
    static std::string survivorIcon(int survivor, SurvivorIcon variant);
    static std::string survivorPortrait(int survivor, int stressState);
    static std::string tabElement(TabElement element, int survivor);
    static std::string tabInnerBorder(int survivor);
    static std::string tabBorderMaterial(int survivor);
    static std::string heartBeat(int survivor, int stressState);
    static std::string survivorBody(int survivor);
    static std::string survivorSkeleton(int survivor);
    static std::string survivorHandBone(int survivor);
    static const std::vector<std::string>& survivorAnimations();

    // Rooms: the tab picture of the room a survivor is in, the pictures of lost rooms the levels
    // give their maps.
    static std::string roomArtwork(int room);
    static std::string lostRoomPicture(int room);
    static std::string mapCharacterElement(int survivor);
    static std::string mapGhostElement(int survivor);
    static std::string mapCharacterMaterial(int survivor);
    static std::string mapGhostMaterial(int survivor);

    // Icons of the tabs: belief, order, progress of a timed order ("use" or "barricade", k 0-3).
    static std::string beliefIcon(int belief);
    static std::string progressIcon(const std::string& base, int step);
    static const std::vector<std::string>& orderIcons();

    // Item information panel: usable (by action time), barricade material (by type; heavy
    // pieces that need several carriers have their own look).
    static std::string usableIcon(int actionTime);
    static std::string barricadeIcon(int barricadeType, bool heavy);

    static std::string speechBubble(Bubble bubble);
    static std::string onomatopoeia(int level, bool nearlyBroken);
    static std::string objectiveCard(int objective, bool highlighted);
    static std::string busTexture(int stage);
    static std::string barricadeSound(int level);
    // An item's lay-down, lift or use sound ("lay_down", "lift", "use"); an item may have none,
    // so the levels' items, not this list, say which exist.
    static std::string itemSound(const std::string& action, int item);
    static std::string doorTexture(const std::string& material, bool frame, bool highlighted);

    // The menu book: its sixteen page faces in spread order, the main-menu page and its lit
    // variants (entries 1, 2, 4, 5 and 6).
    static const std::vector<std::string>& menuPageTextures();
    static std::string mainMenuHighlight(int entry);
    static const std::vector<int>& mainMenuEntries();
    static std::string inGameMenuPage(int page);
    static std::string settingsPage(int page);
    static std::string creditsPage(bool highlighted);

    // The end of a game: "1" or "0" per survivor 0 to 3; an escape always has survivor 0.
    static const std::vector<std::string>& escapeFlags();
    // The page of who got away: a survivor left behind dead is marked "k" in place of "0"
    // ("end_1k10.jpg"), by killedMarks ("0100": survivor 1 was killed).
    static std::string endPicture(const std::string& flags, std::string_view killedMarks = "");
    static std::string endCameraScript(const std::string& flags);

    // The opening slideshow's pictures, in the order they are shown.
    static const std::vector<std::string>& introSlides();
};
