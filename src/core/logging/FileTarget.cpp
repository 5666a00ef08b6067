#include "core/logging/FileTarget.h"

#include "core/logging/LogFormat.h"
#include "core/logging/LogRetention.h"
#include "core/utils/Utils.h"
#include "platform/Clock.h"
#include "platform/shell/Application.h"
#include "platform/storage/Folders.h"

namespace pellamor {
namespace {

constexpr std::int64_t ROLLING_AGE_MILLIS = 86'400'000;
/// So that what the other listeners log about the exit still goes into the run's own file.
constexpr int AFTER_EVERYONE = -1000;

}  // namespace

FileTarget::FileTarget(const Window* window, const std::optional<std::filesystem::path>& filePattern)
    : _window(window), _createdAt(wallClock().epochMillis()) {
    setFilePattern(filePattern);
    Application::instance().on(Application::EXITING, this, &FileTarget::close, AFTER_EVERYONE);
}

void FileTarget::setFilePattern(const std::optional<std::filesystem::path>& filePattern) {
    _filePattern = filePattern ? *filePattern : Folders::instance().storage / DEFAULT_FILE_PATTERN;
    close();
}

void FileTarget::setMaxSingleLogMBSize(double megabytes) {
    _maxSingleLogMBSize = std::max(megabytes, 1.0);
}

void FileTarget::setMaxLogsMBSize(double megabytes) {
    _maxLogsMBSize = megabytes < _maxSingleLogMBSize ? 2 * _maxSingleLogMBSize : megabytes;
}

void FileTarget::write(const LogEntry& entry) {
    if (needsNewFile(entry.epochMillis)) {
        startFile(entry.epochMillis);
    }
    _stream << logLine(entry) << std::flush;
}

void FileTarget::close() {
    _stream = {};
}

bool FileTarget::needsNewFile(std::int64_t now) const {
    std::error_code gone;
    const auto bytes = static_cast<double>(std::filesystem::file_size(_file, gone));
    return !_stream.is_open() || gone || bytes > _maxSingleLogMBSize * MEGABYTE ||
           now - _fileStartedAt > ROLLING_AGE_MILLIS;
}

void FileTarget::startFile(std::int64_t now) {
    std::string path = _filePattern;
    replaceAll(path, "{date}", logFileDate(now));
    replaceAll(path, "{file}", Application::shortName());
    _file = path;
    _fileStartedAt = now;

    std::error_code ignored;
    std::filesystem::create_directories(_file.parent_path(), ignored);
    cleanOldFiles(_file, now, _maxLogsMBSize);

    _stream = std::ofstream(_file, std::ios::app | std::ios::binary);
    _stream << logHeader(now, now - _createdAt, _window);
}

}  // namespace pellamor
