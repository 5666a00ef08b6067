#pragma once

#include "platform/Chance.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

namespace pellamor::Utils {

template <class Range>
auto toArray(const Range& values) {
    return std::vector(std::begin(values), std::end(values));
}

/// Deals the elements round-robin into `factor` buckets and joins those, in place: rows of a grid become columns.
template <class T>
bool ArrangeArrayByFactor(std::vector<T>& array, std::size_t factor) {
    if (factor == 0) {
        throw std::invalid_argument("An array cannot be dealt into no buckets");
    }
    std::vector<T> arranged;
    arranged.reserve(array.size());
    for (std::size_t bucket = 0; bucket < std::min(factor, array.size()); ++bucket) {
        for (std::size_t i = bucket; i < array.size(); i += factor) {
            arranged.push_back(std::move(array[i]));
        }
    }
    array = std::move(arranged);
    return true;
}

/// A deep copy of a tree of plain values.
template <class T>
T Clone(const T& source) {
    return source;
}

template <class Element, class T>
bool IsInArray(const Element& element, const std::vector<T>& array) {
    return std::find(array.begin(), array.end(), element) != array.end();
}

/// The elements in a uniformly random order. The array they came from ends empty.
template <class T>
std::vector<T> Arrayshuffle(std::vector<T>& array, RandomSource& random = decorRandom()) {
    std::vector<T> shuffled;
    shuffled.reserve(array.size());
    while (!array.empty()) {
        const auto drawn = array.begin() + random.index(array.size());
        shuffled.push_back(std::move(*drawn));
        array.erase(drawn);
    }
    return shuffled;
}

/// The distinct values, in order of first occurrence.
template <class T>
std::vector<T> extractUniqueValuesFromArray(const std::vector<T>& array) {
    std::vector<T> distinct;
    for (const T& value : array) {
        if (!IsInArray(value, distinct)) {
            distinct.push_back(value);
        }
    }
    return distinct;
}

/// Among equally common values, the one that occurs first.
template <class T>
std::optional<T> MostCommonElement(const std::vector<T>& array) {
    const auto most =
        std::ranges::max_element(array, {}, [&](const T& value) { return std::ranges::count(array, value); });
    return most == array.end() ? std::nullopt : std::optional(*most);
}

}  // namespace pellamor::Utils
