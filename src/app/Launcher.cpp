#include "app/Launcher.h"

#include "app/Mobile.h"
#include "app/NoticeBoard.h"
#include "app/RecordsWait.h"
#include "platform/Runtime.h"
#include "platform/http/Url.h"
#include "platform/log/Logger.h"
#include "platform/shell/Window.h"

#include <fmt/format.h>
#include <malloc.h>

namespace pellamor {
namespace {

namespace fs = std::filesystem;

constexpr Logger LOG{"Launcher"};

/// Blocks from here up are mapped on their own and go back to the system when freed.
constexpr int MAPPED_BLOCK_BYTES = 128 * 1024;

/// Changes whenever a library is rebuilt, added or removed.
std::uint32_t contentStamp(const std::vector<fs::path>& folders) {
    std::size_t stamp = 0;
    for (const fs::path& folder : folders) {
        std::error_code error;
        for (fs::recursive_directory_iterator file(folder, error), end; file != end; file.increment(error)) {
            if (file->path().extension() == ".zkb") {
                const auto modified = file->last_write_time(error).time_since_epoch().count();
                stamp += std::hash<std::string>()(fmt::format("{} {}", file->path().string(), modified));
            }
        }
    }
    return static_cast<std::uint32_t>(stamp);
}

void keepApart(Folders& folders, const fs::path& subfolder) {
    folders.cache /= subfolder;
    folders.storage /= subfolder;
}

}  // namespace

Launcher::Launcher(LaunchOptions options, server::ServerOptions serverOptions)
    : _options(std::move(options)),
      _folders(_options.dataFolder.empty() ? Folders::standard() : Folders::under(fs::absolute(_options.dataFolder))),
      _contentFolders(serverOptions.contentFolders) {
    // A game's pictures and sounds are decoded into large blocks that all go when the game closes. Left to itself the
    // allocator raises this limit after the first such block is freed, and then keeps the next games' blocks in its
    // arenas, one to each loading thread: after a few games the app held twice the memory that it used.
    mallopt(M_MMAP_THRESHOLD, MAPPED_BLOCK_BYTES);
    if (_options.serverUrl.empty()) {
        serverOptions.dataFolder = _folders.storage / "server";
        _serverOptions = std::move(serverOptions);
        startServer();
    } else {
        // Another server would replace the stored guest id with one of its own, and the local account would be lost.
        keepApart(_folders, percentEncode(_options.serverUrl));
    }
    if (_options.profile == Profile::Web) {
        // The web's libraries have the names of the mobile ones, and the bag records what the cache holds.
        keepApart(_folders, "web");
    }
}

void Launcher::prepareDevice() const {
    Application& app = Application::instance();
    app.setProfile(_options.profile);
    // A cached library is trusted for as long as the version stays the same, so rebuilt content has to change it.
    app.setVersion(fmt::format("{}+{:08x}", app.version(), contentStamp(_contentFolders)));
    Window::instance().resize(_options.size.width, _options.size.height);
    Folders::use(_folders);
}

bool Launcher::startServer() {
    try {
        _options.serverUrl = _server.emplace(*_serverOptions).url();
        return true;
    } catch (const server::RecordsInUse& error) {
        _serverTrouble = error.what();
        return false;
    }
}

void Launcher::launch(RootFactory makeRoot) {
    registerLayers();
    if (_serverOptions && !_server) {
        // Playing on would save over what the other copy keeps, so the game waits until the records are free.
        LOG.warn("The game's records are held elsewhere: {0}", _serverTrouble);
        Runtime::current().provide(make<RecordsWait>(
            [this] { return startServer(); }, [this, makeRoot = std::move(makeRoot)] { launchEntry(makeRoot); }));
        return;
    }
    launchEntry(std::move(makeRoot));
}

void Launcher::launchEntry(RootFactory makeRoot) {
    Runtime::current().provide(make<NoticeBoard>(localServer(), _launches++ == 0));
    Runtime::current().provide(make<Mobile>(_options.serverUrl, std::move(makeRoot)));
}

}  // namespace pellamor
