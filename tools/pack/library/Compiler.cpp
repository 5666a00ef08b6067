/*
 * Turns a library's folder into a package by evaluating its Jsonnet, assembling the resulting JSON
 * and zipping the assets, with a cache consulted at each stage. A compilation first tries a
 * shortcut through three linked cache entries: library.jsonnet's text leads to the list of
 * sources, their contents lead to a package key, and that key leads to the bundle. When a link is
 * missing, the library is evaluated, and the links are stored once the bundle exists. Mistakes
 * found after evaluation are traced back to a line of the sources. The previews evaluate afresh
 * and skip these links.
 */
#include "pack/library/Compiler.h"

#include "pack/library/Assembler.h"
#include "pack/library/Evaluator.h"
#include "pack/library/Zip.h"
#include "pack/picture/Codecs.h"

#include <algorithm>

namespace pellamor::pack {

namespace {

constexpr auto CLIP_ART_FOLDER = "node_modules/@iconify-json/noto";
constexpr auto SOURCE_FILE = "library.jsonnet";
/// The package's name in a cached bundle, whose other entries are the share icons.
constexpr auto PACKAGE_ENTRY = "package";

// Changes with the bytes of the running program or with the clip art's package.json. A missing
// package.json counts as empty text, whereas an unreadable executable throws.
std::string saltOf(const Path& root) {
    return digest(readFile("/proc/self/exe").value() + readFile(root / CLIP_ART_FOLDER / "package.json").value_or(""));
}

// Evaluates a one-line import instead of the file's own text, so that library.jsonnet passes
// through the import callback and is recorded among the sources. The evaluator knows the name
// "(library)" too, for the `library` variable and for its error places, so both have to change
// together.
Evaluation evaluateLibrary(const Path& root, const Path& folder) {
    return evaluate(root, folder / "(library)", std::string("import '") + SOURCE_FILE + "'");
}

// Holds the text of library.jsonnet itself, so an edit there leads to another key and the old list
// of sources is not found.
std::string listKey(const Path& root, const Path& folder) {
    return "sources " + folder.string() + "\n" + readFile(root / folder / SOURCE_FILE).value_or("");
}

// compile() stores under this key and recall() rebuilds it from the files on disk, so a change to
// one listed file makes the lookup miss.
std::string contentsKey(const Path& folder, const Entries& sources) {
    std::string key = "contents " + folder.string();
    for (const auto& [path, text] : sources) {
        key += "\n" + path + " " + digest(text);
    }
    return key;
}

/// The author's files before the kit's, so that a mistake is shown where the author made it.
std::vector<const Entries::value_type*> authorsFirst(const Entries& sources) {
    // The pointers lead into `sources`, which has to outlive the result.
    std::vector<const Entries::value_type*> files;
    for (const auto& entry : sources) {
        files.push_back(&entry);
    }
    // Not the ranges form, which the fuzzers' compiler cannot build.
    std::stable_partition(files.begin(), files.end(),
                          [](const auto* file) { return !file->first.starts_with("content/kit/"); });
    return files;
}

/// The mistake, told at the line of the sources that holds its word in quotes; or at `file` when none does.
ContentError placed(const ContentError& error, const std::string& file, const Entries& sources) {
    if (error.written().empty()) {
        return error.at(file);
    }
    for (const auto* source : authorsFirst(sources)) {
        const std::string& text = source->second;
        for (const char quote : {'\'', '"'}) {
            // The quotes belong to the search: for the word coin it looks for 'coin' and then
            // "coin", and so passes over 'coins'. The first hit in the first file wins.
            const size_t at = text.find(quote + error.written() + quote);
            if (at == std::string::npos) {
                continue;
            }
            const size_t begin = text.rfind('\n', at) + 1;  // npos + 1 is the start
            const size_t end = text.find('\n', at);
            // On a last line without a newline `end` is npos, which as a length means the rest of
            // the text.
            std::string line = text.substr(begin, end == std::string::npos ? end : end - begin);
            line.erase(0, line.find_first_not_of(" \t"));
            const auto number = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1;
            // The place in front of the plain message is the picture or sound that the word ended up in.
            const std::string what = error.what();
            // Relies on what() ending with plain(). From "pictures.coin: no such icon" with the
            // plain part "no such icon" remains "pictures.coin: ", and without its last two
            // characters that gives "(in pictures.coin)".
            const std::string places = what.substr(0, what.size() - error.plain().size());
            return ContentError(source->first + ":" + std::to_string(number) + ": " + error.plain() + "\n    " + line +
                                (places.size() > 2 ? "\n    (in " + places.substr(0, places.size() - 2) + ")" : ""));
        }
    }
    return error.at(file);
}

CompiledLibrary unbundle(const std::string& bundle, std::vector<std::string> sources) {
    Entries files = unzipEntries(bundle);
    // Taking the entry out leaves just the share icons in `files`. The bundle has to contain it.
    std::string package = std::move(files.extract(PACKAGE_ENTRY).mapped());
    return {std::move(package), std::move(files), std::move(sources)};
}

}  // namespace

// `_root` is declared first and so initialised first; the other two members are built from it and
// not from the moved parameter.
Compiler::Compiler(Path root, Path cacheFolder)
    : _root(std::move(root)), _clipArt(_root / CLIP_ART_FOLDER / "icons.json"),
      _cache(std::move(cacheFolder), saltOf(_root)) {}

CompiledLibrary Compiler::compile(const Path& folder) const {
    std::vector<std::string> sources;
    if (const auto key = recall(folder, sources)) {
        // The links may still be there when the bundle is not; then everything below runs as for a
        // new library.
        if (const auto bundle = _cache.find(*key)) {
            return unbundle(*bundle, std::move(sources));
        }
    }
    const std::string file = (folder / SOURCE_FILE).string();
    const Evaluation evaluation = [&] {
        try {
            return evaluateLibrary(_root, folder);
        } catch (const LocatedError&) {
            // This error already names its place, so the file is not put in front of it again.
            throw;
        } catch (const std::exception& error) {
            throw ContentError(file + ": " + error.what());
        }
    }();
    try {
        const std::string name = folder.filename();
        // A change to the kit leaves most libraries' values, and so their packages, as they were.
        const std::string key = "library " + name + " " + digest(evaluation.json);
        const std::string bundle = _cache.findOrMake(key, [&] {
            const Painter painter(_clipArt);
            // The fixtures of tests may leave out what the app has to survive without.
            const bool shipped = !folder.string().starts_with("tests/");
            auto [assets, files] = Assembler(name, Json::parse(evaluation.json), painter, _cache).assemble(shipped);
            // The package goes in as a zip within the zip, beside the share icons that unbundle()
            // later separates from it.
            files[PACKAGE_ENTRY] = zipEntries(assets);
            return zipEntries(files);
        });
        // recall() may have left an older list here, even when it returned nothing.
        sources.clear();
        for (const auto& [path, text] : evaluation.sources) {
            sources.push_back(path);
        }
        // The links are stored after assembly has succeeded, so a library that fails is evaluated
        // again next time and reports its mistake again.
        _cache.store(listKey(_root, folder), Json(sources).dump());
        _cache.store(contentsKey(folder, evaluation.sources), key);
        return unbundle(bundle, std::move(sources));
    } catch (const ContentError& error) {
        throw placed(error, file, evaluation.sources);
    } catch (const std::exception& error) {
        throw ContentError(file + ": " + error.what());
    }
}

std::string Compiler::previewPicture(const Path& folder, const std::string& name) const {
    return within((folder / SOURCE_FILE).string(), [&] { return preview(evaluateLibrary(_root, folder).json, name); });
}

std::string Compiler::previewDrawing(const std::string& expression) const {
    // The expression stands on lines of its own, so a comment at its end does not swallow the
    // closing braces.
    const std::string code =
        "local k = import 'kit/kit.libsonnet', d = k.draw, ui = k.ui; { pictures: { drawing:\n" + expression + "\n} }";
    return preview(evaluate(_root, "(drawing)", code).json, "drawing");
}

std::optional<std::string> Compiler::recall(const Path& folder, std::vector<std::string>& sources) const {
    // Without a stored list no file is read, and the key below names none. compile() stores no
    // such key, because a successful evaluation has at least imported library.jsonnet.
    Json::parse(_cache.find(listKey(_root, folder)).value_or("[]")).get_to(sources);
    Entries contents;
    for (const std::string& path : sources) {
        const auto text = readFile(_root / path);
        if (!text) {
            // A source that is gone means that the library has to be evaluated again.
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
