#pragma once

#include "games/slot/math/SlotConfig.h"
#include "platform/display/Sprite.h"
#include "platform/render/Texture.h"

namespace pellamor::slot {

/// The help's diagram of the paylines: a small numbered panel for each, in five rows.
class HelpDynamicPaylines : public Sprite {
public:
    HelpDynamicPaylines(Texture panel, Texture dot) : _panelTexture(std::move(panel)), _dotTexture(std::move(dot)) {}

    /// Of the numbers of panels that are built afterwards.
    void setFontColor(Color color) { _fontColor = color; }
    void setHelpTable(const std::vector<Payline>& paylines);

private:
    Sprite& addPanel(const Payline& payline);

    Texture _panelTexture;
    Texture _dotTexture;
    Color _fontColor = WHITE;
};

}  // namespace pellamor::slot
