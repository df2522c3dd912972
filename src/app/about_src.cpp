/*
 * Builds the About box in code at fixed positions and ties its widgets to the window state by
 * object name. The constructor creates the widgets, connects the links, binds the tree and then
 * writes the starting texts into the state. Showing the box runs the language handler, if one is
 * set. A clicked link works out its address from the state at that moment, so texts changed after
 * construction count.
 */
#include "app/about_src.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "app/about_links.h"
#include "app/link_label.h"
#include "app/state_binder.h"
#include "refdata/window_caption.h"
#include "model/control_names.h"

namespace vantrel {

namespace {

constexpr auto kLanguage = ctl::Label_current_language;
constexpr auto kForumThread = ctl::Label_forum_thread;

// The name is the key by which links and the OK button are found later; the parent owns the
// widget.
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

// CustomizeWindowHint with only the title hint leaves out the close button, so the box is left
// through OK or Esc. The binder is a child of the box and is deleted with it.
TAboutBox::TAboutBox(AppContext& context, const Handlers& handlers, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      context_(context),
      handlers_(handlers),
      binder_(new StateBinder(context.window, this)) {
    setObjectName(ctl::TAboutBox);
    setFixedSize(420, 482);

    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setGeometry(8, 8, 404, 430);
    const int w = 380;
    bold(make<QLabel>(panel, ctl::Label_product_desc, QRect(12, 10, w, 18)));
    // The date right after its caption, whatever the caption's length.
    auto* version = new QWidget(panel);
    version->setGeometry(12, 30, w, 16);
    auto* versionRow = new QHBoxLayout(version);
    versionRow->setContentsMargins(0, 0, 0, 0);
    versionRow->addWidget(make<QLabel>(version, ctl::Label_version, QRect()));
    versionRow->addWidget(make<QLabel>(version, ctl::Label_build_date, QRect()));
    // The stretch takes the spare width, which keeps the date beside its caption.
    versionRow->addStretch(1);
    wrapped(make<QLabel>(panel, ctl::Label_licence, QRect(12, 48, w, 16)));
    int y = 72;
    make<QLabel>(panel, ctl::Label_author, QRect(12, y, 70, 16));
    make<LinkLabel>(panel, ctl::Author, QRect(84, y, 300, 16));
    make<LinkLabel>(panel, ctl::ClanName, QRect(84, y + 18, 300, 16));
    wrapped(make<QLabel>(panel, ctl::Label_comment1, QRect(12, y + 42, w, 32)));
    bold(make<QLabel>(panel, ctl::Label_comment2, QRect(12, y + 78, w, 16)));
    // Both realms' lines of versions take two lines in a long language.
    wrapped(bold(make<QLabel>(panel, ctl::Label_versions_read, QRect(12, y + 96, w, 32))));
    wrapped(make<QLabel>(panel, ctl::Label_comment3, QRect(12, y + 134, w, 32)));
    make<LinkLabel>(panel, ctl::Label_LinkToClanThread, QRect(24, y + 170, 360, 16));
    make<LinkLabel>(panel, ctl::Label_LinkToForumThread, QRect(24, y + 190, 360, 16));
    make<QLabel>(panel, ctl::Label_fund, QRect(12, y + 216, w, 16));
    // From here y moves down: the edits stand at 306, 328 and 350, the thanks at 384 and 404,
    // ending at 420 inside the panel's 430.
    y += 234;
    for (const auto name : {ctl::Edit1, ctl::Edit2, ctl::Edit3}) {
        make<QLineEdit>(panel, name, QRect(24, y, 356, 20))->setReadOnly(true);
        y += 22;
    }
    y += 12;
    make<QLabel>(panel, ctl::Label_thanks_to, QRect(12, y, 110, 16));
    make<LinkLabel>(panel, ctl::lb_th1, QRect(124, y, 270, 16));
    make<LinkLabel>(panel, ctl::lb_th2, QRect(124, y + 20, 270, 16));
    make<QLabel>(panel, ctl::Label_current_language, QRect(0, 0, 0, 0));
    make<QLabel>(panel, ctl::Label_forum_thread, QRect(0, 0, 0, 0));

    auto* ok = make<QPushButton>(this, ctl::OKButton, QRect(166, 446, 88, 28));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // Runs after the last LinkLabel is made, as one added later would stay unconnected. The name
    // is captured by value because the lambda outlives the loop.
    for (LinkLabel* link : findChildren<LinkLabel*>()) {
        const QString name = link->objectName();
        connect(link, &LinkLabel::clicked, this, [this, name] { openLink(name); });
    }

    // These two labels carry data for linkTarget, not text for the reader.
    binder_->keepHidden(kLanguage);
    binder_->keepHidden(kForumThread);
    binder_->bindTree(this);
    // A new box starts without a forum address and with the opener's language.
    context_.window.setText(kForumThread, QString());
    context_.window.setText(kLanguage, context_.currentLanguage);
    // The version is the day of the build.
    context_.window.setText(ctl::Label_build_date, BuildDate().toString(QStringLiteral("dd.MM.yyyy")));
    // Centres on the parent: with its centre at (800, 500) and this box's at (209, 240), the
    // corner goes to (591, 260).
    if (parent) move(parent->geometry().center() - rect().center());
}

// Only the forum label has its own address; every other link leads to the portal page of the
// current language.
QString TAboutBox::linkTarget(const QString& linkLabel) const {
    const QString language = context_.window.text(kLanguage);
    if (linkLabel == ctl::Label_LinkToForumThread) return context_.window.text(kForumThread);
    return AboutPortalPage(language);
}

// With an empty target, as the forum link has until its address is filled in, a click does
// nothing.
void TAboutBox::openLink(const QString& linkLabel) {
    const QString target = linkTarget(linkLabel);
    if (!target.isEmpty()) context_.desktop.open(target);
}

void TAboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, such as restoring a minimised window, and
    // must not load the language again.
    if (!event->spontaneous()) FormShow();
}

void TAboutBox::FormShow() {
    if (handlers_.AboutLanguageLoad) handlers_.AboutLanguageLoad();
    if (auto* ok = findChild<QPushButton*>(ctl::OKButton)) ok->setFocus();
}

}  // namespace vantrel
