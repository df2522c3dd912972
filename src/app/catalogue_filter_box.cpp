#include "app/catalogue_filter_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>

namespace vantrel {

QWidget* BuildCatalogueFilterBox(QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(4, 1, 4, 1);
    layout->setSpacing(6);
    auto* caption = new QLabel(box);
    caption->setObjectName(QStringLiteral("Label_ReplaysFilter"));
    auto* field = new QLineEdit(box);
    field->setObjectName(QStringLiteral("ed_ReplaysFilter"));
    field->setClearButtonEnabled(true);
    field->setMinimumWidth(220);
    // Esc empties the field, which shows every row again.
    new QShortcut(QKeySequence(Qt::Key_Escape), field, field, &QLineEdit::clear, Qt::WidgetShortcut);
    auto* count = new QLabel(box);
    count->setObjectName(QStringLiteral("Label_ReplaysCount"));
    count->setMinimumWidth(110);
    layout->addWidget(caption);
    layout->addWidget(field);
    layout->addWidget(count);
    return box;
}

}  // namespace vantrel
