#include "pack/library/Evaluator.h"

#include "pack/picture/Color.h"
#include "pack/picture/Shapes.h"
#include "pack/support/Handle.h"
#include "pack/support/Json.h"

extern "C" {
#include <libjsonnet.h>
}

#include <cstring>
#include <functional>
#include <list>
#include <sstream>

namespace pellamor::pack {

namespace {

// Collecting garbage at Jsonnet's default pace takes longer than the evaluation itself.
constexpr unsigned OBJECTS_BEFORE_COLLECTING = 400'000;
constexpr unsigned MAX_STACK = 2000;
/// The name under which a library's own code is evaluated, beside its library.jsonnet.
constexpr std::string_view LIBRARY_FILE = "(library)";

/// Jsonnet's report of a failed evaluation, cut to its message and the place in the author's files that led to it:
/// the kit's frames in between tell the author nothing.
[[noreturn]] void throwAuthorsError(const std::string& report) {
    constexpr std::string_view RUNTIME = "RUNTIME ERROR: ", STATIC = "STATIC ERROR: ";
    if (report.starts_with(STATIC)) {
        throw LocatedError(report.substr(STATIC.size()));
    }
    if (!report.starts_with(RUNTIME)) {
        throw ContentError(report);
    }
    std::istringstream lines(report.substr(RUNTIME.size()));
    std::string message, line, kitFrame;
    std::getline(lines, message);
    // A message of several lines runs up to the trace, whose lines begin with a tab.
    while (lines.peek() != '\t' && std::getline(lines, line)) {
        message += "\n" + line;
    }
    while (std::getline(lines, line)) {
        // "\tcontent/kit/draw.libsonnet:76:61-67\tobject <anonymous>", or ":(7:1)-(37:3)" for several lines
        if (!line.starts_with('\t') || line.find(':') == std::string::npos) {
            continue;
        }
        const std::string file = line.substr(1, line.find(':') - 1);
        const size_t number = line.find_first_of("0123456789", file.size() + 2);
        const std::string place =
            file + ":" + line.substr(number, line.find_first_not_of("0123456789", number) - number);
        // The standard library's frames lie between the kit's, and tell the author as little.
        const bool kits = file.starts_with("content/kit/") || file == "std.jsonnet";
        if (!kits && !file.ends_with("(library)")) {
            throw LocatedError(place + ": " + message);
        }
        if (kitFrame.empty()) {
            kitFrame = place;
        }
    }
    throw ContentError(kitFrame.empty() ? message : message + " (in " + kitFrame + ")");
}

/// A number from 0 up to 1 that depends on nothing but `seed` and `index`.
double noise(double seed, double index) {
    constexpr size_t DIGITS = 6;
    return std::stoi(digest(Json{seed, index}.dump()).substr(0, DIGITS), nullptr, 16) / double{1 << (4 * DIGITS)};
}

class Machine {
public:
    explicit Machine(Path root) : _root(std::move(root)) {
        jsonnet_gc_min_objects(_vm.get(), OBJECTS_BEFORE_COLLECTING);
        jsonnet_max_stack(_vm.get(), MAX_STACK);
        jsonnet_import_callback(_vm.get(), onImport, this);
        offer("noise", {"seed", "index"}, [](const Json& given) { return noise(given[0], given[1]); });
        offer("mix", {"from", "to", "amount"},
              [](const Json& given) { return Color::parse(given[0]).mixed(Color::parse(given[1]), given[2]).text(); });
        offer("fade", {"color", "alpha"}, [](const Json& given) {
            Color color = Color::parse(given[0]);
            color.alpha *= given[1].get<double>();
            return color.text();
        });
        offer("rgb", {"color"}, [](const Json& given) { return "0x" + Color::parse(given[0]).text().substr(1, 6); });
        // Whether a file of the project is there: for the checks that a game has every part that it needs.
        offer("hasFile", {"path"}, [this](const Json& given) {
            return std::filesystem::is_regular_file(_root / given[0].get<std::string>()) ? 1.0 : 0.0;
        });
        offer("textWidth", {"text", "font", "size", "spacing"}, [](const Json& given) {
            return measureText({{"text", given[0]}, {"font", given[1]}, {"size", given[2]}, {"spacing", given[3]}});
        });
    }

    Evaluation run(const Path& file, const std::string& code) {
        // A template checks the name that it is given against the library's folder, a path from the root.
        const std::string library = file.filename() == LIBRARY_FILE ? file.parent_path().string() : "";
        jsonnet_ext_var(_vm.get(), "library", library.c_str());
        int failed = 0;
        char* output = jsonnet_evaluate_snippet(_vm.get(), file.c_str(), code.c_str(), &failed);
        std::string text = output;
        jsonnet_realloc(_vm.get(), output, 0);
        if (failed != 0) {
            throwAuthorsError(text);
        }
        return {std::move(text), std::move(_sources)};
    }

private:
    /// A function that content reaches through `std.native`, because Jsonnet cannot do its work or is slow at it.
    struct Native {
        JsonnetVm* vm = nullptr;
        size_t arity = 0;
        std::function<Json(const Json&)> call;
    };

    void offer(const char* name, std::vector<const char*> parameters, std::function<Json(const Json&)> call) {
        _natives.push_back({_vm.get(), parameters.size(), std::move(call)});
        parameters.push_back(nullptr);
        jsonnet_native_callback(_vm.get(), name, onNative, &_natives.back(), parameters.data());
    }

    static JsonnetJsonValue* onNative(void* context, const JsonnetJsonValue* const* values, int* succeeded) {
        const auto& [vm, arity, call] = *static_cast<Native*>(context);
        Json given;
        for (size_t index = 0; index < arity; ++index) {
            double number = 0;
            const char* text = jsonnet_json_extract_string(vm, values[index]);
            jsonnet_json_extract_number(vm, values[index], &number);
            given.push_back(text != nullptr ? Json(text) : Json(number));
        }
        try {
            const Json result = call(given);
            *succeeded = 1;
            return result.is_string() ? jsonnet_json_make_string(vm, result.get<std::string>().c_str())
                                      : jsonnet_json_make_number(vm, result);
        } catch (const std::exception& error) {
            *succeeded = 0;
            return jsonnet_json_make_string(vm, error.what());
        }
    }

    static char* onImport(void* context, const char* folder, const char* wanted, char** foundAt, int* succeeded) {
        auto& machine = *static_cast<Machine*>(context);
        for (const Path& base : {Path(folder), Path("content")}) {
            const std::string path = (base / wanted).lexically_normal();
            if (const auto text = readFile(machine._root / path)) {
                *succeeded = 1;
                *foundAt = machine.handOver(path);
                return machine.handOver(machine._sources[path] = *text);
            }
        }
        *succeeded = 0;
        return machine.handOver("no such file beside the importing one, nor in content/");
    }

    char* handOver(const std::string& text) const {
        return std::strcpy(jsonnet_realloc(_vm.get(), nullptr, text.size() + 1), text.c_str());
    }

    Path _root;
    Handle<JsonnetVm, jsonnet_destroy> _vm{jsonnet_make()};
    std::list<Native> _natives;
    Entries _sources;
};

}  // namespace

Evaluation evaluate(const Path& root, const Path& file, const std::string& code) {
    return Machine(root).run(file, code);
}

}  // namespace pellamor::pack
