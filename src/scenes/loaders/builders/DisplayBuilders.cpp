/*
 * Builds the basic display objects of a scene from their items: images, clips, shapes, particles,
 * texts and inputs. registerDisplayBuilders() ties type names to the functions that make the
 * objects and feed them the items' keys. Clips and particle systems are also added to the juggler,
 * which advances them over time. A missing grid, region or set of frames makes a builder throw
 * before its object is made.
 */
#include "core/l10n/LocalizationProvider.h"
#include "platform/controls/ImageLoader.h"
#include "platform/controls/TextInput.h"
#include "platform/display/CoverImage.h"
#include "platform/display/MovieClip.h"
#include "platform/display/ParticleSystem.h"
#include "platform/display/SlicedImage.h"
#include "platform/text/TextField.h"
#include "scenes/display/ParticleInfo.h"
#include "scenes/loaders/LibraryLoader.h"
#include "scenes/loaders/builders/Builders.h"

#include <nlohmann/json.hpp>

namespace pellamor {

namespace {

// Used when a clip's item has no "fps".
constexpr double DEFAULT_CLIP_FPS = 12;

Ref<DisplayObject> buildImage(const SceneItem& item) {
    // A backdrop reaches the stage's edges in windows wider or taller than it was drawn for.
    const Ref<Image> image = item.flag("coversStage") ? Ref<Image>(make<CoverImage>(item.texture("texture")))
                                                      : make<Image>(item.texture("texture"));
    image->setColor(item.color("color", WHITE));
    applyDisplayKeys(item, *image);
    return image;
}

// Takes the library's textures with the given prefix, cuts them to a range if both ends are given,
// and turns them round on request. The result is never empty, so a clip has at least one frame.
std::vector<Texture> readFrames(const SceneItem& item) {
    const auto prefix = item.required<std::string>("asset_prefix");
    std::vector<Texture> frames = item.library().getTextures(prefix);
    if (item.has("start") && item.has("length")) {
        // Despite its name, "length" is the index of the last frame.
        const int last = std::clamp(item.integer("length"), -1, static_cast<int>(frames.size()) - 1);
        // A start beyond the last frame stops at last + 1. That gives an empty range, which ends
        // in the error below and not in a read past the end.
        const int first = std::clamp(item.integer("start"), 0, last + 1);
        // The range is copied into a new vector, which then replaces the old one, so the iterators
        // are valid while they are read.
        frames = {frames.begin() + first, frames.begin() + (last + 1)};
    }
    if (frames.empty()) {
        throw JsonError("There are no frames for '" + prefix + "'");
    }
    // Turned round after the cut, so "start" and "length" count in the library's order: frames 2
    // to 5 play as 5, 4, 3, 2.
    if (item.flag("reverse")) {
        std::ranges::reverse(frames);
    }
    return frames;
}

Ref<DisplayObject> buildClip(const SceneItem& item) {
    auto clip = make<MovieClip>(readFrames(item), item.get("fps", DEFAULT_CLIP_FPS));
    clip->setLoop(item.flag("loop"));
    applyDisplayKeys(item, *clip);
    // A new clip is playing, with or without "autoplay".
    juggler().add(*clip);
    return clip;
}

Ref<DisplayObject> buildQuad(const SceneItem& item) {
    auto quad = make<Quad>(item.number("width"), item.number("height"), item.color("color"));
    applyDisplayKeys(item, *quad);
    return quad;
}

// Shared by the nine-slice and three-slice images, which differ in how the texture is cut.
Ref<DisplayObject> buildSliced(const SceneItem& item, SlicedTexture textures) {
    auto image = make<SlicedImage>(std::move(textures));
    image->setSmoothing(Smoothing::Trilinear);
    applyDisplayKeys(item, *image);
    return image;
}

Ref<DisplayObject> buildScale9Image(const SceneItem& item) {
    const Rect grid = readScale9(item);
    return buildSliced(item, SlicedTexture::nine(item.localizedTexture("texture"), grid));
}

Ref<DisplayObject> buildScale3Image(const SceneItem& item) {
    const auto regions = item.point("scale3");
    if (!regions) {
        throw std::invalid_argument("scale3 cannot be null");
    }
    // Any other text, or none, means horizontal.
    const Direction direction = item.text("direction") == "vertical" ? Direction::Vertical : Direction::Horizontal;
    return buildSliced(item, SlicedTexture::three(item.localizedTexture("texture"), regions->x, regions->y, direction));
}

Ref<DisplayObject> buildImageLoader(const SceneItem& item) {
    auto loader = make<ImageLoader>();
    loader->setLoadingTexture(item.texture("texture"));
    applyContainerKeys(item, *loader);
    return loader;
}

/// A `T` of the particle that the item names, placed and named.
template <class T>
Ref<T> makeFromParticle(const SceneItem& item) {
    // Particles do not go through applyDisplayKeys(), so a key counts only if it is read here or
    // in the caller. A scale that is left out is 1.
    const ParticleRecord& record = item.library().particle(item.text("particle"));
    auto object = make<T>(record.xmlFile, record.texFile);
    object->setPosition(item.position());
    object->setScaleX(item.number("scaleX", 1));
    object->setScaleY(item.number("scaleY", 1));
    object->setName(item.id());
    return object;
}

Ref<DisplayObject> buildParticles(const SceneItem& item) {
    auto system = makeFromParticle<ParticleSystem>(item);
    // The item gives degrees: 90 becomes about 1.57.
    system->setRotation(radians(item.number("rotation")));
    system->setTouchable(item.flag("touchable", true));
    juggler().add(*system);
    if (item.has("autoplay")) {
        system->start();
    }
    return system;
}

Ref<DisplayObject> buildParticleInfo(const SceneItem& item) {
    auto info = makeFromParticle<ParticleInfo>(item);
    info->setVisible(item.flag("visible", true));
    return info;
}

/// The key holds a text, which in turn holds a JSON array.
TextArguments readTextParams(const SceneItem& item) {
    // For example, the text ["gold", "5"] gives the arguments gold and 5. Without the key, the
    // default text gives none.
    const Json parameters = json::parse(item.text("textParams", "[]"));
    TextArguments arguments;
    for (const Json& parameter : json::elements(parameters)) {
        // An element that yields no string becomes an empty argument and is not skipped, so those
        // after it keep their places.
        arguments.emplace_back(json::as<std::string>(parameter).value_or(""));
    }
    return arguments;
}

Ref<DisplayObject> buildTextField(const SceneItem& item) {
    auto field = makeContainer<TextField>(item, 1, 1);
    applyTextKeys(item, *field);
    // Both calls come after applyTextKeys(), so they see the field with the item's text keys
    // applied.
    LocalizationProvider::checkTextFieldForLocalization(*field);
    LocalizationProvider::setDynamicTextFieldLocalized(*field, readTextParams(item));
    return field;
}

// Reads its keys one by one, without applyDisplayKeys() or applyContainerKeys(), so a new key for
// inputs has to be added here.
Ref<DisplayObject> buildTextInput(const SceneItem& item) {
    auto input = make<TextInput>();
    input->setName(item.id());
    input->setPosition(item.position());
    item.apply("fontName", *input, &TextInput::setFontName);
    input->setColor(item.hexColor("color"));
    item.apply("fontSize", *input, &TextInput::setFontSize);
    item.apply("width", *input, &TextInput::setWidth);
    item.apply("height", *input, &TextInput::setHeight);
    return input;
}

}  // namespace

// buildScale9Image() and buildScale9Button() call this before they make anything, so an item
// without a grid leaves nothing half built.
Rect readScale9(const SceneItem& item) {
    const auto grid = item.rect("scale9");
    if (!grid) {
        throw std::invalid_argument("Scale9 cannot be null");
    }
    return *grid;
}

Ref<RequiredResourceHolder> buildRequiredResource(const SceneItem& item) {
    auto holder = make<RequiredResourceHolder>();
    holder->setReference(item.text("ref"));
    return holder;
}

void registerDisplayBuilders(ItemTypes& types) {
    types.add("sprite", makeContainer<Sprite>);
    types.add("image", buildImage);
    types.add("animclip", buildClip);
    types.add("quad", buildQuad);
    types.add("scale9image", buildScale9Image);
    types.add("scale3image", buildScale3Image);
    types.add("imageloader", buildImageLoader);
    types.add("particle", buildParticles);
    types.add("particle-info", buildParticleInfo);
    types.add("textfield", buildTextField);
    types.add("textinput", buildTextInput);
    // This builder ignores the item: not even its name or position is applied to the sprite.
    types.add("bingo-pexmill", [](const SceneItem&) { return make<Sprite>(); });
    // Items of these types are accepted but add nothing to the scene. Code that needs an object
    // must check for null, as buildPart() does for the parts of a button.
    for (const char* type : {"tamsel_list", "rounded_rect", "require_resource"}) {
        types.add(type, [](const SceneItem&) { return nullptr; });
    }
}

}  // namespace pellamor
