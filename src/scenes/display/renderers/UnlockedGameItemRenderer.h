#pragma once

#include "platform/controls/ListRow.h"
#include "platform/render/Texture.h"

namespace pellamor {

class Image;

struct UnlockedGameEntry {
    Texture texture;
};

/// A game's icon, framed while it is selected.
class UnlockedGameItemRenderer : public ListRowOf<UnlockedGameEntry> {
protected:
    void initialize() override;
    void commitData(const UnlockedGameEntry& entry) override;

private:
    Image* _icon = nullptr;
    DisplayObject* _frame = nullptr;
};

}  // namespace pellamor
