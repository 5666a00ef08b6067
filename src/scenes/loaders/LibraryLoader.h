#pragma once

#include "core/sounds/SoundBlock.h"
#include "platform/display/EmitterConfig.h"
#include "platform/display/Sprite.h"
#include "platform/render/TextureAtlas.h"
#include "scenes/loaders/SceneItem.h"

namespace pellamor {

class MovieClip;
class Package;

/// What a particle system is made from.
struct ParticleRecord {
    std::string particleName;
    EmitterConfig xmlFile;
    Texture texFile;
};

struct LibraryProgress {
    std::int64_t bytesLoaded = 0;
    std::int64_t bytesTotal = 0;  ///< 0 while it is unknown
    std::string url;              ///< the library's file name
};

/// A package's pictures, decoded before its library is built, by the names of their assets.
struct DecodedPictures {
    struct Picture {
        Texture texture;
        TextureOptions options;
    };
    std::map<std::string, Picture, std::less<>> byAsset;
};

struct LoadedLibrary {
    LibraryLoader& loader;
    std::string url;  ///< the library's file name
};

/// An asset library: its textures, fonts, sounds, rules and the scenes built from them. On its own it is a library in
/// memory (`setAtlases`, then `buildScenes`); `ZKBLibraryLoader` fetches one from a file.
///
/// Everything built from a library is disposed with it, wherever on the display it stands, so a scene may keep a
/// plain pointer to its library. Disposing is safe at any time: in a scene's handler, in a callback, while loading.
class LibraryLoader : public Owner {
public:
    /// The kinds of library. Only packages have a loader.
    static constexpr int ZKB = 0;
    static constexpr int ZIP = 1;
    static constexpr int RAW = 2;

    using Particles = std::map<std::string, ParticleRecord, std::less<>>;
    using ProgressCallback = std::function<void(const LibraryProgress&)>;
    using CompleteCallback = std::function<void(const LoadedLibrary&)>;

    LibraryLoader();
    ~LibraryLoader() override;

    /// Throws here; a subclass knows where to load from.
    virtual void load();
    bool isLoaded() const { return _isLoaded; }

    /// Builds the library from an opened package, at once and without a callback. What is wrong with the package is
    /// thrown, and the library is left empty. It takes the pictures that were decoded ahead and decodes the rest.
    void build(const Package& package, DecodedPictures ahead = {});
    /// Decodes the pictures that `build` would decode, as far as it can: on any fault it stops, and `build` meets the
    /// fault as it would have. It touches nothing else, so it may run away from the frames.
    static DecodedPictures decodePictures(const Package& package);
    /// Builds the scenes of a descriptor's text over the atlases that were set by hand.
    void buildScenes(std::string_view descriptor);
    const SceneParser& sceneParser() const { return _sceneParser; }

    /// From our atlases, else the global ones. A missing texture is none, and is logged as an error.
    Texture getTexture(std::string_view name) const;
    /// As `getTexture`, for a texture that need not be there.
    Texture findTexture(std::string_view name) const;
    /// The textures whose names begin with the prefix, sorted by name.
    std::vector<Texture> getTextures(std::string_view prefix) const;
    /// A stopped clip of the textures "<name>_...", named `name` and in the juggler. Throws when there are none.
    Ref<MovieClip> getAnimclip(const std::string& name, double fps = 15) const;

    /// Every scene is built once, so a screen shown twice is the same object. Null when there is none.
    DisplayObject* getSceneByName(std::string_view name) const;
    /// Null when there is no such scene or it is not a `T`.
    template <class T = Sprite>
    T* findScene(std::string_view name) const {
        return dynamic_cast<T*>(getSceneByName(name));
    }
    /// As `findScene`, but throws, naming the library and the scene.
    template <class T = Sprite>
    T& scene(std::string_view name) const {
        T* found = findScene<T>(name);
        if (!found) {
            throwMissingScene(name);
        }
        return *found;
    }
    const Scenes& scenes() const { return _scenes; }
    /// A partial item of the descriptor, absent when there is none: `getReference("icon").build()`.
    SceneItem getReference(std::string_view name) const { return _sceneParser.reference(name); }

    const std::vector<TextureAtlas>& atlases() const { return _atlases; }
    void setAtlases(std::vector<TextureAtlas> atlases) { _atlases = std::move(atlases); }
    const std::vector<std::string>& fonts() const { return _fonts; }
    const Particles& particles() const { return _particles; }
    /// Throws when there is none of that name.
    const ParticleRecord& particle(std::string_view name) const;

    /// The game's rules; an empty object when the library has none.
    const Json& mathObject() const { return *_math; }
    /// Null when the library has none.
    const Json* pexmillMathObject() const { return _pexmillMath.get(); }

    void setProgressCallback(ProgressCallback callback) { _progressCallback = std::move(callback); }
    void setCompleteCallback(CompleteCallback callback) { _completeCallback = std::move(callback); }
    const Callback& errorCallback() const { return _errorCallback; }
    void setErrorCallback(Callback callback) { _errorCallback = std::move(callback); }

    const std::string& url() const { return _url; }
    void setUrl(std::string url) { _url = std::move(url); }

protected:
    void onDispose() override;

    ProgressCallback _progressCallback;
    CompleteCallback _completeCallback;
    Callback _errorCallback;
    std::string _url;

private:
    friend class SceneParser;

    [[noreturn]] void throwMissingScene(std::string_view name) const;
    void readDescriptorAndRules(const Package& package);
    void readAtlases(const Package& package);
    void readFonts(const Package& package);
    void readParticles(const Package& package);
    void readSounds(const Package& package);
    Texture readBitmap(const Package& package, const std::string& id, TextureOptions options = {});
    /// Notes an object that has to be disposed with us.
    void adopt(const Ref<DisplayObject>& built);
    void release();

    std::string _name;
    std::shared_ptr<const Json> _gameDescriptor;
    std::shared_ptr<const Json> _math;
    std::shared_ptr<const Json> _pexmillMath;
    std::vector<TextureAtlas> _atlases;
    std::vector<std::string> _fonts;
    Particles _particles;
    SoundBlock _sounds;
    Scenes _scenes;
    Scenes _disposedScenes;  // in memory for as long as we are, so that a late call on one is harmless
    std::vector<std::weak_ptr<DisplayObject>> _built;
    SceneParser _sceneParser;
    DecodedPictures _ahead;  // while building
    bool _isLoaded = false;
};

}  // namespace pellamor
