#pragma once

#include <algorithm>
#include <iterator>

namespace pellamor {

/// The position of the first element equal to the value, or -1.
template <class Range, class Value>
int indexOf(const Range& range, const Value& value) {
    const auto found = std::find(std::begin(range), std::end(range), value);
    return found == std::end(range) ? -1 : static_cast<int>(std::distance(std::begin(range), found));
}

template <class Range, class Value>
bool contains(const Range& range, const Value& value) {
    return indexOf(range, value) >= 0;
}

}  // namespace pellamor
