// quellmark-meshgen --out FOLDER [--stamp FILE]
// Writes every mesh and skeleton of the game into FOLDER with the engine's serializers, with
// no window and no render system. The stamp lists the files written.
#include "Writer.h"

#include <OgreDefaultHardwareBufferManager.h>
#include <OgreException.h>
#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgreRoot.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

namespace
{
int usage()
{
    std::cerr << "usage: quellmark-meshgen --out FOLDER [--stamp FILE]\n";
    return 2;
}
}

int main(int argc, char** argv)
{
    std::filesystem::path folder, stamp;
    for (int i = 1; i < argc; ++i)
    {
        const std::string option = argv[i];
        // Every option takes a value, so a last word without one, or an unknown option, prints the
        // usage and exits with status 2.
        if (i + 1 >= argc)
            return usage();
        if (option == "--out")
            folder = argv[++i];
        else if (option == "--stamp")
            stamp = argv[++i];
        else
            return usage();
    }
    // Only --out is required; without --stamp no list is written.
    if (folder.empty())
        return usage();

    try
    {
        std::filesystem::create_directories(folder);
        Ogre::LogManager logs;
        // The last flag suppresses the log file. Because this LogManager exists before the Root,
        // the Root writes into it.
        logs.createLog("meshgen.log", true, false, true);
        Ogre::Root root("", "", "");
        // The Root is never initialised and has no render system. This manager supplies the
        // buffers the built meshes need, and the material and mesh managers are set up by hand.
        Ogre::DefaultHardwareBufferManager buffers;
        Ogre::MaterialManager::getSingleton().initialise();
        Ogre::MeshManager::getSingleton()._initialise();

        Writer out(folder);
        // All families share one Writer, so a mesh name made twice, even across families, throws
        // in the later call.
        makeBuilding(out);
        makeBarricades(out);
        makeProps(out);
        makeVehicles(out);
        makeSurvivors(out);
        makeBook(out);

        if (!stamp.empty())
        {
            std::ofstream list(stamp);
            for (const std::string& name : out.written())
                list << name << '\n';
            // The state is checked once after all lines, which catches both a stamp that could not
            // be opened and a failed write; either gives exit status 1.
            if (!list)
                throw std::runtime_error("cannot write the stamp " + stamp.string());
        }
        std::cout << "quellmark-meshgen: " << out.written().size() << " files in " << folder.string() << '\n';
    }
    catch (const Ogre::Exception& error)
    {
        std::cerr << "quellmark-meshgen: " << error.getFullDescription() << '\n';
        return 1;
    }
    catch (const std::exception& error)
    {
        std::cerr << "quellmark-meshgen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
