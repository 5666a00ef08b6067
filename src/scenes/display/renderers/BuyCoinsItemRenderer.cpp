/*
 * Looks up the row's named children once, then sets each part anew for the pack it is given.
 * Visibility is set both ways, so a row that showed a popular pack loses its badges on an ordinary
 * one.
 */
#include "scenes/display/renderers/BuyCoinsItemRenderer.h"

#include "core/utils/Utils.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"
#include "scenes/loaders/LibraryLoader.h"

namespace pellamor {

namespace {

std::string priceText(std::string price) {
    // Whole prices lose their decimals: "5.00" becomes "$5 USD", while "4.99" becomes "$4.99 USD".
    replaceFirst(price, ".00", "");
    return "$" + price + " USD";
}

}  // namespace

void BuyCoinsItemRenderer::initialize() {
    setTappable(false);
    _background = &child<Image>("background");
    _offerBadge = &child("offers");
    _mostPopular = &child("most_popular");
    _bestValue = &child("best_value");
    _amount = &child<TextField>("currentamount_text");
    _price = &child<TextField>("price_text");
    setSize(_background->bounds().size());
}

void BuyCoinsItemRenderer::commitData(const CoinPack& entry) {
    // Either flag brings the special stripe and the offer badge.
    const bool isSpecial = entry.mostPopular || entry.bestOffer;
    _background->setTexture(library()->getTexture(isSpecial ? "stripe_1" : "stripe_0"));
    _offerBadge->setVisible(isSpecial);
    _mostPopular->setVisible(entry.mostPopular);
    _bestValue->setVisible(entry.bestOffer);
    _amount->setText(formatCoins(entry.currentAmount));
    _price->setText(priceText(entry.price));
}

}  // namespace pellamor
