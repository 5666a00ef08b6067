#pragma once

#include "app/Launcher.h"
#include "drive/ErrorWatch.h"
#include "drive/Ledger.h"
#include "platform/Chance.h"
#include "platform/Runtime.h"
#include "server/testing/ServerProbe.h"
#include "support/TempFolder.h"

#include <atomic>
#include <functional>
#include <iosfwd>
#include <set>

namespace pellamor::drive {

struct Settings {
    LaunchOptions launch;
    std::uint64_t seed = 1;
    /// Those of "profile", "size" and "seed" that the command line gave; it goes before the script.
    std::set<std::string> pinned;
    /// Fixture games for the catalogue, and a merge patch over the server's game data.
    std::vector<server::Game> extraGames;
    std::string dataPatch;
};

/// What a script plays on: a device with its files, a server, and the app, which may be quit and started again.
/// App and server share one virtual clock, which moves only in `step` and `skip`.
class Session {
public:
    /// How many game seconds a wait lasts unless its line says otherwise.
    static constexpr double PATIENCE = 30;

    Session(Settings settings, std::ostream& output);

    /// Fails once the device is on, since they could no longer take effect.
    Settings& settings();
    /// Starts the server and a runtime, if that has not happened yet, but not the app.
    void powerOn();
    bool isOn() const { return _launcher.has_value(); }

    /// Launches the app and steps until its root scene is there.
    void launch(RootFactory makeRoot = makeRootScene);
    bool isLaunched() const { return _launched; }
    /// Closes the app as the window's button does. The files, the server and the clock stay.
    void quit();

    /// One frame, once the requests under way have been answered. Fails at an error in the log.
    void step();
    /// From now on every frame's step goes through the wrapper, which may draw it and time it. Empty to stop.
    using FrameWrapper = std::function<void(const std::function<void()>& step)>;
    void wrapFrames(FrameWrapper wrapper) { _wrapFrames = std::move(wrapper); }
    void wait(double seconds);
    /// Steps until the condition holds; false when it has not within that time.
    bool waitUntil(const std::function<bool()>& condition, double seconds = PATIENCE);
    /// Steps until nothing has been loading for a while, or the app is waiting for the answer to an alert.
    void settle();
    /// Moves the date and time on without playing.
    void skip(double seconds);

    /// Fails when the server is elsewhere.
    server::ServerProbe& probe();
    /// Makes an account on the server, and makes it the one that the device logs in to.
    void prepareAccount(server::AccountSetup setup);
    /// The requests that the script has not dealt with yet; a command removes those it has.
    std::vector<server::SeenRequest>& requests();

    /// Empty until an account has been prepared or audited.
    std::optional<Ledger>& ledger() { return _ledger; }

    /// The draws of random play, from the run's seed and apart from the game's own.
    RandomSource& monkeyRandom() { return _monkeyRandom; }

    ErrorWatch& errors() { return *_errors; }
    void print(const std::string& line);

private:
    server::ServerOptions serverOptions();
    void awaitAnswers();

    Settings _settings;
    std::ostream& _output;
    TempFolder _scratch;
    std::shared_ptr<ErrorWatch> _errors = std::make_shared<ErrorWatch>();
    LogConnection _errorConnection{_errors};
    std::atomic<std::int64_t> _nowMillis = 0;  // the server's threads read it
    std::optional<Launcher> _launcher;
    std::optional<server::ServerProbe> _probe;
    std::vector<server::SeenRequest> _requests;
    std::optional<Ledger> _ledger;
    std::optional<Runtime> _runtime;
    UniformRandom _monkeyRandom{0};
    FrameWrapper _wrapFrames;
    int _runs = 0;
    bool _launched = false;
};

}  // namespace pellamor::drive
