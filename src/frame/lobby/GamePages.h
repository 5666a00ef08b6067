#pragma once

#include "frame/lobby/IconGrid.h"
#include "platform/display/Sprite.h"
#include "platform/render/Texture.h"
#include "services/progression/GameInfo.h"

namespace pellamor {

class LibraryLoader;
class PageIndicator;
class TamselButton;
class TouchEvent;
struct ProgressionData;

/// The lobby's games area: pages of icons named "game_0", "game_1" and so on, with their arrows, dots and tooltip.
class GamePages : public Owner {
public:
    /// Both hear of locked games too.
    struct IconCallbacks {
        std::function<void(DisplayObject& icon, const GameInfo&)> triggered;
        std::function<void(DisplayObject& icon, const GameInfo&, const TouchEvent&)> touched;
    };

    GamePages(Sprite& area, LibraryLoader& library, IconGrid grid, IconCallbacks callbacks);

    Sprite& area() const { return _area; }
    TamselButton& leftArrow() const { return _leftArrow; }
    TamselButton& rightArrow() const { return _rightArrow; }

    /// Builds the pages of the catalogue's games, all hidden.
    void loadGameList();
    /// Shows the current page, and the lock of every game that the player cannot open.
    void updateGames(const ProgressionData& progression);
    static bool isLocked(const GameInfo& info, const ProgressionData& progression);
    Texture iconTexture(const GameInfo& info) const;

    /// None of these does anything past either end, or while a page moves.
    void nextGamePage();
    void previousGamePage();
    void setPage(int page);

    /// Tells over the icon from which level its game is available.
    void showGameTooltip(const DisplayObject& icon, const GameInfo& info, bool show);
    void hideGameTooltip() { _gameTip.setVisible(false); }
    bool isGameTooltipShown() const { return _gameTip.visible(); }

private:
    /// The old page leaves to the left, or to the right, and the new one comes from the other side.
    void movePageLeft(int oldPage, int newPage);
    void movePageRight(int oldPage, int newPage);
    void movePage(int oldPage, int newPage, float side);
    Ref<DisplayObject> makeGameIcon(int index);
    Sprite& getGameIcon(int index) const;
    /// Shows or hides the icon's lock. A locked icon still takes taps, for the tooltip that says why.
    static void enableGameIcon(Sprite& icon, bool enabled);
    void onIndicatorTouch(const TouchEvent& event);
    void updateArrows();

    Sprite& _area;
    LibraryLoader& _library;
    IconGrid _grid;
    IconCallbacks _callbacks;
    Sprite& _gamesPages;
    PageIndicator& _pageIndicator;
    TamselButton& _leftArrow;
    TamselButton& _rightArrow;
    Sprite& _gameTip;
    std::vector<GameInfo> _games;  // those of the icons: a later login may bring another catalogue
    int _currentGamePageIndex = 0;
    Tween _move;
};

}  // namespace pellamor
