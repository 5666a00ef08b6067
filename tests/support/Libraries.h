#pragma once

#include "platform/render/Bitmap.h"
#include "platform/storage/Files.h"
#include "platform/storage/Package.h"
#include "scenes/loaders/LibraryLoader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <map>

namespace pellamor {

/// The file of a compiled library: a fixture of tests/content/, else a shipped one ("mobile_lobby", "web/lobby").
inline std::filesystem::path libraryFile(const std::string& name) {
    // Test programs lie in build/<preset>/bin/.
    const auto build = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path().parent_path();
    for (const char* folder : {"test-content", "content"}) {
        if (auto file = build / folder / (name + ".zkb"); std::filesystem::exists(file)) {
            return file;
        }
    }
    throw std::runtime_error("The library '" + name + "' is not compiled: have the test program depend on its target");
}

/// The rules of every game in content/ whose math.json has that key ("slotType", "patterns"), by its library's name.
inline std::map<std::string, Json> shippedGames(std::string_view key) {
    std::map<std::string, Json> games;
    for (const auto& library : std::filesystem::directory_iterator("content")) {
        if (Json rules = json::parse(readFile(library.path() / "math.json").value_or("{}")); rules.contains(key)) {
            games[library.path().filename()] = std::move(rules);
        }
    }
    return games;
}

/// A compiled library, built at once and without a server or a cache. Register the item types it needs first.
inline Ref<LibraryLoader> openLibrary(const std::string& name) {
    auto library = make<LibraryLoader>();
    library->build(Package(name, readFile(libraryFile(name)).value()));
    return library;
}

/// A white rectangle for `inlineLibrary`.
struct PlainTexture {
    std::string name;
    int width = 100;
    int height = 40;
};

/// Describes the textures as regions of one sheet. They overlap, each a pixel further down, so that no two are equal.
inline std::string describePlainAtlas(const std::vector<PlainTexture>& textures) {
    std::string xml = "<TextureAtlas>";
    for (int row = 0; const PlainTexture& texture : textures) {
        xml += fmt::format(R"(<SubTexture name="{}" x="0" y="{}" width="{}" height="{}"/>)", texture.name, row++,
                           texture.width, texture.height);
    }
    return xml + "</TextureAtlas>";
}

inline Bitmap paintPlainAtlas(const std::vector<PlainTexture>& textures) {
    int width = 1;
    int height = 1;
    for (int row = 0; const PlainTexture& texture : textures) {
        width = std::max(width, texture.width);
        height = std::max(height, row++ + texture.height);
    }
    Bitmap sheet(width, height);
    std::ranges::fill(sheet.pixels, 0xff);
    return sheet;
}

/// A library in memory, with the scenes of a descriptor:
///
///     inlineLibrary(R"({"scenes": {"main": {"id": "main", "type": "image", "texture": "coin"}}})", {{"coin", 60, 60}})
inline Ref<LibraryLoader> inlineLibrary(std::string_view descriptor, const std::vector<PlainTexture>& textures = {}) {
    auto library = make<LibraryLoader>();
    library->setAtlases({{"plain", Texture::fromBitmap(paintPlainAtlas(textures)), describePlainAtlas(textures)}});
    library->buildScenes(descriptor);
    return library;
}

/// Builds one item, given as JSON, from a library's textures and references. Keep the library while the item is in use.
template <class T = Sprite>
Ref<T> buildItem(LibraryLoader& library, std::string_view item) {
    auto built = SceneItem(std::make_shared<const Json>(json::parse(item)), library.sceneParser()).buildAs<T>();
    if (!built) {
        throw std::runtime_error("The item is not of the class that the test expects");
    }
    return built;
}

}  // namespace pellamor
