#pragma once

#include "services/progression/ProgressionData.h"
#include "services/user/Bonuses.h"
#include "services/user/IUser.h"
#include "services/user/ItemUser.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pellamor {

/// The coins of an account as the device holds them.
struct Balance {
    bool operator==(const Balance&) const = default;

    int coins = 0;
    int collected = 0;  ///< won in rounds, ever
    int debt = 0;
};

/// The player's account as the device holds it. A plain `User` needs neither a server nor a runtime.
/// Amounts come in as 64 bits and saturate where they are stored.
class User : public IUser {
public:
    User() = default;
    User(const User&) = delete;
    User& operator=(const User&) = delete;

    void notify(bool forceUpdate = false) override;
    void unregisterObserver(IUserObserver& observer) override;

    /// Takes nothing when the balance is short, unless debt is allowed. Tells whether the amount is paid or owed.
    bool debit(std::int64_t value, bool allowNegative = false);
    /// Pays off the debt first.
    void credit(std::int64_t value);
    /// What `credit` would leave.
    Balance creditedBalance(std::int64_t value) const;
    Balance balance() const { return {_coins, _coinsCollected, _coinsInDebit}; }
    /// Notifies the observers, as `setCoins` does.
    void setBalance(const Balance& balance);

    /// Asks for the record to be uploaded soon. Games call it whenever they have changed the balance.
    virtual void save() {}
    /// Logs in. An empty text stands for no token, or no guest id.
    virtual void load(std::string facebookAccessToken = {}, std::string uuid = {});

    int coins() const { return _coins; }
    /// Notifies the observers, also when the value is the same.
    void setCoins(std::int64_t coins);
    /// The debt. It stays on the device, and screens show the balance less the debt.
    int coinsInDebit() const { return _coinsInDebit; }
    std::int64_t coinsBought() const { return _coinsBought; }
    void setCoinsBought(std::int64_t coins) { _coinsBought = coins; }
    int coinsCollected() const { return _coinsCollected; }
    void setCoinsCollected(std::int64_t coins);

    std::uint32_t uid() const { return _uid; }
    const std::string& userName() const { return _userName; }
    bool fbLogged() const { return _fbLogged; }
    const std::string& facebookAccessToken() const { return _facebookAccessToken; }
    /// Whether the last login merged a guest account into this one. Reading clears it.
    bool justMerged() { return std::exchange(_justMerged, false); }

    /// Null until the login.
    ProgressionData* progression() { return _progression ? &*_progression : nullptr; }
    const ProgressionData* progression() const { return _progression ? &*_progression : nullptr; }
    void setProgression(std::optional<ProgressionData> progression) { _progression = std::move(progression); }

    bool hasDailyBonus() const;
    /// Reading clears it.
    [[nodiscard]] std::optional<DailyBonus> dailyBonus() { return std::exchange(_dailyBonus, std::nullopt); }
    void setDailyBonus(std::optional<DailyBonus> bonus) { _dailyBonus = std::move(bonus); }
    /// Null when there is none. The lobby counts its `nextTime` down in place.
    HourlyBonusInfo* hourlyBonus() { return _hourlyBonus ? &*_hourlyBonus : nullptr; }
    void setHourlyBonus(std::optional<HourlyBonusInfo> bonus) { _hourlyBonus = std::move(bonus); }

    bool hasGifts() const { return _hasGifts; }
    void setHasGifts(bool has) { _hasGifts = has; }
    /// Whether purchases wait to be redeemed, on the server or on this device.
    bool hasUnpaidProducts() const { return _hasUnpaidProducts; }
    void setHasUnpaidProducts(bool has) { _hasUnpaidProducts = has; }
    /// A bit for each tutorial seen.
    int watchedTutorial() const { return _watchedTutorial; }
    void setWatchedTutorial(int bits) { _watchedTutorial = bits; }
    /// Gifted rounds, each played in place of a stake. Never below 0.
    int pendingFreeplays() const { return _pendingFreeplays; }
    void setPendingFreeplays(std::int64_t count);

    const std::deque<ItemUser>& items() const { return _items; }
    void setItems(std::deque<ItemUser> items) { _items = std::move(items); }
    /// The entry for that item, added with a quantity of 0 when there is none. It lasts until the next login.
    ItemUser& getItem(int itemId);

protected:
    bool _outdated = false;
    int _coins = 0;
    int _coinsInDebit = 0;
    std::uint32_t _uid = 0;
    std::string _userName;
    std::string _facebookAccessToken;
    bool _fbLogged = false;
    bool _justMerged = false;

private:
    struct Registration {
        IUserObserver* observer;
        Lifeline lifeline;  // cleared when the observer leaves
    };

    void addObserver(IUserObserver& observer, Lifeline lifeline) override;

    std::vector<Registration> _observers;
    int _notifying = 0;
    std::int64_t _coinsBought = 0;
    int _coinsCollected = 0;
    std::optional<ProgressionData> _progression;
    std::deque<ItemUser> _items;
    std::optional<DailyBonus> _dailyBonus;
    std::optional<HourlyBonusInfo> _hourlyBonus;
    int _watchedTutorial = 0;
    int _pendingFreeplays = 0;
    bool _hasUnpaidProducts = false;
    bool _hasGifts = false;
};

}  // namespace pellamor
