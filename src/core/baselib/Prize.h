/*
 * A JSON record of a prize and its notches; the setters change only the fields here, so a later
 * `refresh()` puts the source's values back.
 */
#pragma once

#include "core/baselib/JsonData.h"

namespace pellamor::baselib {

class Prize : public JsonData {
public:
    int prize() const { return _prize; }
    void setPrize(int prize) { _prize = prize; }
    int notches() const { return _notches; }
    void setNotches(int notches) { _notches = notches; }

    void refresh() override;

protected:
    Json toJson() const override;

private:
    int _prize = 0;
    int _notches = 0;
};

}  // namespace pellamor::baselib
