#pragma once

#include "core/baselib/JsonData.h"

namespace pellamor::bingo {

/// The jackpot: a fixed amount for each bet unit, plus a pool that every round feeds.
class Progressive : public baselib::JsonData {
public:
    void refresh() override;

    const std::string& name() const { return _name; }
    /// What the jackpot label shows. That is the fixed amount; only writing reaches the pool.
    double currentValue() const { return _defaultValue; }
    void setCurrentValue(double pool) { _pool = pool; }
    double defaultValue() const { return _defaultValue; }
    void setDefaultValue(double value) { _defaultValue = value; }
    double increasePercent() const { return _increasePercent; }
    void setIncreasePercent(double share) { _increasePercent = share; }
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled) { _enabled = enabled; }

    void setBet(int bet) { _bet = bet; }
    void increase(double amount) { _pool += _increasePercent * amount; }
    /// The prize; the pool starts again from nothing.
    double payProgressive();

private:
    std::string _name;
    double _pool = 0;
    double _defaultValue = 0;
    double _increasePercent = 0;
    bool _enabled = false;
    int _bet = 1;
};

}  // namespace pellamor::bingo
