#include "app/about_src.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "app/about_links.h"
#include "app/link_label.h"
#include "app/state_binder.h"
#include "model/control_names.h"

namespace vantrel {

namespace {

constexpr Control kLanguage = ctl::Label_current_language;
constexpr Control kForumThread = ctl::Label_forum_thread;

template <typename W>
W* make(QWidget* parent, Control name, QRect geometry) {
    auto* widget = new W(parent);
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

QLabel* wrapped(QLabel* label) {
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLabel* bold(QLabel* label) {
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

}  // namespace

TAboutBox::TAboutBox(AppContext& context, const Handlers& handlers, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      context_(context),
      handlers_(handlers),
      binder_(new StateBinder(context.window, this)) {
    setObjectName(ctl::TAboutBox);
    setFixedSize(420, 414);

    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setGeometry(8, 8, 404, 362);
    const int w = 380;
    bold(make<QLabel>(panel, ctl::Label_product_desc, QRect(12, 10, w, 18)));
    make<QLabel>(panel, ctl::Label_author, QRect(12, 36, 70, 16));
    make<LinkLabel>(panel, ctl::Author, QRect(84, 36, 300, 16));
    make<LinkLabel>(panel, ctl::ClanName, QRect(84, 54, 300, 16));
    wrapped(make<QLabel>(panel, ctl::Label_comment1, QRect(12, 78, w, 32)));
    bold(make<QLabel>(panel, ctl::Label_comment2, QRect(12, 114, w, 16)));
    wrapped(make<QLabel>(panel, ctl::Label_comment3, QRect(12, 138, w, 32)));
    make<LinkLabel>(panel, ctl::Label_LinkToClanThread, QRect(24, 174, 360, 16));
    make<LinkLabel>(panel, ctl::Label_LinkToForumThread, QRect(24, 194, 360, 16));
    make<QLabel>(panel, ctl::Label_fund, QRect(12, 220, w, 16));
    int y = 238;
    for (const Control name : {ctl::Edit1, ctl::Edit2, ctl::Edit3}) {
        make<QLineEdit>(panel, name, QRect(24, y, 356, 20))->setReadOnly(true);
        y += 22;
    }
    make<QLabel>(panel, ctl::Label_thanks_to, QRect(12, 316, 110, 16));
    make<LinkLabel>(panel, ctl::lb_th1, QRect(124, 316, 270, 16));
    make<LinkLabel>(panel, ctl::lb_th2, QRect(124, 336, 270, 16));
    make<QLabel>(panel, ctl::Label_current_language, QRect(0, 0, 0, 0));
    make<QLabel>(panel, ctl::Label_forum_thread, QRect(0, 0, 0, 0));

    auto* ok = make<QPushButton>(this, ctl::OKButton, QRect(166, 378, 88, 28));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    for (LinkLabel* link : findChildren<LinkLabel*>()) {
        const QString name = link->objectName();
        connect(link, &LinkLabel::clicked, this, [this, name] { openLink(name); });
    }

    binder_->keepHidden(kLanguage);
    binder_->keepHidden(kForumThread);
    binder_->bindTree(this);
    // A new box starts without a forum address and with the opener's language.
    context_.window.setText(kForumThread, QString());
    context_.window.setText(kLanguage, context_.currentLanguage);
    if (parent) move(parent->geometry().center() - rect().center());
}

QString TAboutBox::linkTarget(const QString& linkLabel) const {
    const QString language = context_.window.text(kLanguage);
    if (linkLabel == ctl::Label_LinkToForumThread) return context_.window.text(kForumThread);
    return AboutPortalPage(language);
}

void TAboutBox::openLink(const QString& linkLabel) {
    const QString target = linkTarget(linkLabel);
    if (!target.isEmpty()) context_.desktop.open(target);
}

void TAboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

void TAboutBox::FormShow() {
    handlers_.run(on::AboutLanguageLoad);
    if (auto* ok = findChild<QPushButton*>(ctl::OKButton)) ok->setFocus();
}

}  // namespace vantrel
