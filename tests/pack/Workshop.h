#pragma once

#include "pack/library/Compiler.h"
#include "pack/library/Zip.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace pellamor::pack {

/// A scratch project with the real kit and clip art, and an empty cache.
class Workshop : public testing::Test {
protected:
    Workshop() {
        std::string folder = std::filesystem::temp_directory_path() / "pellamor-pack-XXXXXX";
        _root = mkdtemp(folder.data());
        std::filesystem::create_directory(_root / "content");
        for (const char* shared : {"content/kit", "node_modules", "tests", "src"}) {
            std::filesystem::create_directory_symlink(std::filesystem::absolute(shared), _root / shared);
        }
    }

    ~Workshop() override { std::filesystem::remove_all(_root); }

    CompiledLibrary compileFolder(const Path& folder) const { return Compiler(_root, _root / "cache").compile(folder); }

    /// Compiles `code` as content/sample, with the kit's usual names defined.
    CompiledLibrary compile(const std::string& code) const {
        writeFile(_root / "content/sample/library.jsonnet",
                  "local k = import 'kit/kit.libsonnet', c = k.color, d = k.draw, s = k.scene;\n" + code);
        return compileFolder("content/sample");
    }

    Entries assetsOf(const std::string& code) const { return unzipEntries(compile(code).package); }

    Path _root;
};

}  // namespace pellamor::pack
