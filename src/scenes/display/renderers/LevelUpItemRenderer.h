/*
 * Declares a one-line row whose field pointer is null until `initialize()` sets it, which must
 * happen before `commitData()`.
 */
#pragma once

#include "scenes/display/renderers/BaseItemRenderer.h"

namespace pellamor {

class TextField;

struct LevelUpEntry {
    std::string text;
};

/// A line of text.
class LevelUpItemRenderer : public baselib::BaseItemRenderer<LevelUpEntry> {
protected:
    void initialize() override;
    void commitData(const LevelUpEntry& entry) override;

private:
    TextField* _text = nullptr;
};

}  // namespace pellamor
