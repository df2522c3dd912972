#include <gtest/gtest.h>
#ifndef _WIN32
#include <unistd.h>
#endif

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include "export/html_export.h"
#include "exported_series.h"
#include "support/file_bytes.h"

using namespace vantrel;

namespace {

// A page beside the export that loads it in a frame, clicks each tab link in
// turn and writes down, after each step, which tab blocks the browser shows
// and which block lies on top at the centre of the chosen tab's table.
const char* const kWrapper = R"(<html><body><pre id="result">pending</pre>
<iframe id="page" src="%1" width="1200" height="900"></iframe>
<script>
var frame = document.getElementById('page');
frame.onload = function() {
  var doc = frame.contentDocument, ids = ['exp', 'frg', 'dmg', 'sup', 'sht', 'tot', 'add'], out = [];
  var clicks = ids.concat(['exp']);
  function block(id) { return doc.getElementById(id).nextElementSibling; }
  function state(label, id) {
    var shown = [];
    ids.forEach(function(each) {
      if (doc.defaultView.getComputedStyle(block(each)).visibility == 'visible') shown.push(each);
    });
    var box = block(id).querySelector('table').getBoundingClientRect();
    var hit = doc.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
    var owner = hit && hit.closest('div.tab');
    out.push(label + ' top=' + (owner ? owner.previousElementSibling.id : 'none') + ' visible=' + shown.join(','));
  }
  state('start', 'exp');
  var i = 0;
  function next() {
    if (i == clicks.length) { document.getElementById('result').textContent = out.join(' | '); return; }
    var id = clicks[i++];
    doc.querySelector('a[href="#' + id + '"]').click();
    setTimeout(function() { state(id, id); next(); }, 50);
  }
  next();
};
</script></body></html>
)";

}  // namespace

TEST(HtmlExportInBrowser, ShowsTheExperienceTableFirstAndEachTabOnItsLink) {
    const QString chromium = QStandardPaths::findExecutable("chromium");
    if (chromium.isEmpty()) GTEST_SKIP() << "chromium is not installed: the browser check of the page is skipped";

    vantrel::testing::ExportedSeries fx;
    // A counted battle of the author adds the small tab of the author's statistics.
    fx.author[AuthorFigure::Battles] = 1;
    HTMLExportClick(fx.context, fx, [] { return QDateTime(QDate(2019, 11, 21), QTime(14, 5, 9)); });
    ASSERT_EQ(fx.desktop.opened.size(), 1) << fx.desktop.messages.join("|").toStdString();
    const QString page = fx.desktop.opened.front();

    const QString wrapper = QDir(fx.folder.path()).filePath("wrapper.html");
    ASSERT_TRUE(vantrel::testing::writeBytes(
        wrapper,
        QString::fromUtf8(kWrapper).arg(QUrl::fromLocalFile(page).toString(QUrl::FullyEncoded)).toUtf8()));

    QTemporaryDir profile;
    QStringList arguments = {"--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                             "--disable-component-update", "--disable-sync", "--user-data-dir=" + profile.path(),
                             // The frame's document is read from the wrapper, both local files.
                             "--allow-file-access-from-files", "--virtual-time-budget=10000", "--dump-dom",
                             QUrl::fromLocalFile(wrapper).toString(QUrl::FullyEncoded)};
#ifndef _WIN32
    if (geteuid() == 0) arguments.prepend("--no-sandbox");
#endif
    QProcess browser;
    browser.start(chromium, arguments);
    ASSERT_TRUE(browser.waitForFinished(120000)) << "chromium did not finish";
    const QString dom = QString::fromUtf8(browser.readAllStandardOutput());
    const auto match = QRegularExpression(R"(<pre id="result">([^<]*)</pre>)").match(dom);
    ASSERT_TRUE(match.hasMatch())
        << dom.left(2000).toStdString()
        << QString::fromLocal8Bit(browser.readAllStandardError()).right(2000).toStdString();
    // The experience block shows until a link picks another; each block shows
    // alone once its link is clicked, so no larger one shows through a smaller.
    EXPECT_EQ(match.captured(1).toStdString(),
              "start top=exp visible=exp | exp top=exp visible=exp | frg top=frg visible=frg | "
              "dmg top=dmg visible=dmg | sup top=sup visible=sup | sht top=sht visible=sht | "
              "tot top=tot visible=tot | add top=add visible=add | exp top=exp visible=exp");
}
