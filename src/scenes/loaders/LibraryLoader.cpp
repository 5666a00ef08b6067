/*
 * Turns an opened package into a live library and takes it down again. build reads the descriptor
 * first and creates the scenes last, since scene items look up textures through the library while
 * they are being built. decodePictures may run before that; its result goes into build, where
 * readBitmap takes matching pictures out of _ahead. Objects built by the parser are noted through
 * adopt, and release disposes them before it clears the atlases and particles. Texture lookups ask
 * the library's own atlases first and the shared global list after them.
 */
#include "scenes/loaders/LibraryLoader.h"

#include "core/l10n/LocalizationProvider.h"
#include "core/sounds/SoundManager.h"
#include "platform/AssetError.h"
#include "platform/Runtime.h"
#include "platform/display/MovieClip.h"
#include "platform/log/Logger.h"
#include "platform/storage/Package.h"
#include "platform/text/Fonts.h"
#include "scenes/display/TTFStyles.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <ranges>

namespace pellamor {

namespace {

constexpr Logger LOG{"LibraryLoader"};
constexpr TextureOptions MIPMAPPED{.mipmaps = true};

struct GlobalAtlases {
    std::vector<TextureAtlas> list;
};

/// The atlases that every library may draw on. They stay for the whole run.
std::vector<TextureAtlas>& globalAtlases() {
    return service<GlobalAtlases>().list;
}

std::shared_ptr<const Json> readJson(const Package& package, const std::string& asset) {
    try {
        return std::make_shared<const Json>(json::parse(package.read(asset)));
    } catch (const JsonError& error) {
        throw AssetError(asset, error.what());
    }
}

std::string bitmapOf(std::string_view id) {
    return std::string(id) + "_bitmap";
}

Texture readCompressed(const Package& package, const std::string& id, TextureOptions options = {}) {
    const std::string asset = id + "_atf";
    return Texture::fromCompressed(asset, package.read(asset), options);
}

TextureAtlas readAtlas(const Package& package, const std::string& id, const Texture& sheet) {
    const std::string asset = id + "_XML";
    return {asset, sheet, package.read(asset)};
}

/// The value under `key` of every entry of one of the descriptor's lists.
std::vector<std::string> namesIn(const Json& descriptor, std::string_view list, std::string_view key) {
    return json::list(descriptor, list, [key](const Json& entry) { return json::required<std::string>(entry, key); });
}

// The list's order decides: when two atlases hold the same name, the one added earlier wins.
Texture findIn(const std::vector<TextureAtlas>& atlases, std::string_view name) {
    for (const TextureAtlas& atlas : atlases) {
        if (Texture texture = atlas.getTexture(name)) {
            return texture;
        }
    }
    return {};
}

/// The service, unless the run has ended: a library may outlive it.
template <class T>
T* remaining() {
    return Runtime::exists() ? Runtime::current().find<T>() : nullptr;
}

}  // namespace

// _math starts as an empty object because mathObject dereferences it unchecked, and buildScenes
// reads no rules. _pexmillMath may stay null, as its getter returns a pointer.
LibraryLoader::LibraryLoader() : _math(std::make_shared<const Json>(Json::object())) {
    _sceneParser.setLoader(*this);
}

LibraryLoader::~LibraryLoader() {
    release();
}

void LibraryLoader::load() {
    throw std::logic_error("LibraryLoader.load() - This method should be overriden by subclass");
}

void LibraryLoader::build(const Package& package, DecodedPictures ahead) {
    _name = package.name();
    _ahead = std::move(ahead);
    // Counts the shared atlases before any are added, signed for use as an iterator offset. With 3
    // already there and 2 added before a fault, the catch block erases from index 3 on, and the
    // earlier 3 stay.
    const std::ptrdiff_t earlierGlobals = std::ssize(globalAtlases());
    try {
        readDescriptorAndRules(package);
        readAtlases(package);
        readFonts(package);
        TTFStyles::processStylesFromJson(json::at(*_gameDescriptor, "styles"));
        readParticles(package);
        readSounds(package);
        _scenes = _sceneParser.createScene(_gameDescriptor, *this);
    } catch (...) {
        // Left there, the atlases of a broken copy would hide those of a sound one.
        globalAtlases().erase(globalAtlases().begin() + earlierGlobals, globalAtlases().end());
        _ahead = {};
        // Objects were adopted one by one as they were built, so those still alive are disposed
        // here although _scenes was never assigned. Fonts registered so far are taken back as
        // well.
        release();
        throw;
    }
    _ahead = {};
    _isLoaded = true;
    LocalizationProvider::localize();
}

DecodedPictures LibraryLoader::decodePictures(const Package& package) {
    DecodedPictures decoded;
    const auto decode = [&](const std::string& id, TextureOptions options) {
        const std::string asset = bitmapOf(id);
        decoded.byAsset[asset] = {Texture::fromImage(asset, package.read(asset), options), options};
    };
    try {
        const auto descriptor = readJson(package, "gameDescriptor");
        if (json::has(*descriptor, "atlases")) {
            for (const std::string& id : namesIn(*descriptor, "atlases", "id")) {
                if (package.has(bitmapOf(id))) {
                    decode(id, {});
                }
            }
        }
        for (const std::string& name : namesIn(*descriptor, "fonts", "name")) {
            if (package.has(bitmapOf(name))) {
                decode(name, MIPMAPPED);
            }
        }
        for (const std::string& name : namesIn(*descriptor, "particles", "name")) {
            decode(name, MIPMAPPED);
        }
    } catch (const std::exception&) {
        // The build decodes it again, and says what is wrong with it.
    }
    return decoded;
}

// A picture decoded ahead is used when its mipmaps and density equal those asked for; otherwise
// the asset is decoded from the package. If an atlas and a font share a name, the font's picture
// overwrites the atlas's in decodePictures, and a reader whose options differ decodes its own.
Texture LibraryLoader::readBitmap(const Package& package, const std::string& id, TextureOptions options) {
    const std::string asset = bitmapOf(id);
    const auto found = _ahead.byAsset.find(asset);
    if (found != _ahead.byAsset.end() && found->second.options.mipmaps == options.mipmaps &&
        found->second.options.density == options.density) {
        // Extracting removes the entry along with its texture, so a second request for the same
        // asset decodes it again instead of finding a moved-from one.
        return std::move(_ahead.byAsset.extract(found).mapped().texture);
    }
    return Texture::fromImage(asset, package.read(asset), options);
}

void LibraryLoader::buildScenes(std::string_view descriptor) {
    _scenes = _sceneParser.createScene(std::make_shared<const Json>(json::parse(descriptor)), *this);
}

void LibraryLoader::readDescriptorAndRules(const Package& package) {
    _gameDescriptor = readJson(package, "gameDescriptor");
    if (!_gameDescriptor->is_object()) {
        throw AssetError("gameDescriptor", "not a JSON object");
    }
    _math = package.has("math") ? readJson(package, "math") : std::make_shared<const Json>(Json::object());
    _pexmillMath = package.has("pexmillMath") ? readJson(package, "pexmillMath") : nullptr;
}

void LibraryLoader::readAtlases(const Package& package) {
    if (!json::has(*_gameDescriptor, "atlases")) {
        return;
    }
    // The key's presence decides, and its value is not read. Atlases put in the global list are
    // not cleared by release, so they outlast this library.
    std::vector<TextureAtlas>& atlases = _gameDescriptor->contains("global_atlases") ? globalAtlases() : _atlases;
    for (const std::string& id : namesIn(*_gameDescriptor, "atlases", "id")) {
        const Texture sheet = package.has(bitmapOf(id)) ? readBitmap(package, id) : readCompressed(package, id);
        atlases.push_back(readAtlas(package, id, sheet));
    }
    for (const std::string& id : namesIn(*_gameDescriptor, "atfs", "id")) {
        atlases.push_back(readAtlas(package, id, readCompressed(package, id, MIPMAPPED)));
    }
}

void LibraryLoader::readFonts(const Package& package) {
    for (const std::string& name : namesIn(*_gameDescriptor, "fonts", "name")) {
        // A font without a bitmap of its own takes its glyphs from an atlas, which is why
        // readAtlases has to run first. If no atlas has them either, getTexture logs that and
        // returns an empty texture.
        const Texture glyphs = package.has(bitmapOf(name)) ? readBitmap(package, name, MIPMAPPED) : getTexture(name);
        Fonts::instance().registerBitmapFont(name, glyphs, package.read(name + "_XML"));
        // Noted after registering, so release does not unregister a font whose registration threw.
        _fonts.push_back(name);
    }
}

void LibraryLoader::readParticles(const Package& package) {
    for (const std::string& name : namesIn(*_gameDescriptor, "particles", "name")) {
        const std::string asset = name + "_PEX";
        _particles[name] = {name, EmitterConfig::parse(asset, package.read(asset)),
                            readBitmap(package, name, MIPMAPPED)};
    }
}

void LibraryLoader::readSounds(const Package& package) {
    _sounds = SoundBlock::read(json::at(*_gameDescriptor, "sounds"));
    SoundManager::instance().setSounds(package, _sounds);
}

Texture LibraryLoader::getTexture(std::string_view name) const {
    Texture texture = findTexture(name);
    if (!texture) {
        LOG.error("Could not find texture {0}", name);
    }
    return texture;
}

Texture LibraryLoader::findTexture(std::string_view name) const {
    const Texture own = findIn(_atlases, name);
    return own ? own : findIn(globalAtlases(), name);
}

// Own matches from several atlases are merged and sorted: "win_01" and "win_03" in one atlas and
// "win_02" in another give 01, 02, 03. Names compare as text, so "win_10" would come before
// "win_2".
std::vector<Texture> LibraryLoader::getTextures(std::string_view prefix) const {
    std::vector<NamedTexture> found;
    for (const TextureAtlas& atlas : _atlases) {
        std::ranges::move(atlas.getTextures(prefix), std::back_inserter(found));
    }
    std::ranges::stable_sort(found, {}, &NamedTexture::name);
    for (const TextureAtlas& atlas : globalAtlases()) {
        // Global atlases are asked while nothing has been found, so own textures hide the global
        // ones with this prefix, and global matches come from a single atlas.
        if (found.empty()) {
            found = atlas.getTextures(prefix);
        }
    }
    std::vector<Texture> textures;
    std::ranges::transform(found, std::back_inserter(textures), &NamedTexture::texture);
    return textures;
}

Ref<MovieClip> LibraryLoader::getAnimclip(const std::string& name, double fps) const {
    // The underscore keeps longer names out: "coin" takes "coin_01" but not "coins_01".
    std::vector<Texture> frames = getTextures(name + "_");
    if (frames.empty()) {
        throw AssetError(name, fmt::format("library '{}' has no frames for it", _name));
    }
    auto clip = make<MovieClip>(std::move(frames), fps);
    clip->setName(name);
    clip->stop();
    juggler().add(*clip);
    return clip;
}

DisplayObject* LibraryLoader::getSceneByName(std::string_view name) const {
    const auto found = _scenes.find(name);
    return found == _scenes.end() ? nullptr : found->second.get();
}

// findScene gives null both for an absent scene and for one of another type; a second lookup
// without the cast tells the two apart.
void LibraryLoader::throwMissingScene(std::string_view name) const {
    const char* problem = getSceneByName(name) ? "is of another type" : "is missing";
    throw AssetError(_name, fmt::format("the scene '{}' {}", name, problem));
}

const ParticleRecord& LibraryLoader::particle(std::string_view name) const {
    const auto found = _particles.find(name);
    if (found == _particles.end()) {
        throw AssetError(name, fmt::format("library '{}' has no such particle", _name));
    }
    return found->second;
}

// Expired entries are swept out when the vector is full, before it would have to grow. With 8
// places and 5 expired, 3 remain and the new object becomes the fourth, with no reallocation. The
// sweep keeps the order of the rest, on which the backward walk in release relies.
void LibraryLoader::adopt(const Ref<DisplayObject>& built) {
    if (_built.size() == _built.capacity()) {
        std::erase_if(_built, [](const auto& object) { return object.expired(); });
    }
    _built.push_back(built);
}

void LibraryLoader::onDispose() {
    // The callbacks go first: release runs the dispose code of other objects, and by then these
    // are empty.
    _progressCallback = nullptr;
    _completeCallback = nullptr;
    _errorCallback = nullptr;
    release();
    Owner::onDispose();
}

// Runs on disposal, on destruction and after a failed build, so it has to bear being repeated: the
// lists are emptied as they are handled, and a second run finds no object to dispose and no font
// to unregister.
void LibraryLoader::release() {
    // A screen is finished after its parts, so going backwards lets it clean up while they are still there.
    const auto built = std::exchange(_built, {});
    for (auto entry = built.rbegin(); entry != built.rend(); ++entry) {
        // An object that is already gone is skipped, and the lock keeps a living one in memory
        // until its dispose returns.
        if (const Ref<DisplayObject> object = entry->lock()) {
            runLogged("a disposal", [&] { object->dispose(); });
        }
    }
    _disposedScenes.merge(std::exchange(_scenes, {}));
    _atlases.clear();
    _particles.clear();
    for (const std::string& name : std::exchange(_fonts, {})) {
        if (auto* fonts = remaining<Fonts>()) {
            fonts->unregisterBitmapFont(name);
        }
    }
    if (auto* sounds = remaining<SoundManager>()) {
        sounds->disposeSounds(std::exchange(_sounds, {}));
    }
}

}  // namespace pellamor
