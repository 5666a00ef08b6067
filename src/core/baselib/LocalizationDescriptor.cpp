/*
 * Builds the in-house library's three text tables and keeps its current language in a service of
 * its own. The getters and the setter all go through that one service, so a choice holds for the
 * whole library.
 */
#include "core/baselib/LocalizationDescriptor.h"

#include "core/l10n/LanguageChoice.h"
#include "platform/Runtime.h"

namespace pellamor::embedded {
std::string_view baselibTextsEN();
std::string_view baselibTextsPT();
std::string_view baselibTextsES();
}  // namespace pellamor::embedded

namespace pellamor::baselib {
namespace {

struct LibraryLanguage : LanguageChoice {
    LibraryLanguage() : LanguageChoice(LocalizationDescriptor::descriptors()) {}
};

}  // namespace

// Built on the first call and kept for the rest of the run, so references to the tables stay
// valid.
const TextTables& LocalizationDescriptor::descriptors() {
    static const TextTables LANGUAGE_DESCRIPTORS{{"en", TextTable(embedded::baselibTextsEN())},
                                                 {"pt", TextTable(embedded::baselibTextsPT())},
                                                 {"es", TextTable(embedded::baselibTextsES())}};
    return LANGUAGE_DESCRIPTORS;
}

const TextTable& LocalizationDescriptor::getCurrentDescriptor() {
    return service<LibraryLanguage>().table();
}

const std::string& LocalizationDescriptor::currentLanguage() {
    return service<LibraryLanguage>().code();
}

// Fields that are already filled keep their old language until the provider's `localize()` runs.
void LocalizationDescriptor::setCurrentLanguage(std::string_view language) {
    service<LibraryLanguage>().choose(language);
}

}  // namespace pellamor::baselib
