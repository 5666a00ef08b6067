#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace pellamor {

/// Texts by key that outlive the run, in a file of the private folder that only the user can read.
/// A corrupt file is kept aside, as "<file>.corrupt" (or "<file>.corrupt-2" and so on, when that is taken), and the
/// store starts empty.
class PersistentStore {
public:
    explicit PersistentStore(std::string_view name);

    std::optional<std::string> get(std::string_view key) const;
    void set(std::string key, std::string value);
    /// False when there was no such key.
    bool erase(std::string_view key);
    void clear() { _values.clear(); }

    /// Writes the file. False, and logged, when that fails.
    bool flush() const;
    /// The same, leaving it to the caller to tell of a failure.
    bool tryFlush() const;

    /// Where the file went when it was found corrupt; empty when it was sound or missing.
    const std::filesystem::path& damagedCopy() const { return _damagedCopy; }

private:
    /// Throws a `std::system_error`.
    void write() const;

    std::filesystem::path _file;
    std::filesystem::path _damagedCopy;
    std::map<std::string, std::string, std::less<>> _values;
};

}  // namespace pellamor
