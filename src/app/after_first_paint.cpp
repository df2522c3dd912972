#include "app/after_first_paint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>

namespace vantrel {

namespace {

// Watches the window for its first paint; hands the task to the event loop
// then, or when the wait ends, whichever comes first, and goes.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget& window, std::function<void()> task) : QObject(&window), task_(std::move(task)) {
        window.installEventFilter(this);
        // A window that is never painted (started minimised) still gets its task.
        QTimer::singleShot(kLongestWait, this, [this] { post(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // Posted, so the paint and its flush to the screen end first.
            QTimer::singleShot(0, this, [this] { post(); });
            watched->removeEventFilter(this);
        }
        return false;
    }

private:
    static constexpr std::chrono::milliseconds kLongestWait{500};

    void post() {
        if (!task_) return;
        auto* window = static_cast<QWidget*>(parent());
        QTimer::singleShot(0, window, std::move(task_));
        task_ = nullptr;
        deleteLater();
    }

    std::function<void()> task_;
};

}  // namespace

void RunAfterFirstPaint(QWidget& window, std::function<void()> task) {
    new FirstPaintWatch(window, std::move(task));
}

}  // namespace vantrel
