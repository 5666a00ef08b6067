#pragma once

#include "platform/storage/Files.h"

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace pellamor {

/// One file that the frames keep up to date without waiting for the disk: it is written or removed on a thread of its
/// own, in the order asked, and what is asked while a write is under way replaces whatever had not started yet. Each
/// write replaces the file whole (`writeFile`), against the end of the app rather than a power cut.
///
///     _file.write(json::write(contents));  // returns at once
///     _file.writeNow(bytes);                // returns once it is written, after anything asked before it
class KeptFile {
public:
    explicit KeptFile(FileAccess access = FileAccess::Everyone);
    KeptFile(const KeptFile&) = delete;
    KeptFile& operator=(const KeptFile&) = delete;
    /// Finishes what was asked.
    ~KeptFile();

    /// The file that later calls write to. What was asked of another before still goes to that one.
    void use(std::filesystem::path file);

    void write(std::string bytes);
    void remove();
    /// Writes before it returns, once all that was asked before has been done. Throws `std::system_error`.
    void writeNow(std::string bytes);

    /// Blocks until all that was asked has been done.
    void awaitAll();

    /// What kept the last write or removal from the disk, once; nothing when it went well.
    std::optional<std::string> takeProblem();

private:
    struct Task {
        std::filesystem::path file;
        std::optional<std::string> bytes;  // none to remove it
    };

    void work();
    void perform(const Task& task) const;
    void awaitIdle(std::unique_lock<std::mutex>& lock);

    const FileAccess _access;
    std::filesystem::path _file;
    std::mutex _mutex;
    std::condition_variable _asked;
    std::condition_variable _idle;
    std::optional<Task> _next;
    bool _isWorking = false;
    bool _stopping = false;
    std::optional<std::string> _problem;
    std::thread _thread;
};

}  // namespace pellamor
