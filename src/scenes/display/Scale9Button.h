#pragma once

#include "platform/display/SlicedImage.h"
#include "platform/text/TextFilter.h"
#include "scenes/display/BaseButton.h"

namespace pellamor {

/// A button on nine-slice textures, so that it takes any size without stretching its borders.
class Scale9Button : public BaseButton {
public:
    /// Throws "Texture cannot be null" without an up state.
    void init();

    /// Makes a new background image; it comes before the states.
    void setBackground(const SlicedTexture& textures);
    /// The background image, to size and to tint; null until there is one.
    SlicedImage* mbackground() const { return _background.get(); }

    const SlicedTexture& upState() const { return _upState; }
    void setUpState(SlicedTexture textures);
    const SlicedTexture& downState() const { return _downState; }
    void setDownState(SlicedTexture textures);
    const SlicedTexture& disabledState() const { return _disabledState; }
    void setDisabledState(SlicedTexture textures);

    /// A list that is not empty goes on the text field.
    const TextFilters& fontStyle() const { return _fontStyle; }
    void setFontStyle(TextFilters filters);

private:
    void show(const SlicedTexture& textures);
    void showPressed() override;
    void showAtRest() override;
    Size backgroundSize() const override;

    Ref<SlicedImage> _background;
    SlicedTexture _upState;
    SlicedTexture _downState;
    SlicedTexture _disabledState;
    TextFilters _fontStyle;
};

}  // namespace pellamor
