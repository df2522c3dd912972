/*
 * Applies a stored window placement and reads the current one. The size is raised to the window's
 * minimum first, the position is used only if a screen shows enough of the top band, and the
 * maximized state is added last, so the normal geometry is there to return to.
 */
#include "app/window_geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vantrel {

namespace {

// How much of the window's top band a screen must show for the position to stand.
constexpr int kVisibleTop = 40;

bool onSomeScreen(const QRect& geometry) {
    const QRect top(geometry.left(), geometry.top(), geometry.width(), kVisibleTop);
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect shown = screen->availableGeometry().intersected(top);
        // A window 1000 wide must show 80 by 20 pixels of its band on one screen; one 60 wide must
        // show all 60.
        if (shown.width() >= std::min(geometry.width(), 2 * kVisibleTop) && shown.height() >= kVisibleTop / 2)
            return true;
    }
    return false;
}

}  // namespace

void RestorePlacement(QWidget& window, const WindowPlacement& placement) {
    if (placement.geometry.isValid()) {
        const QSize size = placement.geometry.size().expandedTo(window.minimumSize());
        if (onSomeScreen(placement.geometry))
            window.setGeometry(QRect(placement.geometry.topLeft(), size));
        else
            window.resize(size);
    }
    if (placement.maximized) window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

WindowPlacement CurrentPlacement(const QWidget& window) {
    const bool maximized = window.isMaximized();
    return {maximized ? window.normalGeometry() : window.geometry(), maximized};
}

}  // namespace vantrel
