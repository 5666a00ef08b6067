#pragma once

namespace pellamor {

/// Puts a sandbox behind every extension of the device, and on the web profile behind the hosting page.
/// Call it once the configuration names the server. Sandboxes that a test has prepared are kept as they are.
void installSandboxes();

}  // namespace pellamor
