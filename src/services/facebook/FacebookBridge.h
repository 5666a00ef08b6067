#pragma once

#include "platform/Owner.h"
#include "services/facebook/FacebookMessages.h"

#include <any>

namespace pellamor {

class IFacebookProvider;

/// The one way to Facebook: operations are called by name, and answer later through named callbacks. Behind it stands
/// the hosting page where there is one, else the provider. The provider without Facebook answers inside the call.
///
///     FacebookBridge::addCallback(fb::LOAD_GAME_FRIENDS_RESPONSE, this, &GiftsPopup::onGameFriends);
///     FacebookBridge::call(fb::LOAD_GAME_FRIENDS, PICTURE_SIZE);
class FacebookBridge {
public:
    FacebookBridge() = delete;

    /// The first one stays.
    static void setProvider(Ref<IFacebookProvider> provider);
    static IFacebookProvider* provider();

    template <class... Parameters>
    static void call(BridgeCall<Parameters...> operation, std::type_identity_t<Parameters>... arguments) {
        call(operation.name, {BridgeArgument(std::in_place_type<Parameters>, std::move(arguments))...});
    }

    /// Gives what the operation returns; nothing when it could not be called.
    static std::any call(std::string_view name, const BridgeArguments& arguments = {});

    /// Replaces the earlier handler of that answer, and goes quiet when its owner is disposed. The handler is a
    /// member function of the owner or a lambda, and takes the answer or nothing.
    template <class Answer, std::derived_from<Owner> T, class Handler>
    static void addCallback(BridgeResponse<Answer> response, T* owner, Handler handler) {
        addCallback(response.name, *owner, [bound = bindTo(owner, handler)](const nlohmann::json& raw) {
            if constexpr (std::is_invocable_v<decltype(bound)>) {
                bound();
            } else {
                Answer answer;
                fb::read(raw, answer);
                bound(answer);
            }
        });
    }

    static void addCallback(std::string_view name, const Owner& owner, BridgeCallback closure);

private:
    template <class T, class Handler>
    static auto bindTo([[maybe_unused]] T* owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            return std::bind_front(handler, owner);
        } else {
            return handler;
        }
    }
};

}  // namespace pellamor
