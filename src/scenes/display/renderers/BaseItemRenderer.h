#pragma once

#include "platform/controls/ListRow.h"

namespace pellamor::baselib {

/// A list row with text settings that its subclass may use.
template <class Entry>
class BaseItemRenderer : public ListRowOf<Entry> {
public:
    std::string fontName;
    Color fontColor = BLACK;
    unsigned fontSize = 0;
    std::string style;
};

}  // namespace pellamor::baselib
