// tanks.ini on a disk that runs full: the window's close and the tank-name
// update keep the file byte for byte and say which file and why.
#include "hostile_files.h"
#include "refdata/ini_store.h"
#include "updater/techscollect_src.h"
#include "support/fake_desktop.h"
#include "support/small_filesystem.h"
#include "window/vantrel_model.h"
#include "model/control_names.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace vantrel {
namespace {

using hardening::ReadFile;
using hardening::WriteFile;

// The two ways a disk is full here: a real small file system that is filled
// (needs the right to mount) and a file size limit on the process.
enum class Disk { FilledTmpfs, SizeLimit };

std::string diskName(const ::testing::TestParamInfo<Disk>& info) {
    return info.param == Disk::FilledTmpfs ? "FilledTmpfs" : "SizeLimit";
}

class FullDiskTest : public ::testing::TestWithParam<Disk> {
protected:
    void SetUp() override {
        if (GetParam() == Disk::FilledTmpfs) {
            tmpfs = std::make_unique<testing::SmallFilesystem>();
            if (!tmpfs->mounted()) GTEST_SKIP() << qPrintable(tmpfs->whyNot());
            programDir = tmpfs->path();
        } else {
            ASSERT_TRUE(home.isValid());
            programDir = home.path();
        }
        ASSERT_TRUE(WriteFile(iniPath(), ReadFile(QStringLiteral(VANTREL_SOURCE_DIR "/data/tanks.ini"))));
        ASSERT_TRUE(IniStore(iniPath()).writeString(QStringLiteral("options"), QStringLiteral("ApplicationId"),
                                                    QStringLiteral("0123456789abcdef0123456789abcdef")));
        original = ReadFile(iniPath());
    }
    QString iniPath() const { return QDir(programDir).filePath(QStringLiteral("tanks.ini")); }
    int expectedError() const { return GetParam() == Disk::FilledTmpfs ? ENOSPC : EFBIG; }

    // Runs the action on the full disk.
    void whileFull(const std::function<void()>& action) {
        if (tmpfs) {
            ASSERT_TRUE(tmpfs->fill());
            action();
            return;
        }
        const testing::FileSizeLimit limit(1024);
        action();
    }
    // Nothing of the failed write is left: the file and (on tmpfs) the filler.
    void expectFileKept() {
        EXPECT_EQ(ReadFile(iniPath()), original);
        QStringList expected{QStringLiteral("tanks.ini")};
        if (tmpfs) expected.prepend(QStringLiteral("filler"));
        EXPECT_EQ(testing::FolderEntries(programDir), expected);
    }

    std::unique_ptr<testing::SmallFilesystem> tmpfs;
    QTemporaryDir home;
    QString programDir;
    QByteArray original;
};

TEST_P(FullDiskTest, TheWindowsCloseKeepsTanksIniAndSaysWhichFileAndWhy) {
    WindowState window;
    testing::FakeDesktop desktop;
    VantrelModel model(window, desktop, programDir);
    model.handlers().FormCreate();
    window.setChecked(ctl::MultiGroupPlayers, !window.checked(ctl::MultiGroupPlayers));
    whileFull([&] { model.handlers().FormClose(); });
    EXPECT_EQ(desktop.messages, QStringList{QStringLiteral("Не удалось записать настройки в %1. %2")
                                                .arg(iniPath(), SystemErrorText(expectedError()))});
    expectFileKept();
}

// Answers the one GET with a few tank names.
class TwoTanks : public HttpGet {
public:
    std::optional<HttpResponse> get(const QString&) override {
        return HttpResponse{200, R"({"status":"ok","data":{)"
                                 R"("1":{"nation":"ussr","short_name":"T-34 new","tag":"R04_T-34_new"},)"
                                 R"("2":{"nation":"germany","short_name":"Maus new","tag":"G42_Maus_new"}}})"};
    }
};

TEST_P(FullDiskTest, TheUpdateKeepsTanksIniAndNeverSaysNamesWereAdded) {
    TwoTanks http;
    TechsCollectModel dialog(iniPath(), http);
    dialog.setText(ctl::Label_techs_language, QStringLiteral("ru"));
    dialog.FormShow();
    whileFull([&] { dialog.FormActivate(); });
    ASSERT_FALSE(dialog.memo().isEmpty());
    EXPECT_EQ(dialog.memo().last(),
              QStringLiteral("Не удалось записать tanks.ini. ") + SystemErrorText(expectedError()));
    EXPECT_FALSE(dialog.memo().join(u'\n').contains(QStringLiteral("добавлено")));
    expectFileKept();
}

INSTANTIATE_TEST_SUITE_P(Disks, FullDiskTest, ::testing::Values(Disk::FilledTmpfs, Disk::SizeLimit), diskName);

}  // namespace
}  // namespace vantrel
