/*
 * Turns the recipes of a library into the named assets of its package and a descriptor that lists
 * them. The constructor splits off the plain texts, and `assemble` then lets each step describe
 * its assets, reserve their slots and queue the jobs that fill them. The jobs run in two rounds,
 * because atlas pages can be packed only when the sprites have been painted. Asset names share one
 * space, and taking one twice is an error.
 */
#include "pack/library/Assembler.h"

#include "pack/library/SceneCheck.h"
#include "pack/picture/BitmapFont.h"
#include "pack/picture/Codecs.h"
#include "pack/picture/Ktx.h"
#include "pack/sound/Mastering.h"
#include "pack/sound/Seam.h"
#include "pack/sound/Vorbis.h"
#include "pack/support/Xml.h"

#include <fmt/format.h>

namespace pellamor::pack {

namespace {

constexpr double DEFAULT_DENSITY = 1.5;
/// An opaque picture of this many pixels is a backdrop, and gets a JPEG page.
constexpr size_t BACKDROP_PIXELS = 400'000;
// A preview sheet is wider than this only when a single frame is.
constexpr int PREVIEW_WIDTH = 1600;

/// Takes the rules and other plain assets out of the library: they are shipped as written.
Json takeTexts(Json& library) {
    allowKeys(library, {"scenes", "references", "styles", "pictures", "sounds", "music", "particles", "fonts",
                        "shareIcons", "math", "pexmillMath", "assets", "density", "globalAtlases", "borrowed"});
    Json texts = optional(library, "assets");
    library.erase("assets");
    for (const char* key : {"math", "pexmillMath"}) {
        // A missing key and an explicit null are treated alike. `rules` is a copy, so it outlives
        // the erase below.
        if (const Json rules = library.value(key, Json()); !rules.is_null()) {
            within(key, [&] { return rules.is_string() && Json::parse(rules.get<std::string>()).is_object(); });
            texts[key] = rules;
            library.erase(key);
        }
    }
    tidy(library);
    return texts;
}

/// Each setting is an element: a number is its `value`, an object its attributes.
std::string describeEmitter(const Json& settings) {
    // A setting `speed` of 5 becomes an element `speed` whose attribute `value` is 5, while
    // `gravity` given as an object with x and y becomes an element with those two attributes. An
    // attribute that is not a number throws.
    pugi::xml_document document;
    pugi::xml_node emitter = document.append_child("particleEmitterConfig");
    for (const auto& [name, setting] : settings.items()) {
        const pugi::xml_node element = emitter.append_child(name.c_str());
        const Json attributes = setting.is_object() ? setting : Json{{"value", setting}};
        for (const auto& [attribute, number] : attributes.items()) {
            setAttributes(element, {{attribute.c_str(), number.get<double>()}});
        }
    }
    return toText(document);
}

}  // namespace

// The order of the members in the class matters here. takeTexts removes keys from `library` in
// place, what is left is moved into `_library`, and the recipes, density and descriptor are
// derived after that. The painter and the cache are kept by reference and must outlive the
// assembler.
Assembler::Assembler(const std::string& name, Json library, const Painter& painter, const Cache& cache)
    : _painter(painter), _cache(cache), _texts(takeTexts(library)), _library(std::move(library)),
      _recipes(name, _library), _density(_library.value("density", DEFAULT_DENSITY)),
      _descriptor(_recipes.descriptor()) {}

// Callable only on an rvalue, because it moves the result out and leaves the assembler used up.
Assembler::Result Assembler::assemble(bool shipped) && {
    checkScenes(_recipes, _library.value("borrowed", std::set<std::string>()));
    // The rules may have come as JSON text or, through `assets`, as an object, so both forms are
    // accepted.
    if (shipped && _texts.contains("math")) {
        const Json& math = _texts["math"];
        checkBonusScenes(math.is_string() ? Json::parse(math.get<std::string>()) : math, _recipes);
    }
    addTexts();
    // The longest jobs come first.
    addSounds("music", _recipes.music());
    addSounds("sfx", _recipes.effects());
    addPictures();
    addEmitters();
    addFonts();
    addShareIcons();
    // This round has to finish before addAtlases, which reads the sprites and page kinds that the
    // picture jobs write.
    _jobs.run();
    addAtlases();
    // The second round encodes the pages just packed. The descriptor is written out after it, when
    // the atlas lists are complete, and does not replace one that is already among the assets.
    _jobs.run();
    // A fixture may bring a descriptor of its own.
    _result.assets.try_emplace("gameDescriptor", _descriptor.dump());
    return std::move(_result);
}

Bitmap Assembler::preview(const std::string& name) const {
    std::vector<Bitmap> frames;
    for (const auto& [key, picture] : _recipes.pictures()) {
        // An exact name wins over a prefix: where both `star` and `star1` exist, `star` shows that
        // one picture. Where no picture is called `walk`, it gathers `walk1`, `walk2` and so on.
        if (_recipes.pictures().contains(name) ? key == name : key.starts_with(name)) {
            frames.push_back(
                within(picture.place, [&, &picture = picture] { return decodePng(paintPng(picture.body, _density)); }));
        }
    }
    if (frames.empty()) {
        throw ContentError("no picture's name begins with '" + name + "'");
    }
    // The cells are all as wide as the widest frame and as high as the highest, so frames of
    // different sizes do not overlap.
    const int width = std::ranges::max(frames, {}, &Bitmap::width).width;
    const int height = std::ranges::max(frames, {}, &Bitmap::height).height;
    const int count = static_cast<int>(frames.size());
    // Frames 300 wide give 1600 / 300 = 5 columns, but three such frames only 3. A frame 2000 wide
    // would give 0, which the clamp raises to 1.
    const int columns = std::clamp(PREVIEW_WIDTH / width, 1, count);
    // The rows are rounded up: 7 frames in 5 columns need (7 + 4) / 5 = 2.
    Bitmap sheet(columns * width, (count + columns - 1) / columns * height);
    for (int index = 0; index < count; ++index) {
        sheet.paste(frames[index], index % columns * width, index / columns * height);
    }
    return sheet;
}

void Assembler::addTexts() {
    // A string is stored as it stands, without quotes, and any other value as its JSON text.
    for (const auto& [name, text] : _texts.items()) {
        newAsset(name) = text.is_string() ? text.get<std::string>() : text.dump();
    }
}

void Assembler::addSounds(const std::string& category, const Recipes::Table& sounds) {
    for (const auto& [id, sound] : sounds) {
        // The block is created by the first sound of its category, so a library without music has
        // no `music` block from here.
        Json& block = _descriptor["sounds"][category];
        block["volume"] = 1;
        block["assets"].push_back({{"id", id}, {"volume", 1}, {"loop", sound.body.value("loop", false)}});
        // A loop has to run on where it starts again, landing there no harder than on its own beats.
        const bool isLoop = sound.body.value("loop", false);
        // The slot is reserved while the job is queued, so a name used twice fails before any
        // sound is rendered.
        _jobs.add(sound.place, [this, &recipe = sound.body, &asset = newAsset(id), isLoop] {
            // The whole recipe is the cache key, so any change to it renders the sound anew. A
            // sound found in the cache skips the seam check along with the rendering.
            asset = _cache.findOrMake("sound " + recipe.dump(), [&] {
                const Audio audio = renderSound(recipe);
                if (isLoop) {
                    checkSeam(measureSeam(audio));
                }
                return encodeVorbis(audio);
            });
        });
    }
}

void Assembler::addPictures() {
    for (const auto& [name, picture] : _recipes.pictures()) {
        // A std::map does not move its entries, so the reference to this one stays valid while
        // more names are added.
        _jobs.add(picture.place, [this, &drawing = picture.body, &painted = _painted[name]] {
            Bitmap bitmap = decodePng(paintPng(drawing, _density));
            // Size and opacity must both hold: an opaque picture of 800 by 500 just qualifies, and
            // one that is not opaque does not, however large. A `page` in the recipe overrides the
            // choice.
            const bool isBackdrop = bitmap.pixels.size() >= BACKDROP_PIXELS && bitmap.isOpaque();
            const std::string format = drawing.value("page", isBackdrop ? "jpeg" : "png");
            // The digest of a JPEG picture's drawing becomes the page's owner, which keeps
            // different drawings on separate pages. Other formats have an empty owner and share
            // pages by format and density.
            painted.page = {format, drawing.value("density", _density), format == "jpeg" ? digest(drawing.dump()) : ""};
            painted.sprite = Sprite::from(std::move(bitmap), drawing.value("trim", true));
        });
    }
}

void Assembler::addEmitters() {
    for (const auto& [name, emitter] : _recipes.emitters()) {
        // An emitter `spark` takes the assets `spark_PEX` and `spark_bitmap`. A font outside the
        // atlas also ends in `_bitmap`, so the two cannot have the same name.
        _descriptor["particles"].push_back({{"name", name}});
        _jobs.add(emitter.place, [this, &recipe = emitter.body, &settings = newAsset(name + "_PEX"),
                                  &texture = newAsset(name + "_bitmap")] {
            allowKeys(recipe, {"emitter", "picture"});
            settings = describeEmitter(required(recipe, "emitter"));
            texture = paintPng(required(recipe, "picture"), _density);
        });
    }
}

void Assembler::addFonts() {
    for (const auto& [name, recipe] : optional(_library, "fonts").items()) {
        _descriptor["fonts"].push_back({{"name", name}});
        // Fonts are painted at once, not in a job, so their sheets are ready before the first
        // round runs.
        BitmapFont font = within("fonts." + name, [&, &name = name, &recipe = recipe] {
            return paintFont(name, recipe, _painter, _density);
        });
        newAsset(name + "_XML") = font.description;
        if (recipe.value("inAtlas", false)) {
            // The description counts in pixels, so they must be the page's units.
            _painted[name] = {Sprite::from(std::move(font.sheet), false), {"png", 1}};
        } else {
            newAsset(name + "_bitmap") = encodePng(font.sheet);
        }
    }
}

void Assembler::addShareIcons() {
    for (const auto& [name, drawing] : optional(_library, "shareIcons").items()) {
        // Icons are painted at density 1 unless the drawing sets its own, and they go beside the
        // assets without an entry in the descriptor.
        _jobs.add("shareIcons." + name,
                  [this, &icon = drawing, &file = _result.shareIcons[name + ".png"]] { file = paintPng(icon, 1); });
    }
}

void Assembler::addAtlases() {
    // The groups hold pointers into `_painted`, which must not change until the pages are packed.
    // Sprites meet in a group only if format, density and owner are all equal.
    std::map<PageKind, std::map<std::string, const Sprite*>> groups;
    for (const auto& [name, painted] : _painted) {
        groups[painted.page][name] = &painted.sprite;
    }
    // The list is made even when there are no pages, whereas `atfs` appears only with the first
    // mipmapped page.
    _descriptor["atlases"] = Json::array();
    for (const auto& [kind, sprites] : groups) {
        for (AtlasPage& page : packAtlas(sprites)) {
            addPage(kind, std::move(page));
        }
    }
}

void Assembler::addPage(const PageKind& kind, AtlasPage page) {
    // Errors about a page name its first region, as a page has no name that the library's author
    // would know.
    const std::string place = "picture '" + page.regions.begin()->first + "'";
    const bool mipmapped = kind.format == "mipmapped";
    const bool compressed = mipmapped || kind.format == "compressed";
    if (!compressed && kind.format != "png" && kind.format != "jpeg") {
        throw ContentError(place + ": unknown page '" + kind.format + "'");
    }
    if (std::max(page.bitmap.width, page.bitmap.height) > MAX_TEXTURE_SIZE) {
        throw ContentError(place + ": too large for a page; lower its density");
    }
    // Only mipmapped pages go to `atfs`; those that are compressed without mipmaps are listed with
    // the ordinary atlases, though their asset ends in `_atf` too.
    Json& list = _descriptor[mipmapped ? "atfs" : "atlases"];
    // The number is the length of the list before this page joins it, so the third ordinary page
    // is `atlas2`.
    const std::string id = fmt::format("{}{}", mipmapped ? "mipmapped" : "atlas", list.size());
    list.push_back({{"id", id}});
    newAsset(id + "_XML") = page.describe(kind.density);
    // The job owns its bitmap and copies of `kind` and the flags, since the caller's page and
    // groups are gone by the time it runs.
    _jobs.add(place, [=, bitmap = std::move(page.bitmap), &asset = newAsset(id + (compressed ? "_atf" : "_bitmap"))] {
        asset = compressed              ? encodeKtx(bitmap, mipmapped)
                : kind.format == "jpeg" ? encodeJpeg(bitmap)
                                        : encodePng(bitmap);
    });
}

std::string& Assembler::newAsset(const std::string& name) {
    // A reserved slot counts as taken even while its string is still empty.
    const auto [entry, isNew] = _result.assets.try_emplace(name);
    if (!isNew) {
        throw ContentError("two assets are named '" + name + "'");
    }
    return entry->second;
}

std::string Assembler::paintPng(const Json& drawing, double density) const {
    // A density in the drawing overrides the caller's. The one finally used is part of the cache
    // key, so the same drawing at 1 and at 1.5 makes two entries.
    density = drawing.value("density", density);
    return _cache.findOrMake(fmt::format("picture {} {}", density, drawing.dump()),
                             [&] { return encodePng(_painter.paint(drawing, density)); });
}

}  // namespace pellamor::pack
