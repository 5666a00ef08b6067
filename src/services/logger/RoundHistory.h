#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace pellamor {

/// The record of one round. The fields are named as the server's log names them; amounts saturate on the way there.
struct RoundHistory {
    /// A pattern's number, or the JSON text of a list of positions.
    using Indexes = std::variant<int, std::string>;

    struct Prize {
        std::int64_t prize;
        int objectID;
        Indexes indexes;
        int count;
        std::string type;
    };

    struct Extraball {
        int index;
        std::int64_t price;
    };

    RoundHistory(std::uint32_t userId, int gameId, int roundBet, int objectCount, std::int64_t spentBase,
                 std::int64_t coins);

    /// Also adds the price to `spent_extraball` and `spent_total`.
    void pushExtraball(int index, std::int64_t price);
    /// Also adds the prize to `won_total`.
    void pushPrize(std::int64_t prize, int objectID, Indexes indexes, int count, std::string type);
    void pushFreeplay(RoundHistory round) { freeplays.push_back(std::move(round)); }

    std::uint32_t iduser;
    int idgame;
    int bet;                             ///< for each line or card
    int objects;                         ///< the lines, cards or hands in play
    std::optional<std::string> lottery;  ///< JSON text of what was drawn
    int hits_bonus0 = 0;
    int hits_bonus1 = 0;
    int hits_freespin = 0;
    std::int64_t won_base = 0;
    std::int64_t won_bonus0 = 0;
    std::int64_t won_bonus1 = 0;
    std::int64_t won_extraball = 0;
    std::int64_t won_freespin = 0;
    std::int64_t won_total = 0;
    std::int64_t spent_base;
    std::int64_t spent_extraball = 0;
    std::int64_t spent_total;
    bool has_bonus0 = false;
    bool has_bonus1 = false;
    bool has_freespin = false;
    std::int64_t coins_start;
    std::int64_t coins_end = 0;
    std::vector<Extraball> extraballs;
    std::vector<Prize> prizes;
    std::vector<RoundHistory> freeplays;
};

void to_json(nlohmann::json& json, const RoundHistory& round);

}  // namespace pellamor
