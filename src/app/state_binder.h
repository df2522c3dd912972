#pragma once

#include <functional>

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include "model/window_state.h"

class QComboBox;

namespace vantrel {

// Keeps widgets in step with the window state of the same name: texts,
// captions, check marks, list items, the current tab, visibility and the
// enabled state; the user's edits of check boxes, edit fields, the language
// selector and tabs are written back. A widget's object name is its control name.
class StateBinder : public QObject {
    Q_OBJECT
public:
    StateBinder(WindowState& window, QObject* parent = nullptr);

    // Binds every named widget below root (root included).
    void bindTree(QWidget* root);
    void bind(QWidget* widget);
    // Controls that exist but are never shown, whatever the state says.
    void keepHidden(const QString& control) { neverVisible_.insert(control); }

    // What a pick of a new item in the drop-down list does, after the state
    // took its text; a list without one only changes the state.
    void onListPick(QComboBox* list, std::function<void()> pick) { listPicks_[list] = std::move(pick); }

private:
    void changed(const QString& control);
    void apply(QWidget* widget);
    void applyTabs(QWidget* tabWidget);

    WindowState& window_;
    QHash<QString, QList<QPointer<QWidget>>> widgets_;
    QSet<QString> neverVisible_;
    QHash<const QComboBox*, std::function<void()>> listPicks_;
    bool applying_ = false;
};

}  // namespace vantrel
