#pragma once

#include "server/Device.h"
#include "server/GameServer.h"
#include "server/testing/ServerProbe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

namespace pellamor::server {

inline const std::string PLAYER_TOKEN = "sandbox-token.100000000000001";
inline const std::string FRIEND_ID = "100000000000002";
inline const std::string FRIEND_TOKEN = "sandbox-token." + FRIEND_ID;

constexpr int HOUR = 3600;

/// A running server with a folder of its own and a clock that stands still, and a device that has not logged in.
class ServerFixture : public testing::Test {
protected:
    ServerFixture();
    ~ServerFixture() override;

    /// Stops the server and starts another with the present `options`.
    void restart();

    /// Prepares an account and logs the device in to it. Gives the answer's `user`.
    Json logInAs(const AccountSetup& setup);

    AccountReport account() const { return probe->account(device.id); }
    std::string logText() const;

    std::filesystem::path folder;
    std::atomic<std::int64_t> now = 1'800'000'000;
    ServerOptions options;
    std::optional<GameServer> server;
    std::optional<ServerProbe> probe;
    Device device{0};

private:
    mutable std::mutex _logMutex;
    std::string _log;
};

}  // namespace pellamor::server
