#pragma once

#include <memory>

namespace pellamor::pack {

template <auto release>
struct Releaser {
    template <typename T>
    void operator()(T* object) const {
        release(object);
    }
};

/// Owns an object of a C library.
template <typename T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

}  // namespace pellamor::pack
