// The Sandforge executable: parses the command line and hands over to GameApp.

#include <iostream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "GameApp.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto commandLine = CommandLine::Parse(args, &error);
    if (!commandLine) {
        // One line, as every error; the usage is one --help away.
        std::cerr << "sandforge: " << error << " (sandforge --help lists the options)\n";
        return GameApp::kExitBadArguments;
    }
    if (commandLine->help) {
        std::cout << CommandLine::Usage() << "\n";
        return GameApp::kExitOk;
    }
    return GameApp(*commandLine).Run();
}
