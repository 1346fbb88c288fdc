#pragma once
// The blinking of the sites an open screen shows (the buildings, companies or company information
// screen): lit and unlit every 450 ms, until no screen shows one.

#include <functional>

#include "app/board/board_animation.h"

namespace tycorra::app {

class SiteMarker : public BoardAnimation {
    Q_OBJECT
public:
    // anyMarked: whether an open screen shows a site; lit: the scene's view of the blinking.
    SiteMarker(std::function<bool()> anyMarked, bool& lit, QObject* parent = nullptr);
    // A screen shows a site: the marker blinks, lit at once.
    void Mark();

private:
    void Tick();

    std::function<bool()> anyMarked_;
    bool& lit_;
};

}  // namespace tycorra::app
