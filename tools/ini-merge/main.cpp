// vantrel-ini-merge SHIPPED TARGET: the build and the install bring the
// user's tanks.ini up to the shipped one (see MergeShippedIni); a missing
// TARGET becomes a copy of SHIPPED.
#include <QCoreApplication>
#include <cstdio>

#include "base/program_arguments.h"
#include "refdata/shipped_ini_merge.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = vantrel::ProgramArguments(argc, argv);
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: vantrel-ini-merge SHIPPED TARGET\n");
        return 2;
    }
    const QString& target = arguments[2];
    const vantrel::ShippedIniMerge merge = vantrel::MergeShippedIni(arguments[1], target);
    if (merge.failure) {
        std::fprintf(stderr, "vantrel-ini-merge: %s\n", qPrintable(*merge.failure));
        return 1;
    }
    if (merge.copied)
        std::printf("%s: the shipped file copied\n", qPrintable(target));
    else if (merge.addedKeys > 0)
        std::printf("%s: %d shipped keys added (%d new sections)\n", qPrintable(target), merge.addedKeys,
                    merge.addedSections);
    return 0;
}
