/*
 * Passes the card's "Close" method on to the local advertising service, when the current engine
 * has one.
 */
#include "platform/services/ad_card.h"

#include "platform/scene/engine.h"
#include "platform/services/local_ad_service.h"

namespace ff {

void AdCard::describe(TypeInfo<AdCard>& t) {
    t.method("Close", &AdCard::Close);
}

void AdCard::Close() {
    if (auto* service = Engine::current().system<LocalAdService>()) service->close();
}

}  // namespace ff
