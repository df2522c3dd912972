#pragma once

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>

#include "app/techscollect_dialog.h"
#include "app/series_chart_widget.h"
#include "app/vantrel_src.h"
#include "refdata/http_get.h"
#include "refdata/ini_store.h"
#include "support/fake_desktop.h"
#include "window/vantrel_model.h"
#include "model/control_names.h"

namespace vantrel::testing {

// Answers every GET with one small encyclopedia answer and keeps the addresses.
class FakeEncyclopedia : public HttpGet {
public:
    std::optional<HttpResponse> get(const QString& url) override {
        urls.append(url);
        if (answering) answering();
        if (cancelled.exchange(false)) return std::nullopt;
        return HttpResponse{200, body};
    }
    void cancel() override { cancelled = true; }
    std::atomic<bool> cancelled{false};
    // Runs inside the request (on the thread that waits on the network).
    std::function<void()> answering;
    QByteArray body = R"({"status": "ok", "meta": {"count": 2}, "data": {)"
                      R"("1": {"nation": "ussr", "short_name": "T-34", "tag": "R04_T-34"},)"
                      R"("2": {"nation": "germany", "short_name": "Maus", "tag": "G42_Maus"}}})";
    QStringList urls;
};

// The real main-window model in a temporary program folder holding a copy of
// the shipped tanks.ini with an application identifier, the Qt window over
// it, and the update dialog opened over a fake encyclopedia.
class ShellFixture {
public:
    ShellFixture() {
        QFile::copy(QStringLiteral(VANTREL_SOURCE_DIR "/data/tanks.ini"), iniPath());
        QFile(iniPath()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        IniStore(iniPath()).writeString(QStringLiteral("options"), QStringLiteral("ApplicationId"),
                                        QStringLiteral("0123456789abcdef0123456789abcdef"));
    }
    QString iniPath() const { return programDir.filePath(QStringLiteral("tanks.ini")); }

    TVantrelForm& form() {
        if (!form_) {
            model_ = std::make_unique<VantrelModel>(window, desktop, programDir.path());
            if (beforeForm) beforeForm(*model_);
            form_ = std::make_unique<TVantrelForm>(model_->context(), model_->handlers());
            form_->chartWidget()->setSource([this](ChartFigure sortBy) { return model_->series().chart(sortBy); });
            model_->setUpdateDialogOpener(
                [this](const QString& language) { ShowTankNamesDialog(iniPath(), language, http, form_.get()); });
        }
        return *form_;
    }
    VantrelModel& model() {
        form();
        return *model_;
    }

    // Runs action, which opens a modal dialog; once the dialog's update has
    // ended (or after two seconds), inspect sees the dialog, then it is closed
    // with its Ok button. False when no dialog appeared.
    bool whileModal(const std::function<void()>& action, const std::function<void(Tfm_techscollect&)>& inspect) {
        bool seen = false;
        int ticks = 0;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<Tfm_techscollect*>(QApplication::activeModalWidget());
            ++ticks;
            if (!dialog || (dialog->memoText().count(QLatin1Char('\n')) < 2 && ticks < 200)) return;
            poll.stop();
            seen = true;
            inspect(*dialog);
            if (auto* ok = dialog->findChild<QPushButton*>(ctl::Button1)) ok->click();
            if (dialog->isVisible()) dialog->reject();
        });
        poll.start();
        action();
        poll.stop();
        return seen;
    }

    // Runs on the model before the window is made (and its start-up runs).
    std::function<void(VantrelModel&)> beforeForm;
    QTemporaryDir programDir;
    WindowState window;
    FakeDesktop desktop;
    FakeEncyclopedia http;

private:
    std::unique_ptr<VantrelModel> model_;
    std::unique_ptr<TVantrelForm> form_;
};

}  // namespace vantrel::testing
