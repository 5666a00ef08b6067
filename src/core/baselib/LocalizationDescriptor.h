#pragma once

#include "core/l10n/TextTable.h"

namespace pellamor::baselib {

/// The in-house library's text tables and its own current language, which the app's language menu does not reach.
class LocalizationDescriptor {
public:
    static const TextTables& descriptors();
    static const TextTable& getCurrentDescriptor();

    /// "en", "pt" or "es". Any other code selects English. Setting it refills no field.
    static const std::string& currentLanguage();
    static void setCurrentLanguage(std::string_view language);
};

}  // namespace pellamor::baselib
