/*
 * The command line of the library compiler. main() declares the options and their dependencies,
 * and run() carries them out: it measures loop seams, then searches the clip art, and then does at
 * most one of drawing an expression, painting a picture or compiling a library. A compiled library
 * goes to write(), which produces whichever outputs were asked for. Paths are taken from the
 * working directory, which has to be the project's root. Exceptions from run() end up in main() as
 * one message and a failing exit code.
 */
#include "pack/library/Compiler.h"
#include "pack/library/Zip.h"
#include "pack/sound/Seam.h"
#include "pack/sound/Vorbis.h"
#include "pack/support/Json.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdlib>
#include <iostream>

namespace {

using namespace pellamor::pack;

// An empty string or list means that the option was not given, and run() and write() decide by
// that what to do.
struct Options {
    std::string library;
    std::string output;
    std::string depfile;
    std::string shareIcons;
    std::string unpack;
    std::string picture;
    std::string drawing;
    std::vector<std::string> search;
    std::vector<std::string> seams;
    std::string cache = "build/pack-cache";
};

/// A path as the make rules of a dependency file spell it.
std::string forMake(const Path& path) {
    std::string escaped;
    for (const char letter : std::filesystem::absolute(path).string()) {
        escaped += letter == ' ' || letter == '#' ? "\\" : letter == '$' ? "$" : "";
        escaped += letter;
    }
    return escaped;
}

// Judges by the first bytes, and gives no extension to content that it does not know.
std::string extensionOf(std::string_view bytes) {
    const std::map<std::string, std::string> extensions = {{"\x89PNG", ".png"}, {"\xff\xd8", ".jpg"}, {"OggS", ".ogg"},
                                                           {"\xabKTX", ".ktx"}, {"<?xml", ".xml"},    {"{", ".json"}};
    const auto found =
        std::ranges::find_if(extensions, [&](const auto& known) { return bytes.starts_with(known.first); });
    return found == extensions.end() ? "" : found->second;
}

void write(const CompiledLibrary& library, const Options& options) {
    if (!options.shareIcons.empty()) {
        for (const auto& [name, bytes] : library.shareIcons) {
            writeFile(Path(options.shareIcons) / name, bytes);
        }
    }
    if (!options.unpack.empty()) {
        for (const auto& [name, bytes] : unzipEntries(library.package)) {
            // An entry coin whose bytes begin with OggS is written as coin.ogg.
            writeFile(Path(options.unpack) / (name + extensionOf(bytes)), bytes);
        }
    }
    if (!options.output.empty()) {
        writeFile(options.output, library.package);
    }
    if (!options.depfile.empty()) {
        // The package is the rule's target, which is why --depfile cannot be given without
        // --output. The sources are paths from the root and become absolute through the working
        // directory.
        std::string rule = forMake(options.output) + ":";
        for (const std::string& source : library.sources) {
            rule += " " + forMake(source);
        }
        writeFile(options.depfile, rule + "\n");
    }
}

/// For each loop of the packages: the level of its end and of its start, how long it is silent before the seam, how
/// hard it lands elsewhere, and the step in its samples at the seam and beside it.
void printSeams(const std::vector<std::string>& packages) {
    for (const std::string& package : packages) {
        const Entries entries = unzipEntries(readFile(package).value_or(""));
        const Json descriptor = Json::parse(entries.at("gameDescriptor"));
        for (const auto& [category, block] : optional(descriptor, "sounds").items()) {
            for (const Json& asset : optional(block, "assets")) {
                // An asset that says nothing about looping is left out.
                if (asset.value("loop", false)) {
                    const std::string id = asset.at("id");
                    // A sound's id is also the name of its entry in the package; at() throws when
                    // there is none.
                    const Seam seam = measureSeam(decodeVorbis(entries.at(id)));
                    std::cout << fmt::format(
                        "{} {} {}: {:.1f} dB -> {:.1f} dB, silent {:.2f} s, elsewhere +{:.1f}/-{:.1f} dB, "
                        "step {:.4f} (beside it {:.4f}, heard from {:.4f})\n",
                        Path(package).stem().string(), category, id, seam.endDecibels, seam.startDecibels,
                        seam.silentSeconds, seam.mostRiseDecibels, seam.mostFallDecibels, seam.seamStep, seam.nearStep,
                        seam.audibleStep);
                }
            }
        }
    }
}

void run(const Options& options) {
    printSeams(options.seams);
    // The root is the working directory, which the relative paths below rely on.
    const Compiler compiler(".", options.cache);
    for (const std::string& word : options.search) {
        for (const std::string& name : compiler.clipArt().search(word)) {
            std::cout << name << '\n';
        }
    }
    // When several are given, the drawing comes before the picture and the picture before the
    // package.
    if (!options.drawing.empty()) {
        writeFile(options.output, compiler.previewDrawing(options.drawing));
    } else if (!options.picture.empty()) {
        writeFile(options.output,
                  compiler.previewPicture(std::filesystem::proximate(options.library), options.picture));
    } else if (!options.library.empty()) {
        // The compiler expects a path from the root: it goes into the cache's keys, its last part
        // becomes the library's name, and a leading "tests/" marks a fixture. An existing folder
        // given as "./games/slot/" arrives as "games/slot"; with the slash at its end the name
        // would be empty.
        write(compiler.compile(std::filesystem::proximate(options.library)), options);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Compiles a content library. Run it in the project's root; docs/content.md tells the rest.");
    auto* library = app.add_option("library", options.library, "The folder that holds a library.jsonnet")
                        ->check(CLI::ExistingDirectory);
    auto* output = app.add_option("-o,--output", options.output, "The package to write, or the PNG of a picture");
    app.add_option("--depfile", options.depfile, "List the files that were read, as a make rule")->needs(output);
    app.add_option("--share-icons", options.shareIcons, "Write the library's share icons into this folder");
    app.add_option("--unpack", options.unpack, "Write the atlas pages, sounds and other assets into this folder");
    app.add_option("--picture", options.picture, "Paint the picture of this name, or the frames with this prefix")
        ->needs(library, output);
    app.add_option("--draw", options.drawing, "Paint a Jsonnet expression, such as \"ui.coin(96)\"")->needs(output);
    app.add_option("--search", options.search, "List the clip art whose names contain one of these words");
    app.add_option("--seams", options.seams, "Measure where each loop of these packages runs into its start")
        ->check(CLI::ExistingFile);
    app.add_option("--cache", options.cache, "Where results are kept")->envname("PELLAMOR_PACK_CACHE");
    // At least one option, with 0 standing for no upper limit; the library's folder counts as one.
    app.require_option(1, 0);
    // Returns from main() by itself after a wrong command line or --help.
    CLI11_PARSE(app, argc, argv);

    try {
        run(options);
    } catch (const std::exception& error) {
        // Messages go to the error stream, apart from the names and measurements on standard
        // output, and the exit code lets a build stop.
        std::cerr << "error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
