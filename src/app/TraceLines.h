#pragma once

// The trace lines that say where the program is, which tests, tools and players' bug reports
// look for. Their words, French ones and their spelling included, are the game's own from its
// first versions and stay as they are: whoever watches the trace matches them.
namespace TraceLines
{
inline constexpr const char* stateManagerStarting = "Initialisation StateManager...";
inline constexpr const char* stateManagerReady = "Initialisation du StateManager OK";
inline constexpr const char* keyboardFound = "Clavier détecté. Initialisation...";
inline constexpr const char* inputReady = "Initialisation de l'InputManager OK";
inline constexpr const char* sceneManagerMade = "Création du scene manager";
inline constexpr const char* cameraMade = "Création de la caméra";
inline constexpr const char* viewportMade = "Création du viewport";
// A level's screen is up: its view is made.
inline constexpr const char* gameViewportMade = "Création du viewport (GameState)";
inline constexpr const char* introLoaded = "Chargement de l'intro OK";
inline constexpr const char* menuLoaded = "Chargement du menu OK";
inline constexpr const char* introExited = "Intro state exited";
inline constexpr const char* menuExited = "Menu state exited";
inline constexpr const char* gameExited = "Game state exited";
inline constexpr const char* endExited = "End state exited";
// A screen asked for a screen the flow does not know.
inline constexpr const char* unknownState = "Unknown state";
// The program has shut the engine down and ends.
inline constexpr const char* shutDown = "Destuction OK";
}
