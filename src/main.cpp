#include "app/CommandLine.h"
#include "app/FatalError.h"
#include "app/Quellmark.h"
#include "states/GameStates.h"

#include <OgreException.h>

#include <exception>
#include <iostream>
#include <string>
#include <vector>

// Parses the arguments after the program name and either prints help or version (exit 0), reports
// a usage error (exit 2), or runs the game.
int main(int argc, char** argv)
{
    const CommandLine command = CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc));
    switch (command.action)
    {
    case CommandLine::Action::Help:
        std::cout << CommandLine::usage();
        return 0;
    case CommandLine::Action::Version:
        std::cout << "Quellmark " << QUELLMARK_VERSION << '\n';
        return 0;
    case CommandLine::Action::Error:
        std::cerr << "quellmark: " << command.error << "\nTry 'quellmark --help'.\n";
        return 2;
    case CommandLine::Action::Run:
        break;
    }

    // A scripted run (--frames) has nobody to click a message box away.
    const bool interactive = !command.options.frames;
    try
    {
        // The game object lives only inside this block. An exception thrown while it is being
        // built reaches the handlers below, which show it and exit with 1.
        const auto game = std::make_unique<Quellmark>(command.options, gameStates());
    }
    catch (const Ogre::Exception& error)
    {
        FatalError::show(error.getFullDescription(), interactive);
        return 1;
    }
    catch (const std::exception& error)
    {
        FatalError::show(error.what(), interactive);
        return 1;
    }
    return 0;
}
