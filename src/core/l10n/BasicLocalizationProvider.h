#pragma once

#include "core/l10n/TextArgument.h"
#include "platform/events/EventDispatcher.h"

#include <optional>
#include <unordered_map>

namespace pellamor {

class TextField;

/// Looks texts up in the `Descriptor`'s current table and keeps registered text fields in its current language.
/// A reference is "${key}", and counts only as a field's whole text. A missing key leaves a field as it is.
/// A registration ends by itself when its field is disposed.
template <class Descriptor>
class BasicLocalizationProvider : public EventDispatcher {
public:
    static constexpr std::string_view VALUE_NOTATION = "%value";
    /// Replaced by the language's code when a field is filled.
    static constexpr std::string_view LOCALIZATION_KEY = "$l10n.";

    /// Dispatches `GameEvent::LOCALIZED` after every `localize`.
    static BasicLocalizationProvider& instance();

    /// Puts a key's reference into a field, registers the field and fills it: the usual way to set a text from code.
    static void setText(TextField& field, std::string_view key, TextArguments arguments = {});

    /// Registers the field when its text holds a reference. The text stays until the field is filled.
    static void checkTextFieldForLocalization(TextField& field);
    /// Registers the field under a bare key, leaving its text alone.
    static void setTextfield(TextField& field, std::string key);
    static void disposeTextField(const TextField& field);
    static bool isRegistered(const TextField& field);

    /// Fills a registered field with its plain text. Arguments stored earlier stay stored.
    static void setDynamicTextField(TextField& field);
    /// Fills a registered field, one argument to each "%value", and stores the arguments.
    static void setDynamicTextField(TextField& field, TextArguments arguments);
    /// As above, but an argument that is a key of the table stands for that key's text.
    static void setDynamicTextFieldLocalized(TextField& field, TextArguments arguments);
    static void setDynamicTextFieldLocalized(TextField& field) { setDynamicTextField(field); }

    /// Refills every registered field the way it was last filled.
    static void localize();

    static bool isStringLocalized(std::string_view text);
    /// The text of a key or reference; when there is none, what was passed.
    static std::string getLocalizedString(std::string_view key);
    static std::string getDynamicString(std::string text, const TextArguments& arguments);
    static std::string getDynamicLocalizedString(std::string_view key, const TextArguments& arguments);

private:
    struct Arguments {
        TextArguments list;
        bool areKeys = false;
    };
    struct Registration {
        TextField* source;
        Lifeline lifeline;
        std::string key;
        Arguments arguments;
    };

    static Registration* find(const TextField& field);
    static void store(TextField& field, Arguments arguments);
    static void fill(const Registration& registration, const Arguments& arguments);
    void forgetDisposed();

    std::unordered_map<const TextField*, Registration> _stringsMap;
    std::size_t _sizeAfterSweep = 0;
};

}  // namespace pellamor
