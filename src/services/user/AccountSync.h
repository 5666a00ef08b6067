#pragma once

#include "services/net/ServerCall.h"
#include "services/user/BalanceChange.h"

#include <deque>
#include <optional>

namespace pellamor {

class DatabaseUser;
class User;

/// The one line on which the balance travels between the device and the server, so that neither overwrites the other.
///
/// Saves, logins and requests whose answer carries a balance take turns, one at a time, and a save that is waiting
/// goes before the other two, as do the repeats of requests whose answers got lost. When the app exits, the waiting
/// save leaves at once.
class AccountSync : public Owner {
public:
    /// Has the line to itself until it calls `done`. `isSaved` is false when the save before it has failed.
    using Turn = std::function<void(bool isSaved, Callback done)>;
    /// Sends one request, with `postForm` or `postJson` and these arguments.
    using Sender = std::function<void(const Owner& owner, AnswerReader reader, OnFailure onFailed)>;

    static AccountSync& instance();

    /// Makes this the record that is saved, after a login, and forgets what was left of the one before.
    void begin(DatabaseUser& user);
    /// Null before the first login.
    User* user() const;
    /// The path with the account's id at its end.
    std::string pathOf(std::string_view folder) const;

    /// Uploads the record a second after the last call. Before the first login there is nothing to save.
    void save();
    /// The last upload failed. Nothing is sent again until the next save, which takes the whole record.
    bool hasSaveFailed() const { return _hasSaveFailed; }

    /// What the server holds as far as the device knows, and the balance of a save on its way, if one is.
    std::int64_t serverCoins() const { return _serverCoins; }
    std::optional<std::int64_t> savingCoins() const { return _savingCoins; }
    /// What the server has paid or taken that the record does not show yet.
    std::int64_t unappliedCoins() const { return _unappliedCoins; }

    void enqueue(Turn turn);

    /// Sends a request whose answer carries a balance. It fails unsent when the record cannot be saved first.
    /// The reader runs whoever is still there; only what it returns, and `onFailed`, depend on the owner.
    void request(const Owner& owner, Sender send, AnswerReader reader, OnFailure onFailed);
    /// The same, for a form.
    void request(const Owner& owner, std::string path, FormFields fields, AnswerReader reader, OnFailure onFailed);

    /// For a form whose answer got lost: asks again, for nobody, just before a save could overwrite what it credited,
    /// or another answer with a balance could mistake it for its own.
    /// It goes with a save a second later. While a repeat goes unanswered, the save waits, since it would overwrite
    /// what the server may have paid or charged, and both are tried again ten seconds later.
    void repeatBeforeSave(std::string path, FormFields fields, AnswerReader reader, OnFailure onFailed);
    /// The same, for any request.
    void repeatBeforeSave(Sender send, AnswerReader reader, OnFailure onFailed);

    /// Sends a form that the server pays out on only once. Unless it is refused, the server may have paid although
    /// the request failed, so the form is repeated before the next save: the player need not try again.
    template <class Read, class Answer>
    void claim(const Owner& owner, const std::string& path, const FormFields& fields, Read read,
               OnAnswer<Answer> onDone, OnFailure onFailed) {
        const auto followUp = [=, this, alive = owner.lifeline()](const RequestFailure& failure) {
            if (!failure.refused) {
                repeatBeforeSave(path, fields, readInto(read, OnAnswer<Answer>()), {});
            }
            if (alive.isAlive()) {
                callIfSet(onFailed, failure);
            }
        };
        const OnAnswer<Answer> tell = owner.guard([onDone](const Answer& answer) { callIfSet(onDone, answer); });
        request(*this, path, fields, readInto(read, tell), followUp);
    }

    /// For a reader, as its last step: the change to the balance, which is the server's own unless it is `known`.
    BalanceChange receiveBalance(std::int64_t serverCoins, std::optional<std::int64_t> known = {});
    /// For a reader: adds what the server has given of free plays since it last told or was told their count, and
    /// returns the new count. A repeat asks before the save, when the server has not yet heard of the plays spent.
    int receiveFreeplays(std::int64_t serverCount);

private:
    friend class Runtime;
    AccountSync();

    Turn makeTurn(const Owner& owner, Sender send, AnswerReader reader, OnFailure onFailed);
    void saveNow();
    void onExiting();
    void takeNextTurn();
    void endTurn();
    void repeatThenUpload(std::deque<Turn> repeats);
    void upload();
    std::int64_t balance() const;

    User* _user = nullptr;
    Lifeline _userAlive;
    int _session = 0;  // counts logins

    std::deque<Turn> _turns;
    std::deque<Turn> _beforeSave;
    bool _isBusy = false;
    bool _isTurnPrepared = false;  // the first turn has had its save

    DelayedCall _saveTimer;
    bool _isSaveDue = false;
    bool _hasSaveFailed = false;
    bool _hasRepeatFailed = false;  // unanswered, so that it has to be asked again before the save
    bool _hasExited = false;        // the juggler has stopped for good, so saves cannot wait

    std::int64_t _serverCoins = 0;
    std::optional<std::int64_t> _savingCoins;
    std::int64_t _unappliedCoins = 0;
    std::int64_t _serverFreeplays = 0;
};

}  // namespace pellamor
