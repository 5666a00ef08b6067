/*
 * Formats amounts and names as text, splits values into shares, and turns or scales display
 * objects about their centre. The money texts build on each other: centsToMoney() sets the symbol
 * and the remaining cents around groupIntegers(), and CreateNValuesPerSeed() goes through
 * centsToMoney(). The replacing functions near the end rewrite the caller's string in place, and
 * replaceUntilGone() does so by repeating replaceAll().
 */
#include "core/utils/Utils.h"

#include "core/utils/Numbers.h"
#include "platform/display/Sprite.h"
#include "platform/shell/Application.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace pellamor {
namespace {

double roundToHundredths(double value) {
    return std::round(value * 100) / 100;
}

/// With the continuation bytes that belong to it.
std::string_view firstCharacter(std::string_view text) {
    std::size_t length = text.empty() ? 0 : 1;
    while (length < text.size() && (text[length] & 0xC0) == 0x80) {
        ++length;
    }
    return text.substr(0, length);
}

// {1, 2} gives "1,2,". The empty list is a case of its own, since the format alone would leave a
// single comma.
template <class T>
std::string joinWithTrailingComma(const std::vector<T>& array) {
    return array.empty() ? "" : fmt::format("{},", fmt::join(array, ","));
}

/// Moves the object as `change` moves the plane about the object's centre.
void moveAboutCenter(DisplayObject& object, const Matrix& change) {
    const Point center{std::trunc(object.x() + object.width() / 2), std::trunc(object.y() + object.height() / 2)};
    object.setPosition(center + change.map(object.position() - center));
}

}  // namespace

std::string Utils::groupIntegers(double cents) {
    const auto whole = saturate<std::int64_t>(cents / 100);
    if (whole < 0) {
        return {};
    }
    std::string text = std::to_string(whole);
    // Works from the right, so that an insertion does not shift the positions still to come:
    // "1234567" is cut at 4, then at 1, and -2 ends the loop. The position has to be signed for
    // that.
    for (auto position = std::ssize(text) - 3; position > 0; position -= 3) {
        text.insert(position, THOUSAND_SEPARATOR);
    }
    return text;
}

std::string Utils::centsToMoney(double cents, bool useCurrencySymbol) {
    const std::string symbol = useCurrencySymbol ? fmt::format("{} ", CURRENCY_SYMBOL) : "";
    // The remainder is padded to two digits: 123405 cents give "1,234" and "05".
    return fmt::format("{}{}{}{:0>2}", symbol, groupIntegers(cents), CENTS_SEPARATOR,
                       numberText(std::fmod(cents, 100)));
}

std::string Utils::centsToCredits(double cents) {
    return numberText(cents);
}

std::string Utils::localize(std::string name) {
    replaceFirst(name, "%s", LANGUAGE);
    return name;
}

std::string Utils::abbreviateName(std::string_view fullName) {
    std::size_t space = fullName.find(' ');
    std::string name(fullName.substr(0, space));
    // The next space is looked up before the initial is added, so the last word, for which none is
    // found, still gets its initial before the loop ends. A name without a space skips the loop
    // and stays whole.
    while (space != std::string_view::npos) {
        fullName.remove_prefix(space + 1);
        space = fullName.find(' ');
        name += fmt::format(" {}.", firstCharacter(fullName.substr(0, space)));
    }
    return name;
}

std::vector<double> Utils::ValueToArray(double value, unsigned times) {
    if (times == 0) {
        return {};
    }
    const double share = roundToHundredths(value / times);
    std::vector<double> shares(times, share);
    // 10 in three parts gives 3.33, 3.33 and 10 - 6.66 = 3.34, so the rounding error does not
    // change the total. The early return for 0 keeps back() off an empty list.
    shares.back() = roundToHundredths(value - share * (times - 1));
    return shares;
}

std::vector<std::string> Utils::CreateNValuesPerSeed(double seed, int times) {
    std::vector<std::string> values;
    // A negative count would turn into a huge size here; with 0 the result is simply empty.
    values.reserve(static_cast<std::size_t>(std::max(times, 0)));
    for (int i = 0; i < times; ++i) {
        values.push_back(centsToMoney(roundToHundredths(1 + decorRandom().next() * seed), true));
    }
    return values;
}

std::string Utils::vectorStringToString(const std::vector<std::string>& array) {
    return joinWithTrailingComma(array);
}

std::string Utils::vectorIntToString(const std::vector<int>& array) {
    return joinWithTrailingComma(array);
}

std::string Utils::getTree(const DisplayObject& object, std::string tree) {
    // Climbs from the object to the root and inserts at the front, so the outermost name ends up
    // first.
    for (const DisplayObject* step = &object; step; step = step->parent()) {
        tree.insert(0, step->name() + ".");
    }
    return tree;
}

void Utils::rotateByCenter(DisplayObject& object, double degrees) {
    const float angle = radians(static_cast<float>(degrees));
    // The position is moved before the rotation is changed, so the centre is worked out from the
    // object as it stood.
    moveAboutCenter(object, {.a = std::cos(angle), .b = std::sin(angle), .c = -std::sin(angle), .d = std::cos(angle)});
    object.setRotation(object.rotation() + angle);
}

void Utils::scaleByCenter(DisplayObject& object, float scaleX, float scaleY) {
    // Scaling by 2 an object of 100 by 50 at (10, 20): the centre is (60, 45), the offset (-50,
    // -25) doubles to (-100, -50), and the new position is (-40, -5). The factors multiply the
    // present scale, so repeated calls add up.
    moveAboutCenter(object, {.a = scaleX, .d = scaleY});
    object.setScaleX(object.scaleX() * scaleX);
    object.setScaleY(object.scaleY() * scaleY);
}

std::string Utils::getSystemPlatform() {
    const std::string version = Application::instance().device().version;
    const auto names = [&](std::string_view system) { return version.find(system) != std::string::npos; };
    // The search is case-sensitive, and a version with neither mark counts as "facebook".
    return names("IOS") ? "ios" : names("AND") ? "android" : "facebook";
}

void replaceFirst(std::string& text, std::string_view marker, std::string_view replacement) {
    if (const std::size_t found = text.find(marker); found != std::string::npos) {
        text.replace(found, marker.size(), replacement);
    }
}

std::string toLowerCase(std::string text) {
    // The parameter is unsigned because std::tolower is undefined for negative values, which the
    // bytes of accented letters have where char is signed.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

void replaceAll(std::string& text, std::string_view marker, std::string_view replacement) {
    // The search goes on behind the inserted text, so a replacement that holds the marker is not
    // replaced again. An empty marker would be found at every position, without end.
    for (auto found = text.find(marker); found != std::string::npos;
         found = text.find(marker, found + replacement.size())) {
        text.replace(found, marker.size(), replacement);
    }
}

void replaceUntilGone(std::string& text, std::string_view marker, std::string_view replacement) {
    if (marker.empty()) {
        return;
    }
    const std::size_t passes = replacement.find(marker) == std::string_view::npos ? text.size() : 1;
    // Removing "ab" from "aabb" leaves a new "ab" after the first pass, which the second one takes
    // out.
    for (std::size_t pass = 0; pass < passes && text.find(marker) != std::string::npos; ++pass) {
        replaceAll(text, marker, replacement);
    }
}

}  // namespace pellamor
