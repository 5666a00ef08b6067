#pragma once

namespace pellamor {

class User;

/// Something that redraws itself from the player's record.
class IUserObserver {
public:
    virtual ~IUserObserver() = default;

    virtual void userUpdate(User& user) = 0;
};

}  // namespace pellamor
