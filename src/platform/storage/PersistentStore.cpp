/*
 * Keeps a map of strings in memory and mirrors it to one JSON file in the storage folder. The
 * constructor loads that file, or moves it aside when it does not parse. Reads and changes then
 * work on the map alone, so a change reaches the disk only once flush or tryFlush is called. Both
 * go through write, which saves the whole map again, and they differ in whether a failure is
 * logged.
 */
#include "platform/storage/PersistentStore.h"

#include "platform/log/Logger.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

#include <nlohmann/json.hpp>

namespace pellamor {

namespace {

constexpr Logger LOG{"PersistentStore"};
constexpr std::size_t MAX_STORE_BYTES = 4 << 20;

/// A name beside the file that no earlier corrupt copy has taken.
std::filesystem::path freeCorruptName(const std::filesystem::path& file) {
    for (int number = 1;; ++number) {
        std::filesystem::path name = file.string() + ".corrupt" + (number == 1 ? "" : "-" + std::to_string(number));
        std::error_code ignored;
        if (!std::filesystem::exists(name, ignored)) {
            return name;
        }
    }
}

}  // namespace

PersistentStore::PersistentStore(std::string_view name)
    : _file(Folders::instance().storage / (std::string(name) + ".json")) {
    std::error_code ignored;
    if (!std::filesystem::exists(_file, ignored)) {
        return;
    }
    try {
        // Well-formed JSON that is not an object of strings makes get_to throw a json exception
        // too, so it is set aside just like broken syntax.
        nlohmann::json::parse(readFile(_file, MAX_STORE_BYTES).value_or("")).get_to(_values);
    } catch (const nlohmann::json::exception&) {
        // The parser's own message quotes the file, which holds the player's login.
        _damagedCopy = freeCorruptName(_file);
        LOG.warn("{0} is corrupt; keeping it aside as {1} and starting empty", _file.string(), _damagedCopy.string());
        std::filesystem::rename(_file, _damagedCopy, ignored);
    }
}

std::optional<std::string> PersistentStore::get(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? std::nullopt : std::optional(found->second);
}

void PersistentStore::set(std::string key, std::string value) {
    _values.insert_or_assign(std::move(key), std::move(value));
}

bool PersistentStore::erase(std::string_view key) {
    return _values.erase(std::string(key)) > 0;
}

bool PersistentStore::flush() const {
    try {
        write();
        return true;
    } catch (const std::system_error& error) {
        LOG.error("{0}", error.what());
        return false;
    }
}

bool PersistentStore::tryFlush() const {
    try {
        write();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

void PersistentStore::write() const {
    // With the replace handler, bytes that are not UTF-8 become replacement characters. The
    // default handler would throw a json exception, which the callers' catch of std::system_error
    // would let through.
    const std::string text = nlohmann::json(_values).dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    writeFile(_file, text, FileAccess::OwnerOnly);
}

}  // namespace pellamor
