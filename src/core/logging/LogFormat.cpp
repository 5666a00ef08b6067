#include "core/logging/LogFormat.h"

#include "core/utils/Utils.h"
#include "platform/Runtime.h"
#include "platform/shell/Application.h"
#include "platform/shell/Window.h"

#include <fmt/format.h>

#include <array>
#include <ctime>
#include <filesystem>

namespace pellamor {
namespace {

constexpr std::array MONTHS{"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr int YEAR_BASE = 1900;

#ifdef _GLIBCXX_ASSERTIONS
constexpr std::string_view DEBUG_MARK = "(debug)";
#else
constexpr std::string_view DEBUG_MARK = "";
#endif

std::tm utc(std::int64_t epochMillis) {
    const std::time_t seconds = epochMillis / 1000;
    std::tm time{};
    gmtime_r(&seconds, &time);
    return time;
}

std::string_view playerTypeName(PlayerType type) {
    return type == PlayerType::Mobile ? "Mobile" : type == PlayerType::PlugIn ? "PlugIn" : "StandAlone";
}

std::string mainFileLines() {
    std::error_code unknown;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", unknown);
    const auto bytes = std::filesystem::file_size(program, unknown);
    return fmt::format("\tZKB path: {} ({} bytes)\n\tContent Type: application/x-executable\n", program.string(),
                       unknown ? 0 : bytes);
}

std::string screenLines(const Window& window, const DeviceFacts& device) {
    const auto yesOrNo = [](bool supported) { return supported ? "yes" : "no "; };
    const bool is64Bit = sizeof(void*) == 8;
    const int offset = std::abs(device.timeZoneOffsetMinutes);

    std::string lines = fmt::format("\tStage: {}x{}@{:.0f}fps  in state:{}\n", window.width(), window.height(),
                                    1 / Runtime::STEP, window.isFullScreen() ? "fullScreen" : "normal");
    lines += fmt::format("\tDisplay: {}x{}@color\n", device.screenWidth, device.screenHeight);
    lines += "\tSupport: 32bit | 64bit | Accessability | IME | AudioEncoder | VideoEncoder | AV hardware disable\n";
    // The platform reports none of the capabilities but the word size.
    lines += fmt::format("\t         {0}   | {1}   | {2}           | {2} | {2}          | {2}          | {2} \n",
                         yesOrNo(!is64Bit), yesOrNo(is64Bit), yesOrNo(false));
    lines += fmt::format("\tLocale: {} in GMT{}{:02}{:02}\n", device.language,
                         device.timeZoneOffsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
    return lines;
}

}  // namespace

std::string logFileDate(std::int64_t epochMillis) {
    const std::tm time = utc(epochMillis);
    return fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}", time.tm_year + YEAR_BASE, time.tm_mon + 1, time.tm_mday,
                       time.tm_hour, time.tm_min, time.tm_sec);
}

std::string logHeader(std::int64_t epochMillis, std::int64_t uptimeMillis, const Window* window) {
    const Application& app = Application::instance();
    const DeviceFacts device = app.device();
    const std::tm time = utc(epochMillis);

    std::string header = fmt::format("#Software: {} v{} (running in {}, publisherID:  )\n", Application::name(),
                                     app.version(), device.version);
    header += fmt::format("#Date: {}-{}-{} {}:{}:{}.{}\n", time.tm_mday, MONTHS.at(time.tm_mon),
                          time.tm_year + YEAR_BASE, time.tm_hour, time.tm_min, time.tm_sec, epochMillis % 1000);
    header += fmt::format("#Uptime: {} seconds \n", static_cast<double>(uptimeMillis) / 1000);
    header += fmt::format("#PrivateMemory: {}\n", Application::privateMemory());
    header += "#Fields: time x-method x-name x-comment\n";
    header +=
        fmt::format("\tPlayer Version: {} - {}{}\n", device.version, playerTypeName(device.playerType), DEBUG_MARK);
    header += fmt::format("\t{} CPU architecture on OS: {}\n", device.processor, device.operatingSystem);
    if (window) {
        header += mainFileLines() + screenLines(*window, device);
    }
    return header;
}

std::string logLine(const LogEntry& entry) {
    std::string message(entry.message);
    replaceAll(message, "\"", "\\\"");
    replaceAll(message, "\n", "\\n");
    replaceAll(message, "\r", "\\r");
    const std::tm time = utc(entry.epochMillis);
    return fmt::format("{:02}:{:02}:{:02}.{:03} {} {} \"{}\"\n", time.tm_hour, time.tm_min, time.tm_sec,
                       entry.epochMillis % 1000, levelName(entry.level), entry.name, message);
}

}  // namespace pellamor
