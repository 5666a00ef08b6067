#pragma once

#include <map>
#include <string>
#include <string_view>

namespace pellamor {

/// The texts of one language, by key.
class TextTable {
public:
    using Texts = std::map<std::string, std::string, std::less<>>;

    /// From a JSON object of texts.
    explicit TextTable(std::string_view jsonText);

    /// Null when there is no such key.
    const std::string* find(std::string_view key) const;
    const Texts& texts() const { return _texts; }

private:
    Texts _texts;
};

/// Tables by language code.
using TextTables = std::map<std::string, TextTable, std::less<>>;

}  // namespace pellamor
