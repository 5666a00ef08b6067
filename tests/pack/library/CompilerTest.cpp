#include "pack/Workshop.h"
#include "pack/support/Json.h"

#include <gmock/gmock.h>

namespace pellamor::pack {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;
using testing::StartsWith;
using testing::ThrowsMessage;

class CompilerTest : public Workshop {
protected:
    std::vector<Path> cacheFiles() const {
        std::vector<Path> files;
        // The iterator throws when the folder does not exist, so compile something first.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(_root / "cache")) {
            if (entry.is_regular_file()) {
                files.push_back(entry);
            }
        }
        return files;
    }

    /// Checks that `code` fails to compile with a message that holds every part, and none of Jsonnet's raw report.
    void expectMistake(const std::string& code, const std::vector<std::string>& parts) const {
        // Only ContentError is caught. An exception of another kind leaves the helper and fails
        // the test, so a mistake cannot pass by merely throwing something.
        try {
            compile(code);
            ADD_FAILURE() << "compiled: " << code;
        } catch (const ContentError& error) {
            for (const std::string& part : parts) {
                EXPECT_THAT(error.what(), HasSubstr(part)) << code;
            }
            EXPECT_THAT(error.what(), testing::Not(HasSubstr("RUNTIME ERROR"))) << code;
        }
    }
};

TEST_F(CompilerTest, PacksEveryKindOfAssetAndListsItInTheDescriptor) {
    // This folder is reached through the scratch project's link to the real tests, while its cache
    // is still empty.
    const CompiledLibrary library = compileFolder("tests/content/pack_formats");
    const Entries assets = unzipEntries(library.package);
    const Json descriptor = Json::parse(assets.at("gameDescriptor"));

    std::vector<std::string> signatures;
    for (const Json& atlas : descriptor["atlases"]) {
        const std::string id = atlas["id"];
        EXPECT_THAT(assets.at(id + "_XML"), HasSubstr("<SubTexture"));
        // An atlas is packed either as a compressed texture or as a bitmap. The first two bytes
        // tell the formats apart: KTX, JPEG and PNG, in the order the descriptor lists the
        // atlases. An atlas with neither asset makes at() throw.
        signatures.push_back(assets.at(id + (assets.contains(id + "_atf") ? "_atf" : "_bitmap")).substr(0, 2));
    }
    EXPECT_THAT(signatures, ElementsAre("\xabK", "\xff\xd8", "\x89P"));
    EXPECT_THAT(assets.at(descriptor["atfs"][0]["id"].get<std::string>() + "_atf"), StartsWith("\xabKTX 11"));
    EXPECT_EQ(descriptor["fonts"], R"([{"name": "atlas_digits"}, {"name": "own_digits"}])"_json);
    // Both fonts are listed, but only own_digits brings a bitmap; the other has no asset of that
    // name.
    EXPECT_TRUE(assets.contains("own_digits_bitmap"));
    EXPECT_FALSE(assets.contains("atlas_digits_bitmap"));
    EXPECT_THAT(assets.at("sparks_PEX"), HasSubstr(R"(<maxParticles value="36")"));
    EXPECT_EQ(descriptor["sounds"]["music"]["assets"], R"([{"id": "formats_music", "volume": 1, "loop": true}])"_json);
    EXPECT_THAT(assets.at("formats_tick"), StartsWith("OggS"));
    EXPECT_EQ(assets.at("math"), R"({"lines":25})");
    EXPECT_EQ(assets.at("credits"), "plain text");
    // Share icons are returned beside the package rather than found among its assets.
    EXPECT_THAT(library.shareIcons, ElementsAre(Key("formats_win.png")));
}

TEST_F(CompilerTest, GivesTheSameBytesFromAnEmptyAFullAndADamagedCache) {
    // A digest compares whole packages, so even a changed order of entries or a stored time would
    // show.
    const auto build = [this] { return digest(compileFolder("tests/content/pack_formats").package); };
    const std::string first = build();
    EXPECT_EQ(build(), first);
    for (const Path& file : cacheFiles()) {
        // Cutting one byte off the end keeps each file in place but spoils its content: the cache
        // must notice this and build anew, not just test that a file exists. It needs files of at
        // least one byte, since the size is unsigned.
        std::filesystem::resize_file(file, std::filesystem::file_size(file) - 1);
    }
    EXPECT_EQ(build(), first);
}

TEST_F(CompilerTest, FollowsItsImportsAndRepaintsOnlyWhatChanged) {
    // The code stays the same throughout the test; only the SVG that it imports changes. A cache
    // that looked at library.jsonnet alone would hand out the old package.
    const std::string code = "{ pictures: { a: d.svg(importstr 'a.svg', 8, 8), b: d.circle(8, '#fff') } }";
    const auto draw = [this](const std::string& color) {
        writeFile(_root / "content/sample/a.svg", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1 1'>"
                                                  "<rect width='1' height='1' fill='" +
                                                      color + "'/></svg>");
    };
    draw("red");
    const CompiledLibrary red = compile(code);
    EXPECT_THAT(red.sources, AllOf(Contains("content/sample/a.svg"), Contains("content/kit/draw.libsonnet")));
    // Jsonnet evaluates an import only when its value is needed, so a kit file that this code
    // never uses is not a source.
    EXPECT_THAT(red.sources, testing::Not(Contains("content/kit/music.libsonnet")));
    // The second compile can come from the cache and must still name its sources.
    EXPECT_EQ(compile(code).sources, red.sources);

    const size_t cached = cacheFiles().size();
    draw("blue");
    EXPECT_NE(compile(code).package, red.package);
    // Picture b is unchanged, so its cached file serves again and the repainted a adds the only
    // new picture.
    EXPECT_EQ(cacheFiles().size(), cached + 3) << "one picture, the package, and the note that leads to it";
}

TEST_F(CompilerTest, NamesThePicturesAndSoundsThatStandInScenes) {
    // The scene holds a null, a nested list and a clip. The null is dropped and the list is opened
    // up, so two children remain, in the order written.
    const Entries assets = assetsOf(R"({ scenes: { main: s.group('main', [
        null,
        [s.pictureButton('ok', 50, 20, d.rect(40, 10, '#f00'))],
        s.clip('fx', 0, 0, d.animate(2, function(t) d.circle(9 + t, '#fff')) + d.named('fx')),
    ]) } })");
    const Json children = Json::parse(assets.at("gameDescriptor"))["scenes"]["main"]["children"];

    ASSERT_EQ(children.size(), 2);
    // A button is placed by its centre: 50 - 40 / 2 = 30.
    EXPECT_EQ(children[0]["x"], 30);
    EXPECT_FALSE(children[0].contains("downTexture"));
    // The button was given no sound, yet it refers to one, and that asset has to be in the package
    // under a name that starts with the library's.
    EXPECT_THAT(assets, Contains(Key(AllOf(children[0]["sound"].get<std::string>(), StartsWith("sample")))));
    // The two frames are packed as fx_00 and fx_01, and the clip finds them by their common
    // prefix.
    EXPECT_EQ(children[1]["asset_prefix"], "fx_");
    // dump() keeps the quotation marks, so the texture's whole name has to match, not just a part
    // of it.
    EXPECT_THAT(assets.at("atlas0_XML"),
                AllOf(HasSubstr(children[0]["upTexture"].dump()), HasSubstr("\"fx_00\""), HasSubstr("\"fx_01\"")));
}

TEST_F(CompilerTest, ReportsMistakesWithFileAndPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"{ pictures: { a: d.art('parrot-x', 9) } }", "unknown clip art 'parrot-x' (similar: parrot"},
        {"{ pictures: { a: d.circle(9, 'red') } }", "pictures.a: 'red' is no colour"},
        {"{ pictures: { a: d.circle(9, '#fff') { rotation: 4 } } }", "pictures.a: unknown key 'rotation'"},
        {"{ pictures: { a: d.stack(9, 9, [d.path('M0 0L4', '#fff')]) } }", "pictures.a: bad path"},
        {"{ pictures: { a: d.markup(9, 9, '<g>') } }", "pictures.a: SVG"},
        {"{ pictures: { a: d.art('parrot', 9) + d.recolor({ '#123456': '#fff' }) } }",
         "pictures.a: recolor: the picture has no colour #123456"},
        {"{ pictures: { a: d.blank(9000, 9) } }", "pictures.a: a picture of 9000 x 9"},
        {"{ pictures: { a_00: d.blank(1, 1), a: d.frames([d.blank(2, 2)]) } }", "the name 'a_00' is taken"},
        {"{ scenes: [s.group('main', [s.image('x', 0, 0, 'gone')])] }", R"(main.x: the library has no texture "gone")"},
        {"{ scenes: [s.clip('x', 0, 0, 'gone_')] }", R"(scenes.x: the library has no asset_prefix "gone_")"},
        {"{ scenes: [s.particles('x', 0, 0, 'gone')] }", R"(scenes.x: the library has no particle "gone")"},
        {"{ scenes: [{ id: 'x', reference: 'gone' }] }", R"(scenes.x: the library has no reference "gone")"},
        {"{ pictures: { a_en: d.blank(1, 1) }, scenes: [s.pictureButton('x', 0, 0, 'a_%s')] }",
         R"(no upTexture "a_%s")"},
        {"{ sounds: { a: k.sound.play('harp', 'c4 h4') } }", "sounds.a: track 1: 'h4': bad note"},
        {"{ sounds: { a: k.sound.play('kazoo', 'c4') } }", "unknown instrument 'kazoo'"},
        {"{ math: '{ oops' }", "math: "},
        {"{ picture: {} }", "unknown key 'picture'"},
        {"{ oops", "library.jsonnet:2"},
    };
    for (const auto& [code, message] : cases) {
        // Whatever the kind of mistake, the message has to begin with the author's file.
        EXPECT_THAT([&] { compile(code); }, ThrowsMessage<ContentError>(AllOf(
                                                StartsWith("content/sample/library.jsonnet:"), HasSubstr(message))))
            << code;
    }
}

TEST_F(CompilerTest, TellsTheAuthorWhereAMistakeLiesAndWhatToAdd) {
    writeFile(_root / "content/sample/theme.libsonnet",
              "local slot = import 'kit/slot/slot.libsonnet';\n{\n  fish: slot.symbol('shrimps'),\n}\n");
    const std::string catalogue = "local catalogue = import 'kit/catalogue.libsonnet';\n"
                                  "local games = catalogue.games({ games: [{ name: 'Treasure Isle', type: 'slot' }, "
                                  "{ name: 'Coral  Reef', type: 'slot' }] });\n";
    // The brackets stay open here; the case that uses this text closes them.
    const std::string slotRules = R"(std.manifestJson({ slotType: 'lines', base_game: { bonuses: )";
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        // A misspelt name is shown on its line, and the names that come close are offered.
        {"{ pictures: { fish: (import 'theme.libsonnet').fish.picture } }",
         {"content/sample/theme.libsonnet:3: unknown clip art 'shrimps' (similar: shrimp", "fish: slot.symbol("}},
        // Jsonnet's own complaint, at the author's line rather than deep in the kit.
        {"local f(it) = it.gone;\n{ pictures: { a: f({}) } }",
         {"content/sample/library.jsonnet:2: field does not exist: gone"}},
        {"(import 'kit/slot/slot.libsonnet').game({ math: { symbols: ['crab', 'shrimp'] }, symbols: { crab: {} } })",
         {"the theme's symbols have no 'shrimp'", "add shrimp: slot.symbol("}},
        {"{ scenes: [s.group('mainscreen', []), s.group('chests', [])], math: " + slotRules +
             "{ chests: { type: 8, name: 'chest_bonus' } } } }) }",
         {"the rules' bonus 'chests' has no scene", "the id \"chest_bonus\"", "scenes: chests, mainscreen"}},
        {R"({ scenes: [], math: std.manifestJson({ patterns: [{ index: 3, name: 'jungle', bonus: {} }] }) })",
         {"the rules' pattern 3 has no scene", "the id \"jungle\""}},
        {catalogue + "assert catalogue.covers(['treasure_isle'], 'icon', 'GAMES', "
                     "function(game) game.library + ' { ... }', games); {}",
         {"content/sample/library.jsonnet:4: no icon for 'Coral  Reef', a game of src/server/data/game-data.json: "
          "add coral_reef { ... } to GAMES"}},
        {catalogue + "assert catalogue.follows(['treasure_isle'], 'stop', 'GAMES', "
                     "function(game) '[' + game.library + ', X, Y]', games); {}",
         {"content/sample/library.jsonnet:4: no stop for 'Coral  Reef', game 2 of src/server/data/game-data.json: "
          "add [coral_reef, X, Y] to GAMES, after 'treasure_isle'"}},
        {catalogue + "assert catalogue.follows(['coral_reef', 'treasure_isle'], 'stop', 'GAMES', "
                     "function(game) '', games); {}",
         {"stop 1 is for 'coral_reef', but game 1 of src/server/data/game-data.json is 'Treasure Isle'"}},
    };
    for (const auto& [code, parts] : cases) {
        expectMistake(code, parts);
    }
    // covers asks only that each game is there, so the reversed order passes; the same order is a
    // mistake for follows, as the last case above shows.
    EXPECT_NO_THROW(compile(catalogue + "assert catalogue.covers(['coral_reef', 'treasure_isle'], '', '', "
                                        "function(game) '', games); {}"));
}

TEST_F(CompilerTest, TellsTheAuthorOfABingoHallWhatItLacks) {
    // A pick bonus, which the pots replay and the ladder does not.
    const std::string hall =
        "local bingo = import 'kit/bingo/bingo.libsonnet';\n"
        "local rules = { patterns: [{ index: 0, name: 'Bingo', pay: 9, bitmask: '111111111111111' },"
        "  { index: 1, name: 'reef_bonus', pay: 0, bitmask: '010100101001010',"
        "    bonus: { type: 'pick', index: 0, pool: [5], probabilities: [1] } }] };\n"
        "local theme = { name: 'sample', math: rules, backdrop: d.blank(1920, 954), "
        "logo: d.blank(204, 96), emblem: 'crab', music: k.music.loop('lounge', 'C G') };\n";
    // Supplies each sound and the music that the pot scene plays. With those in place, the missing
    // texts are the first thing left to complain about.
    const std::string allSounds = "{ sounds: { [id]: k.sound.coins for id in (import 'kit/bingo/bonus_kinds.json')"
                                  "['dorvel-bonus-pot'].sounds }, music: { bns1_music_theme_snd: k.sound.coins } }";
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {hall + "bingo.game({ name: 'sample', math: rules })",
         {"library.jsonnet:5: the theme given to bingo.game({...}) has no 'backdrop', 'logo', 'emblem', 'music'",
          "emblem: 'CLIP ART'"}},
        {hall + "bingo.game(theme { name: 'coral_bingo' })",
         {"library.jsonnet:5: bingo.game({ name: 'coral_bingo' }) is not the name of its folder, content/sample/: "
          "write name: 'sample'"}},
        {hall + "bingo.game(theme { parts: [{ scenes: [s.item('dorvel-bonus-pot', 'reef_bonus', [])] }] })",
         {"library.jsonnet:5: the bonus scene 'reef_bonus' (dorvel-bonus-pot) plays sounds that the hall lacks: add "
          "bns1_prize_snd: k.sound.EFFECT",
          "coins_snd: k.sound.EFFECT", "plays music that the hall lacks: add bns1_music_theme_snd"}},
        {hall + "bingo.game(theme { parts: [{ scenes: [s.item('rivizud_bonus_multiple_fails', 'reef_bonus', [])] }] })",
         {"the bonus scene 'reef_bonus' is a rivizud_bonus_multiple_fails, which replays 'bonus_x_fails' rounds, but "
          "its pattern's bonus is of the type 'pick'"}},
        {hall + "bingo.game(theme { parts: [" + allSounds +
             ", { scenes: [s.item('dorvel-bonus-pot', 'reef_bonus', "
             "[s.text(null, 0, 0, 9, 9, '${reef_bonus_intro}')])] }] })",
         {"library.jsonnet:5: the text tables lack keys that the hall needs: add\n"
          "    \"reef_bonus\": \"...\",  // a line of the paytable, in src/core/data/texts/en.json, "
          "src/core/data/texts/es.json, src/core/data/texts/pt.json\n",
          "\"reef_bonus_intro\": \"...\",  // a text of its scenes",
          "\"sample_bingo\": \"...\",  // the post that shares a Bingo", "\"sample_jackpot\"",
          "\"sample_reef_bonus\""}},
        {"local catalogue = import 'kit/catalogue.libsonnet';\nassert catalogue.stocked([{ name: 'Coral Reef', type: "
         "'slot', library: 'coral_reef' }], '{\\n\"games\": [{\"name\": \"Coral Reef\"}]}'); {}",
         {"library.jsonnet:3: src/server/data/game-data.json:2: the game 'Coral Reef' has no library: make "
          "content/coral_reef/library.jsonnet, or take the game out of the catalogue"}},
    };
    for (const auto& [code, parts] : cases) {
        expectMistake(code, parts);
    }
}

TEST_F(CompilerTest, EverySoundAndStyleOfTheKitPlays) {
    // The names are read from the kit itself, so a new sound or style is tried without a change
    // here. Fields that are functions, such as play, are passed over: isObject comes first because
    // "in" needs an object on its right.
    EXPECT_NO_THROW(compile(R"({
        local stock = [name for name in std.objectFields(k.sound) if std.isObject(k.sound[name]) && 'tracks' in k.sound[name]],
        sounds: { [name]: k.sound[name] for name in stock },
        music: { ['style_' + name]: k.music.loop(name, 'Am') for name in std.objectFields(k.music.styles) },
    })"));
}

}  // namespace
}  // namespace pellamor::pack
