#pragma once

#include "core/utils/Arrays.h"
#include "core/utils/MessageCodec.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace pellamor {

class DisplayObject;

namespace Utils {

inline constexpr std::string_view THOUSAND_SEPARATOR = ",";
inline constexpr std::string_view CENTS_SEPARATOR = ".";
inline constexpr std::string_view CURRENCY_SYMBOL = "$";
/// The language of pictures, which does not follow the player's choice.
inline constexpr std::string_view LANGUAGE = "en";

/// The whole units of an amount in hundredths, in groups of three digits. A negative amount gives the empty text.
std::string groupIntegers(double cents);
/// "1,234.56", or with the symbol "$ 1,234.56".
std::string centsToMoney(double cents, bool useCurrencySymbol);
/// The number as it is: not divided, not grouped.
std::string centsToCredits(double cents);

/// A texture's name with its first "%s" replaced by `LANGUAGE`.
std::string localize(std::string name);
/// "Ana Maria Silva" becomes "Ana M. S.".
std::string abbreviateName(std::string_view fullName);

/// `times` equal shares, rounded to hundredths, of which the last makes up the difference.
std::vector<double> ValueToArray(double value, unsigned times = 3);
/// Money texts of random amounts from 1 to `seed` + 1.
std::vector<std::string> CreateNValuesPerSeed(double seed, int times);
/// Each element followed by a comma.
std::string vectorStringToString(const std::vector<std::string>& array);
std::string vectorIntToString(const std::vector<int>& array);

/// The names from the root down to the object, each followed by a full stop, in front of `tree`.
std::string getTree(const DisplayObject& object, std::string tree = {});
/// The centre is the position plus half the size, cut to whole numbers.
void rotateByCenter(DisplayObject& object, double degrees);
void scaleByCenter(DisplayObject& object, float scaleX = 1, float scaleY = 1);

/// "ios", "android" or "facebook".
std::string getSystemPlatform();

}  // namespace Utils

/// Whole coins as every screen shows them: "1,234".
inline std::string formatCoins(std::int64_t coins) {
    return Utils::groupIntegers(static_cast<double>(coins) * 100);
}

/// Replaces the first occurrence of `marker`, if there is one.
void replaceFirst(std::string& text, std::string_view marker, std::string_view replacement);
/// Replaces every occurrence of `marker`, which must not be empty.
void replaceAll(std::string& text, std::string_view marker, std::string_view replacement);
/// Replaces every occurrence of `marker` and goes on until none is left, also of those that the replacements join up.
/// A replacement that holds the marker gets one pass, since every further one would find it again; and no text gets
/// more passes than it has characters, so that the rewriting ends whatever the two are.
void replaceUntilGone(std::string& text, std::string_view marker, std::string_view replacement);

/// Only the letters from A to Z change.
std::string toLowerCase(std::string text);

}  // namespace pellamor
