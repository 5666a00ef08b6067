/*
 * Builds asset libraries from small packages, made on the spot or read from fixtures, and checks
 * how they find textures, animate clips, register assets and give them up again. withAtlases packs
 * a descriptor and painted atlases into a zip and builds it. decodePictures can run ahead of
 * build, which takes over the pictures that fit and decodes the rest. Fonts and sounds are
 * registered under names shared by the libraries, so the order of building and disposing matters.
 */
#include "core/sounds/SoundManager.h"
#include "pack/library/Zip.h"
#include "platform/AssetError.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/input/Input.h"
#include "platform/render/TextureSheet.h"
#include "platform/text/Fonts.h"
#include "scenes/display/Button.h"
#include "scenes/display/ParticleInfo.h"
#include "scenes/display/TTFStyles.h"
#include "support/Libraries.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

#include <ranges>
#include <set>

namespace pellamor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LibraryLoaderTest : public RuntimeTest {
protected:
    /// A library with one atlas for each list of textures.
    static Ref<LibraryLoader> withAtlases(Json descriptor, const std::vector<std::vector<PlainTexture>>& atlases) {
        pack::Entries entries;
        for (const auto& textures : atlases) {
            // Each atlas adds two entries, so the ids run atlas0, atlas2, atlas4: not in sequence,
            // but distinct.
            const std::string id = "atlas" + std::to_string(entries.size());
            descriptor["atlases"].push_back({{"id", id}});
            entries[id + "_XML"] = describePlainAtlas(textures);
            entries[id + "_bitmap"] = paintPlainAtlas(textures).encodePng();
        }
        entries["gameDescriptor"] = descriptor.dump();
        auto library = make<LibraryLoader>();
        library->build(Package("plain", pack::zipEntries(entries)));
        return library;
    }

    static std::vector<std::string> assetsOf(const DecodedPictures& pictures) {
        std::vector<std::string> assets;
        std::ranges::copy(std::views::keys(pictures.byAsset), std::back_inserter(assets));
        return assets;
    }

    static std::vector<float> widthsOf(const std::vector<Texture>& textures) {
        std::vector<float> widths;
        std::ranges::transform(textures, std::back_inserter(widths), &Texture::width);
        return widths;
    }
};

TEST_F(LibraryLoaderTest, LooksInItsOwnAtlasesBeforeTheGlobalOnesWhichOutliveTheirLibrary) {
    withAtlases({{"global_atlases", false}}, {{{"a_1", 91}, {"g_1", 92}}, {{"g_0", 93}}})->dispose();
    const auto library = withAtlases({}, {{{"a_1", 1}, {"a_2", 2}}, {{"a_10", 10}}});

    // The widths tell textures of one name apart: this a_1 is 1 wide, the one in the first library
    // 91.
    EXPECT_EQ(library->getTexture("a_1").width(), 1);
    EXPECT_EQ(library->getTexture("g_0").width(), 93);
    // Both atlases contribute, in the order of the names as text, which puts a_10 before a_2.
    EXPECT_THAT(widthsOf(library->getTextures("a_")), ElementsAre(1, 10, 2));
    EXPECT_THAT(widthsOf(library->getTextures("g_")), ElementsAre(92));

    EXPECT_FALSE(library->findTexture("missing"));
    // Asked between the two lookups to show that findTexture misses in silence, while getTexture
    // reports an error and returns an empty texture.
    EXPECT_EQ(takeErrors(), "");
    EXPECT_FALSE(library->getTexture("missing"));
    EXPECT_THAT(takeErrors(), HasSubstr("Could not find texture missing"));
}

TEST_F(LibraryLoaderTest, ALibraryThatFailsToBuildLeavesNoGlobalAtlas) {
    const Json broken = {{"global_atlases", true}, {"scenes", {{"main", {{"type", "image"}}}}}};
    // An image without a texture makes the build throw, and the atlas it came with must not be
    // found by a later library.
    EXPECT_THROW(withAtlases(broken, {{{"stale"}}}), SceneError);
    EXPECT_FALSE(make<LibraryLoader>()->findTexture("stale"));
}

TEST_F(LibraryLoaderTest, ABareDescriptorGivesEmptyRulesAndReadsNoCompressedAtlases) {
    // No entry exists for the compressed atlas named here, so trying to read it could not succeed.
    const auto library = withAtlases({{"atfs", {{{"id", "absent"}}}}}, {});
    EXPECT_TRUE(library->isLoaded());
    EXPECT_EQ(library->mathObject(), Json::object());
    EXPECT_EQ(library->pexmillMathObject(), nullptr);
    EXPECT_THROW(library->load(), std::logic_error);
}

TEST_F(LibraryLoaderTest, AClipWaitsOnItsFirstFrameUntilItIsPlayed) {
    const auto library = inlineLibrary("{}", {{"fx_0"}, {"fx_1"}, {"fxtra"}});
    const auto clip = library->getAnimclip("fx");
    // The same 0.1 seconds that leave the clip on frame 0 here move it to frame 1 after play.
    runtime.advance(0.1);
    EXPECT_EQ(clip->name(), "fx");
    // fxtra begins with the same letters but is no frame of fx.
    EXPECT_EQ(clip->numFrames(), 2);
    EXPECT_EQ(clip->currentFrame(), 0);

    clip->play();
    runtime.advance(0.1);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_ANY_THROW(library->getAnimclip("missing"));
}

TEST_F(LibraryLoaderTest, RegistersEveryKindOfAssetAndTakesItsOwnAwayAgain) {
    openLibrary("shared_art");
    const auto library = openLibrary("builders");
    const auto& sounds = SoundManager::instance();
    const auto& scene = library->scene("main");
    EXPECT_EQ(library->mathObject()["symbols"][0], "parrot");
    EXPECT_THAT(library->fonts(), ElementsAre("gold_digits", "green_digits"));
    EXPECT_TRUE(Fonts::instance().hasBitmapFont("green_digits"));
    EXPECT_NE(sounds.findSound("builders_click", "sfx"), nullptr);

    const auto made = scene.descendant<ParticleInfo>("sparkle_info").createParticle();
    runtime.advance(0.5);
    EXPECT_GT(scene.descendant<ParticleSystem>("sparkles").numParticles(), 0);
    // The system in the scene runs by itself, while one made from a ParticleInfo gives off nothing
    // before start.
    EXPECT_EQ(made->numParticles(), 0);
    made->start();
    runtime.advance(0.5);
    EXPECT_GT(made->numParticles(), 0);

    library->dispose();
    EXPECT_FALSE(Fonts::instance().hasBitmapFont("green_digits"));
    EXPECT_EQ(sounds.findSound("builders_click", "sfx"), nullptr);
    // Text styles stay registered after their library is disposed, unlike its fonts and sounds.
    EXPECT_TRUE(TTFStyles::getStyle("builders_bevel"));
    EXPECT_TRUE(library->atlases().empty());
    EXPECT_EQ(library->getSceneByName("main"), nullptr);

    // The names now belong to the next library, which a repeated disposal must leave alone.
    const auto next = openLibrary("builders");
    library->dispose();
    EXPECT_TRUE(Fonts::instance().hasBitmapFont("green_digits"));
    EXPECT_NE(sounds.findSound("builders_click", "sfx"), nullptr);
}

TEST_F(LibraryLoaderTest, TakesThePicturesDecodedAheadAndDecodesWhatIsMissingOrUnlike) {
    openLibrary("shared_art");
    const Package package("builders", readFile(libraryFile("builders")).value());
    const auto sheetsOf = [](const LibraryLoader& library) {
        std::set<const TextureSheet*> sheets;
        for (const TextureAtlas& atlas : library.atlases()) {
            // The empty prefix matches every texture, and the first stands for its atlas's sheet;
            // front needs an atlas with at least one texture.
            sheets.insert(atlas.getTextures("").front().texture.sheet());
        }
        return sheets;
    };
    const auto sheetOf = [](const DecodedPictures& pictures, const std::string& asset) {
        return pictures.byAsset.at(asset).texture.sheet();
    };

    DecodedPictures ahead = LibraryLoader::decodePictures(package);
    EXPECT_THAT(assetsOf(ahead), ElementsAre("atlas1_bitmap", "atlas2_bitmap", "atlas3_bitmap", "gold_digits_bitmap",
                                             "sparkles_bitmap"));
    EXPECT_TRUE(ahead.byAsset.at("sparkles_bitmap").options.mipmaps);
    const TextureSheet* atlas1 = sheetOf(ahead, "atlas1_bitmap");
    const Texture keptAtlas3 = ahead.byAsset.at("atlas3_bitmap").texture;  // so that its address is not used again
    const TextureSheet* atlas3 = keptAtlas3.sheet();
    const TextureSheet* sparkles = sheetOf(ahead, "sparkles_bitmap");
    auto library = make<LibraryLoader>();
    // Passed without a move, as the second build below uses the same pictures. An address found
    // again in the library means that the picture was taken, not decoded anew.
    library->build(package, ahead);
    EXPECT_TRUE(sheetsOf(*library).contains(atlas1));
    EXPECT_TRUE(sheetsOf(*library).contains(atlas3));
    EXPECT_EQ(library->particle("sparkles").texFile.sheet(), sparkles);
    library->dispose();

    ahead.byAsset.erase("atlas3_bitmap");
    // A picture decoded without mipmaps no longer suits the particles, so the build has to decode
    // its own.
    ahead.byAsset.at("sparkles_bitmap").options.mipmaps = false;
    library = make<LibraryLoader>();
    library->build(package, ahead);
    EXPECT_TRUE(sheetsOf(*library).contains(atlas1));
    EXPECT_FALSE(sheetsOf(*library).contains(atlas3));
    EXPECT_NE(library->particle("sparkles").texFile.sheet(), sparkles);
    EXPECT_TRUE(library->particle("sparkles").texFile.sheet()->wantsMipmaps());
}

TEST_F(LibraryLoaderTest, APictureThatCannotBeDecodedAheadFailsTheBuildAsItWouldHave) {
    const Package torn("torn",
                       pack::zipEntries({{"gameDescriptor", R"({"atlases": [{"id": "fine"}, {"id": "sheet"}]})"},
                                         {"fine_XML", describePlainAtlas({{"a"}})},
                                         {"fine_bitmap", paintPlainAtlas({{"a"}}).encodePng()},
                                         {"sheet_XML", describePlainAtlas({{"b"}})},
                                         {"sheet_bitmap", "torn"}}));
    const DecodedPictures ahead = LibraryLoader::decodePictures(torn);
    // The torn picture is left out without an exception, and build meets the problem later.
    EXPECT_THAT(assetsOf(ahead), ElementsAre("fine_bitmap"));
    const auto failureOf = [&](DecodedPictures pictures) {
        try {
            make<LibraryLoader>()->build(torn, std::move(pictures));
        } catch (const AssetError& error) {
            return std::string(error.what());
        }
        return std::string("built");
    };
    // Needed beside the next check, because two builds that both returned "built" would also be
    // equal.
    EXPECT_THAT(failureOf(ahead), HasSubstr("sheet_bitmap"));
    EXPECT_EQ(failureOf(ahead), failureOf({}));
    // With no gameDescriptor in the package there is nothing to decode, and that is no error.
    EXPECT_TRUE(LibraryLoader::decodePictures(Package("bare", pack::zipEntries({{"math", "{}"}}))).byAsset.empty());
}

TEST_F(LibraryLoaderTest, GoesWithAllItBuiltEvenFromInsideAHandlerOfItsScene) {
    auto library = inlineLibrary(R"({"references": {"extra": {}}, "scenes": {"main": {"id": "main", "children": [
        {"id": "lifted"},
        {"id": "close", "type": "button", "upTexture": "box", "sound": "click"}]}}})",
                                 {{"box"}});
    Stage& stage = Stage::instance();
    Sprite& scene = stage.addChild(library->scene("main"));
    // One child is moved out of the scene and a reference is built beside it, so the library has
    // to clear away things that are no longer inside its scene.
    stage.addChild(scene.child("lifted"));
    stage.addChild(library->getReference("extra").build());
    const std::weak_ptr<Sprite> watched = refTo(scene);
    scene.on(Event::TRIGGERED, &scene, [&] {
        // Drops the test's only handle while the scene is still sending the event; the scene has
        // to live until the handler has returned, as the next line reads its name.
        library.reset();
        EXPECT_EQ(scene.name(), "main");
    });

    Input::instance().tap({10, 10});
    EXPECT_EQ(stage.numChildren(), 0);
    Input::instance().cancelAll();
    // The scene may be held a little longer than the handler, but not beyond the cancelled input
    // and one more step.
    runtime.step();
    EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace pellamor
