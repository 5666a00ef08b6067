#include "app/Composition.h"
#include "fuzz/Fuzzers.h"
#include "fuzz/targets/Quiet.h"
#include "pack/library/Zip.h"
#include "platform/Runtime.h"
#include "platform/storage/Package.h"
#include "scenes/loaders/LibraryLoader.h"

namespace pellamor::fuzz {
namespace {

constexpr std::string_view ZIP_SIGNATURE = "PK";
/// Begins a line that names the next entry; what comes before the first one is the descriptor.
constexpr std::string_view ENTRY_MARK = "@@ ";
constexpr std::string_view DESCRIPTOR = "gameDescriptor";

/// Entries as text, so that the fuzzer can change a descriptor or an atlas without breaking a checksum:
///
///     {"scenes": {"main": {"type": "sprite"}}}
///     @@ math
///     {"slotType": "5x3"}
pack::Entries entriesOf(std::string_view text) {
    pack::Entries entries;
    std::string name(DESCRIPTOR);
    while (true) {
        const std::size_t mark = text.find(std::string("\n").append(ENTRY_MARK));
        entries[name] = text.substr(0, mark);
        if (mark == std::string_view::npos) {
            return entries;
        }
        text.remove_prefix(mark + 1 + ENTRY_MARK.size());
        const std::size_t end = std::min(text.find('\n'), text.size());
        name = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
}

}  // namespace

bool fuzzPackage(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const Quiet quiet;
    Runtime runtime(1);
    registerLayers();

    std::string bytes(input);
    if (!input.starts_with(ZIP_SIGNATURE)) {
        try {
            bytes = pack::zipEntries(entriesOf(input));
        } catch (const std::runtime_error&) {
            return false;  // entries that no zip file can hold, such as one whose name is not UTF-8
        }
    }
    auto library = make<LibraryLoader>();
    try {
        // Whatever this throws, the loader reports as a library that failed to load.
        library->build(Package("fuzz.zkb", bytes));
    } catch (const std::exception&) {
    }
    const bool built = library->isLoaded();
    // What it built has to come apart cleanly, at the end of a frame as in the app.
    library->dispose();
    runtime.step();
    return built;
}

}  // namespace pellamor::fuzz
