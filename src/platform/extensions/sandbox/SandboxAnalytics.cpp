/*
 * Formats analytics and attribution calls as single lines of text and writes them to the debug
 * log. Each class passes its lines through its own `report`, which drops them when the outcome is
 * `Fail`.
 */
#include "platform/extensions/sandbox/SandboxAnalytics.h"

#include "platform/log/Logger.h"

namespace pellamor {
namespace {

constexpr Logger LOG{"SandboxAnalytics"};

}  // namespace

void SandboxAnalytics::createTracker(const std::string& propertyId) {
    LOG.info("Standing in for the tracker {0}", propertyId);
}

void SandboxAnalytics::event(std::string_view category, std::string_view action, std::string_view label, int value) {
    report(fmt::format("event {} / {} / {} / {}", category, action, label, value));
}

void SandboxAnalytics::transaction(std::string_view id, std::string_view affiliation, double revenue) {
    report(fmt::format("transaction {} / {} / {}", id, affiliation, revenue));
}

// Leaves out `transactionId`, which may be a receipt and must not reach the log.
void SandboxAnalytics::item(const TrackedItem& item) {
    report(fmt::format("item {} / {} / {} / {} at {} {}", item.name, item.sku, item.category, item.quantity, item.price,
                       item.currencyCode));
}

void SandboxAnalytics::screenView(std::string_view name) {
    report(fmt::format("view {}", name));
}

void SandboxAnalytics::report(const std::string& line) const {
    // Only `Fail` loses the line; with `Cancel` it is still written, as a player cannot cancel a
    // report.
    if (!fails()) {
        LOG.debug("Tracker: {0}", line);
    }
}

void SandboxAttribution::trackEvent(std::string_view name, std::string_view values) {
    report(fmt::format("{} {}", name, values));
}

void SandboxAttribution::report(const std::string& line) const {
    if (!fails()) {
        LOG.debug("Attribution: {0}", line);
    }
}

}  // namespace pellamor
