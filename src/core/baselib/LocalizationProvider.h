#pragma once

#include "core/baselib/LocalizationDescriptor.h"
#include "core/l10n/BasicLocalizationProvider.h"

namespace pellamor::baselib {

/// The provider over the in-house library's tables, with a registry of its own.
class LocalizationProvider final : public BasicLocalizationProvider<LocalizationDescriptor> {
public:
    LocalizationProvider() = delete;

    static EventDispatcher& intance() { return instance(); }
};

}  // namespace pellamor::baselib
