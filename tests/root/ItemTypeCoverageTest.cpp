#include "platform/storage/Files.h"
#include "platform/storage/Package.h"
#include "root/RootTest.h"
#include "scenes/loaders/ItemTypes.h"
#include "support/Libraries.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace pellamor {

namespace embedded {
std::string_view loadingScreenLibrary();
std::string_view spinnerLibrary();
std::string_view alertLibrary();
}  // namespace embedded

namespace {

namespace fs = std::filesystem;

/// Every compiled library, shipped and fixture, with the three that are compiled into the app.
std::vector<Package> allLibraries() {
    std::vector<Package> libraries;
    libraries.emplace_back("loading_screen", std::string(embedded::loadingScreenLibrary()));
    libraries.emplace_back("spinner", std::string(embedded::spinnerLibrary()));
    libraries.emplace_back("alert", std::string(embedded::alertLibrary()));
    const fs::path build = libraryFile("mobile_lobby").parent_path().parent_path();
    for (const char* folder : {"content", "test-content"}) {
        for (const auto& entry : fs::recursive_directory_iterator(build / folder)) {
            if (entry.path().extension() == ".zkb") {
                libraries.emplace_back(fs::relative(entry.path(), build).string(), readFile(entry.path()).value());
            }
        }
    }
    return libraries;
}

/// The types named by the items of a scene, a reference, a list's rows or a mask, wherever they nest.
void collectTypes(const Json& value, std::set<std::string>& types) {
    if (value.is_object()) {
        if (const auto type = value.find("type"); type != value.end() && type->is_string()) {
            std::string name = type->get<std::string>();
            std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
            types.insert(std::move(name));
        }
    }
    if (value.is_structured()) {
        for (const Json& inner : value) {
            collectTypes(inner, types);
        }
    }
}

/// The wiring of every item type is tested where its class is. Here each registered type must also appear in some
/// library that is compiled for the app or its tests, and every such library must build with all the layers' types,
/// so that a scene of real content builds each of them.
class ItemTypeCoverageTest : public RootTest {};

TEST_F(ItemTypeCoverageTest, EveryRegisteredTypeIsUsedByALibraryAndNoShippedOneUsesAnUnknownType) {
    start();
    std::set<std::string> used;
    std::map<std::string, std::string> shippedUser;
    for (const Package& library : allLibraries()) {
        const Json descriptor = json::parse(library.read("gameDescriptor"));
        std::set<std::string> types;
        for (const char* key : {"scenes", "references"}) {
            if (descriptor.contains(key)) {
                collectTypes(descriptor[key], types);
            }
        }
        // Fixtures may use types that their tests register.
        if (!library.name().starts_with("test-content")) {
            for (const std::string& type : types) {
                shippedUser.try_emplace(type, library.name());
            }
        }
        used.merge(types);
    }

    std::vector<std::string> unused;
    for (const std::string& type : ItemTypes::instance().names()) {
        if (!used.contains(type)) {
            unused.push_back(type);
        }
    }
    EXPECT_THAT(unused, testing::IsEmpty()) << "registered item types that no library builds";

    std::vector<std::string> unknown;
    for (const auto& [type, library] : shippedUser) {
        if (!ItemTypes::instance().find(type)) {
            unknown.push_back(type + " (in " + library + ")");
        }
    }
    EXPECT_THAT(unknown, testing::IsEmpty()) << "item types that shipped libraries name and nothing builds";
}

TEST_F(ItemTypeCoverageTest, EveryLibraryBuildsItsScenesWithTheWholeRegistry) {
    start();
    std::vector<Package> libraries = allLibraries();
    // Those that lend their pictures to the others first, and open until the end.
    const auto lends = [](const Package& package) {
        return json::parse(package.read("gameDescriptor")).contains("global_atlases");
    };
    std::ranges::stable_partition(libraries, lends);
    std::vector<Ref<LibraryLoader>> lenders;
    for (const Package& package : libraries) {
        const auto library = make<LibraryLoader>();
        EXPECT_NO_THROW(library->build(package)) << package.name();
        if (lends(package)) {
            lenders.push_back(library);
        } else {
            library->dispose();
        }
    }
    std::ranges::for_each(lenders, &LibraryLoader::dispose);
}

}  // namespace
}  // namespace pellamor
