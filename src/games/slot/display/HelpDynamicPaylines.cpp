/*
 * Lays out one small panel for each payline, with a dot for each entry of its line and its number
 * below, in a grid filled row by row.
 */
#include "games/slot/display/HelpDynamicPaylines.h"

#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace pellamor::slot {
namespace {

constexpr int GRID_ROWS = 5;
constexpr Point PANEL_GAP{10, 5};
constexpr float PANEL_PADDING = 2;
constexpr float DOT_GAP = 1;
constexpr Size DOT_SIZE{13, 13};
constexpr float NUMBER_FONT_SIZE = 24;

}  // namespace

void HelpDynamicPaylines::setHelpTable(const std::vector<Payline>& paylines) {
    disposeChildren();
    // Rounded up: 20 paylines give 4 columns, 21 give 5. Without paylines it is 0, but then the
    // loop never divides by it.
    const int columns = (static_cast<int>(paylines.size()) + GRID_ROWS - 1) / GRID_ROWS;
    for (const Payline& payline : paylines) {
        Sprite& panel = addPanel(payline);
        // The index counts from 1 and alone decides the place: with 4 columns, index 6 goes to row
        // 1, column 1.
        const auto [row, column] = std::div(payline.index - 1, columns);
        panel.setPosition({static_cast<float>(column) * (panel.width() + PANEL_GAP.x),
                           static_cast<float>(row) * (panel.height() + PANEL_GAP.y)});
    }
}

Sprite& HelpDynamicPaylines::addPanel(const Payline& payline) {
    Sprite& panel = add<Sprite>();
    panel.setName(std::to_string(payline.index));
    panel.add<Image>(_panelTexture);

    float left = PANEL_PADDING;
    for (const int row : payline.line) {
        Image& dot = panel.add<Image>(_dotTexture);
        // Rows count from 1, so row 1 lies right at the padding.
        dot.setPosition({left, PANEL_PADDING + static_cast<float>(row - 1) * (_dotTexture.height() + DOT_GAP)});
        dot.setSize(DOT_SIZE);
        left += _dotTexture.width() + DOT_GAP;
    }

    TextField& number = panel.add<TextField>(_panelTexture.width(), _panelTexture.height() / 3, panel.name(), "Verdana",
                                             NUMBER_FONT_SIZE, _fontColor, true);
    number.setY(_panelTexture.height());
    number.setAutoScale(true);
    return panel;
}

}  // namespace pellamor::slot
