/*
 * Drops a row of flags and switches the language to the one that is tapped. The flags carry no
 * language of their own: changeFlags and onLanguageFlagTouch both match them by position to
 * languagesAvailable, counted from `firstChoice`. That list changes with the current language, so
 * the textures are renewed on opening and after a choice has slid away.
 */
#include "frame/lobby/LanguageFlags.h"

#include "core/l10n/LocalizationDescriptor.h"
#include "platform/display/Image.h"
#include "platform/input/TouchEvent.h"
#include "scenes/loaders/LibraryLoader.h"

#include <map>

namespace pellamor {
namespace {

constexpr double SLIDE_SECONDS = 0.3;

// Looked up with `at`, which throws for a language without an entry here.
const std::map<std::string, std::string> FLAGS_MAP{
    {"en", "header/english_"}, {"pt", "header/portuguese_"}, {"es", "header/spanish_"}};

}  // namespace

LanguageFlags::LanguageFlags(Sprite& languages, Image& current, LibraryLoader& library, Style style)
    : _flags(languages.child<Sprite>("flags")), _current(current), _library(library), _style(style) {
    languages.setUseHandCursor(true);
    languages.on(TouchEvent::TOUCH, this, &LanguageFlags::onLanguageFlagTouch);
    _flags.setVisible(false);
    changeFlags();
}

void LanguageFlags::openLanguageMenu() {
    _slide.cancel();
    _flags.setVisible(!_flags.visible());
    if (_flags.visible()) {
        changeFlags();
        // The last choice left the flags untouchable.
        _flags.setTouchable(true);
        _flags.setY(-_flags.height());
        _slide = tween(_flags, SLIDE_SECONDS).position({0, 0}).ease(Ease::OutBack).delay(_style.dropDelaySeconds);
    }
}

void LanguageFlags::onLanguageFlagTouch(const TouchEvent& event) {
    const Touch* touch = event.getTouch(_flags, TouchPhase::Ended);
    if (!touch) {
        return;
    }
    // Read before the language is set, while the list still matches the flags on show.
    const std::vector<std::string> choices = LocalizationDescriptor::languagesAvailable();
    // With a `firstChoice` of 1, child 2 is choice 1, and child 0 gives -1 and is ignored.
    const int choice = _flags.childIndex(*touch->target) - _style.firstChoice;
    if (choice < 0 || choice >= std::ssize(choices)) {
        return;
    }
    LocalizationDescriptor::setCurrentLanguage(choices[choice]);
    // Until they are gone, the flags still show the old choices.
    _flags.setTouchable(false);
    // The flags may be tapped while they are still dropping.
    _slide.cancel();
    _slide = tween(_flags, SLIDE_SECONDS).position({0, -_flags.height()}).ease(Ease::InBack).then([this] {
        _flags.setVisible(false);
        changeFlags();
    });
}

void LanguageFlags::changeFlags() {
    _current.setTexture(
        _library.getTexture(FLAGS_MAP.at(LocalizationDescriptor::currentLanguage()) + _style.currentSuffix));
    int index = _style.firstChoice;
    for (const std::string& language : LocalizationDescriptor::languagesAvailable()) {
        dynamic_cast<Image&>(_flags.childAt(index++)).setTexture(_library.getTexture(FLAGS_MAP.at(language) + "1"));
    }
}

}  // namespace pellamor
