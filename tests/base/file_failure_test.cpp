#include "base/file_failure.h"

#include <gtest/gtest.h>

#include <QDir>

namespace vantrel::testing {
namespace {

// The first text takes the path and the reason, the second the number of files.
const FileFailureTexts kTexts{QStringLiteral("Не удалось записать файл \"%1\". %2"),
                              QStringLiteral("(всего файлов: %1)")};

struct MessageCase {
    const char* name;
    std::vector<FileFailure> failures;
    QString message;
};

TEST(FileFailuresMessage, TheFirstFileInFullAndHowManyFailed) {
    const FileFailure first{QStringLiteral("/home/player/replays/a.wotreplay"), QStringLiteral("File exists")};
    const FileFailure second{QStringLiteral("/home/player/replays/b.wotreplay"), QStringLiteral("File too large")};
    const MessageCase cases[] = {
        {"none", {}, QString()},
        {"one",
         {first},
         QStringLiteral("Не удалось записать файл \"/home/player/replays/a.wotreplay\". File exists")},
        {"two",
         {first, second},
         QStringLiteral(
             "Не удалось записать файл \"/home/player/replays/a.wotreplay\". File exists (всего файлов: 2)")},
        // A path or reason holding a place marker is put in as it stands.
        {"markers in the path",
         {{QStringLiteral("/tmp/%2 100%/a.png"), QStringLiteral("%1")}},
         QStringLiteral("Не удалось записать файл \"/tmp/%2 100%/a.png\". %1")},
    };
    // The path is shown as the system writes it (backslashes on Windows).
    for (const MessageCase& c : cases)
        EXPECT_EQ(FileFailuresMessage(c.failures, kTexts), QDir::toNativeSeparators(c.message)) << c.name;
}

}  // namespace
}  // namespace vantrel::testing
