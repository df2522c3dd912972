#pragma once

#include <QString>
#include <stdexcept>

namespace vantrel {

// Why a single-battle analysis stopped without a message of its own; the
// analysis turns it into one localized message naming the replay. The member
// is for developers (tests, the probe): the user reads plain words.
class SingleAnalysisError : public std::runtime_error {
public:
    enum class Kind {
        Undecodable,    // the decoder gave up without showing anything
        MissingMember,  // member() is absent from the header or the author's results
        NotANumber,     // text() (of member(), when known) is no number
        OldVersion,     // the replay comes from a client older than the analysis reads
    };

    SingleAnalysisError(Kind kind, QString member, QString text = QString())
        : std::runtime_error(member.toStdString()),
          kind_(kind),
          member_(std::move(member)),
          text_(std::move(text)) {}

    static SingleAnalysisError undecodable() { return {Kind::Undecodable, QString()}; }
    static SingleAnalysisError oldVersion() { return {Kind::OldVersion, QString()}; }
    static SingleAnalysisError missing(const QString& member) { return {Kind::MissingMember, member}; }
    static SingleAnalysisError notANumber(const QString& member, const QString& text) {
        return {Kind::NotANumber, member, text};
    }

    Kind kind() const { return kind_; }
    const QString& member() const { return member_; }
    const QString& text() const { return text_; }

private:
    Kind kind_;
    QString member_;
    QString text_;
};

}  // namespace vantrel
