/*
 * Fills transfer options from the running application; fields not set here keep the struct's
 * defaults, such as 32 redirects at most.
 */
#include "platform/engine/HttpOptions.h"

#include "platform/engine/Application.h"

namespace Engine {

HttpOptions DefaultHttpOptions() {
    Application& app = Application::Current();
    HttpOptions options;
    options.trust = app.TrustedAuthorities();
    options.maxBodyBytes = app.Settings().maxResponseBytes;
    options.timeoutSeconds = app.Settings().webRequestTimeoutSeconds;
    return options;
}

}  // namespace Engine
