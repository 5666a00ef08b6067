#pragma once

#include "core/l10n/TextTable.h"

#include <vector>

namespace pellamor {

/// The app's text tables and its current language, which is English at every start.
/// Each change of language refills the fields of the `LocalizationProvider`.
class LocalizationDescriptor {
public:
    static const TextTables& descriptors();
    static const TextTable& getCurrentDescriptor();

    /// "en", "pt" or "es". Any other code selects English.
    static const std::string& currentLanguage();
    static void setCurrentLanguage(std::string_view language);
    /// The other codes, in the order "en", "es", "pt".
    static std::vector<std::string> languagesAvailable();

    /// Moves on in the cycle "en", "pt", "es".
    static void changeLocale();
    /// From a device's locale, such as "pt_BR".
    static void setLanguageByLocale(std::string_view locale);
};

}  // namespace pellamor
