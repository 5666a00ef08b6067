#pragma once

#include "platform/Owner.h"

#include <string>

namespace pellamor {

class Image;
class LibraryLoader;
class Sprite;
class TouchEvent;

/// The flags that drop from the header, one for each language other than the current one.
class LanguageFlags : public Owner {
public:
    struct Style {
        /// Ends the name of the current language's texture; those of the choices end in "1".
        const char* currentSuffix;
        /// The children of "flags" before this one are no choices.
        int firstChoice;
        double dropDelaySeconds;
    };

    /// `current` shows the current language; `languages` holds "flags".
    LanguageFlags(Sprite& languages, Image& current, LibraryLoader& library, Style style);

    /// Drops the flags, or hides them when they are shown.
    void openLanguageMenu();

private:
    void onLanguageFlagTouch(const TouchEvent& event);
    void changeFlags();

    Sprite& _flags;
    Image& _current;
    LibraryLoader& _library;
    Style _style;
    Tween _slide;
};

}  // namespace pellamor
