/*
 * Shows one of three panels for a win, turns the stars on two of them, and prepares the text and
 * image name of a post. init finds the panels and joins the juggler, setShareObject then picks the
 * panel and writes the post, and share passes that post on. The close button, the share callback
 * and Facebook's response all end in closePopup, which acts once. As the closed mark is never
 * reset, an instance serves a single win.
 */
#include "frame/popups/ShareWinningsPopup.h"

#include "core/l10n/LocalizationProvider.h"
#include "core/utils/Utils.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"
#include "scenes/display/TamselButton.h"
#include "services/analytics/Analytics.h"
#include "services/facebook/FacebookBridge.h"
#include "services/facebook/PageDialogs.h"

namespace pellamor {
namespace {

constexpr const char* CAPTION = "Pellamor Dorere";
constexpr Size ICON_SIZE{215, 215};
constexpr float STAR_RADIANS_PER_SECOND = 1.5F;

struct FeatureText {
    std::string_view word;
    std::string_view key;
};

/// The first that matches counts.
constexpr std::array<FeatureText, 5> FEATURE_TEXTS{{{"bingo", "you_just_got_bingo"},
                                                    {"jackpot", "you_just_got_jackpot"},
                                                    {"freespin", "you_completed_the_freespin_game"},
                                                    {"blackjack", "you_just_got_blackjack"},
                                                    {"king", "you_just_got_double_king"}}};

std::string_view featureTextKey(const std::string& feature) {
    // Without an underscore rfind gives npos, and adding 1 wraps to 0, so the whole name is used.
    // "golden_FreeSpins" becomes "freespins", which contains "freespin" and picks the free spin
    // text. A name that ends in an underscore leaves an empty part and gets the bonus game text.
    const std::string lastPart = toLowerCase(feature.substr(feature.rfind('_') + 1));
    for (const auto& [word, key] : FEATURE_TEXTS) {
        if (lastPart.find(word) != std::string::npos) {
            return key;
        }
    }
    return "you_completed_the_bonus_game";
}

std::string textOf(std::string_view key) {
    return LocalizationProvider::getLocalizedString(key);
}

}  // namespace

void ShareWinningsPopup::init() {
    _fiveOfKind = &child<Sprite>("five_of_kind");
    _featureWin = &child<Sprite>("feature_win");
    _bigWin = &child<Sprite>("big_win");
    // setShareObject only ever reveals a panel, so all of them have to start hidden.
    for (Sprite* panel : {_fiveOfKind, _featureWin, _bigWin}) {
        panel->setVisible(false);
    }
    collectStars(*_fiveOfKind);
    collectStars(*_featureWin);

    _shareButton = &child<TamselButton>("button");
    _shareButton->on(Event::TRIGGERED, this, &ShareWinningsPopup::share);
    _closeButton = &child<TamselButton>("close_button");
    _closeButton->on(Event::TRIGGERED, this, &ShareWinningsPopup::closePopup);
    FacebookBridge::addCallback(fb::SHARE_RESPONSE, this, &ShareWinningsPopup::closePopup);
    juggler().add(*this);
}

void ShareWinningsPopup::setShareObject(ShareObject info) {
    _info = std::move(info);
    enableButtons(true);
    switch (_info.type) {
    case ShareObject::Type::FiveOfKind:
        showFiveOfKind();
        break;
    case ShareObject::Type::Feature:
        showFeature();
        break;
    case ShareObject::Type::BigWin:
        showBigWin();
        break;
    }
}

void ShareWinningsPopup::advanceTime(double seconds) {
    // Scaled by the elapsed time, so the speed does not depend on the frame rate: 0.02 seconds
    // turn a star by 0.03 radians.
    const float turn = STAR_RADIANS_PER_SECOND * static_cast<float>(seconds);
    for (const auto& [image, direction] : _stars) {
        image->setRotation(image->rotation() + direction * turn);
    }
}

void ShareWinningsPopup::collectStars(const Sprite& panel) {
    // The first half of them stands on the left.
    const auto images = panel.numberedChildren("star_");
    for (std::size_t i = 0; i < images.size(); ++i) {
        images[i]->alignPivot();
        // The halving rounds down: of five stars, the first two get -1 and the other three get 1.
        _stars.push_back({images[i], i < images.size() / 2 ? -1.0F : 1.0F});
    }
}

void ShareWinningsPopup::showFiveOfKind() {
    showWithIcon(*_fiveOfKind);
    // The parts are joined without spaces, so any gap after the user's name has to come from the
    // localized text. For the image, a game "lucky_reef" and a symbol "ace" give
    // "share_lucky_reef_ace".
    _post = {"Wow, " + _userName + textOf("hit_5_of_kinds"),
             "share_" + _gameInfo.underscoredName() + "_" + _info.symbol};
}

void ShareWinningsPopup::showFeature() {
    showWithIcon(*_featureWin);
    // The caption depends only on the last part of the feature's name, while the post uses the
    // full name both as a localization key and in the image name.
    _featureWin->child<TextField>("bonus_completed").setText(textOf(featureTextKey(_info.name)));
    _post = {_userName + textOf("has_just_won") + textOf(_info.name) + "!", "share_" + _info.name};
}

void ShareWinningsPopup::showBigWin() {
    _bigWin->setVisible(true);
    // The amount appears on the panel only; the post does not mention it.
    _bigWin->child<TextField>("text").setText(formatCoins(_info.value));
    _post = {_userName + textOf("can_you_do_better"), "share_bigwin"};
}

void ShareWinningsPopup::showWithIcon(Sprite& panel) const {
    panel.setVisible(true);
    // Without a texture, the icon keeps the picture and size it has in the scene.
    if (_info.texture) {
        auto& icon = panel.child<Image>("icon");
        icon.setTexture(_info.texture);
        icon.setSize(ICON_SIZE);
    }
}

void ShareWinningsPopup::enableButtons(bool enabled) {
    _shareButton->setEnabled(enabled);
    _closeButton->setEnabled(enabled);
}

void ShareWinningsPopup::share() {
    leaveFullScreenOnWeb();
    // Disabled before the post goes out, so a second tap cannot send it again while the answer is
    // pending.
    enableButtons(false);
    if (_shareWins) {
        callIfSet(_shareWins, CAPTION, _post.name, _post.image, guard(&ShareWinningsPopup::closePopup));
    } else {
        closePopup();
    }
    Analytics::trackEvent("User", "Share wins: " + _post.name, 0);
}

void ShareWinningsPopup::closePopup() {
    // Several routes can arrive for one win, such as the share callback and Facebook's response;
    // only the first gets past here.
    if (std::exchange(_isClosed, true)) {
        return;
    }
    // Has to precede the close request, after which the popup may already be disposed.
    juggler().remove(*this);
    requestClose();
    callOnce(_info.onComplete);
}

}  // namespace pellamor
