#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace pellamor {

/// Texts by key that outlive the run, in a file of the private folder that only the user can read.
/// A corrupt file is kept aside, as "<file>.corrupt", and the store starts empty.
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

private:
    std::filesystem::path _file;
    std::map<std::string, std::string, std::less<>> _values;
};

}  // namespace pellamor
