#pragma once

#include "platform/Owner.h"
#include "platform/storage/KeptFile.h"
#include "services/logger/RoundHistory.h"
#include "services/user/User.h"

#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace pellamor {

/// What settling the open round would do at this moment: the balance that it leaves and the record that it logs, when
/// the game logs one on leaving.
struct RoundSettlement {
    Balance balance;
    std::int64_t staked = 0;
    std::int64_t won = 0;
    /// Empty when the game logs no record on leaving. Made only when asked, since the journal asks often.
    std::function<RoundHistory()> record;
};

/// Keeps on disk, for each account, what a hard kill would lose: the settlement of the open round, a balance that the
/// server may not hold yet and rounds that have not reached its history. The next login of that account settles it.
///
/// The journal holds the balance that the account has once all is settled, not an amount to add. The server keeps
/// the balance that the last account update brought, so settling twice leaves the same balance as settling once: a
/// kill between the credit's reaching the server and the journal's going cannot double it. The file goes only once
/// the server has answered the save of that balance and the batch of those rounds. A journal applies only over a
/// balance that it knew the server might hold; over any other it is out of date, and is set aside.
class RoundJournal : public Owner {
public:
    /// The open round's settlement, or nothing when no round is open.
    using Source = std::function<std::optional<RoundSettlement>()>;

    static RoundJournal& instance();

    /// The game whose open round is kept, while the owner lives.
    void setSource(const Owner& owner, Source source);
    /// After each login, before a round is played: settles once what the account's journal holds, and tells the
    /// player. From then on the journal keeps this account.
    void recover(User& user);
    /// Brings the file up to date with the game, the pending save and the round log, and then sends the save, whose
    /// balance is now set: at once, or in the next frame when the file has to hold it first. The frames bring the file
    /// up to date too, once each.
    void beforeSave(const Owner& owner, Callback send);
    /// Blocks until the file holds what it was last brought up to date with, as it is written away from the frames.
    void awaitWrites();

    std::filesystem::path fileOf(std::uint32_t account) const;

private:
    friend class Runtime;
    RoundJournal();

    /// What the file was last written from.
    struct Key {
        /// Whether a file written from this key would settle otherwise than one written from `written`.
        bool differsFrom(const Key& written) const;

        Balance settled;
        std::vector<std::int64_t> serverBalances;
        int roundsRevision = 0;
        std::optional<std::array<std::int64_t, 3>> open;  // staked, won, logged
    };

    void updateOnFrame();
    /// Answers whether the file has to be on disk before the save that is leaving can.
    bool keep(bool isSaveLeaving);
    nlohmann::json contents(const User& user, const std::optional<RoundSettlement>& open) const;
    /// False when it had to be on disk at once and could not be.
    bool write(const nlohmann::json& contents, bool isAtOnce);
    void remove();
    void failed(const std::string& problem);

    KeptFile _file{FileAccess::OwnerOnly};
    Source _source;
    Lifeline _sourceAlive;
    std::optional<std::uint32_t> _account;
    std::optional<Key> _lastKey;
    double _lastWritten = -1;  // the moment of the run, so that a frame writes once
    bool _isOnDisk = false;
    bool _hasFailed = false;
};

}  // namespace pellamor
