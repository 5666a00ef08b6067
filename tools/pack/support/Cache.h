#pragma once

#include "pack/support/Files.h"

#include <functional>

namespace pellamor::pack {

/// Results kept on disk under the digest of what they were made from. Threads and processes may share the folder.
class Cache {
public:
    /// `salt` stands for everything that shapes a result and is in no key: the compiler and the installed art.
    Cache(Path folder, std::string salt) : _folder(std::move(folder)), _salt(std::move(salt)) {}

    std::optional<std::string> find(const std::string& key) const;
    void store(const std::string& key, std::string_view bytes) const;
    std::string findOrMake(const std::string& key, const std::function<std::string()>& make) const;

private:
    Path pathOf(const std::string& key) const;

    Path _folder;
    std::string _salt;
};

}  // namespace pellamor::pack
