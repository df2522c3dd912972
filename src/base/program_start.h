#pragma once

#include <QString>
#include <QStringList>

namespace vantrel {

// A program to start with its arguments (handed over as they are, never
// through a shell) in its folder; environment holds the variables set beyond
// the inherited ones ("NAME=value").
struct ProgramStart {
    QString program;
    QStringList arguments;
    QString folder;
    QStringList environment;
    friend bool operator==(const ProgramStart&, const ProgramStart&) = default;
};

}  // namespace vantrel
