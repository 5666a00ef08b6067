#pragma once

#include "core/interfaces/IScreen.h"
#include "core/l10n/TextArgument.h"

namespace pellamor {

/// A paged explanation of a screen. It never removes itself, but reports whether the player got to its end.
class Tutorial : public Sprite, public IScreen {
public:
    /// The bits of `User::watchedTutorial`.
    static constexpr int TUTORIAL_LOBBY = 1;
    static constexpr int TUTORIAL_SLOT = 2;
    static constexpr int TUTORIAL_BINGO = 4;
    static constexpr int TUTORIAL_BINGO_EXTRABALL = 8;
    static constexpr int TUTORIAL_PEXMILL = 16;
    static constexpr int TUTORIAL_DAILY_BONUS = 32;

    using CloseCallback = std::function<void(bool completed)>;

    virtual void init();
    void installCallbacks(CloseCallback closeTutorial) { _closeTutorialCallback = std::move(closeTutorial); }

    /// Starts at the first page.
    virtual void showTutorialScreen();
    void hideTutorialScreen();

    /// On the last page, this leaves the tutorial.
    void nextPage();
    void previousPage();
    /// Counting from 0; null when there is no such page.
    Sprite* getPage(int index) const;

    /// Puts a text reference, "${key}", into the page's field "objects.text".
    void changeText(int page, std::string text, TextArguments params);

    bool shouldRemoveUnderlyingScreen() const override { return true; }

protected:
    /// Null when the page, or the tutorial itself, has no such button.
    virtual DisplayObject* findButtonByName(std::string_view name, const Sprite& container) const;
    void bindRootExitButton(DisplayObject* button);
    virtual void showPage(int index);

    static constexpr std::string_view EXIT_BUTTON = "exit-tutorial-button";

    std::vector<Sprite*> _screens;
    std::string _tutorialLoopSnd;  ///< empty for none

private:
    DisplayObject* bindPageButton(std::string_view name, void (Tutorial::*action)());
    void unbindPageButtons();
    void leave();
    bool isOnLastPage() const;

    DisplayObject* _rootExitButton = nullptr;
    int _currentScreenIndex = 0;
    Sprite* _currentScreen = nullptr;
    DisplayObject* _currentExitButton = nullptr;
    DisplayObject* _currentNextButton = nullptr;
    DisplayObject* _currentPreviousButton = nullptr;
    CloseCallback _closeTutorialCallback;
    bool _completed = false;
};

}  // namespace pellamor
