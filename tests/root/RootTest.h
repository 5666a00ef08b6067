#pragma once

#include "drive/Script.h"
#include "drive/Session.h"
#include "frame/game/GameTypes.h"
#include "frame/root/GameHost.h"
#include "frame/root/GameLoader.h"
#include "platform/display/Stage.h"
#include "root/HandGame.h"

#include <gmock/gmock.h>

#include <sstream>

namespace pellamor {

/// Plays the whole app from pieces of script, with games that the test controls in between.
class RootTest : public testing::Test {
protected:
    /// Stakes that take a new player up by one level, and by two.
    static constexpr int ONE_LEVEL = 1300;
    static constexpr int TWO_LEVELS = 7500;

    RootTest() {
        session.settings().dataPatch = R"({"games": [
            {"name": "Fixture  One", "type": "slot", "requiredLevel": 1},
            {"name": "Fixture Two", "type": "bingo", "requiredLevel": 2},
            {"name": "Fixture Three", "type": "slot", "requiredLevel": 3}]})";
    }
    void TearDown() override {
        session.quit();
        session.errors().check();
    }

    void play(const std::string& lines) {
        std::istringstream script(lines);
        drive::runLines(script, session);
    }

    void start(const std::string& account = {}) {
        play("account coins=10000 tutorial=done daily=none " + account + "\nstart");
        for (const char* type : {"slot", "bingo"}) {
            GameTypes::instance().add(type, [this] { return make<HandGame>(journal); });
        }
    }

    HandGame& startInGame(const std::string& account = {}) {
        start(account);
        play("open fixture_one");
        return game();
    }

    static GameLoader& root() { return dynamic_cast<GameLoader&>(Stage::instance().childAt(0)); }
    static HandGame& game() { return dynamic_cast<HandGame&>(Stage::instance().descendant("game")); }
    server::AccountReport account() { return session.probe().account(session.probe().lastLogin()); }

    /// The fields of the last post on the player's feed; none when there was no post.
    std::map<std::string, std::string> lastPost() {
        std::map<std::string, std::string> fields;
        for (const server::SeenRequest& request : session.requests()) {
            fields = request.path.ends_with("me/feed") ? request.fields : fields;
        }
        return fields;
    }

    std::string journal;
    std::ostringstream output;
    drive::Session session{{}, output};
};

}  // namespace pellamor
