#pragma once

#include "platform/Owner.h"
#include "platform/motion/Juggler.h"

#include <cstdint>

namespace pellamor {

class LibraryLoader;
class ModalMask;
class Sprite;
class TextField;

/// The app's modal busy indicator: a turning icon, a text and a percentage. It needs no downloaded library.
class LoaderIcon : public Owner, public Animatable {
public:
    static LoaderIcon& getInstance();

    /// Calls do not nest: one `finishLoading` undoes any number of these.
    void startLoading();
    void finishLoading();
    bool isLoading() const;

    /// Shows the whole percentage; with no total, 0.
    void setProgress(std::int64_t bytesLoaded, std::int64_t bytesTotal);

    void advanceTime(double seconds) override;

protected:
    void onDispose() override;

private:
    friend class Runtime;
    LoaderIcon();

    void centre();

    Ref<LibraryLoader> _library;
    Ref<ModalMask> _mask;
    Ref<Sprite> _scene;
    DisplayObject* _icon = nullptr;
    TextField* _percentText = nullptr;
};

}  // namespace pellamor
