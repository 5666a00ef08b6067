#pragma once

#include "games/bingo/components/CardShutter.h"
#include "games/bingo/components/DaubInfo.h"
#include "platform/display/Sprite.h"

namespace pellamor {
class Button;
class Image;
class LibraryLoader;
class ParticleSystem;
class TextField;
}  // namespace pellamor

namespace pellamor::bingo {

class CardAlmostNumber;
class PrizeAnimation;

/// A bingo card on the screen. It decides nothing: the main screen says what each cell shows and hears its presses.
/// Cells are counted in reading order.
class Card : public Sprite {
public:
    /// A cell's look; its texture is "card_number_<marker>_<number>".
    using Marker = std::string_view;
    using DaubCallback = std::function<void(DaubInfo)>;

    static constexpr Marker NO_MARKER = "normal";
    static constexpr Marker MARKER_DRAW = "draw";
    static constexpr Marker MARKER_ALMOST = "almost";
    static constexpr Marker MARKER_PRIZE = "prize";
    static constexpr Marker MARKER_PREDAUB = "predaub";
    /// Dispatched at the end of each opening and each closing.
    static constexpr EventType ANIMATION_COMPLETE = "cardAnimComplete";
    static constexpr Size CELL_SIZE{39, 30};

    /// How the cells are laid out.
    struct Grid {
        Point absoluteOffset;  ///< of the first cell
        Point relativeOffset;  ///< the gaps between cells
        int rows = 0;
        int cols = 0;
    };

    void setLibrary(LibraryLoader& library) { _library = &library; }
    void setGrid(const Grid& grid) { _grid = grid; }
    void init();

    /// Its index on the screen.
    int id() const { return _id; }
    void setId(int id) { _id = id; }

    void setCardNumbers(std::vector<int> numbers);
    bool hasNumber(int value) const { return getNumberDaubPosition(value) >= 0; }
    /// The cell that holds the number, or -1.
    int getNumberDaubPosition(int ball) const;
    /// The centre of that cell on the stage.
    std::optional<Point> getNumberGlobalPosition(int number) const;

    /// `MARKER_ALMOST` also shows the cell's label, with its last text when no value is given.
    void drawMarkerAt(int position, Marker marker, const std::string& almostValue = {});
    /// Takes off every marker but the pre-daubs.
    void resetBatch();
    /// Cell p is bit p here: the reverse of a pattern's order.
    void preDaub(int marking);

    void setBet(int bet) { _bet = bet; }
    void setWon(int won);
    void addWon(int won);
    /// `markerPosition` is a cell's column and row. The card's own particles run for `timer` seconds.
    void playParticle(Point markerPosition, double timer, bool playCardParticles);
    /// Lights a pattern, and puts out the smaller ones inside it.
    void playPrizeAnimation(int bitmask);
    void resetPrizesLit();

    /// A switch that is asked for during an animation follows when that ends.
    void openCard() { _shutter->open(); }
    void closeCard() { _shutter->close(); }
    bool isOpen() const { return _shutter->isOpen(); }
    bool isAnimating() const { return _shutter->isAnimating(); }

    /// The button that shows while the card is on, and the one that shows while it is off.
    Button& turnOnBtn() const { return _shutter->onButton(); }
    Button& turnOffBtn() const { return _shutter->offButton(); }
    void addOnOffBtnListener(Owner& owner, const std::function<void(Event&)>& listener);
    void enableButton() { _shutter->setButtonsEnabled(true); }
    void disableButton() { _shutter->setButtonsEnabled(false); }

    const DaubCallback& daubNumberCallback() const { return _daubNumberCallback; }
    void setDaubNumberCallback(DaubCallback callback) { _daubNumberCallback = std::move(callback); }
    /// From now on a finger going down on a cell daubs it.
    void activateDaub() { setCellsTouchable(true); }
    void deactivateDaub() { setCellsTouchable(false); }
    void disableDaub(int position);
    void dispatchDaubInfo(const Image& clickedImage);

protected:
    void onDispose() override;

private:
    struct Cell {
        Image* image;
        CardAlmostNumber* label;
    };

    void addCell(int position);
    Point cellOrigin(Point columnAndRow) const;
    void showMarker(int position, Marker marker);
    void showNumbers(bool visible);
    void setCellsTouchable(bool touchable);
    int cellCount() const { return static_cast<int>(_cells.size()); }

    LibraryLoader* _library = nullptr;
    Grid _grid;
    int _id = 0;
    int _bet = 0;
    int _won = 0;
    int _preDaubMarking = 0;
    std::vector<int> _numbers;
    std::vector<Cell> _cells;
    std::vector<PrizeAnimation*> _prizeAnimations;
    DaubCallback _daubNumberCallback;

    Ref<CardShutter> _shutter;
    Sprite* _numbersHolder = nullptr;
    TextField* _wonLabel = nullptr;
    ParticleSystem* _cardParticle = nullptr;
    ParticleSystem* _numberParticle = nullptr;
};

}  // namespace pellamor::bingo
