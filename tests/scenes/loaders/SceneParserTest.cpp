/*
 * Builds display objects from small JSON items and checks what comes out: the tree, the geometry,
 * the texts and the messages of failures. The fixture holds one in-memory library, made from a
 * shared descriptor and a few named textures, and its helper parses an item against that library,
 * so the item can use references and textures by name. Alignment in percentage layouts is settled
 * when a scene reaches the stage, whose size is fixed before a test body runs. Item classes and
 * text styles live in shared registries, so a test registers its own before building the item that
 * uses them.
 */
#include "core/l10n/LocalizationProvider.h"
#include "platform/controls/List.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SlicedImage.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "scenes/display/TTFStyles.h"
#include "scenes/loaders/ItemTypes.h"
#include "support/Libraries.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace pellamor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Scene keys differ from scene ids on purpose, so that a lookup by key can be told from a lookup
// by id. "ping" and "pong" refer to each other, once through a child and once through a mask; the
// library still loads for every test, because the cycle matters only when one of them is built.
constexpr const char* DESCRIPTOR = R"({
    "scenes": {
        "key": {"id": "main", "children": [{"id": "kept"}, {"id": "skipped", "type": "rounded_rect"}]},
        "other": {"reference": "named"},
        "void": {"id": "void", "type": "tamsel_list"}
    },
    "references": {
        "named": {"id": "by_reference"},
        "icon": {"type": "image", "texture": "box", "x": 0},
        "centred": {"xPercent": 50},
        "ping": {"children": [{"reference": "pong"}]},
        "pong": {"type": "quad", "mask": {"reference": "ping"}}
    }
})";

class SceneParserTest : public RuntimeTest {
protected:
    // Percentages resolve against this size: 50 percent across is 500, 100 percent down is 800.
    SceneParserTest() { Stage::instance().setStageSize(1000, 800); }

    template <class T = Sprite>
    Ref<T> build(std::string_view item) {
        return buildItem<T>(*library, item);
    }

    // The tests rely on "box" being 100 by 40. "box_en" is the English variant, and the five "fx_"
    // textures are the frames of one clip.
    Ref<LibraryLoader> library =
        inlineLibrary(DESCRIPTOR, {{"box"}, {"box_en"}, {"fx_0"}, {"fx_1"}, {"fx_2"}, {"fx_3"}, {"fx_4"}});
};

// "main" declares two children but keeps one, since "rounded_rect" builds nothing. A whole scene
// of such a type, like "void", is not registered at all. "other" gets its id through its
// reference.
TEST_F(SceneParserTest, ScenesGoByTheirIdsAndSkipWhatBuildsNothing) {
    EXPECT_EQ(library->getSceneByName("key"), nullptr);
    EXPECT_EQ(library->getSceneByName("void"), nullptr);
    EXPECT_NE(library->findScene("by_reference"), nullptr);
    EXPECT_EQ(library->scene("main").numChildren(), 1);
    // "main" is a plain container, so asking for it as an Image has to throw and name the scene.
    EXPECT_THAT([&] { library->scene<Image>("main"); }, ThrowsMessage<std::exception>(HasSubstr("'main'")));
}

TEST_F(SceneParserTest, TypesIgnoreCaseAndAnUnknownOneIsAContainer) {
    EXPECT_EQ(build<TextField>(R"({"type": "TextField"})")->bounds().size(), (Size{1, 1}));
    EXPECT_EQ(build(R"({"type": "novelty", "children": [{}]})")->numChildren(), 1);

    // This type is recognised, unlike "novelty", but the object it yields takes neither the id nor
    // the children of its item.
    const auto pexmill = build(R"({"type": "bingo-pexmill", "id": "mill", "children": [{}]})");
    EXPECT_EQ(pexmill->name(), "");
    EXPECT_EQ(pexmill->numChildren(), 0);
}

TEST_F(SceneParserTest, AReferenceBeatsItsItem) {
    // The reference's x of 0 replaces the item's 100, while y, which the reference lacks, stays 7.
    EXPECT_EQ(build<Image>(R"({"reference": "icon", "x": 100, "y": 7})")->position(), (Point{0, 7}));
    EXPECT_EQ(build(R"({"reference": "unknown", "x": 100})")->x(), 100);
    EXPECT_NE(library->getReference("icon").buildAs<Image>(), nullptr);
    EXPECT_FALSE(library->getReference("unknown"));

    // The item carries the library's parser, where "icon" has x 0, but the parser that does the
    // work was given just a loader. The reference stays unresolved and the item's own 100 stands.
    SceneParser bare;
    bare.setLoader(*library);
    const SceneItem holder(std::make_shared<const Json>(Json{{"reference", "icon"}, {"x", 100}}),
                           library->sceneParser());
    EXPECT_EQ(bare.parseItem(holder)->x(), 100);
}

TEST_F(SceneParserTest, ABrokenItemIsNamedWithItsProblem) {
    // Pairs an item with a fragment of the message it must raise. The first shows that a nested
    // item is named by the path of ids leading to it, "a.b". The clip starting at 9 has a valid
    // prefix but lies past the five frames. The last one would recurse without end if the cycle
    // were not detected.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"id": "a", "children": [{"id": "b", "type": "image"}]})", "'a.b': Texture cannot be null"},
        {R"({"type": "scale9image", "texture": "box"})", "Scale9 cannot be null"},
        {R"({"type": "scale3image", "texture": "box"})", "scale3 cannot be null"},
        {R"({"type": "scale9button", "upTexture": "box"})", "Scale9 cannot be null"},
        {R"({"type": "scale9button", "scale9": "1 1 2 2", "disabledTexture": "box"})", "Texture cannot be null"},
        {R"({"type": "button", "downTexture": "box"})", "Texture cannot be null"},
        {R"({"type": "button", "upTexture": "box", "icon": {"type": "quad"}})", "'icon'"},
        {R"({"type": "tamselbutton", "textField": {}})", "textBounds"},
        {R"({"type": "animclip", "asset_prefix": "none_"})", "none_"},
        {R"({"type": "animclip", "asset_prefix": "fx_", "start": 9, "length": 2})", "no frames"},
        {R"({"type": "particle", "particle": "dust"})", "dust"},
        {R"({"type": "quad", "effect": "playoften"})", "animated clips"},
        {R"({"clipRect": "1 2 3"})", "clipRect"},
        {R"({"reference": "ping"})", "refer to each other"},
    };
    for (const auto& [item, problem] : cases) {
        EXPECT_THAT([&] { build<DisplayObject>(item); }, ThrowsMessage<SceneError>(HasSubstr(problem))) << item;
    }
}

TEST_F(SceneParserTest, DisplayKeysApplyInOrder) {
    // Order decides the result: width is applied after scaleX, so 50 on a texture 100 wide gives a
    // scale of 0.5 and the 3 is lost, while scaleY keeps its 2. The pivot is half of the unscaled
    // 100 by 40, not of the resized picture.
    const auto image = build<Image>(R"({"type": "image", "texture": "box", "id": "pic", "x": "12", "scaleX": 3,
        "scaleY": 2, "width": 50, "rotation": 90, "alpha": 0.5, "touchable": false, "alignPivot": "center",
        "mask": {"type": "quad", "width": 5, "height": 5}})");
    EXPECT_EQ(image->name(), "pic");
    EXPECT_EQ(image->x(), 12);
    EXPECT_EQ(image->scaleX(), 0.5F);
    EXPECT_EQ(image->scaleY(), 2);
    EXPECT_FLOAT_EQ(image->rotation(), PI / 2);
    EXPECT_EQ(image->alpha(), 0.5F);
    EXPECT_FALSE(image->touchable());
    EXPECT_EQ(image->pivot(), (Point{50, 20}));
    EXPECT_EQ(image->mask()->width(), 5);

    // A horizontal alignment without a vertical one leaves the pivot at the origin; both are
    // needed to move it.
    EXPECT_EQ(build<Image>(R"({"reference": "icon", "alignPivotH": "center"})")->pivot(), Point{});
    EXPECT_EQ(build<Image>(R"({"reference": "icon", "alignPivotH": "right", "alignPivotV": "top"})")->pivot(),
              (Point{100, 0}));
    // Width 200 on a 100 wide texture means a scale of 2, and scaleY follows it although the value
    // of keepRatio is false. Without the key, as in the first image above, scaleY is left as it
    // was.
    EXPECT_EQ(build<Image>(R"({"reference": "icon", "width": 200, "keepRatio": false})")->scaleY(), 2);
}

TEST_F(SceneParserTest, ColoursHaveANumericAndAHexadecimalReading) {
    // Columns are the value, its numeric reading and its hexadecimal one. "255" is 255 in the
    // first and 0x255 in the second, and the number 123456 has its decimal digits read again as
    // hexadecimal. A present but unreadable value gives 0, not the WHITE default.
    const std::tuple<Json, Color, Color> cases[] = {
        {"0xfff000", 0xfff000, 0xfff000}, {"fff000", 0, 0xfff000}, {"255", 255, 0x255},
        {123456, 123456, 0x123456},       {"gold", 0, 0},          {"", 0, 0},
    };
    for (const auto& [value, numeric, hexadecimal] : cases) {
        const SceneItem item(std::make_shared<const Json>(Json{{"color", value}}), {});
        EXPECT_EQ(item.color("color", WHITE), numeric) << value;
        EXPECT_EQ(item.hexColor("color", WHITE), hexadecimal) << value;
    }
    EXPECT_EQ(build<Quad>(R"({"type": "quad"})")->color(), BLACK);
}

TEST_F(SceneParserTest, ChildrenAreLaidOutByPercentagesOnceTheyAreOnTheStage) {
    const auto scene = build(R"({"xPercent": 50, "children": [
        {"id": "right", "reference": "icon", "xPercent": 50, "hAlign": "right", "yPercent": 100, "vAlign": "bottom"},
        {"id": "wide", "widthPercent": 100, "keepRatio": 0, "children": [{"type": "quad", "width": 500, "height": 9}]},
        {"id": "empty", "widthPercent": 100, "heightPercent": 100},
        {"id": "referring", "reference": "centred"}]})");
    // Before the scene is on the stage the position is the bare percentage, 500 and 800, without
    // the alignment.
    auto& right = scene->child("right");
    EXPECT_EQ(scene->x(), 0);
    EXPECT_EQ(right.position(), (Point{500, 800}));

    int arrivals = 0;
    right.on(Event::ADDED_TO_STAGE, &right, [&] { ++arrivals; });
    // Now the alignment takes off the picture's own size: 500 - 100 = 400 and 800 - 40 = 760.
    // "wide" holds 500 and must fill 1000, hence the scale of 2; "empty" has no size to scale from
    // and stays at 1.
    Stage::instance().addChild(scene);
    EXPECT_EQ(right.position(), (Point{400, 760}));
    EXPECT_EQ(scene->child("wide").scaleX(), 2);
    EXPECT_EQ(scene->child("wide").scaleY(), 2);
    EXPECT_EQ(scene->child("empty").scaleX(), 1);
    EXPECT_EQ(scene->child("referring").x(), 500);

    // The second arrival must not lay the child out again, or the position set here would be lost.
    // The count of 2 proves that the event did fire.
    right.setX(0);
    scene->removeFromParent();
    Stage::instance().addChild(scene);
    EXPECT_EQ(right.x(), 0);
    EXPECT_EQ(arrivals, 2);
}

TEST_F(SceneParserTest, AClipRunsFromStartToALastIndexAndPlaysOnce) {
    const auto clip =
        build<MovieClip>(R"({"type": "animclip", "asset_prefix": "fx_", "start": 1, "length": 3, "reverse": true})");
    EXPECT_THAT(clip->frames(),
                ElementsAre(library->getTexture("fx_3"), library->getTexture("fx_2"), library->getTexture("fx_1")));
    // Nothing here starts the clip or puts it on the stage; advancing the runtime is enough to
    // move it, and it ends complete instead of looping.
    runtime.advance(0.1);
    EXPECT_EQ(clip->currentFrame(), 1);
    runtime.advance(1);
    EXPECT_TRUE(clip->isComplete());

    // Without a length the start is ignored and all five frames are used. A length beyond the end
    // is cut, which leaves "fx_3" and "fx_4".
    EXPECT_EQ(build<MovieClip>(R"({"type": "animclip", "asset_prefix": "fx_", "start": 3})")->numFrames(), 5);
    EXPECT_EQ(build<MovieClip>(R"({"type": "animclip", "asset_prefix": "fx_", "start": 3, "length": 99})")->numFrames(),
              2);
}

TEST_F(SceneParserTest, SlicedImagesTakeThePictureOfTheLanguage) {
    // The "%s" is filled with the current language, which turns the name into "box_en".
    const auto panel =
        build<SlicedImage>(R"({"type": "scale9image", "texture": "box_%s", "scale9": "10 5 80 30", "width": 300})");
    EXPECT_EQ(panel->textures(), SlicedTexture::nine(library->getTexture("box_en"), {10, 5, 80, 30}));
    EXPECT_EQ(panel->width(), 300);
    EXPECT_EQ(build<SlicedImage>(R"({"type": "scale3image", "texture": "box", "scale3": "10 20"})")->textures(),
              SlicedTexture::three(library->getTexture("box"), 10, 20, Direction::Horizontal));
}

TEST_F(SceneParserTest, TextsAreStyledAndFollowTheLanguageButCountingLabelsDoNot) {
    TTFStyles::addStyle("halo", {TextGlow{}});
    // The parameter "coins" takes the place of "${value}" and is itself translated, so the same
    // field reads differently after the language changes, without being rebuilt.
    const auto field = build<TextField>(
        R"({"type": "textfield", "text": "${value}", "textParams": "[\"coins\"]", "fontStyle": "halo"})");
    EXPECT_EQ(field->text(), "Coins");
    EXPECT_EQ(field->textFilters().size(), 1U);
    LocalizationDescriptor::setCurrentLanguage("pt");
    EXPECT_EQ(field->text(), "Moedas");

    EXPECT_TRUE(build<TextField>(R"({"type": "textfield", "fontStyle": "unknown"})")->textFilters().empty());
    EXPECT_FALSE(
        LocalizationProvider::isRegistered(*build<TextField>(R"({"type": "incremental-label", "text": "${coins}"})")));
}

/// Notes what it had been given by the time of its `init()`.
struct Screen : Sprite {
    void setLibrary(LibraryLoader& given) { library = &given; }
    // True only if both steps came first; a library or a child that arrives later leaves it false.
    void init() { ready = library && findChild("part"); }

    LibraryLoader* library = nullptr;
    bool ready = false;
};

TEST_F(SceneParserTest, ARegisteredClassHasItsChildrenAndItsLibraryBeforeInit) {
    ItemTypes::instance().withLibrary<Screen>("screen");
    EXPECT_TRUE(build<Screen>(R"({"type": "Screen", "children": [{"id": "part"}]})")->ready);
}

// Kind is not used inside; it makes Row<1> and Row<2> distinct types, so a cast can tell which
// renderer built a row.
template <int Kind>
struct Row : ListRow {
    void setLibrary(LibraryLoader& given) { library = &given; }

    LibraryLoader* library = nullptr;
};

TEST_F(SceneParserTest, AListBuildsEachRowFromTheKeyThatTakesPrecedence) {
    ItemTypes::instance().row<Row<1>>("inventoryItemRenderer");
    ItemTypes::instance().row<Row<2>>("tavorinPowerUpRenderer");
    // Two layouts and three renderers compete here. The tiled layout wins over the vertical one,
    // and "inventoryItemRenderer" wins though it is written last. With no size of its own the list
    // is 200 by 300.
    const auto list = build<List>(R"({"type": "tamsellist", "verticalLayout": {}, "tiledLayout": {"horizontalGap": 5},
        "scrollbar": {"upTexture": "box"}, "buyCoinsRenderer": {}, "tavorinPowerUpRenderer": {},
        "inventoryItemRenderer": {"width": 60, "height": 30, "children": [{"id": "pic", "reference": "icon"}]}})");
    list->setItems(std::vector{1, 2});

    EXPECT_EQ(list->boxSize(), (Size{200, 300}));
    const auto* second = dynamic_cast<Row<1>*>(list->rowAt(1));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->library, library.get());
    // The second tile starts after the first one's width and the gap, 60 + 5 = 65, in the same
    // line.
    EXPECT_EQ(second->bounds(), (Rect{65, 0, 60, 30}));
    // Rows must not share the children of the renderer item, so their pictures are separate
    // objects.
    EXPECT_NE(&second->child<Image>("pic"), &list->rowAt(0)->child<Image>("pic"));
}

}  // namespace
}  // namespace pellamor
