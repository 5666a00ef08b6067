/*
 * Sends the bonus requests of the logged-in account and turns their JSON answers into typed
 * results. The two that pay coins go through `AccountSync::claim`, which queues them behind the
 * save and repeats them if they fail without a refusal. The share bonus brings no balance, so it
 * is posted directly.
 */
#include "services/user/AccountRequests.h"

#include "services/user/AccountSync.h"
#include "services/user/LoginAnswer.h"

namespace pellamor {
namespace {

// The answer holds the new total, not the prize: if the server was last known to hold 500 and now
// reports 650, the change is 150.
BalanceChange readBalance(const Json& answer) {
    return AccountSync::instance().receiveBalance(json::required<std::int64_t>(answer, "coins"));
}

HourlyBonusAnswer readHourlyAnswer(const Json& answer) {
    // Read before the balance, because `receiveBalance` updates the sync's tally at once and so
    // has to be the last step.
    std::optional<HourlyBonusInfo> next = readHourlyBonus(json::at(answer, "next_bonus"));
    return {readBalance(answer), std::move(next)};
}

ShareBonus readShareBonus(const Json& answer) {
    const Json& bonus = json::require(answer, "bonus");
    return {json::required<BonusId>(bonus, "id"), json::get(bonus, "prize", 0)};
}

template <class Read, class Answer>
void consume(const Owner& owner, std::string_view folder, BonusId bonusId, Read read, OnAnswer<Answer> onDone,
             OnFailure onFailed) {
    AccountSync& sync = AccountSync::instance();
    sync.claim(owner, sync.pathOf(folder), {{"bonusId", std::to_string(bonusId)}}, read, std::move(onDone),
               std::move(onFailed));
}

}  // namespace

void consumeBonus(const Owner& owner, BonusId bonusId, OnAnswer<BalanceChange> onDone, OnFailure onFailed) {
    consume(owner, "user/consumeBonus/", bonusId, readBalance, std::move(onDone), std::move(onFailed));
}

void consumeHourlyBonus(const Owner& owner, BonusId bonusId, OnAnswer<HourlyBonusAnswer> onDone, OnFailure onFailed) {
    consume(owner, "user/consumeHourlyBonus/", bonusId, readHourlyAnswer, std::move(onDone), std::move(onFailed));
}

void getNewShareBonus(const Owner& owner, OnAnswer<ShareBonus> onDone, OnFailure onFailed) {
    postForm(owner, AccountSync::instance().pathOf("user/getNewShareBonusId/"), {},
             readInto(readShareBonus, std::move(onDone)), std::move(onFailed));
}

}  // namespace pellamor
