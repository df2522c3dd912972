#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "refdata/http_get.h"
#include "updater/techscollect_src.h"

class QPlainTextEdit;

namespace vantrel {

class StateBinder;

// The tank-name update dialog over its headless model: fixed size, no
// title-bar buttons, the memo repainted after every line change, and the
// update run once per showing when the dialog is first on screen.
class Tfm_techscollect : public QDialog {
    Q_OBJECT
public:
    Tfm_techscollect(TechsCollectModel& model, QWidget* parent = nullptr);

    // The memo's lines as the user sees them.
    QString memoText() const;

protected:
    void showEvent(QShowEvent* event) override;
    // Ok, Esc: a request still on its way ends, and nothing of it is written.
    void done(int result) override;
    void changeEvent(QEvent* event) override;

private:
    void FormActivate();
    void showMemo();

    TechsCollectModel& model_;
    StateBinder* binder_;
    QPlainTextEdit* memo_;
};

// Runs work on a thread of its own while this thread's events (painting,
// timers, input of the modal dialog) go on; returns when the work has ended.
void RunKeepingEventsFlowing(const std::function<void()>& work);

// bt_UpdateTankNamesClick: a dialog for language over the store at
// tanksIniPath, centred over parent, shown modally and destroyed on close.
void ShowTankNamesDialog(const QString& tanksIniPath, const QString& language, HttpGet& http, QWidget* parent);

}  // namespace vantrel
