#include "services/user/AccountRequests.h"

#include "services/user/AccountSync.h"
#include "services/user/LoginAnswer.h"

namespace pellamor {
namespace {

BalanceChange readBalance(const Json& answer) {
    return AccountSync::instance().receiveBalance(json::required<std::int64_t>(answer, "coins"));
}

HourlyBonusAnswer readHourlyAnswer(const Json& answer) {
    std::optional<HourlyBonusInfo> next = readHourlyBonus(json::at(answer, "next_bonus"));
    return {readBalance(answer), std::move(next)};
}

ShareBonus readShareBonus(const Json& answer) {
    const Json& bonus = json::require(answer, "bonus");
    return {json::required<BonusId>(bonus, "id"), json::get(bonus, "prize", 0)};
}

FormFields fieldsOf(BonusId bonusId) {
    return {{"bonusId", std::to_string(bonusId)}};
}

void consume(const Owner& owner, std::string_view folder, BonusId bonusId, AnswerReader reader, OnFailure onFailed) {
    AccountSync& sync = AccountSync::instance();
    sync.request(owner, sync.pathOf(folder), fieldsOf(bonusId), std::move(reader), std::move(onFailed));
}

}  // namespace

void consumeBonus(const Owner& owner, BonusId bonusId, OnAnswer<BalanceChange> onDone, OnFailure onFailed) {
    constexpr std::string_view FOLDER = "user/consumeBonus/";
    const auto followUp = [=, onFailed = std::move(onFailed)](const RequestFailure& failure) {
        // The server may have paid all the same, and the player need not try again.
        if (!failure.refused) {
            AccountSync& sync = AccountSync::instance();
            sync.repeatBeforeSave(sync.pathOf(FOLDER), fieldsOf(bonusId),
                                  readInto(readBalance, OnAnswer<BalanceChange>()), {});
        }
        callIfSet(onFailed, failure);
    };
    consume(owner, FOLDER, bonusId, readInto(readBalance, std::move(onDone)), followUp);
}

void consumeHourlyBonus(const Owner& owner, BonusId bonusId, OnAnswer<HourlyBonusAnswer> onDone, OnFailure onFailed) {
    consume(owner, "user/consumeHourlyBonus/", bonusId, readInto(readHourlyAnswer, std::move(onDone)),
            std::move(onFailed));
}

void getNewShareBonus(const Owner& owner, OnAnswer<ShareBonus> onDone, OnFailure onFailed) {
    postForm(owner, AccountSync::instance().pathOf("user/getNewShareBonusId/"), {},
             readInto(readShareBonus, std::move(onDone)), std::move(onFailed));
}

}  // namespace pellamor
