/*
 * Turns a replay's start record into a version text and an integer for comparing versions. The
 * integer is built from the text, so both follow the same choice between the exe and xml members.
 * When the xml member is absent or malformed, the exe text stands even if it is all zeros.
 */
#include "replay/client_version.h"

#include "base/conversion_error.h"

#include <QStringList>

namespace vantrel {

namespace {

bool isAllZeros(const QString& version) {
    bool anyDigit = false;
    for (QChar c : version) {
        if (c == u'0')
            anyDigit = true;
        else if (c != u'.' && c != u',' && c != u' ')
            return false;
    }
    // An empty text or one of separators alone is not all zeros, so the xml member is not
    // consulted for it.
    return anyDigit;
}

// "World of Tanks v.1.13.0.1 #65" gives "1.13.0.1"; "v.1.14" gives "1.14.0.0".
std::optional<QString> xmlVersion(const json::Value& startRecord) {
    const auto xml = json::readMember(startRecord, "clientVersionFromXml");
    if (!xml) return std::nullopt;
    const QString text = json::qtext(*xml);
    const qsizetype at = text.indexOf(QStringLiteral("v."));
    if (at < 0) return std::nullopt;
    qsizetype end = text.indexOf(u' ', at + 2);
    if (end < 0) end = text.size();
    QStringList parts = text.mid(at + 2, end - at - 2).split(u'.');
    for (const QString& part : parts) {
        // An empty part, as in "v.1..2" or a bare "v.", rejects the whole text.
        if (part.isEmpty()) return std::nullopt;
        for (QChar c : part)
            if (c < u'0' || c > u'9') return std::nullopt;
    }
    while (parts.size() < 4) parts.append(QStringLiteral("0"));
    return parts.join(u'.');
}

}  // namespace

QString ClientVersionText(const json::Value& startRecord) {
    const QString exe = json::qtext(json::readMember(startRecord, "clientVersionFromExe").value_or(std::string()));
    if (isAllZeros(exe)) {
        if (auto xml = xmlVersion(startRecord)) return *xml;
    }
    return exe;
}

int ClientVersionCode(const json::Value& startRecord) {
    QString text = ClientVersionText(startRecord);
    text.remove(u' ').remove(u',').remove(u'.');
    text.replace(QStringLiteral("08100"), QStringLiteral("0810"))
        .replace(QStringLiteral("08110"), QStringLiteral("0811"));
    bool ok = false;
    const int code = text.toInt(&ok);
    if (!ok) throw ConversionError(text);
    return code;
}

}  // namespace vantrel
