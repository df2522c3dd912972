/*
 * Builds the filter row as named, textless controls in a horizontal layout and gives the field an
 * event filter for Esc. Filtering itself is not done here: clearing the field changes its text,
 * and whoever listens to that reacts.
 */
#include "app/catalogue_filter_box.h"
#include "model/control_names.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace vantrel {

namespace {
// Esc empties the field, which shows every row again. A field with text
// claims the key before the window's Esc (which stops a long operation).
class EscapeClears : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* field = qobject_cast<QLineEdit*>(watched);
        const bool escape = (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
                            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
        // An empty field lets Esc through, so the window's own shortcut still gets it.
        if (!field || !escape || field->text().isEmpty()) return QObject::eventFilter(watched, event);
        // Qt asks with ShortcutOverride before it tries shortcuts. Accepting it makes the key
        // arrive as an ordinary KeyPress, which then clears the field below.
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        field->clear();
        return true;
    }
};
}  // namespace

QWidget* BuildCatalogueFilterBox(QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(4, 1, 4, 1);
    layout->setSpacing(6);
    auto* caption = new QLabel(box);
    caption->setObjectName(ctl::Label_ReplaysFilter);
    auto* field = new QLineEdit(box);
    field->setObjectName(ctl::ed_ReplaysFilter);
    field->setClearButtonEnabled(true);
    field->setMinimumWidth(220);
    // The filter is a child of the field and is deleted with it.
    field->installEventFilter(new EscapeClears(field));
    auto* players = new QCheckBox(box);
    players->setObjectName(ctl::cb_ReplaysFilterPlayers);
    auto* count = new QLabel(box);
    count->setObjectName(ctl::Label_ReplaysCount);
    count->setMinimumWidth(110);
    layout->addWidget(caption);
    layout->addWidget(field);
    layout->addWidget(players);
    layout->addWidget(count);
    return box;
}

}  // namespace vantrel
