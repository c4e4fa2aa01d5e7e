/*
 * Keeps one changeable set of links, which starts as the build's settings and is put back to them
 * by a reset hook.
 */
#include "screens/common/web_links.hpp"

#include "app/build_settings.hpp"
#include "engine/core/reset_hook.hpp"

namespace {

constexpr WebLinks asBuilt{buildSettings::homeUrl, buildSettings::supportUrl, buildSettings::socialAUrl,
                           buildSettings::socialBUrl};

const engine::ResetHook restoreLinks([] { webLinks() = asBuilt; });

}  // namespace

WebLinks& webLinks() {
    // Made at the first call, so it is ready whenever it is asked for.
    static WebLinks links = asBuilt;
    return links;
}
