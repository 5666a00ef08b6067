#include "services/progression/GameInfo.h"

#include <cctype>

namespace pellamor {

std::string GameInfo::underscoredName() const {
    std::string result;
    char previous = 0;
    for (const char letter : name) {
        if (letter != ' ') {
            result += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        } else if (previous != ' ') {
            result += '_';
        }
        previous = letter;
    }
    return result;
}

}  // namespace pellamor
