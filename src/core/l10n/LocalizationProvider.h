#pragma once

#include "core/l10n/BasicLocalizationProvider.h"
#include "core/l10n/LocalizationDescriptor.h"

namespace pellamor {

/// The provider over the app's tables.
class LocalizationProvider final : public BasicLocalizationProvider<LocalizationDescriptor> {
public:
    enum Language { EN, PT, ES };

    LocalizationProvider() = delete;
};

}  // namespace pellamor
