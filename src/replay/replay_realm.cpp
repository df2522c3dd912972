#include "replay/replay_realm.h"

#include "base/replay_file_patterns.h"

namespace vantrel {

namespace {

// The clients write the blanks of their name as no-break spaces.
bool namesMirTankov(const json::Value& startRecord) {
    QString xml = json::qtext(json::readMember(startRecord, "clientVersionFromXml").value_or(std::string()));
    xml.replace(QChar(0x00a0), u' ');
    return xml.contains(QString::fromUtf8(FactsOf(Realm::MirTankov).clientName), Qt::CaseInsensitive);
}

}  // namespace

Realm ReplayRealm(const QString& path, const json::Value& startRecord) {
    if (RealmOfFileName(path) == Realm::MirTankov || namesMirTankov(startRecord)) return Realm::MirTankov;
    return Realm::Western;
}

}  // namespace vantrel
