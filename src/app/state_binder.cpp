/*
 * Keeps widgets and the window state in step both ways, matched by object name. Binding files a
 * widget under its control, connects the signal its class gives for a user's edit where there is
 * one, and applies the state once so the widget starts out right. After that an edit is written
 * into the state, and a change the state reports for a control sends the widgets filed under it
 * through apply again. A flag raised during apply keeps a tab switch made by the program from
 * being taken for the user's.
 */
#include "app/state_binder.h"
#include "model/control_names.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QStatusBar>
#include <QTabWidget>

namespace vantrel {

namespace {
constexpr auto kProgress = ctl::SeriesProgress;

// The tab control that shows page as one of its tabs, if any.
QTabWidget* tabOwner(QWidget* page) {
    // A page's direct parent is the tab widget's inner stack, so the walk goes on past it. The
    // nearest tab widget decides: for a label inside a page indexOf gives -1, and the answer is
    // null.
    for (QWidget* p = page->parentWidget(); p; p = p->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(p)) return tabs->indexOf(page) >= 0 ? tabs : nullptr;
    return nullptr;
}
}  // namespace

StateBinder::StateBinder(WindowState& window, QObject* parent) : QObject(parent), window_(window) {
    // The window keeps the listener, which may outlive the binder; the QPointer is null by then
    // and the call does nothing.
    QPointer<StateBinder> self(this);
    window_.addListener([self](const QString& control) {
        if (self) self->changed(control);
    });
}

void StateBinder::bindTree(QWidget* root) {
    bind(root);
    // findChildren leaves out root itself, hence the separate bind above. Widgets created later
    // need a bind of their own.
    for (QWidget* child : root->findChildren<QWidget*>()) bind(child);
}

void StateBinder::bind(QWidget* widget) {
    // A widget whose name is no control's has no state to show.
    const std::optional<Control> control = Control::find(widget->objectName());
    if (!control) return;
    const Control name = *control;
    auto& list = widgets_[name];
    // A second bind would connect the signals twice and write each edit twice.
    if (list.contains(widget)) return;
    list.append(widget);

    // The widget's class and the control's kind agree; a widget of another
    // kind's name shows its texts only.
    if (auto* check = qobject_cast<QCheckBox*>(widget); check && CheckBoxId::of(name)) {
        // clicked, like textEdited and activated below, is not emitted by the setters apply uses,
        // so writing the state into these widgets does not echo back.
        connect(check, &QCheckBox::clicked, this,
                [this, box = *CheckBoxId::of(name)](bool on) { window_.setChecked(box, on); });
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        connect(edit, &QLineEdit::textEdited, this,
                [this, name](const QString& text) { window_.setText(name, text); });
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        connect(combo, &QComboBox::activated, this, [this, name, combo](int) {
            // Picking the item already shown is no change.
            if (combo->currentText() == window_.text(name)) return;
            // A pick is a command, and commands wait while a long operation
            // runs: the selector shows the state's item again.
            if (window_.busy()) {
                apply(combo);
                return;
            }
            window_.setText(name, combo->currentText());
            // Looked up at the time of the pick, so onListPick may be called after bind.
            if (const auto pick = listPicks_.constFind(combo); pick != listPicks_.constEnd()) (*pick)();
        });
    } else if (auto* tabs = qobject_cast<QTabWidget*>(widget); tabs && TabsId::of(name)) {
        connect(tabs, &QTabWidget::currentChanged, this, [this, control = *TabsId::of(name), tabs](int index) {
            // currentChanged also fires for setCurrentIndex in applyTabs, and with -1 when the
            // last tab goes.
            if (applying_ || index < 0) return;
            if (const auto page = Control::find(tabs->widget(index)->objectName()))
                if (const auto shown = PageId::of(*page)) window_.setCurrentTab(control, *shown);
        });
    }
    apply(widget);
}

void StateBinder::changed(const QString& control) {
    auto it = widgets_.find(control);
    if (it == widgets_.end()) return;
    for (const QPointer<QWidget>& widget : *it)
        if (widget) apply(widget);
}

void StateBinder::apply(QWidget* widget) {
    // Only widgets that passed bind come here, so the name is a control's as long as nobody
    // renames a bound widget.
    const Control name = *Control::find(widget->objectName());
    const QString text = window_.text(name);
    applying_ = true;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(text);
    } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        check->setText(text);
        if (const auto box = CheckBoxId::of(name)) check->setChecked(window_.checked(*box));
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // A check box is a QAbstractButton too, so its branch must stay ahead of this one or its
        // tick would not be set.
        button->setText(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // setText moves the cursor to the end, so equal text is left alone while the user types.
        if (edit->text() != text) edit->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        const auto selector = ComboBoxId::of(name);
        const QStringList items = selector ? window_.list(*selector).items() : QStringList();
        QStringList shown;
        for (int i = 0; i < combo->count(); ++i) shown.append(combo->itemText(i));
        if (shown != items) {
            combo->clear();
            combo->addItems(items);
        }
        // Text that is not among the items gives -1, which leaves nothing selected.
        combo->setCurrentIndex(combo->findText(text));
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        list->clear();
        if (const auto box = ListBoxId::of(name)) list->addItems(window_.list(*box).items());
    } else if (auto* progress = qobject_cast<QProgressBar*>(widget); progress && name == kProgress) {
        const ProgressState& state = window_.progress();
        // Range first: setValue ignores a value outside the range, so 40 would be lost while the
        // old maximum is 10.
        progress->setRange(state.minimum, state.maximum);
        progress->setValue(state.position);
    } else if (auto* status = qobject_cast<QStatusBar*>(widget)) {
        status->showMessage(text);
    } else if (qobject_cast<QTabWidget*>(widget)) {
        applyTabs(widget);
    }
    if (widget->isWindow()) {
        if (!text.isEmpty()) widget->setWindowTitle(text);
    } else if (QTabWidget* owner = tabOwner(widget)) {
        // A page's text is its tab's caption. Its visibility is left alone, because the tab widget
        // itself shows and hides pages.
        owner->setTabText(owner->indexOf(widget), text);
    } else {
        widget->setVisible(window_.visible(name) && !neverVisible_.contains(name));
    }
    widget->setToolTip(window_.toolTip(name));
    widget->setEnabled(window_.enabled(name));
    applying_ = false;
}

void StateBinder::applyTabs(QWidget* widget) {
    auto* tabs = static_cast<QTabWidget*>(widget);
    const auto control = TabsId::of(*Control::find(tabs->objectName()));
    if (!control) return;
    const QString page = window_.currentTab(*control);
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->widget(i)->objectName() == page) tabs->setCurrentIndex(i);
}

}  // namespace vantrel
