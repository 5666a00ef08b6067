#include "core/logging/LogRetention.h"

#include "platform/shell/Application.h"

#include <strings.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace pellamor {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t MAX_AGE_MILLIS = 604'800'000;

struct OldLog {
    fs::path path;
    std::int64_t modifiedMillis;
    double megabytes;
};

bool isOurLog(const fs::path& file) {
    return strcasecmp(file.extension().c_str(), ".log") == 0 &&
           file.filename().string().find(Application::shortName()) != std::string::npos;
}

std::int64_t epochMillis(fs::file_time_type time) {
    const auto sinceEpoch = std::chrono::file_clock::to_sys(time).time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

std::vector<OldLog> logsBeside(const fs::path& current) {
    std::vector<OldLog> logs;
    std::error_code unlisted;
    for (fs::directory_iterator entry(current.parent_path(), unlisted), end; entry != end; entry.increment(unlisted)) {
        // A folder has no file size, and neither has a file that has just gone.
        std::error_code unsized;
        std::error_code undated;
        const auto bytes = static_cast<double>(entry->file_size(unsized));
        const auto modified = entry->last_write_time(undated);
        if (!unsized && !undated && isOurLog(entry->path()) && entry->path().filename() != current.filename()) {
            logs.push_back({entry->path(), epochMillis(modified), bytes / MEGABYTE});
        }
    }
    return logs;
}

}  // namespace

void cleanOldFiles(const fs::path& current, std::int64_t nowMillis, double maxMegabytes) {
    std::vector<OldLog> logs = logsBeside(current);
    std::ranges::sort(logs, std::greater(), &OldLog::modifiedMillis);
    double total = 0;
    for (const OldLog& log : logs) {
        total += log.megabytes;
    }
    const auto deleteOldest = [&] {
        std::error_code ignored;
        fs::remove(logs.back().path, ignored);
        total -= logs.back().megabytes;
        logs.pop_back();
    };

    while (!logs.empty() && logs.back().modifiedMillis <= nowMillis - MAX_AGE_MILLIS) {
        deleteOldest();
    }
    // A folder that is exactly full also makes room for the new file.
    for (bool full = total >= maxMegabytes; full && !logs.empty(); full = total > maxMegabytes) {
        deleteOldest();
    }
}

}  // namespace pellamor
