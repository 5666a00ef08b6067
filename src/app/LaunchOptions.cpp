/*
 * Turns command-line text into LaunchOptions. Each parser takes the raw text and either returns a
 * finished value or throws std::invalid_argument; addParsed hooks it into CLI11 and writes the
 * result straight into the options. An option that is not given runs no parser, so its field keeps
 * the default from the struct.
 */
#include "app/LaunchOptions.h"

#include "platform/render/Bitmap.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>

namespace pellamor {
namespace {

constexpr int MIN_SIDE = 160;

/// 0 for anything but a number of pixels that a window can have.
int parseSide(std::string_view text) {
    // Stays 0 when the text has no number or one too large for an int, which the lower bound then
    // refuses. The comparison with the end refuses trailing characters, so "720p" gives 0 although
    // 720 was read.
    int side = 0;
    const char* end = std::from_chars(text.begin(), text.end(), side).ptr;
    return end == text.end() && side >= MIN_SIDE && side <= Bitmap::MAX_SIDE ? side : 0;
}

std::string parseUrl(std::string_view url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        throw std::invalid_argument(fmt::format("'{}' does not begin with http:// or https://", url));
    }
    // The root always ends in one slash, so paths can be appended to it directly.
    return fmt::format("{}{}", url, url.ends_with('/') ? "" : "/");
}

template <class T>
CLI::Option* addParsed(CLI::App& program, const char* name, T& value, T (*parse)(std::string_view), const char* help) {
    // The value is held by reference and written during parsing, so the options have to outlive
    // the parse. CLI11 reports its own ValidationError as a usage error, hence the translation.
    const auto read = [name, &value, parse](const std::string& text) {
        try {
            value = parse(text);
        } catch (const std::invalid_argument& error) {
            throw CLI::ValidationError(name, error.what());
        }
    };
    return program.add_option_function<std::string>(name, read, help);
}

}  // namespace

Profile parseProfile(std::string_view name) {
    if (name != "ios" && name != "android" && name != "web") {
        throw std::invalid_argument(fmt::format("'{}' is not ios, android or web", name));
    }
    return name == "ios" ? Profile::Ios : name == "android" ? Profile::Android : Profile::Web;
}

Extent parseSize(std::string_view text) {
    // Without an "x" the position is npos, and npos + 1 wraps to 0, so both sides are read from
    // the whole text. "1280" would then pass as 1280 by 1280, which is why npos is tested as well.
    // In "1280x720x2" the second side is "720x2" and is refused.
    const std::size_t cross = text.find('x');
    const Extent size{parseSide(text.substr(0, cross)), parseSide(text.substr(cross + 1))};
    if (cross == std::string_view::npos || size.width == 0 || size.height == 0) {
        throw std::invalid_argument(
            fmt::format("'{}' is not WxH with sides from {} to {}", text, MIN_SIDE, Bitmap::MAX_SIDE));
    }
    return size;
}

void addLaunchOptions(CLI::App& program, LaunchOptions& options) {
    addParsed(program, "--profile", options.profile, parseProfile, "The device that the app believes it runs on (ios)")
        ->type_name("ios|android|web");
    addParsed(program, "--size", options.size, parseSize, "The window's size in pixels (1280x720)")->type_name("WxH");
    program.add_option("--data", options.dataFolder, "Keep the account, the cache and the logs under this folder")
        ->type_name("DIR");
    addParsed(program, "--server", options.serverUrl, parseUrl, "Play on this server instead of the built-in one")
        ->type_name("URL");
}

}  // namespace pellamor
