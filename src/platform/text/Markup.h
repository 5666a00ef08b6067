#pragma once

#include "platform/text/TextFormat.h"

#include <string_view>
#include <vector>

namespace pellamor {

/// Valid UTF-8 of a length that can be laid out, with "\n" for every kind of line end and a space for a tab.
std::string cleanText(std::string_view text);

/// Splits clean text into runs by its <b>, <i>, <u>, <br>, <p> and <font color size face> tags, and resolves its
/// entities. Other tags are skipped, and what is not a tag or an entity stays as it is.
std::vector<TextRun> parseMarkup(std::string_view text, const TextFormat& base);

}  // namespace pellamor
