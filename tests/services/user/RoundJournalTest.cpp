/*
 * Plays rounds, ends the app without warning at a chosen point and checks that a later start
 * settles the round once, on the right account. start() and stop() build and drop a Runtime over
 * the same folders and server, so a new run knows just what the files and the server hold.
 * openRound() gives the journal a source that tells what the open round would settle to, and
 * recover() settles it after the next login. playUntil() leaves a run at one of the Kill points,
 * and the next start() discards it.
 */
#include "services/user/RoundJournal.h"

#include "core/Config.h"
#include "core/Notices.h"
#include "platform/shell/Application.h"
#include "platform/storage/Files.h"
#include "server/GameServer.h"
#include "server/testing/ServerProbe.h"
#include "services/Sandboxes.h"
#include "services/logger/UserLogger.h"
#include "services/user/DatabaseUser.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>

namespace pellamor {
namespace {

using testing::HasSubstr;

// With these amounts the open round leaves 1000 - 100 = 900 coins and the settled one 1150.
constexpr std::int64_t START_COINS = 1000;
constexpr std::int64_t STAKE = 100;
constexpr std::int64_t WIN = 250;

/// Where a hard kill comes.
enum class Kill {
    // The stake's save is still waiting, so the server holds 1000 coins.
    OpenBeforeItsStakeIsSaved,
    OpenOnceItsStakeIsSaved,
    SettledBeforeItsSave,
    // The server has the win but the app hasn't heard so; settling again must not add the 250
    // twice.
    SettledWhenTheSavesAnswerIsLost,
    // The server has the round's record, unconfirmed; sending it again must not store a second
    // one.
    SettledWhenTheLogsAnswerIsLost,
};

/// Runs of the app, one after another, on the same folders and the same server, as after a hard kill: nothing of a
/// run is sent or written on its way out.
class RoundJournalTest : public testing::TestWithParam<Kill> {
protected:
    RoundJournalTest() : account(probe.prepareAccount({.coins = START_COINS})) {}

    ~RoundJournalTest() override {
        stop();
        // Covers the errors of the whole test, because logged outlives the single runs.
        EXPECT_EQ(logged->errors, "");
    }

    /// A new run, logged in to the account, or to another.
    void start(const server::PreparedAccount& login) {
        stop();
        runtime.emplace(1);
        Folders::use(Folders::under(temp.path()));
        Application::instance().setProfile(Profile::Ios);
        Config settings = Config::embedded();
        settings.moveToHost(gameServer.url());
        Config::use(std::move(settings));
        installSandboxes();
        user = make<DatabaseUser>();
        // The account's id is known once the login is answered, so the recovery waits for this
        // callback.
        user->setUserLoadedCallback([this] {
            UserLogger::getInstance().setUserId(user->uid());
            RoundJournal::instance().recover(*user);
        });
        user->load(login.accessToken, login.guestId);
        settle();
    }

    void start() { start(account); }

    void stop() {
        // The user goes before the runtime it was made in, and nothing is saved or flushed first,
        // which is what makes this a kill.
        user = nullptr;
        runtime.reset();
    }

    void settle() {
        // Two frames give requests that wait for the next frame time to start before isBusy() is
        // asked.
        runFor(2 * Runtime::STEP);
        while (HttpClient::instance().isBusy()) {
            HttpClient::instance().awaitTransfers(30);
            runtime->step();
        }
    }

    void runFor(double seconds) {
        for (const double end = runtime->elapsed() + seconds; runtime->elapsed() < end;) {
            runtime->step();
            HttpClient::instance().awaitTransfers(0.05);
        }
    }

    /// A round that has taken its stake and whose win is decided, as a slot's ticket is.
    void openRound() {
        user->debit(STAKE);
        user->save();
        record.emplace(user->uid(), 1, 1, 1, STAKE, user->coins());
        record->won_total = WIN;
        // Tells how the round would settle now, without touching the user: creditedBalance() works
        // out the balance with the win, and the record is filled in on a copy. It gives nothing
        // while no round is open.
        RoundJournal::instance().setSource(*user, [this]() -> std::optional<RoundSettlement> {
            if (!isOpen) {
                return std::nullopt;
            }
            const Balance balance = user->creditedBalance(WIN);
            return RoundSettlement{.balance = balance, .staked = STAKE, .won = WIN, .record = [this, balance] {
                                       RoundHistory round = *record;
                                       round.coins_end = balance.coins;
                                       return round;
                                   }};
        });
        isOpen = true;
    }

    void settleRound() {
        // Taken before the credit; afterwards the win would be counted twice, 1400 instead of
        // 1150.
        record->coins_end = user->creditedBalance(WIN).coins;
        // Closed before the credit, so the source can't offer a win that the balance already
        // holds.
        isOpen = false;
        user->credit(WIN);
        user->save();
        UserLogger::getInstance().logRound(*record);
    }

    /// Plays up to the kill and leaves the run there.
    void playUntil(Kill kill) {
        start();
        openRound();
        runFor(0.1);
        if (kill == Kill::OpenBeforeItsStakeIsSaved) {
            return;
        }
        // Longer than the second or so that a save waits, so the stake reaches the server.
        runFor(1.5);
        if (kill == Kill::OpenOnceItsStakeIsSaved) {
            return;
        }
        settleRound();
        runFor(0.1);
        if (kill == Kill::SettledBeforeItsSave) {
            return;
        }
        probe.setFault(kill == Kill::SettledWhenTheSavesAnswerIsLost ? "user/update" : "user/insertRounds",
                       server::Fault::LoseAnswer);
        runFor(3);
        // Switched off again so that the next run gets its answers.
        probe.setFault("", server::Fault::Off);
    }

    server::AccountReport stored() const { return probe.account(account.id); }

    bool hasJournal() const {
        // A write may still be under way, and looking before it ends could find the file's
        // previous state.
        RoundJournal::instance().awaitWrites();
        return std::filesystem::exists(RoundJournal::instance().fileOf(account.id));
    }

    TempFolder temp;
    std::shared_ptr<LogCapture> logged = std::make_shared<LogCapture>();
    LogConnection logConnection{logged};
    server::GameServer gameServer{server::ServerOptions{.seed = 1}};
    server::ServerProbe probe{gameServer};
    server::PreparedAccount account;
    std::optional<Runtime> runtime;
    Ref<DatabaseUser> user;
    std::optional<RoundHistory> record;
    bool isOpen = false;
};

TEST_P(RoundJournalTest, AKillAnywhereSettlesTheRoundOnceAtTheNextStart) {
    playUntil(GetParam());
    start();
    runFor(3);
    EXPECT_EQ(user->coins(), START_COINS - STAKE + WIN);
    EXPECT_EQ(stored().coins, START_COINS - STAKE + WIN);
    ASSERT_EQ(stored().rounds.size(), 1u);
    EXPECT_EQ(stored().rounds[0].win - stored().rounds[0].stake, WIN - STAKE);
    EXPECT_FALSE(hasJournal());

    // Nothing is left to settle twice.
    start();
    runFor(3);
    EXPECT_EQ(stored().coins, START_COINS - STAKE + WIN);
    EXPECT_EQ(stored().rounds.size(), 1u);
}

TEST_P(RoundJournalTest, AKillDuringTheRecoveryLeavesItToTheStartAfter) {
    playUntil(GetParam());
    // The recovery's save reaches the server, and then the run ends before it hears so; or it ends before anything
    // left.
    probe.setFault("user/update", server::Fault::LoseAnswer);
    start();
    runFor(1.5);
    probe.setFault("", server::Fault::Off);
    start();
    // The run started just before this one ends right after its login, ahead of the recovery's
    // save. This one has to finish the job.
    start();
    runFor(3);
    EXPECT_EQ(stored().coins, START_COINS - STAKE + WIN);
    EXPECT_EQ(stored().rounds.size(), 1u);
    EXPECT_FALSE(hasJournal());
}

INSTANTIATE_TEST_SUITE_P(, RoundJournalTest,
                         testing::Values(Kill::OpenBeforeItsStakeIsSaved, Kill::OpenOnceItsStakeIsSaved,
                                         Kill::SettledBeforeItsSave, Kill::SettledWhenTheSavesAnswerIsLost,
                                         Kill::SettledWhenTheLogsAnswerIsLost));

// Derives from a parameterised fixture but is used with TEST_F, so GetParam() has no value here
// and the tests name their kill themselves.
class RoundJournalOfAnAccount : public RoundJournalTest {};

TEST_F(RoundJournalOfAnAccount, IsCreditedToThatAccountAloneAndTellsThePlayer) {
    playUntil(Kill::OpenOnceItsStakeIsSaved);
    const server::PreparedAccount other = probe.prepareAccount({.coins = START_COINS});
    start(other);
    runFor(3);
    EXPECT_EQ(probe.account(other.id).coins, START_COINS);
    EXPECT_EQ(takeNotice(), std::nullopt);
    // The journal of the first account stays untouched until that account logs in.
    EXPECT_TRUE(hasJournal());

    start();
    EXPECT_THAT(takeNotice(), testing::Optional(HasSubstr("Its win of 250 coins is yours now.")));
    EXPECT_THAT(logged->all, HasSubstr("Settled the round left open when the game last ended: 100 staked, 250 won"));
    runFor(3);
    EXPECT_EQ(stored().coins, START_COINS - STAKE + WIN);
}

TEST_F(RoundJournalOfAnAccount, ThatTheServerHasOvertakenIsSetAside) {
    playUntil(Kill::OpenOnceItsStakeIsSaved);
    start();
    runFor(0.1);
    const std::filesystem::path file = RoundJournal::instance().fileOf(account.id);
    // The recovery has written the file by now but its save hasn't left, so the copy made next
    // still holds the unsettled state.
    RoundJournal::instance().awaitWrites();
    std::filesystem::copy_file(file, temp.path() / "kept.json");
    runFor(3);
    user->debit(STAKE);
    user->save();
    runFor(1.5);
    // The journal has to be gone at this point: copy_file() throws when its target exists.
    stop();
    // A copy from before the server took the settlement and the stake after it.
    std::filesystem::copy_file(temp.path() / "kept.json", file);

    start();
    EXPECT_THAT(logged->all, HasSubstr("out of date"));
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".bad"));
    runFor(3);
    // 1150 - 100 = 1050 coins; following the old copy would have given the last stake back.
    EXPECT_EQ(stored().coins, START_COINS - STAKE + WIN - STAKE);
    EXPECT_EQ(stored().rounds.size(), 1u);
}

TEST_F(RoundJournalOfAnAccount, ThatIsDamagedIsSetAsideAndTold) {
    start();
    const std::filesystem::path file = RoundJournal::instance().fileOf(account.id);
    const std::string id = std::to_string(account.id);
    // Completes a journal that is valid in its other fields. The cases are a file cut short,
    // another account's id, coins written as text, an open round without most of its fields, and a
    // list of rounds that holds a bare number.
    const std::string rest = R"(, "collected": 0, "server": [1000], "open": null, "rounds": [])";
    for (const std::string& contents : {
             R"({"account": )" + id + R"(, "coins": 5)",
             R"({"account": )" + std::to_string(account.id + 1) + R"(, "coins": 5000)" + rest,
             R"({"account": )" + id + R"(, "coins": "5000")" + rest,
             R"({"account": )" + id +
                 R"(, "coins": 5000, "collected": 0, "server": [1000], "open": {"won": 1}, "rounds": []})",
             R"({"account": )" + id +
                 R"(, "coins": 5000, "collected": 0, "server": [1000], "open": null, "rounds": [1]})",
         }) {
        SCOPED_TRACE(contents);
        stop();
        // The one left by the pass before would satisfy the check below by itself.
        std::filesystem::remove(file.string() + ".bad");
        writeFile(file, contents);
        start();
        EXPECT_THAT(takeNotice(), testing::Optional(HasSubstr("could not be read")));
        EXPECT_TRUE(std::filesystem::exists(file.string() + ".bad"));
        EXPECT_FALSE(std::filesystem::exists(file));
        runFor(3);
        // The 5000 coins of a damaged file must not reach the account.
        EXPECT_EQ(stored().coins, START_COINS);
    }
}

TEST_F(RoundJournalOfAnAccount, IsWrittenOnceForEachChangeInWhatItWouldSettle) {
    start();
    const std::filesystem::path file = RoundJournal::instance().fileOf(account.id);
    // Each write replaces the file with a new one; holding on to the old one keeps its number from being reused.
    std::vector<std::ifstream> versions;
    ino_t last = 0;
    const auto look = [&] {
        RoundJournal::instance().awaitWrites();
        struct stat status {};
        // A file that isn't there ends the condition early and leaves last alone. Otherwise
        // exchange() stores the new number and hands back the old one for the comparison.
        if (::stat(file.c_str(), &status) == 0 && status.st_ino != std::exchange(last, status.st_ino)) {
            versions.emplace_back(file);
        }
    };
    const auto playFor = [&](double seconds) {
        for (const double end = runtime->elapsed() + seconds; runtime->elapsed() < end;) {
            const std::size_t before = versions.size();
            runtime->step();
            HttpClient::instance().awaitTransfers(0.05);
            look();
            // Looking after every step catches a second write in the same frame only through this
            // count, so look() must stay inside the loop.
            EXPECT_LE(versions.size(), before + 1) << "written twice in a frame";
        }
    };
    // The round that opens and the stake's save as it leaves; the settled round with its record and the win's save as
    // it leaves. Not the answers to the saves, after which the file would settle the same.
    openRound();
    look();
    playFor(1.5);
    EXPECT_EQ(versions.size(), 2u);
    settleRound();
    look();
    playFor(0.1);
    EXPECT_EQ(versions.size(), 3u);
    playFor(3);
    EXPECT_EQ(versions.size(), 4u);

    // The file is removed in the end, which look() doesn't count as a version.
    EXPECT_FALSE(hasJournal());
    EXPECT_EQ(stored().coins, START_COINS - STAKE + WIN);
}

TEST_F(RoundJournalOfAnAccount, DropsTheDraftsOfAWriteThatWasCutShort) {
    playUntil(Kill::OpenOnceItsStakeIsSaved);
    const std::filesystem::path file = RoundJournal::instance().fileOf(account.id);
    const std::string other = RoundJournal::instance().fileOf(account.id + 1).string();
    stop();
    // Three files with JSON that is cut off: a draft of this account's journal, one that was set
    // aside, and a draft of another account's. The start may remove just the first.
    for (const std::string& name : {file.string() + ".a1B2c3", file.string() + ".bad", other + ".Zz9y8X"}) {
        writeFile(name, "{\"account\": ");
    }

    start();
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".a1B2c3"));
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".bad")) << "what is set aside is kept";
    EXPECT_TRUE(std::filesystem::exists(other + ".Zz9y8X")) << "another account's is its own to settle";
    runFor(3);
    EXPECT_EQ(stored().coins, START_COINS - STAKE + WIN);
}

}  // namespace
}  // namespace pellamor
