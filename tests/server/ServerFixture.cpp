/*
 * Gives a test a temporary folder, a server that takes its time from `now`, a probe into that
 * server and a device that points at it. The server starts in the constructor; a test that needs
 * other options changes them and calls restart().
 */
#include "server/ServerFixture.h"

#include <cstdlib>

namespace pellamor::server {

ServerFixture::ServerFixture() {
    std::string pattern = std::filesystem::temp_directory_path() / "pellamor-server-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("Cannot make a temporary folder.");
    }
    folder = pattern;
    options = {.dataFolder = folder / "data",
               .contentFolders = {folder / "content", folder / "fixtures"},
               .clock = [this] { return std::chrono::system_clock::time_point(std::chrono::seconds(now)); },
               .seed = 1,
               .log =
                   [this](Severity severity, const std::string& line) {
                       // An error in the server's log fails the running test.
                       EXPECT_NE(severity, Severity::Error) << line;
                       const std::scoped_lock lock(_logMutex);
                       _log += line + '\n';
                   }};
    restart();
}

ServerFixture::~ServerFixture() {
    // The server's log callback uses _logMutex and _log, which are declared after `server` and
    // would otherwise be destroyed before it.
    probe.reset();
    server.reset();
    std::filesystem::remove_all(folder);
}

void ServerFixture::restart() {
    probe.reset();
    // emplace() destroys the old server before it builds the new one, so the two never hold the
    // data folder at once. The port may change, hence the next line.
    probe.emplace(server.emplace(options));
    device.port = server->port();
}

Json ServerFixture::logInAs(const AccountSetup& setup) {
    const PreparedAccount prepared = probe->prepareAccount(setup);
    return device.login({{"uuid", prepared.guestId}, {"access_token", prepared.accessToken}});
}

std::string ServerFixture::logText() const {
    const std::scoped_lock lock(_logMutex);
    return _log;
}

}  // namespace pellamor::server
