/*
 * Writes what the app reports to the database, and changes no balance. Rounds get a table with
 * columns of their own; everything else goes through `logEvent` into one table, told apart by
 * kind. Records are parsed first and written out again, so that what is kept is JSON text.
 */
#include "server/api/Handlers.h"
#include "server/utils/Packing.h"
#include "server/utils/Refusal.h"

#include <nlohmann/json.hpp>

namespace pellamor::server::api {
namespace {

Json logEvent(Call& call, std::string_view kind, const Json& record) {
    call.tx.db.run("INSERT INTO events (account, kind, record, logged_at) VALUES (?, ?, ?, ?)",
                   {call.account.id, kind, toText(record), call.tx.now});
    return {};
}

/// The app sends each character of a packed message as one byte.
std::string latin1ToUtf8(std::string_view text) {
    std::string converted;
    // Unsigned, since a signed char would be negative from 0x80 on and pass for ASCII.
    for (const unsigned char c : text) {
        if (c < 0x80) {
            converted += static_cast<char>(c);
        } else {
            // Byte 0xE9 becomes 0xC3 0xA9: the top two bits go into the first byte, the low six
            // into the second.
            converted += {static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F))};
        }
    }
    return converted;
}

}  // namespace

Json insertAction(Call& call) {
    return logEvent(call, "action", parseObject(readText(call.fields, "action")));
}

Json insertRounds(Call& call) {
    // Each round gets a row of its own. A bad one refuses the whole list, as the rows already
    // written go with the transaction.
    for (const Json& round : parseList(readText(call.fields, "rounds"))) {
        // A balance may be below zero: it counts the debt of a bingo extra ball.
        call.tx.db.run("INSERT INTO rounds (account, game, stake, win, coins_start, coins_end, record, logged_at)"
                       " VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                       {call.account.id, readInteger(round, "idgame"), readInteger(round, "spent_total"),
                        readInteger(round, "won_total"), readInteger(round, "coins_start", -MAX_AMOUNT),
                        readInteger(round, "coins_end", -MAX_AMOUNT), toText(round), call.tx.now});
    }
    return {};
}

Json insertBonus(Call& call) {
    // Field by field, to leave the session id out.
    return logEvent(call, "bonus",
                    {{"type", call.fields.value("type", Json())},
                     {"prize", readInteger(call.fields, "prize")},
                     {"index", readInteger(call.fields, "index")},
                     {"new_balance", readInteger(call.fields, "new_balance")}});
}

Json insertPayment(Call& call) {
    const Json payment = parseObject(readText(call.fields, "payment"));
    // The payment is only logged: coins come from the purchases that `consumePurchases` redeems,
    // not from this record.
    if (readInteger(payment, "iduser") != call.account.id) {
        throw Refusal(Status::Forbidden, "That is another account.");
    }
    return logEvent(call, "payment", payment);
}

Json insertUsage(Call& call) {
    // The order matters: the bytes are unpacked, made UTF-8 and only then parsed, since JSON text
    // has to be valid UTF-8.
    return logEvent(call, "usage", parseList(latin1ToUtf8(unpackMessage(readText(call.fields, "log")))));
}

}  // namespace pellamor::server::api
