#pragma once

#include "app/StageFit.h"
#include "platform/shell/Application.h"

#include <filesystem>

namespace CLI {
class App;
}

namespace pellamor {

/// What the command line says about a run of the app.
struct LaunchOptions {
    Profile profile = Profile::Ios;
    Extent size{1280, 720};
    std::filesystem::path dataFolder;  ///< empty for the XDG folders
    std::string serverUrl;             ///< empty for a server inside the process
};

/// "ios", "android" or "web". Throws `std::invalid_argument`, as does the next.
Profile parseProfile(std::string_view name);
/// "1280x720".
Extent parseSize(std::string_view text);

/// Adds --profile, --size, --data and --server to a program's options.
void addLaunchOptions(CLI::App& program, LaunchOptions& options);

}  // namespace pellamor
