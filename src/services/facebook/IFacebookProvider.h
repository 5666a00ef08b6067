#pragma once

#include "platform/Owner.h"
#include "services/facebook/FacebookMessages.h"

#include <any>
#include <map>

namespace pellamor {

/// What stands behind the bridge on a device. Its operations answer through the callbacks named in `fb`.
class IFacebookProvider : public Owner {
public:
    /// One to a name: the latest wins.
    virtual void addCallback(std::string_view name, BridgeCallback callback);

    virtual void getLoginStatus(AskToLogin askToLogin) = 0;
    virtual void share(const std::string& caption, const std::string& name, const std::string& image) = 0;
    virtual void shareCoins(const std::string& caption, const std::string& name, const std::string& image,
                            std::int64_t bonusId) = 0;
    virtual void loadInvitableFriends(std::int64_t imageSize) = 0;
    virtual void loadGameFriends(std::int64_t imageSize) = 0;
    virtual void addExcludedIds(const FriendIds& ids) = 0;
    virtual bool isLogged() = 0;
    virtual void login(Callback onReady, Callback onFailed) = 0;
    virtual void loadAppRequests(BridgeCallback callback) = 0;
    virtual void consumeRequest(const std::string& request, Callback callback) = 0;
    virtual void inviteFriends(const FriendIds& ids) = 0;
    virtual void giftFriends(const FriendIds& ids, const std::string& gift) = 0;

    bool hasOwnProperty(std::string_view name) const { return _operations.contains(name); }
    /// Calls an operation by name. An argument that is missing, or of another type, is taken as empty.
    std::any invoke(std::string_view name, const BridgeArguments& arguments);

protected:
    IFacebookProvider();

    /// Makes a member function callable by name.
    template <class Self, class Result, class... Parameters>
    void publish(std::string name, Result (Self::*method)(Parameters...)) {
        _operations[std::move(name)] = [self = static_cast<Self*>(this), method](const BridgeArguments& arguments) {
            return callWith(*self, method, arguments, std::index_sequence_for<Parameters...>());
        };
    }

    /// False when nobody has registered for it.
    bool answer(std::string_view name, const nlohmann::json& value) const;

private:
    template <class T>
    static T argumentAt(const BridgeArguments& arguments, std::size_t index) {
        const T* value = index < arguments.size() ? std::get_if<T>(&arguments[index]) : nullptr;
        return value ? *value : T();
    }

    template <class Self, class Result, class... Parameters, std::size_t... Index>
    static std::any callWith(Self& self, Result (Self::*method)(Parameters...),
                             [[maybe_unused]] const BridgeArguments& arguments, std::index_sequence<Index...>) {
        const auto call = [&] { return (self.*method)(argumentAt<std::decay_t<Parameters>>(arguments, Index)...); };
        if constexpr (std::is_void_v<Result>) {
            call();
            return {};
        } else {
            return call();
        }
    }

    std::map<std::string, std::function<std::any(const BridgeArguments&)>, std::less<>> _operations;
    std::map<std::string, BridgeCallback, std::less<>> _callbacks;
};

}  // namespace pellamor
