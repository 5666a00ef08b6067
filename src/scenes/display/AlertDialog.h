#pragma once

#include "platform/Owner.h"

#include <string>

namespace pellamor {

class Button;
class LibraryLoader;
class ModalMask;
class Sprite;
class TextField;

/// The app's modal message with one "OK" button. It needs no downloaded library.
class AlertDialog : public Owner {
public:
    static AlertDialog& getInstance();

    /// Slides the message in above everything else. The callback runs once the dialog has gone after "OK", unless
    /// another message has replaced this one by then. Guard a callback that holds `this`.
    void setMessage(const std::string& message, Callback callback = nullptr);

    /// True from `setMessage` until the dialog has slid out again.
    bool isShowing() const;
    const std::string& message() const;

private:
    friend class Runtime;
    AlertDialog();

    void addButton();
    void slideIn();
    void dismiss();
    void onGone();
    void onResize();

    Ref<LibraryLoader> _pictures;
    Ref<ModalMask> _mask;
    Ref<Sprite> _container;
    TextField* _message = nullptr;
    Button* _button = nullptr;
    Tween _slide;
    Callback _callback;
};

}  // namespace pellamor
