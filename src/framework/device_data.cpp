/*
 * `init` measures the display into one shared record, which the getters hand out; before that they
 * return its defaults.
 */
#include "framework/device_data.hpp"

#include "engine/core/reset_hook.hpp"
#include "engine/platform/display.hpp"

namespace {

constexpr float assumedDpi = 72.f;
constexpr float highestOrdinaryDpi = 252.f;
constexpr float designedHeightOverWidth = 0.75f;

struct Metrics {
    bool isHD = false;
    float dpi = assumedDpi;
    float ratioMultier = 0.f;
} metrics;

const engine::ResetHook forgetMetrics([] { metrics = {}; });

}  // namespace

void QVDeviceData::init() {
    // A display that reports a density of 0 gets the assumed one.
    metrics.dpi = engine::display::dpi() != 0.f ? engine::display::dpi() : assumedDpi;
    metrics.isHD |= metrics.dpi > highestOrdinaryDpi;
    const float heightOverWidth =
        static_cast<float>(engine::display::height()) / static_cast<float>(engine::display::width());
    // At 1920 by 1080 this is 0.75 / 0.5625, about 1.33; at 1024 by 768 it is 1.
    metrics.ratioMultier = designedHeightOverWidth / heightOverWidth;
}

bool QVDeviceData::isHD() {
    return metrics.isHD;
}
float QVDeviceData::dpi() {
    return metrics.dpi;
}
float QVDeviceData::ratioMultier() {
    return metrics.ratioMultier;
}
