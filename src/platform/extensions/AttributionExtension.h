#pragma once

#include "platform/extensions/Extension.h"

namespace pellamor {

/// A service that traces installs back to where they came from.
class AttributionExtension : public Extension {
public:
    virtual void setDeveloperKey(const std::string& key) = 0;
    virtual void trackAppLaunch() = 0;
    virtual void setCollectImei(bool collect) = 0;
    virtual void setCollectAndroidId(bool collect) = 0;
    /// The values are JSON text.
    virtual void trackEvent(std::string_view name, std::string_view values) = 0;
};

}  // namespace pellamor
