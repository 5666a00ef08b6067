#pragma once

#include "platform/Owner.h"

#include <map>
#include <string>

namespace pellamor {

class DisplayObject;
class LibraryLoader;

/// Loads the libraries of the games, popups and tutorials behind the spinner, and keeps each for as long as its scene
/// is in use.
class RootLibraries : public Owner {
public:
    struct Request {
        std::string fileName;
        /// Puts the library to use and answers the object to keep it for. What it throws counts as a failed load.
        /// The spinner is still up when it is called.
        std::function<DisplayObject&(LibraryLoader&)> use;
        /// Runs when the player has dismissed the alert about a failure.
        Callback onFailed = {};
        /// Empty for the usual one.
        std::string failureMessage = {};
    };

    /// Ignored while that file is on its way.
    void load(Request request);
    /// Disposes the object, and before the next frame the library that was kept for it.
    void release(DisplayObject& object);

private:
    void onLoaded(const Request& request);
    void onFailed(const Request& request);

    std::map<std::string, Ref<LibraryLoader>> _pending;
    std::map<const DisplayObject*, Ref<LibraryLoader>> _loaders;
};

}  // namespace pellamor
