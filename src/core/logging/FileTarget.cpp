#include "core/logging/FileTarget.h"

#include "core/logging/LogFormat.h"
#include "core/logging/LogRetention.h"
#include "core/utils/Utils.h"
#include "platform/Clock.h"
#include "platform/shell/Application.h"
#include "platform/storage/Folders.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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
    // In one piece, so that the note cannot be kept without the entry that it comes with.
    std::string text = _header;
    if (_dropped > 0) {
        const std::string note =
            fmt::format("{} entries before this one could not be written: {}", _dropped, _dropReason);
        text += logLine({entry.epochMillis, LogLevel::Warn, "FileTarget", note});
    }
    text += logLine(entry);
    if (append(text)) {
        _header.clear();
        _dropped = 0;
    } else {
        ++_dropped;
    }
}

void FileTarget::close() {
    _stream.reset();
}

bool FileTarget::append(std::string_view text) {
    if (_stream.value < 0) {
        _dropReason = "the file could not be opened";
        return false;
    }
    const off_t before = lseek(_stream.value, 0, SEEK_END);
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t wrote = ::write(_stream.value, text.data() + written, text.size() - written);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            _dropReason = wrote < 0 ? std::strerror(errno) : "nothing was written";
            // A line cut short would run into the next one.
            if (before >= 0 && ftruncate(_stream.value, before) != 0) {
                _dropReason += ", and the file could not be mended";
            }
            return false;
        }
        written += static_cast<std::size_t>(wrote);
    }
    return true;
}

void FileTarget::Descriptor::reset(int opened) {
    if (value >= 0) {
        ::close(value);
    }
    value = opened;
}

bool FileTarget::needsNewFile(std::int64_t now) const {
    std::error_code gone;
    const auto bytes = static_cast<double>(std::filesystem::file_size(_file, gone));
    return _stream.value < 0 || gone || bytes > _maxSingleLogMBSize * MEGABYTE ||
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

    constexpr mode_t READ_WRITE = 0644;
    _stream.reset(::open(_file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, READ_WRITE));
    _header = logHeader(now, now - _createdAt, _window);
}

}  // namespace pellamor
