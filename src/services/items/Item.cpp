/*
 * Derives the picture-name form of an item's name, one character for one.
 */
#include "services/items/Item.h"

#include <cctype>

namespace pellamor {

std::string Item::underscoredName() const {
    std::string result = name;
    for (char& letter : result) {
        const bool isSeparator = letter == ' ' || letter == '\'' || letter == '+';
        // tolower needs a non-negative value, hence the unsigned cast. "Extra Ball+1" gives
        // "extra_ball_1".
        letter = isSeparator ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return result;
}

}  // namespace pellamor
