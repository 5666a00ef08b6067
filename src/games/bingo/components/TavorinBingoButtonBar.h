#pragma once

#include "games/bingo/components/ButtonBar.h"

namespace pellamor::bingo {

/// The branded family's bar: it adds the manual-daub button, and two that stay hidden.
class TavorinBingoButtonBar : public ButtonBar {
public:
    void init() override;
};

}  // namespace pellamor::bingo
