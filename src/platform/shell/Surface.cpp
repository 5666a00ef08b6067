#include "platform/shell/Surface.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <link.h>

#include <cstdlib>
#include <stdexcept>

#ifdef __SANITIZE_ADDRESS__
/// SDL asks the desktop's message bus about screen savers, and that library never frees its last buffer.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

/// The sanitizer guesses where a loaded driver's thread-local data lies, and its leak check crashes on a wrong guess.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace pellamor {

namespace {

constexpr Surface::Pixels SMALLEST_WINDOW{320, 180};
constexpr const char* OFF_SCREEN_THREADS = "2";

[[noreturn]] void fail(std::string_view problem) {
    throw std::runtime_error(fmt::format("{} ({})", problem, SDL_GetError()));
}

/// Mesa's drivers keep some memory for good. Were they unloaded, the leak checker would take it for lost.
void keepDriversLoaded() {
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* found) {
            const std::string_view path = library->dlpi_name;
            if (path.ends_with("_dri.so") || path.find("_mesa.so") != path.npos || path.find("/libEGL.") != path.npos) {
                static_cast<std::vector<std::string>*>(found)->emplace_back(path);
            }
            return 0;
        },
        &drivers);
    for (const std::string& driver : drivers) {
        dlopen(driver.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

/// With no display to be found, SDL falls back on drivers that show nothing.
bool fellBackOnNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER");
}

}  // namespace

Surface::Video::Video(bool offScreen) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (offScreen) {
        // Tests and scripts run side by side, and would each take every core for the odd picture.
        setenv("LP_NUM_THREADS", OFF_SCREEN_THREADS, 0);
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) {
        fail("Cannot open a window: there is no display");
    }
}

Surface::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<Surface> Surface::onScreen(const std::string& title, Pixels size) {
    return std::unique_ptr<Surface>(new Surface(title, size, false));
}

std::unique_ptr<Surface> Surface::offScreen(Pixels size) {
    return std::unique_ptr<Surface>(new Surface({}, size, true));
}

Surface::Surface(const std::string& title, Pixels size, bool offScreen)
    : _video(offScreen), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    if (!offScreen && fellBackOnNoDisplay()) {
        throw std::runtime_error("Cannot open a window: there is no display");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                   size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_window) {
        fail("Cannot open a window that draws with OpenGL ES 3.0");
    }
    if (!offScreen) {
        SDL_SetWindowMinimumSize(window(), SMALLEST_WINDOW.width, SMALLEST_WINDOW.height);
    }
    renewContext();
}

Surface::Pixels Surface::pixels() const {
    Pixels size;
    SDL_GL_GetDrawableSize(window(), &size.width, &size.height);
    return size;
}

Point Surface::toPixels(Point point) const {
    int width = 0;
    SDL_GetWindowSize(window(), &width, nullptr);
    return point * (static_cast<float>(pixels().width) / static_cast<float>(std::max(width, 1)));
}

void Surface::present(Stage& stage) {
    const Pixels size = pixels();
    _renderer->drawToWindow(stage, size.width, size.height);
    SDL_GL_SwapWindow(window());
}

void Surface::renewContext() {
    _renderer.reset();
    _context.reset();
    _context.reset(SDL_GL_CreateContext(window()));
    keepDriversLoaded();
    if (!_context) {
        fail("The graphics driver offers no OpenGL ES 3.0");
    }
    SDL_GL_SetSwapInterval(1);
    _renderer = std::make_unique<gl::Renderer>();
}

}  // namespace pellamor
