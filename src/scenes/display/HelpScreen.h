#pragma once

#include "core/interfaces/IScreen.h"

namespace pellamor {

class Button;

/// A game's help: the pages "page_1", "page_2" and so on, with buttons to leaf through them and to leave.
class HelpScreen : public Sprite, public IScreen {
public:
    virtual void init();
    /// What the exit button calls, after it has stopped every sound.
    void installCallbacks(Callback closeHelp) { _closeHelp = std::move(closeHelp); }

    /// Starts at the first page and loops the help's music.
    virtual void showHelpScreen();
    virtual void hideHelpScreen();
    void nextPage();
    void previousPage();

    /// Counted from 0; null when there is no such page.
    Sprite* getPage(int index) const;
    int currentPage() const { return _currentPage; }

    /// The container's own child of that name, else the first found further down; null when it is no `T`.
    template <class T = DisplayObject>
    static T* findAGivenGameObjectByName(std::string_view childName, const Sprite& container) {
        return container.findDescendant<T>(childName);
    }

    bool shouldRemoveUnderlyingScreen() const override { return true; }

protected:
    /// Empty for no music.
    std::string _musicName;

private:
    void showPage(int index);
    void onExit();

    std::vector<Sprite*> _pages;
    Button* _nextButton = nullptr;
    Button* _previousButton = nullptr;
    int _currentPage = 0;
    Callback _closeHelp;
};

}  // namespace pellamor
