#pragma once

#include "pack/support/Files.h"

#include <mutex>
#include <vector>

namespace pellamor::pack {

/// The installed clip art: an Iconify collection, read when first needed.
class ClipArt {
public:
    explicit ClipArt(Path collection) : _path(std::move(collection)) {}

    /// The SVG document of that name. The error for an unknown name suggests similar ones.
    std::string document(const std::string& name) const;
    /// The names that contain `word`, without the variants in skin tones.
    std::vector<std::string> search(std::string_view word) const;
    /// What may have been meant by a name that is not there.
    std::vector<std::string> similar(std::string_view misspelt) const;

private:
    const std::map<std::string_view, std::string_view>& index() const;

    Path _path;
    mutable std::once_flag _read;
    mutable std::string _text;
    mutable std::map<std::string_view, std::string_view> _index;
};

}  // namespace pellamor::pack
