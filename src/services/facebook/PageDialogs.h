#pragma once

namespace pellamor {

/// Call it before any of Facebook's dialogs: a browser shows them in its page, which full screen would cover.
void leaveFullScreenOnWeb();

}  // namespace pellamor
