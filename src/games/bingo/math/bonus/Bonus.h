#pragma once

#include "core/utils/Json.h"
#include "games/bingo/math/bonus/BonusRound.h"

namespace pellamor::bingo {

/// The base of the generators of pattern bonuses. It draws no round itself.
class Bonus {
public:
    virtual ~Bonus() = default;

    /// Throws, naming the key, for a configuration that could not be drawn from.
    virtual void setup(const Json& /*data*/) {}
    virtual std::optional<BonusRound> getNewRound() { return std::nullopt; }

    /// The round log's bonus column.
    int index() const { return _index; }
    const std::string& type() const { return _type; }
    const std::vector<int>& pool() const { return _pool; }
    int currentBet() const { return _currentBet; }
    void setCurrentBet(int bet) { _currentBet = bet; }

protected:
    /// Reads "index", "type" and "pool".
    void readPool(const Json& data);
    /// Reads "probabilities", which has to be as long as the pool.
    std::vector<int> readProbabilities(const Json& data) const;
    /// A list of at least one number, none of them negative.
    static std::vector<int> readAmounts(const Json& data, std::string_view key);
    std::vector<int> timesBet(std::vector<int> values) const;

    int _index = 0;
    std::string _type;
    std::vector<int> _pool;
    std::vector<int> _originalPool;
    int _currentBet = 1;
};

}  // namespace pellamor::bingo
