/*
 * Keeps each result in a file, followed by the digest of its bytes, at a path derived from salt
 * and key. A lookup recomputes that digest, and a mismatch counts as a miss, so a damaged entry is
 * made again and replaced.
 */
#include "pack/support/Cache.h"

namespace pellamor::pack {

std::optional<std::string> Cache::find(const std::string& key) const {
    // An entry ends in its own digest, so one that a crash cut short counts as absent.
    static const size_t SEAL_SIZE = digest("").size();
    auto bytes = readFile(pathOf(key));
    if (!bytes || bytes->size() < SEAL_SIZE) {
        return std::nullopt;
    }
    const std::string seal = bytes->substr(bytes->size() - SEAL_SIZE);
    bytes->resize(bytes->size() - SEAL_SIZE);
    return digest(*bytes) == seal ? bytes : std::nullopt;
}

void Cache::store(const std::string& key, std::string_view bytes) const {
    writeFile(pathOf(key), std::string(bytes) + digest(bytes));
}

std::string Cache::findOrMake(const std::string& key, const std::function<std::string()>& make) const {
    if (auto found = find(key)) {
        return std::move(*found);
    }
    std::string made = make();
    store(key, made);
    return made;
}

Path Cache::pathOf(const std::string& key) const {
    const std::string name = digest(_salt + key);
    // The first two digits name a subfolder, which spreads the entries over many folders.
    return _folder / name.substr(0, 2) / name.substr(2);
}

}  // namespace pellamor::pack
