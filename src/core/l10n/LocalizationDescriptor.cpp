#include "core/l10n/LocalizationDescriptor.h"

#include "core/l10n/LanguageChoice.h"
#include "core/l10n/LocalizationProvider.h"
#include "platform/Runtime.h"

#include <cctype>

namespace pellamor {

namespace embedded {
std::string_view appTextsEN();
std::string_view appTextsES();
std::string_view appTextsPT();
}  // namespace embedded

namespace {

struct AppLanguage : LanguageChoice {
    AppLanguage() : LanguageChoice(LocalizationDescriptor::descriptors()) {}
};

/// Whether the code's two letters stand side by side once every other character but brackets is left out.
bool namesLanguage(std::string_view locale, std::string_view code) {
    std::string kept;
    for (const unsigned char character : locale) {
        const auto lower = static_cast<char>(std::tolower(character));
        if (lower == '(' || lower == ')' || code.find(lower) != std::string_view::npos) {
            kept += lower;
        }
    }
    return kept.find(code) != std::string::npos;
}

}  // namespace

const TextTables& LocalizationDescriptor::descriptors() {
    static const TextTables LANGUAGE_DESCRIPTORS{{"en", TextTable(embedded::appTextsEN())},
                                                 {"es", TextTable(embedded::appTextsES())},
                                                 {"pt", TextTable(embedded::appTextsPT())}};
    return LANGUAGE_DESCRIPTORS;
}

const TextTable& LocalizationDescriptor::getCurrentDescriptor() {
    return service<AppLanguage>().table();
}

const std::string& LocalizationDescriptor::currentLanguage() {
    return service<AppLanguage>().code();
}

void LocalizationDescriptor::setCurrentLanguage(std::string_view language) {
    service<AppLanguage>().choose(language);
    LocalizationProvider::localize();
}

std::vector<std::string> LocalizationDescriptor::languagesAvailable() {
    std::vector<std::string> others;
    for (const auto& [code, table] : descriptors()) {
        if (code != currentLanguage()) {
            others.push_back(code);
        }
    }
    return others;
}

void LocalizationDescriptor::changeLocale() {
    const std::string& current = currentLanguage();
    setCurrentLanguage(current == "en" ? "pt" : current == "pt" ? "es" : "en");
}

void LocalizationDescriptor::setLanguageByLocale(std::string_view locale) {
    for (const auto& [code, table] : descriptors()) {
        if (namesLanguage(locale, code)) {
            setCurrentLanguage(code);
            return;
        }
    }
    setCurrentLanguage("en");
}

}  // namespace pellamor
