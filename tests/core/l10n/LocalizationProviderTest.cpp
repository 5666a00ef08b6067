/*
 * Checks how text fields are tied to localization keys and refilled when the language changes. A
 * field is registered by its "${key}" text or by a setter, the provider remembers how it was
 * filled, and localize() or a change of language fills it again. The descriptor holds the current
 * language. The baselib pair of the same names is checked to keep separate state.
 */
#include "core/l10n/LocalizationProvider.h"

#include "core/baselib/LocalizationProvider.h"
#include "core/events/GameEvent.h"
#include "platform/text/TextField.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace pellamor {
namespace {

using Provider = LocalizationProvider;
using Descriptor = LocalizationDescriptor;

class LocalizationProviderTest : public RuntimeTest {
protected:
    // Registering leaves the text as it is; the reference is resolved only by a later localize()
    // or language change.
    static Ref<TextField> registered(std::string text) {
        auto field = make<TextField>(100, 20, std::move(text));
        Provider::checkTextFieldForLocalization(*field);
        return field;
    }
};

TEST_F(LocalizationProviderTest, OnlyAWholeReferenceToAKnownKeyIsResolved) {
    const std::map<std::string, std::string> cases{{"${level}", "Level"},
                                                   {"${level}:", "${level}:"},
                                                   {"My ${level}", "My ${level}"},
                                                   {"${unknown}", "${unknown}"},
                                                   {"level", "level"}};
    for (const auto& [text, expected] : cases) {
        const auto field = registered(text);
        EXPECT_EQ(field->text(), text);
        Provider::localize();
        EXPECT_EQ(field->text(), expected);
    }
    // Unlike a field's text, a direct lookup takes the key with or without its "${}" wrapping.
    EXPECT_EQ(Provider::getLocalizedString("${level}") + Provider::getLocalizedString("level"), "LevelLevel");
    EXPECT_EQ(Provider::getLocalizedString("${unknown}"), "${unknown}");
    // Values fill the placeholders from left to right, and a placeholder without a value stays
    // visible.
    EXPECT_EQ(Provider::getDynamicString("%value %value %value $l10n.", {1, 2.5}), "1 2.5 %value $l10n.");
}

TEST_F(LocalizationProviderTest, AChangeOfLanguageRefillsFieldsTheWayTheyWereFilled) {
    const auto asValue = registered("${value}");
    const auto asKey = registered("${value}");
    const auto marked = registered("");
    const auto again = registered("${value}");
    // Here "coins" is inserted as plain text and stays so in every language, and the surplus value
    // is ignored. The Localized variant below treats it as a key, which becomes "Moedas" in
    // Portuguese.
    Provider::setDynamicTextField(*asValue, {"coins", "spare"});
    Provider::setDynamicTextFieldLocalized(*asKey, {"coins"});
    Provider::setText(*marked, "value", {"$l10n.$l10n."});
    Provider::setDynamicTextField(*again, {42});
    // Setting a key without values forgets the 42, so the field later shows the bare placeholder.
    Provider::setTextfield(*again, "value");
    // A call without values shows the bare text now but does not replace the remembered filling:
    // "coins" is back after the language change.
    Provider::setDynamicTextField(*asKey);
    EXPECT_EQ(asKey->text(), "%value");

    Owner listener;
    std::string whenAnnounced;
    // Appending rather than assigning also proves that the event comes once, and reading the field
    // here proves that fields are refilled before it is sent.
    Provider::instance().on(GameEvent::LOCALIZED, &listener, [&] { whenAnnounced += asKey->text(); });
    Descriptor::setCurrentLanguage("pt");
    EXPECT_EQ(whenAnnounced, "Moedas");
    EXPECT_EQ(asValue->text(), "coins");
    // Only the first language mark in a value is replaced.
    EXPECT_EQ(marked->text(), "pt$l10n.");
    EXPECT_EQ(again->text(), "%value");
}

TEST_F(LocalizationProviderTest, ARegistrationEndsWithItsField) {
    const auto released = registered("${level}");
    const auto disposed = registered("${level}");
    // Nothing here keeps this field, so the localize() below has to cope with a registration whose
    // field is gone.
    registered("${level}");
    runtime.step();
    Provider::disposeTextField(*released);
    disposed->dispose();
    // Filling a disposed field must not change it or bring its registration back.
    Provider::setDynamicTextField(*disposed, {});
    Provider::localize();
    EXPECT_EQ(released->text(), "${level}");
    EXPECT_EQ(disposed->text(), "${level}");
}

TEST_F(LocalizationProviderTest, ChoosesLanguages) {
    for (const auto* next : {"pt", "es", "en", "pt"}) {
        Descriptor::changeLocale();
        EXPECT_EQ(Descriptor::currentLanguage(), next);
    }
    // The current language is left out of the list. After the unknown "fr" the list is es and pt,
    // which shows that English became current.
    EXPECT_THAT(Descriptor::languagesAvailable(), testing::ElementsAre("en", "es"));
    Descriptor::setCurrentLanguage("fr");
    EXPECT_THAT(Descriptor::languagesAvailable(), testing::ElementsAre("es", "pt"));

    const std::map<std::string, std::string> locales{
        {"en_US", "en"}, {"ES-419", "es"}, {"fr_FR", "en"}, {"pt_BR", "pt"}};
    // Case and the separator do not matter: "ES-419" gives es just as "pt_BR" gives pt.
    for (const auto& [locale, language] : locales) {
        Descriptor::setLanguageByLocale(locale);
        EXPECT_EQ(Descriptor::currentLanguage(), language);
    }
}

TEST_F(LocalizationProviderTest, TheInHouseTwinKeepsItsOwnTableLanguageAndRegistry) {
    const auto field = make<TextField>(100, 20);
    baselib::LocalizationProvider::setText(*field, "game_over");
    Descriptor::setCurrentLanguage("pt");
    baselib::LocalizationProvider::localize();
    EXPECT_EQ(field->text(), "Game Over");
    EXPECT_FALSE(Provider::isRegistered(*field));

    baselib::LocalizationDescriptor::setCurrentLanguage("es");
    // Here a change of language alone refills nothing; the text waits for localize().
    EXPECT_EQ(field->text(), "Game Over");
    baselib::LocalizationProvider::localize();
    EXPECT_EQ(field->text(), "Fin del Juego");
}

}  // namespace
}  // namespace pellamor
