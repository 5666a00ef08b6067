/*
 * Compares the shipped text tables with each other and with their source files, for both
 * localization descriptors. The paths are relative, so the tests must run from the folder that
 * contains src.
 */
#include "core/baselib/LocalizationDescriptor.h"
#include "core/l10n/LocalizationDescriptor.h"
#include "platform/storage/Files.h"

#include <gtest/gtest.h>

namespace pellamor {
namespace {

// Counts from one character after each match, so overlapping matches count too.
int occurrences(std::string_view text, std::string_view part) {
    int count = 0;
    for (auto found = text.find(part); found != std::string_view::npos; found = text.find(part, found + 1)) {
        ++count;
    }
    return count;
}

void expectAlike(const TextTables& tables, const std::string& folder) {
    for (const auto& [language, table] : tables) {
        for (const auto& [key, text] : table.texts()) {
            // Keys that start with "---" must have an empty text, and other keys must not.
            EXPECT_EQ(text.empty(), key.starts_with("---")) << key;
            // Every language is compared with every other in both directions, so a key missing on
            // either side is found.
            for (const auto& [otherLanguage, other] : tables) {
                const std::string* translation = other.find(key);
                // An assertion rather than an expectation, since the next line follows the
                // pointer. It ends the check of this set of tables.
                ASSERT_TRUE(translation) << key << " is missing in " << otherLanguage;
                EXPECT_EQ(occurrences(*translation, "%value"), occurrences(text, "%value")) << key;
            }
        }
        // A parser lets the later of two equal keys win, and says nothing.
        const std::string file = readFile(folder + language + ".json").value();
        // Counts lines that start with two spaces and a quote, so the files must keep one key to a
        // line at that indent. A key written twice gives two lines but one table entry.
        EXPECT_EQ(occurrences(file, "\n  \""), table.texts().size()) << "a key occurs twice in " << language;
    }
}

TEST(TextTablesTest, EveryLanguageHasTheSameKeysAndPlaceholders) {
    expectAlike(LocalizationDescriptor::descriptors(), "src/core/data/texts/");
    expectAlike(baselib::LocalizationDescriptor::descriptors(), "src/core/data/baselib/");
}

}  // namespace
}  // namespace pellamor
