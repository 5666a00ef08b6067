/*
 * Fills a board with one row per value of the round's pool and shows a mark in the matching row
 * for each pick. The picking itself is the base class's, which calls reveal per pick and
 * showResult at the end. No count of matches is kept: the visible marks are the count, so setup
 * has to hide them all.
 */
#include "games/bingo/bonus/TavorinMatchBonus.h"

#include "core/sounds/SoundManager.h"
#include "core/utils/Ranges.h"
#include "games/bingo/bonus/TavorinBonusButton.h"
#include "games/bingo/bonus/TavorinStyle.h"
#include "platform/text/TextField.h"

#include <fmt/format.h>

namespace pellamor::bingo {
namespace {

constexpr double END_SECONDS = 2.5;
constexpr std::string_view LABEL_PREFIX = "lbl_match_";

}  // namespace

TavorinMatchBonus::TavorinMatchBonus()
    : TavorinPickBonus({.introMusic = {tavorin::MUSIC, tavorin::SECOND_MUSIC}, .end = tavorin::END_POPUP_SOUND}) {}

void TavorinMatchBonus::init(LibraryLoader& library) {
    TavorinPickBonus::init(library);
    _matchMarker = &child<Sprite>("matchMarker");
}

void TavorinMatchBonus::setup(const BonusRound& round) {
    TavorinPickBonus::setup(round);
    for (int row = 0; TextField * label : _matchMarker->numberedChildren<TextField>(LABEL_PREFIX)) {
        // Rows beyond the pool are blanked, so no label keeps a value from an earlier round.
        label->setText(row < std::ssize(round.pool) ? std::to_string(round.pool[row]) : "");
        label->setColor(WHITE);
        for (DisplayObject* mark : marksOf(row++)) {
            mark->setVisible(false);
        }
    }
    for (TavorinBonusButton* target : _buttonList) {
        target->stopIdle();
        target->prizeText().setColor(WHITE);
    }
}

void TavorinMatchBonus::setMarkerMatch(int prize) {
    const std::vector<DisplayObject*> marks = marksOf(indexOf(_round.pool, prize));
    // With two marks showing, the third is the first hidden one and comes next. A full row is left
    // as it is.
    if (const auto next = std::ranges::find(marks, false, &DisplayObject::visible); next != marks.end()) {
        (*next)->setVisible(true);
    }
}

void TavorinMatchBonus::reveal(TavorinBonusButton& target, int choice) {
    if (choice > 0) {
        // The current choice has already been taken out, so an empty list means that this pick is
        // the last.
        playEffect(_round.choices.empty() ? "bns_get_match_snd" : "bns_get_item_snd");
        target.setPrize(std::to_string(choice));
        setMarkerMatch(choice);
        target.playAnim();
    }
}

void TavorinMatchBonus::showResult() {
    // Compares as text: a prize of 50 highlights every target and label that reads "50". Targets
    // never opened hold an empty text and get the other colour.
    const auto judge = [prize = std::to_string(_round.prize)](TextField& field) {
        field.setColor(tavorin::resultColor(field.text() == prize));
    };
    for (const TavorinBonusButton* target : _buttonList) {
        judge(target->prizeText());
    }
    for (TextField* label : _matchMarker->numberedChildren<TextField>(LABEL_PREFIX)) {
        judge(*label);
    }
    endAfter(END_SECONDS);
}

std::vector<DisplayObject*> TavorinMatchBonus::marksOf(int row) const {
    return _matchMarker->numberedChildren(fmt::format("m_{}_", row));
}

}  // namespace pellamor::bingo
