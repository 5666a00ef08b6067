#pragma once

#include "core/utils/Utils.h"

/// The in-house library's helpers: the app's, but for one that leaves its argument alone.
namespace pellamor::baselib::Utils {

using namespace pellamor::Utils;

/// The elements dealt round-robin into `factor` buckets, and those joined: rows of a grid become columns.
template <class T>
std::vector<T> ArrangeArrayByFactor(std::vector<T> array, std::size_t factor) {
    pellamor::Utils::ArrangeArrayByFactor(array, factor);
    return array;
}

}  // namespace pellamor::baselib::Utils
