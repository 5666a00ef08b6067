#pragma once

#include "platform/Owner.h"
#include "platform/log/Logger.h"

#include <filesystem>
#include <optional>

namespace pellamor {

class Window;

/// Writes entries to log files. It starts a new file after a day or past a size, and then deletes old ones.
/// An entry goes into the file whole or not at all: one that cannot be written, as on a full disk, is dropped, and the
/// next one that can be written says how many were.
class FileTarget final : public LogTarget, public Owner {
public:
    /// In the app's private folder.
    static constexpr std::string_view DEFAULT_FILE_PATTERN = "{file}.{date}.log";

    /// The window, which may be null, is only described in each file's header.
    explicit FileTarget(const Window* window, const std::optional<std::filesystem::path>& filePattern = {});

    /// A path in which "{file}" stands for the app's short name and "{date}" for the moment the file starts.
    void setFilePattern(const std::optional<std::filesystem::path>& filePattern);
    /// At least 1.
    void setMaxSingleLogMBSize(double megabytes);
    /// A total below the limit of a single file becomes twice that limit.
    void setMaxLogsMBSize(double megabytes);

    void write(const LogEntry& entry) override;
    /// The next entry starts a new file. Also runs when the app exits.
    void close();

private:
    bool needsNewFile(std::int64_t now) const;
    void startFile(std::int64_t now);
    /// Leaves the file as it was when the text does not fit.
    bool append(std::string_view text);

    /// The open file, which closes with us.
    struct Descriptor {
        Descriptor() = default;
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
        ~Descriptor() { reset(); }
        void reset(int opened = -1);

        int value = -1;
    };

    const Window* _window;
    std::string _filePattern;
    std::filesystem::path _file;
    Descriptor _stream;
    std::string _header;  ///< still to be written, when the file would not take it
    int _dropped = 0;
    std::string _dropReason;
    std::int64_t _createdAt;
    std::int64_t _fileStartedAt = 0;
    double _maxSingleLogMBSize = 1;
    double _maxLogsMBSize = 100;
};

}  // namespace pellamor
