/*
 * Runs the desktop game from its command line to its exit code. All words are read before any is
 * acted on, so an unknown option is an error even beside --help. Help and version print and return
 * before folders or a window are touched.
 */
#include <cstdlib>
#include <iostream>
#include <random>
#include <stdexcept>

#include "Classes/Application/GameApplication.h"
#include "Hosts/Common/Installation.h"
#include "Hosts/Desktop/DesktopHost.h"

using namespace ombrelast;

namespace {

void play(Arguments arguments) {
    Options options;
    GlWindow::Mode mode = GlWindow::Mode::Windowed;
    while (!arguments.empty()) {
        if (arguments.takeFlag("--fullscreen")) {
            mode = GlWindow::Mode::FullScreen;
        } else if (!options.take(arguments)) {
            // A failed take() removes nothing, so peek() still gives the unknown word.
            throw std::runtime_error("unknown option '" + arguments.peek() + "'; --help lists them");
        }
    }
    if (options.help) {
        std::cout << "Usage: ombrelast [options]\n  --fullscreen      fill the screen; F11 switches\n"
                  << Options::kHelp;
        return;
    }
    if (options.version) {
        std::cout << "Ombrelast " << versionName() << '\n';
        return;
    }

    DesktopHost::addUserDefaults(options);
    options.apply();
    seedRandom(std::random_device()());
    DesktopHost host(options, mode);
    host.launch(make<GameApplication>());
    while (host.runOnce()) {
    }
}

}  // namespace

// The handler lies outside play(), so the host is already destroyed when the message is printed.
int main(int argc, char** argv) try {
    play({argc, argv});
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "ombrelast: " << error.what() << '\n';
    return EXIT_FAILURE;
}
