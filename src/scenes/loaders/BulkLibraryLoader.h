#pragma once

#include "platform/Owner.h"

#include <cstdint>
#include <map>
#include <string>

namespace pellamor {

class LibraryLoader;
struct LibraryProgress;

struct BulkProgress {
    std::int64_t bytesLoaded = 0;
    std::int64_t bytesTotal = 0;
};

/// Loads several libraries as one job, with one progress figure and one completion. It owns the libraries and
/// disposes them with itself. Callbacks only come between frames, so they may be set after `load()`.
class BulkLibraryLoader : public Owner {
public:
    using ProgressCallback = std::function<void(const BulkProgress&)>;
    using CompleteCallback = std::function<void(BulkLibraryLoader&)>;

    /// A file that was added before is left as it is.
    void add(const std::string& fileName);
    /// Starts every library; after a failure, starts those again that have failed.
    void load();
    /// Null for a file that was not added.
    LibraryLoader* getLoader(std::string_view fileName) const;

    const ProgressCallback& progressCallback() const { return _progressCallback; }
    void setProgressCallback(ProgressCallback callback) { _progressCallback = std::move(callback); }
    /// Called once, when the last library has been built.
    const CompleteCallback& completeCallback() const { return _completeCallback; }
    void setCompleteCallback(CompleteCallback callback) { _completeCallback = std::move(callback); }
    /// Called instead, once for each `load()`, when the last library has ended and any has failed.
    void setErrorCallback(Callback callback) { _errorCallback = std::move(callback); }

protected:
    void onDispose() override;

private:
    /// What a file counts for until it reports its real size.
    static constexpr std::int64_t ASSUMED_BYTES = 102400;

    enum class State { Pending, Complete, Failed };

    struct File {
        Ref<LibraryLoader> library;
        std::int64_t total = ASSUMED_BYTES;
        std::int64_t loaded = 0;
        State state = State::Pending;
    };

    void onProgress(const LibraryProgress& progress);
    void onEnded(const std::string& fileName, State outcome);
    bool anyIs(State state) const;

    std::map<std::string, File, std::less<>> _files;
    ProgressCallback _progressCallback;
    CompleteCallback _completeCallback;
    Callback _errorCallback;
};

}  // namespace pellamor
