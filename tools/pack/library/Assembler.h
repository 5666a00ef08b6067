#pragma once

#include "pack/library/Recipes.h"
#include "pack/picture/Atlas.h"
#include "pack/picture/Painter.h"
#include "pack/support/Cache.h"
#include "pack/support/Jobs.h"

namespace pellamor::pack {

/// Paints, plays and packs the recipes of one library into the assets of its package.
class Assembler {
public:
    struct Result {
        Entries assets;
        /// PNG files that are served beside the package.
        Entries shareIcons;
    };

    /// `library` is the value of a library.jsonnet.
    Assembler(const std::string& name, Json library, const Painter& painter, const Cache& cache);

    /// `shipped` holds the library to what the app looks up only late, as a fixture need not be: each bonus of its
    /// rules has its scene.
    Result assemble(bool shipped) &&;
    /// The picture of that name, or the frames whose names begin with it, side by side.
    Bitmap preview(const std::string& name) const;

private:
    /// Pictures share a page only when they agree on these.
    struct PageKind {
        std::string format;
        double density = 1;
        /// Keeps apart pictures that each get a page of their own.
        std::string owner;

        // NOLINTNEXTLINE(modernize-use-nullptr): the check misreads a defaulted comparison.
        auto operator<=>(const PageKind&) const = default;
    };

    struct Painted {
        Sprite sprite;
        PageKind page;
    };

    void addTexts();
    void addSounds(const std::string& category, const Recipes::Table& sounds);
    void addPictures();
    void addEmitters();
    void addFonts();
    void addShareIcons();
    void addAtlases();
    void addPage(const PageKind& kind, AtlasPage page);

    /// Reserves an asset, for a job to fill.
    std::string& newAsset(const std::string& name);
    std::string paintPng(const Json& drawing, double density) const;

    const Painter& _painter;
    const Cache& _cache;
    Json _texts;
    Json _library;
    Recipes _recipes;
    double _density;
    Json _descriptor;
    Jobs _jobs;
    std::map<std::string, Painted> _painted;
    Result _result;
};

}  // namespace pellamor::pack
