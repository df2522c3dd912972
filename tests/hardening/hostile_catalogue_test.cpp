// A catalogue scan over a folder of broken and huge files: one row per file,
// the broken ones as rows of their kind, and every file left as it was.
#include "catalogue/catalogue_row.h"
#include "catalogue/catalogue_fixture.h"
#include "hostile_files.h"
#include "support/catalogue_battle.h"

#include <QFileInfo>

namespace vantrel::testing {
namespace {

class HostileCatalogue : public CatalogueFixture {};

TEST_F(HostileCatalogue, BrokenAndHugeFilesGiveRowsAndStayAsTheyWere) {
    const BattleBuilder battle = CatalogueBattle();
    const QByteArray whole = battle.file().bytes();
    QMap<QString, QByteArray> files;  // file name -> bytes
    files.insert("good.wotreplay", whole);
    files.insert("empty.wotreplay", QByteArray());
    for (const hardening::Cut& cut : hardening::CutsInsideEachBlock(battle))
        files.insert(QStringLiteral("cut%1.wotreplay").arg(cut.length, 6, 10, QLatin1Char('0')),
                     whole.left(cut.length));
    for (auto it = files.begin(); it != files.end(); ++it)
        ASSERT_TRUE(hardening::WriteFile(replayFolder() + it.key(), it.value()));
    ASSERT_TRUE(hardening::WriteFileWithoutLineBreak(replayFolder() + "huge.wotreplay", qint64(200) << 20));

    page.bt_RefreshClick();

    ASSERT_EQ(all().rowCount(), 1 + files.size() + 1);
    // A complete row keeps its path; the others show the file in the version column.
    auto nameOf = [this](int r) {
        const QString path = all().cell(kCataloguePathColumn, r);
        return QFileInfo(path.isEmpty() ? all().cell(kCatalogueVersionColumn, r) : path).fileName();
    };
    QStringList names;
    for (int r = 1; r < all().rowCount(); ++r) names.append(nameOf(r));
    names.sort();
    QStringList expected = files.keys();
    expected.append("huge.wotreplay");
    expected.sort();
    EXPECT_EQ(names, expected) << "every file has its row";
    for (int r = 1; r < all().rowCount(); ++r) {
        const QString name = nameOf(r);
        SCOPED_TRACE(name.toStdString());
        const bool error = all().cell(0, r) == "Ошибка";
        if (name == "good.wotreplay") {
            EXPECT_FALSE(error);
            EXPECT_EQ(all().cell(kCataloguePathColumn, r), replayFolder() + name);
        }
        if (name == "huge.wotreplay" || name == "empty.wotreplay") {
            EXPECT_TRUE(error);
        }
    }
    for (auto it = files.begin(); it != files.end(); ++it)
        EXPECT_EQ(hardening::ReadFile(replayFolder() + it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(QFileInfo(replayFolder() + "huge.wotreplay").size(), qint64(200) << 20);
}

}  // namespace
}  // namespace vantrel::testing
