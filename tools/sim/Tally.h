#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace pellamor::sim {

/// 0 when the whole is.
double share(std::int64_t part, std::int64_t whole);

/// A figure that is the sum of one amount over the sum of another, taken round by round, so that how far it may be
/// from the true figure is known too.
class Estimate {
public:
    /// One round's part, and what it is a part of: the stake for a return, 1 for a rate.
    void add(double part, double whole = 1);
    double value() const;
    /// The standard error of the value.
    double error() const;

private:
    std::int64_t _rounds = 0;
    long double _part = 0;
    long double _whole = 0;
    long double _partSquares = 0;
    long double _wholeSquares = 0;
    long double _products = 0;
};

/// What a run of rounds staked and won.
struct Tally {
    /// With how often each feature came in that round.
    void addRound(std::int64_t stake, std::int64_t win, const std::map<std::string, int>& roundFeatures = {});
    /// One JSON object: `return`, `hit_rate`, `features` and the further figures, and under `errors` the standard
    /// error of each of them.
    std::string report() const;
    /// What the rounds won per coin staked, with its standard error.
    const Estimate& payback() const { return _return; }

    std::int64_t rounds = 0;
    std::int64_t staked = 0;
    std::int64_t won = 0;
    std::int64_t hits = 0;
    std::map<std::string, std::int64_t> features;  ///< how often each came
    std::map<std::string, Estimate> figures;       ///< what only this kind of game reports

private:
    Estimate _return;
    std::map<std::string, std::int64_t> _featureSquares;  ///< of each round's count
};

}  // namespace pellamor::sim
