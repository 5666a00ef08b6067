/*
 * Keeps a launcher, which holds the server, for the whole session, and a runtime that lasts from
 * power-on to quit. `powerOn` makes whichever is missing, and `launch`, `skip` and `probe` call
 * it. Waiting comes down to `step`, which lets pending requests finish, plays one frame and then
 * checks the error log. `_nowMillis` mirrors the runtime's clock for the server and carries the
 * time over from one run to the next.
 */
#include "drive/Session.h"

#include "core/bag/Bag.h"
#include "core/utils/Numbers.h"
#include "drive/Arguments.h"
#include "platform/BackgroundWork.h"
#include "platform/display/Stage.h"
#include "platform/extensions/sandbox/SandboxFacebook.h"
#include "platform/http/HttpClient.h"
#include "scenes/display/AlertDialog.h"
#include "scenes/display/LoaderIcon.h"

#include <ostream>

namespace pellamor::drive {
namespace {

/// In real seconds; longer than any request's own timeout.
constexpr double NETWORK_PATIENCE = 60;
/// Longer than any pause between two loads of the start-up, and than a popup takes to come in.
constexpr double QUIET_SECONDS = 1;

// A spinner does not count while an alert shows, because no amount of stepping answers the alert;
// a busy HTTP client counts even then.
bool isLoading() {
    const auto* spinner = Runtime::current().find<LoaderIcon>();
    const auto* alert = Runtime::current().find<AlertDialog>();
    return HttpClient::instance().isBusy() || (spinner && spinner->isLoading() && !(alert && alert->isShowing()));
}

}  // namespace

Session::Session(Settings settings, std::ostream& output) : _settings(std::move(settings)), _output(output) {
    if (_settings.launch.dataFolder.empty()) {
        _settings.launch.dataFolder = _scratch.path();
    }
}

Settings& Session::settings() {
    if (isOn()) {
        fail("this has to come before the first line that uses the app or the server");
    }
    return _settings;
}

void Session::powerOn() {
    if (_runtime) {
        return;
    }
    // A later run draws afresh, and its clock goes on from where the last one stopped.
    _runtime.emplace(_settings.seed + _runs++);
    HttpClient::instance().moveOnlyWhenAwaited();
    BackgroundWork::instance().answerOnlyWhenAwaited();
    if (_launcher) {
        _runtime->setClock(std::make_unique<SteppedClock>(_nowMillis));
    } else {
        // The server's clock reads this, so it is set before the launcher is made with that clock.
        _nowMillis = wallClock().epochMillis();
        _monkeyRandom = UniformRandom(~_settings.seed);
        _launcher.emplace(_settings.launch, serverOptions());
        if (server::GameServer* server = _launcher->localServer()) {
            _probe.emplace(*server);
        }
    }
    _launcher->prepareDevice();
}

// The lambdas hold `this`, and the server may call them as long as the launcher lives.
// `_nowMillis` and `_errors` are declared before `_launcher` and so are destroyed after it; keep
// that order.
server::ServerOptions Session::serverOptions() {
    const auto clock = [this] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(_nowMillis)); };
    const auto log = [this](server::Severity severity, const std::string& line) {
        if (severity == server::Severity::Error) {
            _errors->report("Server: " + line);
        }
    };
    return {.contentFolders = {server::defaultContentFolder(), PELLAMOR_TEST_CONTENT_DIR},
            .clock = clock,
            .seed = _settings.seed,
            .dataPatch = _settings.dataPatch,
            .extraGames = _settings.extraGames,
            .log = log};
}

void Session::launch(RootFactory makeRoot) {
    // Set before the first step, which refuses to run without it. It stays set when the start
    // fails, so that `quit` still closes the app.
    if (std::exchange(_launched, true)) {
        fail("the app is running already");
    }
    powerOn();
    _launcher->launch(std::move(makeRoot));
    if (!waitUntil([] { return Stage::instance().numChildren() > 0; })) {
        fail("the app did not start");
    }
}

void Session::quit() {
    if (std::exchange(_launched, false)) {
        Application::instance().exit();
        // Read while the runtime still has its clock; the next `powerOn` goes on from it.
        _nowMillis = wallClock().epochMillis();
    }
    _runtime.reset();
}

void Session::step() {
    if (!_launched) {
        fail("the app is not running");
    }
    // Answers arrive before the frame, so what a frame sees does not depend on how fast the
    // network was.
    awaitAnswers();
    if (_wrapFrames) {
        _wrapFrames([this] { _runtime->step(); });
    } else {
        _runtime->step();
    }
    _errors->check();
}

void Session::awaitAnswers() {
    _nowMillis = wallClock().epochMillis();
    if (auto* http = _runtime->find<HttpClient>()) {
        http->awaitTransfers(NETWORK_PATIENCE);
    }
    if (auto* work = _runtime->find<BackgroundWork>()) {
        work->awaitAll();
    }
}

void Session::wait(double seconds) {
    waitUntil([] { return false; }, seconds);
}

bool Session::waitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first step and after each one: a wait of two steps makes
    // three tests. Zero seconds test once and play nothing.
    for (auto stepsLeft = saturate<std::int64_t>(std::round(seconds / Runtime::STEP)); !condition(); step()) {
        if (stepsLeft-- <= 0) {
            return false;
        }
    }
    return true;
}

void Session::settle() {
    double quietSince = Runtime::current().elapsed();
    const auto hasBeenQuiet = [&] {
        const double now = Runtime::current().elapsed();
        // Loading pushes the start of the quiet forward: when it is last seen 4 s after the call,
        // the wait ends at 5 s. Seen later than 29 s, it leaves too little of the 30.
        quietSince = isLoading() ? now : quietSince;
        return now - quietSince >= QUIET_SECONDS;
    };
    if (!waitUntil(hasBeenQuiet)) {
        fail("the app is still loading");
    }
}

void Session::skip(double seconds) {
    powerOn();
    // The product is worked out in 64 bits: 3,000,000 seconds are 3,000,000,000 milliseconds, too
    // many for a 32-bit int.
    dynamic_cast<SteppedClock&>(wallClock()).skip(saturate<int>(seconds) * std::int64_t{1000});
    _nowMillis = wallClock().epochMillis();
}

server::ServerProbe& Session::probe() {
    powerOn();
    if (!_probe) {
        fail("this needs the built-in server");
    }
    awaitAnswers();
    return *_probe;
}

void Session::prepareAccount(server::AccountSetup setup) {
    if (_launched) {
        fail("an account is prepared before the app starts");
    }
    // A hosting page knows no guests.
    setup.facebook |= _settings.launch.profile == Profile::Web;
    const server::PreparedAccount account = probe().prepareAccount(setup);
    setBag(GUEST_ID_KEY, setup.facebook ? std::nullopt : std::optional(account.guestId), true);
    if (setup.facebook) {
        SandboxFacebook::install().connectAs();
    }
    // Replaces any earlier ledger, so the next audit reckons from this account as the server
    // reports it now.
    _ledger.emplace(account.id, probe().account(account.id), setup.level);
}

std::vector<server::SeenRequest>& Session::requests() {
    std::ranges::move(probe().takeRequests(), std::back_inserter(_requests));
    return _requests;
}

void Session::print(const std::string& line) {
    _output << line << std::endl;
}

}  // namespace pellamor::drive
