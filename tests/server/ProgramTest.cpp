/*
 * Starts the server program in processes of its own to check that an answered save survives a kill
 * and that SIGTERM ends the program with status 0.
 */
#include "server/ServerFixture.h"

#include <sys/wait.h>

#include <csignal>
#include <cstdio>

namespace pellamor::server {
namespace {

/// `pellamor-server` in a process of its own.
class ServerProcess {
public:
    // The shell prints its process id and then becomes the server through exec, so the id read
    // here is the server's own and signals reach it directly. Port 0 lets the system choose, and
    // the line that names the port also tells that the server is listening.
    explicit ServerProcess(const std::filesystem::path& data)
        : _output(popen(("echo $$; exec '" SERVER_PROGRAM "' --port 0 --data '" + data.string() + "'").c_str(), "r")) {
        if (std::fscanf(_output, "%d Listening on http://127.0.0.1:%d/", &_process, &port) != 2) {
            throw std::runtime_error("The server did not start.");
        }
    }

    ~ServerProcess() {
        if (_output != nullptr) {
            end(SIGKILL);
        }
    }

    /// Gives the status that the process ends with.
    int end(int signal) {
        kill(_process, signal);
        // pclose() waits for the process and may be called only once, so the pointer is cleared
        // for the destructor.
        return pclose(std::exchange(_output, nullptr));
    }

    int port = 0;

private:
    std::FILE* _output;
    int _process = 0;
};

using Program = ServerFixture;

TEST_F(Program, AKillLosesNothingThatWasAnsweredAndATerminationIsClean) {
    ServerProcess first(folder / "apart");
    device.port = first.port;
    const std::string guestId = device.login()["uuid"];
    ASSERT_EQ(device.save(4321).status, 200);
    EXPECT_TRUE(WIFSIGNALED(first.end(SIGKILL)));

    ServerProcess second(folder / "apart");
    device.port = second.port;
    EXPECT_EQ(device.login({{"uuid", guestId}})["account"]["coins"], 4321);
    EXPECT_EQ(second.end(SIGTERM), 0);
}

}  // namespace
}  // namespace pellamor::server
