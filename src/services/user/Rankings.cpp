/*
 * Asks the server for the leaderboard and for the player's own rank. The leaderboard is plain JSON
 * and reports failure through its own callback, while the rank comes as a packed message that
 * `readRanking` decodes, with failures folded into an empty `Ranking`.
 */
#include "services/user/Rankings.h"

#include "core/utils/MessageCodec.h"
#include "services/net/NetLoader.h"
#include "services/net/ServerCall.h"

#include <nlohmann/json.hpp>

namespace pellamor {
namespace {

// A missing user id or picture stays absent, so it can be told from 0 or empty text.
RankedPlayer readPlayer(const Json& entry) {
    return {.userId = json::optional<std::int64_t>(entry, "iduser"),
            .position = json::get(entry, "position", ""),
            .username = json::get(entry, "username", ""),
            .coinsCollected = json::get<std::int64_t>(entry, "coins_collected", 0),
            .picture = json::optional<std::string>(entry, "picture")};
}

Leaderboard readLeaderboard(const Json& answer) {
    const Json& board = json::require(answer, "leaderboard");
    return {json::list(board, "top3", readPlayer), json::list(board, "me", readPlayer)};
}

}  // namespace

void loadLeaderboard(const Owner& owner, OnAnswer<Leaderboard> onDone, OnFailure onFailed) {
    postJson(owner, "user/leaderboard", Json::object(), readInto(readLeaderboard, std::move(onDone)),
             std::move(onFailed));
}

void loadRanking(const Owner& owner, OnAnswer<Ranking> onDone) {
    // Success and failure each hold a copy of `onDone`, since either may be the one to run.
    NetLoader::post(
        owner, "server/ranking.php", {{"action", "lobby"}},
        [onDone](const std::string& packed) { onDone(readRanking(packed)); }, [onDone] { onDone({}); });
}

Ranking readRanking(const std::string& packed) {
    Json answer;
    try {
        answer = json::parse(Utils::decodeMessage(packed));
    } catch (const std::runtime_error&) {
        return {};
    }
    // An error wins over any ranking in the same answer.
    if (auto error = json::optional<std::string>(answer, "error")) {
        return {.error = std::move(error)};
    }
    const std::vector<Json>& entries = json::elements(json::at(answer, "ranking"));
    // The first entry alone counts. An empty list gives neither rank nor error, which callers
    // cannot tell from a failed request.
    return entries.empty() ? Ranking() : Ranking{.rank = json::optional<std::string>(entries.front(), "rank")};
}

}  // namespace pellamor
