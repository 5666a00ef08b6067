#include "bench/Screen.h"
#include "bench/Timing.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "platform/log/Logger.h"
#include "platform/render/gl/Box.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <mutex>
#include <sstream>

namespace pellamor {
namespace {

drive::Settings atBenchSize() {
    drive::Settings settings;
    settings.launch.size = {Screen::WIDTH, Screen::HEIGHT};
    return settings;
}

/// Every 97th frame, or every so many as `BENCH_CHECK_EVERY` says (1 checks them all, at the price of the timing).
std::size_t framesBetweenChecks() {
    const char* value = std::getenv("BENCH_CHECK_EVERY");
    return value ? std::max(std::stoul(value), 1UL) : 97;
}

/// The lines logged since the last `take`, from any thread.
class LinesLogged final : public LogTarget {
public:
    void write(const LogEntry& entry) override {
        const std::lock_guard lock(_mutex);
        _lines += fmt::format("    {} {}: {}\n", levelName(entry.level), entry.name, entry.message);
    }
    std::string take() {
        const std::lock_guard lock(_mutex);
        return std::exchange(_lines, {});
    }

private:
    std::mutex _mutex;
    std::string _lines;
};

/// With `BENCH_SLOW_MS` set, each frame that takes longer is written to the standard error stream with what it logged,
/// and so is each frame that differs from the same drawn whole.
double slowFrameMilliseconds() {
    const char* value = std::getenv("BENCH_SLOW_MS");
    return value ? std::stod(value) : 0;
}

/// The whole app, played by scripts, with every frame drawn as a window would draw it and timed from its step to the
/// finished picture.
class DrawnApp {
public:
    DrawnApp() {
        setenv("LP_NUM_THREADS", std::to_string(std::thread::hardware_concurrency()).c_str(), 0);
        _session.wrapFrames([this](const std::function<void()>& step) { drawn(step); });
    }
    ~DrawnApp() {
        _session.wrapFrames({});
        _session.quit();
    }

    void play(const std::string& script) {
        std::istringstream lines(script);
        drive::runLines(lines, _session);
    }
    /// Forgets the frames so far.
    void restartTiming() {
        _frames.clear();
        _steps.clear();
        _mostDrawCalls = 0;
        _checkedFrames = 0;
        _differingFrames = 0;
        _processorChecking = 0;
        _processorAtStart = processorMilliseconds();
    }

    void report(benchmark::State& state) {
        std::ranges::sort(_frames);
        const auto share = [&](double fraction) {
            return _frames[static_cast<std::size_t>(fraction * static_cast<double>(_frames.size() - 1))];
        };
        state.counters["frames"] = static_cast<double>(_frames.size());
        state.counters["median_ms"] = share(0.5);
        state.counters["p95_ms"] = share(0.95);
        state.counters["p99_ms"] = share(0.99);
        state.counters["worst_ms"] = _frames.back();
        state.counters["step_median_ms"] = median(_steps);
        state.counters["draw_calls"] = _mostDrawCalls;
        // What a frame costs all the threads together, which depends far less than its time on what else the machine
        // is running.
        state.counters["processor_ms"] =
            (processorMilliseconds() + _processorChecking - _processorAtStart) / static_cast<double>(_frames.size());
        state.counters["checked_frames"] = _checkedFrames;
        state.counters["differing_frames"] = _differingFrames;
    }

private:
    static double processorMilliseconds() {
        timespec time{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_nsec) / 1e6;
    }

    void drawn(const std::function<void()>& step) {
        gl::Renderer& renderer = Window::instance().surface().renderer();
        _steps.push_back(millisecondsOf(step));
        const double drawing = millisecondsOf([&] {
            renderer.drawToWindow(Stage::instance(), Screen::WIDTH, Screen::HEIGHT);
            glFinish();
        });
        _frames.push_back(_steps.back() + drawing);
        if (_slowFrame > 0) {
            const std::string logged = _logged->take();
            if (_frames.back() > _slowFrame) {
                std::fprintf(stderr, "frame %zu: %.1f ms, step %.1f ms, drawing %.1f ms\n%s", _frames.size(),
                             _frames.back(), _steps.back(), drawing, logged.c_str());
            }
        }
        _mostDrawCalls = std::max(_mostDrawCalls, renderer.drawCalls());
        if (_frames.size() % _framesBetweenChecks == 0) {
            _processorChecking += processorMilliseconds();
            checkWindow(renderer);
            _processorChecking -= processorMilliseconds();
        }
    }

    /// The window mends only what changed from frame to frame; now and then it is held against a picture drawn whole.
    void checkWindow(gl::Renderer& renderer) {
        constexpr int WIDTH = Screen::WIDTH;
        constexpr int HEIGHT = Screen::HEIGHT;
        std::vector<std::uint8_t> shown(std::size_t{WIDTH} * HEIGHT * 4);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glReadPixels(0, 0, WIDTH, HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, shown.data());
        const Bitmap whole = renderer.capture(Stage::instance(), WIDTH, HEIGHT);
        const std::size_t row = std::size_t{WIDTH} * 4;
        int differing = 0;
        int most = 0;
        gl::Box where;
        for (std::size_t y = 0; y < HEIGHT; ++y) {
            // The window's rows run from the bottom, and it may have no alpha.
            for (std::size_t x = 0; x < row; ++x) {
                const int difference = std::abs(shown[(HEIGHT - 1 - y) * row + x] - whole.pixels[y * row + x]);
                if (x % 4 != 3 && difference > 2) {
                    ++differing;
                    most = std::max(most, difference);
                    where.include(Point{static_cast<float>(x / 4), static_cast<float>(y)});
                }
            }
        }
        ++_checkedFrames;
        _differingFrames += differing > 0 ? 1 : 0;
        if (differing > 0 && _slowFrame > 0) {
            std::fprintf(stderr,
                         "frame %zu differs from the same drawn whole in %d colours, up to %d, from %g,%g to %g,%g\n",
                         _frames.size(), differing, most, where.left, where.top, where.right, where.bottom);
        }
    }

    std::ostringstream _output;
    drive::Session _session{atBenchSize(), _output};
    double _slowFrame = slowFrameMilliseconds();
    std::size_t _framesBetweenChecks = framesBetweenChecks();
    std::shared_ptr<LinesLogged> _logged = std::make_shared<LinesLogged>();
    std::optional<LogConnection> _logging = _slowFrame > 0 ? std::optional<LogConnection>(std::in_place, _logged)
                                                           : std::nullopt;
    std::vector<double> _frames;
    std::vector<double> _steps;
    int _mostDrawCalls = 0;
    int _checkedFrames = 0;
    int _differingFrames = 0;
    double _processorChecking = 0;  // less than nothing: what the checks took, to leave out
    double _processorAtStart = 0;
};

/// The set-up reaches the screen; only the frames of the play are counted.
void playScreen(benchmark::State& state, const std::string& setUp, const std::string& play) {
    try {
        DrawnApp app;
        app.play(setUp);
        app.restartTiming();
        for ([[maybe_unused]] auto iteration : state) {
            app.play(play);
        }
        app.report(state);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

const std::string PLAYER = "account coins=100000 level=20 percent=66 tutorial=done daily=none hourly-step=3\n";

/// Paging through the games and back, twice.
void lobbyPaging(benchmark::State& state) {
    playScreen(state, PLAYER + "start\nwait 3\n", R"(
repeat 2
  swipe games_area left
  wait 1
  swipe games_area left
  wait 1
  swipe games_area right
  wait 1
  swipe games_area right
  wait 1
end
)");
}

/// Spins with their wins, until the sand bonus, which is played to its end.
void slotSpinToBonus(benchmark::State& state) {
    playScreen(state, "game \"Isle Features\" slot\n" + PLAYER + "start\nopen isle_features\n", R"(
let controls close_button|later_button|collect_button|fs_skip_button|fs-spin-button|popup_fs_win.button|sand_bonus_end.button|chest_bonus_end.button|chest_bonus_intro.button|popup_fs.button|mound|chest
play-until sand_bonus_intro.button play_button|$controls 900
wait 1.5
tap sand_bonus_intro.button
until-enabled mound
wait 1.5
repeat 3
  tap-if mound
  wait 0.6
end
play-until sand_bonus_end.button $controls
wait 1.5
play-until max_bet_button $controls
)");
}

/// Four rounds on four cards at the highest bet, with the extra balls' offers declined.
void bingoFourCards(benchmark::State& state) {
    playScreen(state, PLAYER + "start\nopen rivizud_bingo\nuntil-enabled max_bet_button\ntap max_bet_button\n", R"(
let popups close_button|button|later_button|collect_button|close-button|target_0|target_1|target_2|target_3|target_4|target_5|target_6|target_7|target_8|target_9|target_10|target_11|target_12|target_13|target_14
expect cards_button 4
repeat 4
  tap play_button
  wait 1.2
  play-until max_bet_button|cancel-button $popups
  play-until max_bet_button cancel-button|$popups
end
)");
}

/// Bets on three spots, the deal, and each hand stood on until the round is settled.
void blackjackDeal(benchmark::State& state) {
    playScreen(state, "seed 103966\n" + PLAYER + "start\nopen blackjack\nuntil-enabled button-chip-red\n", R"(
tap button-chip-red
tap button-bet-hand-3
tap button-chip-orange
tap button-bet-hand-2
tap button-chip-blue
tap button-bet-hand-1
until-enabled button-bet
tap button-bet
play-until button-repeat-bet button-stand
)");
}

/// The island map, dragged about and zoomed all the way in and out.
void islandMap(benchmark::State& state) {
    playScreen(state, PLAYER + "start\ntap menu-button\nwait 0.6\ntap map_button\nsettle\n", R"(
swipe map_background down
wait 1
swipe map_background right
wait 1
repeat 4
  tap plus_magnify
  wait 0.6
end
swipe map_background up
wait 1
repeat 4
  tap minus_magnify
  wait 0.6
end
)");
}

/// In MB, from the kernel's account of this process: "VmRSS" for now, "VmHWM" for the most so far.
double residentMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":")) {
            return std::stod(line.substr(field.size() + 1)) / 1024;
        }
    }
    return 0;
}

/// Every game in the catalogue opened, looked at and closed, five rounds over. Memory, not time: the resident set
/// after the first round and after the fifth, which should be alike, and the peak.
void gamesOpenedFiveTimes(benchmark::State& state) {
    constexpr int ROUNDS = 5;
    std::string round;
    for (const std::string game :
         {"treasure_isle", "rivizud_bingo", "blackjack", "polar_spins", "dorvel_bingo", "derby_day", "tavorin_lagoon",
          "golden_goal", "lucky_clover", "tavorin_surf", "haunted_crypt"}) {
        round += fmt::format("open {}\nwait 2\ntap lobby-button|button-main-menu\nsettle\n", game);
    }
    try {
        DrawnApp app;
        app.play(PLAYER + "start\nwait 2\n");
        state.counters["lobby_mb"] = residentMegabytes("VmRSS");
        for ([[maybe_unused]] auto iteration : state) {
            for (int index = 1; index <= ROUNDS; ++index) {
                app.play(round);
                if (index == 1 || index == ROUNDS) {
                    state.counters[fmt::format("after_round_{}_mb", index)] = residentMegabytes("VmRSS");
                }
            }
        }
        state.counters["growth_percent"] =
            100 * (state.counters["after_round_5_mb"] / state.counters["after_round_1_mb"] - 1);
        state.counters["peak_mb"] = residentMegabytes("VmHWM");
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

BENCHMARK(lobbyPaging)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(slotSpinToBonus)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(bingoFourCards)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(blackjackDeal)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(islandMap)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(gamesOpenedFiveTimes)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace pellamor
