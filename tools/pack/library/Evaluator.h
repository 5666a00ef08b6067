#pragma once

#include "pack/support/Files.h"

namespace pellamor::pack {

struct Evaluation {
    std::string json;
    /// Every file that was read, by its path from the project's root.
    Entries sources;
};

/// Runs Jsonnet `code` as if it stood in `file`, a path from `root`. An import is looked for beside the file that
/// asks for it, and then in content/.
Evaluation evaluate(const Path& root, const Path& file, const std::string& code);

}  // namespace pellamor::pack
