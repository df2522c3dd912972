/*
 * Gives a test a window model in its design state and, on the first call of form(), the real
 * window over it, so a test can prepare state and handlers beforehand.
 */
#pragma once

#include <QTemporaryDir>
#include <memory>

#include "app/vantrel_src.h"
#include "model/app_context.h"
#include "model/design_texts.h"
#include "model/handlers.h"
#include "model/window_controls.h"
#include "support/fake_desktop.h"
#include "support/recording_pages.h"

namespace vantrel::testing {

// A model and a main window over it, with a fake desktop.
struct WindowFixture {
    WindowFixture() {
        context.pageCalls = &pages;
        CreateWindowControls(window);
        ApplyDesignTimeState(window);
    }
    TVantrelForm& form() {
        if (!form_) form_ = std::make_unique<TVantrelForm>(context, handlers);
        return *form_;
    }
    template <typename W>
    W* find(Control name) {
        return form().findChild<W*>(name);
    }

    QTemporaryDir programDir;
    WindowState window;
    FakeDesktop desktop;
    AppContext context{window, desktop, programDir.path()};
    Handlers handlers;
    RecordingPages pages{window};

private:
    // Declared last, so it is destroyed first, while the context, handlers and model it was built
    // with still exist.
    std::unique_ptr<TVantrelForm> form_;
};

}  // namespace vantrel::testing
