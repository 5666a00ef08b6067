#include "pack/library/Compiler.h"

#include "pack/library/Assembler.h"
#include "pack/library/Evaluator.h"
#include "pack/library/Zip.h"
#include "pack/picture/Codecs.h"

namespace pellamor::pack {

namespace {

constexpr auto CLIP_ART_FOLDER = "node_modules/@iconify-json/noto";
constexpr auto SOURCE_FILE = "library.jsonnet";
/// The package's name in a cached bundle, whose other entries are the share icons.
constexpr auto PACKAGE_ENTRY = "package";

std::string saltOf(const Path& root) {
    return digest(readFile("/proc/self/exe").value() + readFile(root / CLIP_ART_FOLDER / "package.json").value_or(""));
}

Evaluation evaluateLibrary(const Path& root, const Path& folder) {
    return evaluate(root, folder / "(library)", std::string("import '") + SOURCE_FILE + "'");
}

std::string listKey(const Path& root, const Path& folder) {
    return "sources " + folder.string() + "\n" + readFile(root / folder / SOURCE_FILE).value_or("");
}

std::string contentsKey(const Path& folder, const Entries& sources) {
    std::string key = "contents " + folder.string();
    for (const auto& [path, text] : sources) {
        key += "\n" + path + " " + digest(text);
    }
    return key;
}

CompiledLibrary unbundle(const std::string& bundle, std::vector<std::string> sources) {
    Entries files = unzipEntries(bundle);
    std::string package = std::move(files.extract(PACKAGE_ENTRY).mapped());
    return {std::move(package), std::move(files), std::move(sources)};
}

}  // namespace

Compiler::Compiler(Path root, Path cacheFolder)
    : _root(std::move(root)), _clipArt(_root / CLIP_ART_FOLDER / "icons.json"),
      _cache(std::move(cacheFolder), saltOf(_root)) {}

CompiledLibrary Compiler::compile(const Path& folder) const {
    std::vector<std::string> sources;
    if (const auto key = recall(folder, sources)) {
        if (const auto bundle = _cache.find(*key)) {
            return unbundle(*bundle, std::move(sources));
        }
    }
    return within((folder / SOURCE_FILE).string(), [&] {
        const Evaluation evaluation = evaluateLibrary(_root, folder);
        const std::string name = folder.filename();
        // A change to the kit leaves most libraries' values, and so their packages, as they were.
        const std::string key = "library " + name + " " + digest(evaluation.json);
        const std::string bundle = _cache.findOrMake(key, [&] {
            const Painter painter(_clipArt);
            auto [assets, files] = Assembler(name, Json::parse(evaluation.json), painter, _cache).assemble();
            files[PACKAGE_ENTRY] = zipEntries(assets);
            return zipEntries(files);
        });
        sources.clear();
        for (const auto& [path, text] : evaluation.sources) {
            sources.push_back(path);
        }
        _cache.store(listKey(_root, folder), Json(sources).dump());
        _cache.store(contentsKey(folder, evaluation.sources), key);
        return unbundle(bundle, std::move(sources));
    });
}

std::string Compiler::previewPicture(const Path& folder, const std::string& name) const {
    return within((folder / SOURCE_FILE).string(), [&] { return preview(evaluateLibrary(_root, folder).json, name); });
}

std::string Compiler::previewDrawing(const std::string& expression) const {
    const std::string code =
        "local k = import 'kit/kit.libsonnet', d = k.draw, ui = k.ui; { pictures: { drawing:\n" + expression + "\n} }";
    return preview(evaluate(_root, "(drawing)", code).json, "drawing");
}

std::optional<std::string> Compiler::recall(const Path& folder, std::vector<std::string>& sources) const {
    Json::parse(_cache.find(listKey(_root, folder)).value_or("[]")).get_to(sources);
    Entries contents;
    for (const std::string& path : sources) {
        const auto text = readFile(_root / path);
        if (!text) {
            return std::nullopt;
        }
        contents[path] = *text;
    }
    return _cache.find(contentsKey(folder, contents));
}

std::string Compiler::preview(const std::string& library, const std::string& name) const {
    const Painter painter(_clipArt);
    return encodePng(Assembler("preview", Json::parse(library), painter, _cache).preview(name));
}

}  // namespace pellamor::pack
