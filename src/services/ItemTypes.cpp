/*
 * Ties the name "buycoins-popup" to the coin popup's class in the table it is given.
 */
#include "services/ItemTypes.h"

#include "scenes/loaders/ItemTypes.h"
#include "services/billing/BuyCoinsPopup.h"

namespace pellamor::services {

void registerItemTypes(ItemTypes& types) {
    types.plain<BuyCoinsPopup>("buycoins-popup");
}

}  // namespace pellamor::services
