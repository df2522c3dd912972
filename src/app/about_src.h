#pragma once

#include <QDialog>

#include "model/app_context.h"
#include "model/handlers.h"

namespace vantrel {

class StateBinder;

// The About box: texts from the window state under its control names (the
// language's texts are put there by the AboutLanguageLoad handler when the
// box is shown), links opened through the desktop.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    TAboutBox(AppContext& context, const Handlers& handlers, QWidget* parent = nullptr);

    // The address a link label opens, empty when it has none.
    QString linkTarget(const QString& linkLabel) const;
    void openLink(const QString& linkLabel);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();

    AppContext& context_;
    const Handlers& handlers_;
    StateBinder* binder_;
};

}  // namespace vantrel
