#pragma once

#include "pack/picture/ClipArt.h"
#include "pack/support/Cache.h"

namespace pellamor::pack {

struct CompiledLibrary {
    /// The bytes of the .zkb file.
    std::string package;
    Entries shareIcons;
    /// The files that it was made from, as paths from the project's root.
    std::vector<std::string> sources;
};

/// Compiles the libraries of a project, and makes nothing twice that the cache holds.
class Compiler {
public:
    Compiler(Path root, Path cacheFolder);

    /// `folder` holds a library.jsonnet, and is given from the project's root.
    CompiledLibrary compile(const Path& folder) const;
    /// A PNG of the library's picture of that name, or of the frames whose names begin with it.
    std::string previewPicture(const Path& folder, const std::string& name) const;
    /// A PNG of a Jsonnet expression, in which `k`, `d` and `ui` stand for the kit and its parts.
    std::string previewDrawing(const std::string& expression) const;

    const ClipArt& clipArt() const { return _clipArt; }

private:
    /// The cache's key for the library's package, when its sources are as they were at an earlier compilation.
    std::optional<std::string> recall(const Path& folder, std::vector<std::string>& sources) const;
    std::string preview(const std::string& library, const std::string& name) const;

    Path _root;
    ClipArt _clipArt;
    Cache _cache;
};

}  // namespace pellamor::pack
