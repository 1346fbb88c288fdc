#include "app/board/site_marker.h"

namespace tycorra::app {

namespace {
constexpr int kMarkerMs = 450;
}

SiteMarker::SiteMarker(std::function<bool()> anyMarked, bool& lit, QObject* parent)
    : BoardAnimation(parent), anyMarked_(std::move(anyMarked)), lit_(lit) {
    timer_.setInterval(kMarkerMs);
    connect(&timer_, &QTimer::timeout, this, &SiteMarker::Tick);
}

void SiteMarker::Mark() {
    // A held marker (a pause, a minimised board) stays held; the site it shows changes all the same.
    if (!Running()) {
        Begin();
        timer_.start();
    }
    Tick();
}

// The marker blinks while a screen shows a site, and stops, unlit, once none does.
void SiteMarker::Tick() {
    const bool any = anyMarked_();
    lit_ = any && !lit_;
    emit Frame();
    if (!any) End();
}

}  // namespace tycorra::app
