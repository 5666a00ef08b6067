/*
 * Fills text fields from the current language's table and refills them when the language changes.
 * A field is registered under its address with a key; its arguments are stored beside the key, so
 * `localize()` can build the same text again in another language. Lifelines tell which registered
 * fields still exist, and `fill` does the writing for all paths.
 */
#include "core/l10n/BasicLocalizationProvider.h"

#include "core/baselib/LocalizationDescriptor.h"
#include "core/events/GameEvent.h"
#include "core/l10n/LocalizationDescriptor.h"
#include "core/utils/Utils.h"
#include "platform/Runtime.h"
#include "platform/text/TextField.h"

namespace pellamor {
namespace {

constexpr std::string_view REFERENCE_START = "${";
constexpr std::string_view REFERENCE_END = "}";

}  // namespace

// There is one instance for each descriptor, so the app and the in-house library never share a
// registry.
template <class Descriptor>
BasicLocalizationProvider<Descriptor>& BasicLocalizationProvider<Descriptor>::instance() {
    return service<BasicLocalizationProvider>();
}

// Writes the key as a reference, registers the field and then fills it. "play" is first set as
// "${play}"; if the table has no such key, that reference stays visible.
template <class Descriptor>
void BasicLocalizationProvider<Descriptor>::setText(TextField& field, std::string_view key, TextArguments arguments) {
    field.setText(isStringLocalized(key) ? std::string(key) : "${" + std::string(key) + "}");
    checkTextFieldForLocalization(field);
    setDynamicTextField(field, std::move(arguments));
}

// Expects the reference at the start of the text: "${play}" loses its first two characters, then
// the closing brace, and leaves the key "play". Text without a reference registers nothing.
template <class Descriptor>
void BasicLocalizationProvider<Descriptor>::checkTextFieldForLocalization(TextField& field) {
    if (isStringLocalized(field.text())) {
        std::string key = field.text().substr(REFERENCE_START.size());
        replaceFirst(key, REFERENCE_END, "");
        setTextfield(field, std::move(key));
    }
}

// Registers without filling. Registering a field again replaces its key and drops the arguments
// stored before.
template <class Descriptor>
void BasicLocalizationProvider<Descriptor>::setTextfield(TextField& field, std::string key) {
    BasicLocalizationProvider& self = instance();
    self._stringsMap.insert_or_assign(&field, Registration{&field, field.lifeline(), std::move(key)});
    // Sweeping each time the registry has doubled keeps it bounded where `localize` never runs.
    if (self._stringsMap.size() > 2 * self._sizeAfterSweep) {
        self.forgetDisposed();
    }
}

template <class Descriptor>
void BasicLocalizationProvider<Descriptor>::disposeTextField(const TextField& field) {
    instance()._stringsMap.erase(&field);
}

template <class Descriptor>
bool BasicLocalizationProvider<Descriptor>::isRegistered(const TextField& field) {
    return find(field) != nullptr;
}

// Fills without arguments this once; any stored ones stay and are used again by `localize()`.
template <class Descriptor>
void BasicLocalizationProvider<Descriptor>::setDynamicTextField(TextField& field) {
    if (const Registration* registration = find(field)) {
        fill(*registration, {});
    }
}

template <class Descriptor>
void BasicLocalizationProvider<Descriptor>::setDynamicTextField(TextField& field, TextArguments arguments) {
    store(field, {std::move(arguments), false});
}

template <class Descriptor>
void BasicLocalizationProvider<Descriptor>::setDynamicTextFieldLocalized(TextField& field, TextArguments arguments) {
    store(field, {std::move(arguments), true});
}

template <class Descriptor>
void BasicLocalizationProvider<Descriptor>::localize() {
    BasicLocalizationProvider& self = instance();
    // Must come first, since `fill` writes through a plain pointer to the field.
    self.forgetDisposed();
    for (const auto& [field, registration] : self._stringsMap) {
        fill(registration, registration.arguments);
    }
    // Sent last, so listeners find the registered fields already refilled.
    self.dispatch(GameEvent::LOCALIZED);
}

template <class Descriptor>
bool BasicLocalizationProvider<Descriptor>::isStringLocalized(std::string_view text) {
    return text.find(REFERENCE_START) != std::string_view::npos;
}

// Drops the reference marks wherever they stand, so "${play}" and "play" find the same text. A
// missing key comes back as it was given, marks included.
template <class Descriptor>
std::string BasicLocalizationProvider<Descriptor>::getLocalizedString(std::string_view key) {
    std::string bare(key);
    std::erase_if(bare, [](char character) { return character == '$' || character == '{' || character == '}'; });
    const std::string* text = Descriptor::getCurrentDescriptor().find(bare);
    return text ? *text : std::string(key);
}

template <class Descriptor>
std::string BasicLocalizationProvider<Descriptor>::getDynamicString(std::string text, const TextArguments& arguments) {
    // Each argument takes the first placeholder still left, so their order must follow that of the
    // placeholders.
    for (const TextArgument& argument : arguments) {
        replaceFirst(text, VALUE_NOTATION, argument.text);
    }
    return text;
}

template <class Descriptor>
std::string BasicLocalizationProvider<Descriptor>::getDynamicLocalizedString(std::string_view key,
                                                                             const TextArguments& arguments) {
    return getDynamicString(getLocalizedString(key), arguments);
}

template <class Descriptor>
auto BasicLocalizationProvider<Descriptor>::find(const TextField& field) -> Registration* {
    auto& registry = instance()._stringsMap;
    const auto found = registry.find(&field);
    // A dead entry may be that of an earlier field at the same address.
    return found != registry.end() && found->second.lifeline.isAlive() ? &found->second : nullptr;
}

// Does nothing for a field that is not registered: the arguments are not kept for a later
// registration.
template <class Descriptor>
void BasicLocalizationProvider<Descriptor>::store(TextField& field, Arguments arguments) {
    if (Registration* registration = find(field)) {
        registration->arguments = std::move(arguments);
        fill(*registration, registration->arguments);
    }
}

template <class Descriptor>
void BasicLocalizationProvider<Descriptor>::fill(const Registration& registration, const Arguments& arguments) {
    const TextTable& table = Descriptor::getCurrentDescriptor();
    const std::string* found = table.find(registration.key);
    if (!found) {
        return;
    }
    std::string text = *found;
    for (const TextArgument& argument : arguments.list) {
        // An argument that is a key is translated from the same table, and one that the table
        // lacks is shown as it stands.
        const std::string* translated = arguments.areKeys ? table.find(argument.text) : nullptr;
        replaceFirst(text, VALUE_NOTATION, translated ? *translated : argument.text);
    }
    replaceFirst(text, LOCALIZATION_KEY, Descriptor::currentLanguage());
    registration.source->setText(std::move(text));
}

template <class Descriptor>
void BasicLocalizationProvider<Descriptor>::forgetDisposed() {
    std::erase_if(_stringsMap, [](const auto& entry) { return !entry.second.lifeline.isAlive(); });
    // The baseline for the check in `setTextfield`: if 50 entries remain here, the next sweep
    // there comes when the registry reaches 101.
    _sizeAfterSweep = _stringsMap.size();
}

// The member templates are defined in this source file, so a provider over another descriptor
// needs its own line here to link.
template class BasicLocalizationProvider<LocalizationDescriptor>;
template class BasicLocalizationProvider<baselib::LocalizationDescriptor>;

}  // namespace pellamor
