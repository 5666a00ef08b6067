/*
 * Gathers running sums over rounds and turns them into ratios with standard errors, reported as
 * JSON. No single round is kept, so memory does not grow with their number, and the errors come
 * from sums of squares and products.
 */
#include "sim/Tally.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace pellamor::sim {

double share(std::int64_t part, std::int64_t whole) {
    return whole == 0 ? 0 : static_cast<double>(part) / static_cast<double>(whole);
}

void Estimate::add(double part, double whole) {
    ++_rounds;
    _part += part;
    _whole += whole;
    _partSquares += static_cast<long double>(part) * part;
    _wholeSquares += static_cast<long double>(whole) * whole;
    _products += static_cast<long double>(part) * whole;
}

double Estimate::value() const {
    return _whole == 0 ? 0 : static_cast<double>(_part / _whole);
}

double Estimate::error() const {
    if (_rounds < 2 || _whole == 0) {
        return 0;
    }
    // The spread of each round's part about the value times its whole, as for any ratio of two sums.
    const long double ratio = _part / _whole;
    // The sum of (part - ratio * whole) squared, multiplied out. Stakes of 1 and 1 with wins of 0
    // and 2 give a ratio of 1 and a spread of 4 - 4 + 2 = 2.
    const long double spread = _partSquares - 2 * ratio * _products + ratio * ratio * _wholeSquares;
    const long double rounds = _rounds;
    // Rounding can push a spread of nearly zero below it, hence the floor. The example above gives
    // sqrt(2 * 2 / 1) / 2 = 1.
    return static_cast<double>(std::sqrt(std::max<long double>(spread, 0) * rounds / (rounds - 1)) / _whole);
}

void Tally::addRound(std::int64_t stake, std::int64_t win, const std::map<std::string, int>& roundFeatures) {
    ++rounds;
    staked += stake;
    won += win;
    hits += win > 0 ? 1 : 0;
    _return.add(static_cast<double>(win), static_cast<double>(stake));
    for (const auto& [name, count] : roundFeatures) {
        features[name] += count;
        // Squares the count of one round, not the total: 3 in a round add 9. Rounds without the
        // feature add nothing, which is right for a count of zero.
        _featureSquares[name] += static_cast<std::int64_t>(count) * count;
    }
}

std::string Tally::report() const {
    // The error of a mean count per round, from the sums of the counts and of their squares.
    const auto rateError = [this](double sum, double squares) {
        if (rounds < 2) {
            return 0.0;
        }
        const auto n = static_cast<double>(rounds);
        return std::sqrt(std::max((squares - sum * sum / n) / (n - 1), 0.0) / n);
    };
    nlohmann::json object;
    nlohmann::json errors;
    for (const auto& [name, figure] : figures) {
        object[name] = figure.value();
        errors[name] = figure.error();
    }
    object["return"] = share(won, staked);
    errors["return"] = _return.error();
    object["hit_rate"] = share(hits, rounds);
    // A round hits once or not at all, so the sum of squares equals the sum.
    errors["hit_rate"] = rateError(static_cast<double>(hits), static_cast<double>(hits));
    object["features"] = nlohmann::json::object();
    errors["features"] = nlohmann::json::object();
    for (const auto& [name, count] : features) {
        // A mean count per round, which passes 1 if a feature often comes several times in a
        // round.
        object["features"][name] = share(count, rounds);
        errors["features"][name] = rateError(static_cast<double>(count), static_cast<double>(_featureSquares.at(name)));
    }
    object["errors"] = errors;
    return object.dump();
}

}  // namespace pellamor::sim
