/*
 * Throws the exception being handled again to sort it by type, so a bare `catch (...)` can share
 * this logging.
 */
#include "platform/Callback.h"

#include "platform/log/Logger.h"

namespace pellamor {

namespace {

constexpr Logger LOG{"Runtime"};

}  // namespace

void logCurrentException(const char* doing) noexcept {
    try {
        throw;
    } catch (const std::exception& error) {
        LOG.error("Uncaught error in {0}: {1}", doing, describeException(error));
    } catch (...) {
        LOG.error("Uncaught error of an unknown kind in {0}", doing);
    }
}

}  // namespace pellamor
