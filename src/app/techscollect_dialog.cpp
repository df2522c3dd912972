#include "app/techscollect_dialog.h"

#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <thread>

#include "app/state_binder.h"
#include "model/control_names.h"

namespace vantrel {

namespace {

constexpr auto kLanguage = ctl::Label_techs_language;
const QSize kClientArea(234, 145);

// Hidden holders of the dialog's texts; they lie behind the memo.
const Control kHolders[] = {ctl::Label_techs_language, ctl::Label_techs_msg1, ctl::Label_techs_msg2,
                            ctl::Label_techs_msg3,     ctl::Label_techs_msg4, ctl::Label_techs_msg5,
                            ctl::Label_techs_msg6,     ctl::Label_techs_msg7, ctl::Label_techs_processing};

}  // namespace

void RunKeepingEventsFlowing(const std::function<void()>& work) {
    QEventLoop loop;
    std::thread worker([&] {
        work();
        // Queued, so a quit that comes before exec() still ends it.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
}

Tfm_techscollect::Tfm_techscollect(TechsCollectModel& model, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      model_(model),
      binder_(new StateBinder(model.window(), this)) {
    setObjectName(ctl::Tfm_techscollect);
    setFixedSize(kClientArea);

    for (const Control name : kHolders) {
        auto* holder = new QLabel(this);
        holder->setObjectName(name);
        holder->setGeometry(8, 8, 100, 14);
        binder_->keepHidden(holder->objectName());
    }
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(ctl::Memo);
    memo_->setReadOnly(true);
    memo_->setGeometry(8, 0, 217, 111);
    auto* ok = new QPushButton(this);
    ok->setObjectName(ctl::Button1);
    ok->setGeometry(79, 115, 75, 25);
    ok->setDefault(true);
    model_.setText(ctl::Button1, QStringLiteral("Ok"));
    connect(ok, &QPushButton::clicked, this, [this] { model_.Button1Click(); });

    model_.setMemoChanged([this] { showMemo(); });
    model_.setRepaint([this] { repaint(); });
    model_.setClose([this] { accept(); });
    model_.setRunAside([](const std::function<void()>& work) { RunKeepingEventsFlowing(work); });
    binder_->bindTree(this);
    // Placed here rather than by QDialog, whose guess of the frame is off
    // where no window manager runs.
    if (parent) move(parent->frameGeometry().center() - QPoint(width() / 2, height() / 2));
}

QString Tfm_techscollect::memoText() const { return memo_->toPlainText(); }

void Tfm_techscollect::showMemo() {
    memo_->setPlainText(model_.memo().join(QLatin1Char('\n')));
    // No events run during the update, so the memo paints itself now.
    memo_->viewport()->repaint();
}

void Tfm_techscollect::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    model_.FormShow();
    // Without a window manager the dialog may never become active: the
    // first pass of the event loop after showing stands in for activation.
    QTimer::singleShot(0, this, [this] { FormActivate(); });
}

void Tfm_techscollect::done(int result) {
    model_.StopUpdate();
    QDialog::done(result);
}

void Tfm_techscollect::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void Tfm_techscollect::FormActivate() {
    if (isVisible()) model_.FormActivate();
}

void ShowTankNamesDialog(const QString& tanksIniPath, const QString& language, HttpGet& http, QWidget* parent) {
    TechsCollectModel model(tanksIniPath, http);
    model.setText(kLanguage, language);
    Tfm_techscollect dialog(model, parent);
    dialog.exec();
}

}  // namespace vantrel
