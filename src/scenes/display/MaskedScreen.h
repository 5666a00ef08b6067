#pragma once

#include "platform/Geometry.h"
#include "platform/Owner.h"

#include <string>
#include <vector>

namespace pellamor {

class ModalMask;
class Sprite;

/// The app's spotlight: it dims the screen and lifts chosen elements above the dimming, where they stay bright and
/// can still be touched.
class MaskedScreen : public Owner {
public:
    static MaskedScreen& getInstance();

    /// Adds an element, with a hint below it unless that is empty. With `listenTrigger`, a button triggered in the
    /// element closes the spotlight. An element that is already lifted is left as it is.
    /// Throws for none, or one without a parent; the spotlight is up by then and still has to be closed.
    void focusElement(DisplayObject* element, const std::string& hint = {}, bool listenTrigger = false);
    /// Puts every element back, on top of its old siblings, and fades out.
    void close();

private:
    /// A lifted element and where it came from.
    struct Element {
        Ref<DisplayObject> element;
        Ref<Sprite> parent;
        Point position;
        Point scale;
    };

    friend class Runtime;
    MaskedScreen();

    void lift(DisplayObject& element);
    void putBack(const Element& record);
    void showHint(const std::string& hint, const Rect& above);

    Ref<ModalMask> _mask;
    Ref<Sprite> _topLayer;
    std::vector<Element> _elements;
};

}  // namespace pellamor
