#pragma once

#include "frame/game/Sharing.h"
#include "frame/popups/Popup.h"
#include "platform/motion/Juggler.h"
#include "scenes/display/renderers/LibraryUser.h"
#include "services/progression/GameInfo.h"

namespace pellamor {

class TamselButton;

/// Celebrates a win and offers to post it. However it ends, it calls the share object's `onComplete` once.
class ShareWinningsPopup : public Popup, public LibraryUser, public Animatable {
public:
    void init();

    /// The post is written from these two, so set them before the share object.
    void setUserName(std::string userName) { _userName = std::move(userName); }
    void setGameInfo(GameInfo gameInfo) { _gameInfo = std::move(gameInfo); }
    void setShareObject(ShareObject info);
    void setShareFunction(ShareWinsCallback shareWins) { _shareWins = std::move(shareWins); }

    void advanceTime(double seconds) override;

private:
    struct Post {
        std::string name;  ///< its text
        std::string image;
    };
    struct Star {
        DisplayObject* image;
        float direction;  ///< 1 for clockwise, else -1
    };

    void collectStars(const Sprite& panel);
    void showFiveOfKind();
    void showFeature();
    void showBigWin();
    void showWithIcon(Sprite& panel) const;
    void enableButtons(bool enabled);
    void share();
    void closePopup();

    Sprite* _fiveOfKind = nullptr;
    Sprite* _featureWin = nullptr;
    Sprite* _bigWin = nullptr;
    TamselButton* _shareButton = nullptr;
    TamselButton* _closeButton = nullptr;
    std::vector<Star> _stars;

    ShareObject _info;
    Post _post;
    std::string _userName;
    GameInfo _gameInfo;
    ShareWinsCallback _shareWins;
    bool _isClosed = false;
};

}  // namespace pellamor
