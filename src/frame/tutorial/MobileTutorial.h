#pragma once

#include "frame/tutorial/Tutorial.h"

namespace pellamor {

/// A silent tutorial whose pages put a spotlight on elements of the screen beneath. Every child of "pages" is a page,
/// and its buttons may lie at any depth.
class MobileTutorial : public Tutorial {
public:
    void init() override;
    void showTutorialScreen() override;

    /// Fits the page's spotlights to the stage, and to where their elements are now.
    static void createPageMasks(const Sprite& page);

protected:
    DisplayObject* findButtonByName(std::string_view name, const Sprite& container) const override;
    void showPage(int index) override;

private:
    void createAllMasks();
    void onStageResize();
};

}  // namespace pellamor
