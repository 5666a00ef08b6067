#pragma once

#include "platform/extensions/Extension.h"

#include <nlohmann/json_fwd.hpp>

namespace pellamor {

/// The web page that hosts the app. Each side calls the other's functions by name.
class HostingPage : public Extension {
public:
    using Function = std::function<void(const nlohmann::json& argument)>;

    /// The arguments are a JSON array.
    virtual nlohmann::json call(std::string_view name, const nlohmann::json& arguments) = 0;
    /// Lets the page call us. It replaces an earlier function of that name.
    virtual void addCallback(std::string_view name, Function function) = 0;
};

}  // namespace pellamor
