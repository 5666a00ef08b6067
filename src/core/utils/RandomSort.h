#pragma once

#include "platform/Chance.h"

#include <concepts>
#include <iterator>
#include <vector>

namespace pellamor {

namespace detail {

template <class Iterator, class Buffer, class Coin>
void mergeByCoin(Iterator first, Iterator last, Buffer& merged, Coin& coin) {
    if (last - first < 2) {
        return;
    }
    const Iterator middle = first + (last - first) / 2;
    mergeByCoin(first, middle, merged, coin);
    mergeByCoin(middle, last, merged, coin);

    merged.clear();
    Iterator left = first;
    Iterator right = middle;
    while (left != middle || right != last) {
        const bool takeLeft = right == last || (left != middle && coin());
        merged.push_back(std::move(takeLeft ? *left++ : *right++));
    }
    std::move(merged.begin(), merged.end(), first);
}

}  // namespace detail

/// Puts a list in random order: a merge sort whose every comparison is a toss, true keeping the earlier element first.
/// `std::sort` is undefined with such a comparator. Not every order is equally likely, and the games are tuned to that.
template <class T, std::predicate Coin>
void randomSort(std::vector<T>& list, Coin coin) {
    std::vector<T> merged;
    merged.reserve(list.size());
    detail::mergeByCoin(list.begin(), list.end(), merged, coin);
}

template <class T>
void randomSort(std::vector<T>& list, RandomSource& random) {
    randomSort(list, [&random] { return random.coin(); });
}

}  // namespace pellamor
