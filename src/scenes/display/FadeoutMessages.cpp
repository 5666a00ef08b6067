/*
 * Makes a text field for each message, keeps its box inside the screen area, and hands it to
 * `floatAway()`, whose callback removes and disposes it. Praise takes the same path with a phrase
 * drawn at random. All callers share one overlay, which `instance()` replaces once it has been
 * disposed.
 */
#include "scenes/display/FadeoutMessages.h"

#include "core/baselib/LocalizationProvider.h"
#include "platform/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

namespace pellamor {

namespace {

constexpr float DEFAULT_BOX_HEIGHT = 400;
constexpr float RISE = 50;
constexpr double LIFE_SECONDS = 2;
constexpr double FADE_SECONDS = 1;

constexpr std::array PRAISE = {
    "${positive_words_brilliant}",        "${positive_words_congratulations}",
    "${positive_words_awesome}",          "${positive_words_fabulous}",
    "${positive_words_fantastic}",        "${positive_words_sensational}",
    "${positive_words_stunning}",         "${positive_words_excellent}",
    "${positive_words_you_are_the_best}", "${positive_words_keep_up_the_good_work}",
};

TextFilters goldenStyle() {
    return {
        TextGradientBevel{.distance = 1,
                          .angle = 90,
                          .stops = {{0xe08a1b, 1, 0}, {0xfad43b, 1, 255}},
                          .blur = {.x = 20, .y = 20, .strength = 10, .quality = 1}},
        TextGlow{.color = 0x63290a, .alpha = 1, .blur = {.x = 10, .y = 10, .strength = 10, .quality = 1}},
    };
}

/// The centre of a span that stays between 0 and the limit; one that is too long ends at the limit.
float keptInside(float centre, float length, float limit) {
    // With a limit of 942, a span of 400 centred on 100 moves to 200. One of 1000 centred on 471
    // lands on 442 and covers -58 to 942. `std::clamp` would not do here: its behaviour is
    // undefined when the lower bound exceeds the upper.
    return std::min(std::max(centre, length / 2), limit - length / 2);
}

}  // namespace

FadeoutMessages& FadeoutMessages::instance() {
    // A replacement starts with the default font, style and centre, so settings made on the old
    // overlay are gone. Fetch the overlay anew for each use instead of keeping the reference.
    auto& overlay = service<FadeoutMessages>();
    // A screen that is disposed while it holds the overlay takes it along.
    return overlay.isDisposed() ? Runtime::current().provide(Ref<FadeoutMessages>(new FadeoutMessages(), releaseOwner))
                                : overlay;
}

FadeoutMessages::FadeoutMessages() : _fontStyle(goldenStyle()) {
    setTouchable(false);
}

void FadeoutMessages::pushMessage(const std::string& message, TextArguments arguments, std::optional<Rect> position,
                                  Color color, float size) {
    const Rect box = position.value_or(
        Rect{_screenCenter.x, _screenCenter.y, Stage::instance().stageSize().width, DEFAULT_BOX_HEIGHT});

    auto& field = add<TextField>(box.width, box.height, message, _fontName, size, color);
    baselib::LocalizationProvider::checkTextFieldForLocalization(field);
    baselib::LocalizationProvider::setDynamicTextFieldLocalized(field, std::move(arguments));
    field.setAutoScale(true);
    field.setTouchable(false);
    field.setTextFilters(_fontStyle);
    // The position set next is that of the pivot, so the pivot has to be in place for the box to
    // be centred on it.
    field.alignPivot();
    // Twice the centre is the far edge of the area: 942 by 530 for the default of 471, 265.
    field.setPosition(
        {keptInside(box.x, box.width, 2 * _screenCenter.x), keptInside(box.y, box.height, 2 * _screenCenter.y)});

    floatAway(*this, field, [&field] {
        field.removeFromParent();
        field.dispose();
    });
}

void FadeoutMessages::floatAway(const Owner& owner, DisplayObject& object, Callback gone) {
    // The fade waits one second and takes one, so it ends together with the two-second rise that
    // carries the callback.
    owner.tween(object, FADE_SECONDS).delay(LIFE_SECONDS - FADE_SECONDS).alpha(0).ease(Ease::OutQuad);
    // The target is worked out from the present y, so the object must be in position before this
    // call.
    owner.tween(object, LIFE_SECONDS).y(object.y() - RISE).ease(Ease::OutQuad).then(std::move(gone));
}

void FadeoutMessages::pushPositiveMessage(std::optional<Rect> position, Color color, float size) {
    pushMessage(PRAISE.at(decorRandom().index(PRAISE.size())), {}, position, color, size);
}

}  // namespace pellamor
