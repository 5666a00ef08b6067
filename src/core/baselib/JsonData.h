#pragma once

#include "core/interfaces/IJsonData.h"

#include <memory>

namespace pellamor::baselib {

/// The base of the records over a JSON object. Copies share the source object, and one without a source costs nothing.
class JsonData : public IJsonData {
public:
    void parseDataProvider(std::string_view text) override;
    void setDataProvider(Json data) override;
    const Json& dataProvider() const override;
    void validate(const Json& data, std::initializer_list<std::string_view> fields) const override;
    void refresh() override {}
    std::string toString() const override;

protected:
    /// What `toString` writes: the source object, over which a record puts the fields that may have changed since.
    virtual Json toJson() const;

private:
    std::shared_ptr<const Json> _dataProvider;
};

}  // namespace pellamor::baselib
