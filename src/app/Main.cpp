/*
 * Parses the command line and runs the game with the result. A bad command line exits with 2; help
 * and version exit with 0 before any App is constructed.
 */
#include <iostream>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/Version.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = app::ParseCommandLine(argc, argv, error);
    if (!options) {
        std::cerr << "deckbound: " << error << "\n" << app::UsageText();
        return 2;
    }
    if (options->help) {
        std::cout << app::UsageText();
        return 0;
    }
    if (options->version) {
        std::cout << app::VersionLine() << "\n";
        return 0;
    }
    return app::App(*options).Run();
}
