/*
 * Fetches tank short names from the configured encyclopedias into the nation sections of tanks.ini
 * and reports progress as lines of memo_. FormShow resets the showing; FormActivate then runs
 * UpdateTankNames, which calls updateFrom for each source with an application id. That sends one
 * GET through request, parses and filters the answer and writes the names in a single batch.
 * StopUpdate can come in while request waits; stopped_ carries it back, so updateFrom returns
 * before it writes anything.
 */
#include "updater/techscollect_src.h"

#include "refdata/encyclopedia_answer.h"
#include "refdata/ini_store.h"
#include "updater/answer_bounds.h"
#include "updater/nation_sections.h"
#include "updater/techs_texts.h"
#include "model/control_names.h"

namespace vantrel {
namespace {

const QString kOptions = QStringLiteral("options");
const QString kLangTanks = QStringLiteral("LangTanks");

bool holdsLineBreak(const QString& text) {
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

}  // namespace

bool BreaksTanksIni(const QString& nation, const QString& tag, const QString& shortName) {
    if (nation.isEmpty() || tag.isEmpty()) return true;
    if (holdsLineBreak(nation) || holdsLineBreak(tag) || holdsLineBreak(shortName)) return true;
    // The short name is the value of the key, so it may be empty or hold "=" and "]"; only a line
    // break rules it out.
    return nation.contains(QLatin1Char(']')) || tag.contains(QLatin1Char('=')) || tag.contains(QLatin1Char(']'));
}

// Works on the integer remainder, so a tie is exact: 1 of 8 is 12 rest 4, a tie on an even
// quotient, and stays 12; 3 of 8 is 37 rest 4 and becomes 38.
int ProgressPercent(qsizetype index, qsizetype total) {
    if (total <= 0) return 0;
    const qint64 scaled = qint64(index) * 100;
    qint64 quotient = scaled / total;
    const qint64 twiceRest = (scaled % total) * 2;
    if (twiceRest > total || (twiceRest == total && quotient % 2 != 0)) ++quotient;
    return int(quotient);
}

TechsCollectModel::TechsCollectModel(QString tanksIniPath, HttpGet& http)
    : tanksIniPath_(std::move(tanksIniPath)), http_(http) {}

// The language code is taken from its holder, which must therefore be set before the dialog shows.
void TechsCollectModel::FormShow() {
    memo_.clear();
    if (memoChanged_) memoChanged_();
    updatedThisShowing_ = false;
    TechsLanguageLoad(text(ctl::Label_techs_language));
}

void TechsCollectModel::FormActivate() {
    if (updatedThisShowing_) return;
    // Set before the update starts: the dialog may go on handling events while the request waits,
    // and a second activation must not start a second update.
    updatedThisShowing_ = true;
    repaint();
    UpdateTankNames(text(ctl::Label_techs_language));
}

void TechsCollectModel::Button1Click() {
    if (close_) close_();
}

void TechsCollectModel::TechsLanguageLoad(const QString& lang) { LoadTechsTexts(window_, tanksIniPath_, lang); }

void TechsCollectModel::UpdateTankNames(const QString& lang) {
    IniStore store(tanksIniPath_);
    // Compared once, before the loop, because updateFrom stores lang under the same key and a
    // later comparison would find no change.
    const bool languageChanged = lang != store.readString(kOptions, kLangTanks, QStringLiteral("ru"));
    bool asked = false;
    for (const EncyclopediaSource& source : kEncyclopedias) {
        const QString applicationId =
            store.readString(kOptions, QString::fromLatin1(source.applicationIdKey), {}).trimmed();
        if (applicationId.isEmpty()) continue;
        // A later source starts below all earlier lines: if the first one left three, the next
        // writes from index 3.
        const int firstLine = asked ? int(memo_.size()) : 0;
        const bool replaceNames = languageChanged && !asked;
        asked = true;
        // False means stopped and ends the whole update; a failed request returns true, so the
        // next source is still asked.
        if (!updateFrom(store, source, applicationId, lang, replaceNames, firstLine)) return;
    }
    if (!asked) setLine(0, text(ctl::Label_techs_no_app_id));
}

bool TechsCollectModel::updateFrom(IniStore& store, const EncyclopediaSource& source, const QString& applicationId,
                                   const QString& lang, bool replaceNames, int firstLine) {
    const QString endpoint =
        store.readString(kOptions, QString::fromLatin1(source.urlKey), QString::fromLatin1(source.defaultUrl));
    // The Western encyclopedia's lines stand as they always did; another one's carry its game's name.
    const RealmFacts& game = FactsOf(source.realm);
    const QString lead =
        source.realm == Realm::Western
            ? QString()
            : QString::fromUtf8(lang == QLatin1String("ru") ? game.clientName : game.englishName) +
                  QStringLiteral(": ");

    const QString msg1 = lead + text(ctl::Label_techs_msg1);
    setLine(firstLine, msg1);
    // The query is added with "?", so a configured endpoint must not bring a query of its own.
    const std::optional<HttpResponse> response =
        request(endpoint + QStringLiteral("?application_id=") + applicationId +
                QStringLiteral("&fields=nation,short_name,tag&language=") + lang);
    // Checked before the missing response, otherwise a stop by the user would be reported as a
    // network failure.
    if (stopped_) return false;
    if (!response) {
        // The wait ends visibly: line 1 alone would read as still waiting.
        setLine(firstLine + 1, failureLine());
        return true;
    }
    setLine(firstLine, msg1 + QStringLiteral("OK"));
    repaint();

    const QString msg2 = text(ctl::Label_techs_msg2);
    if (response->status != 200) {
        setLine(firstLine + 1, msg2);
        return true;
    }
    const EncyclopediaAnswer answer = ParseEncyclopediaAnswer(response->body);
    switch (answer.kind) {
    case EncyclopediaAnswer::Kind::NotAnObject:
        setLine(firstLine + 1, text(ctl::Label_techs_msg3));
        return true;
    case EncyclopediaAnswer::Kind::ApiError:
        appendLine(answer.errorMessage ? msg2 + QLatin1Char(' ') + *answer.errorMessage : msg2);
        return true;
    case EncyclopediaAnswer::Kind::DataNotObject:
        setLine(firstLine + 1, text(ctl::Label_techs_msg4));
        return true;
    case EncyclopediaAnswer::Kind::Data:
        break;
    }

    const QString processing = text(ctl::Label_techs_processing);
    const qsizetype total = qsizetype(answer.entries.size());
    // Counts the names the store accepted. Without replaceNames a stored tag is passed over, so an
    // answer with nothing new ends at 0 and reports msg7.
    int written = 0;
    bool saved = false;
    NationSections nations(store);
    AnswerBounds bounds;
    {
        // Thousands of names, one replace of the file.
        IniStore::Batch batch(store);
        for (qsizetype i = 0; i < total; ++i) {
            const std::optional<TankNameEntry>& entry = answer.entries[size_t(i)];
            // The order matters: the optional is tested before it is dereferenced, and bounds sees
            // only entries that passed the other checks, so refused() does not count malformed
            // ones.
            if (!entry || BreaksTanksIni(entry->nation, entry->tag, entry->shortName) ||
                !nations.accepts(entry->nation) || !bounds.admits(entry->nation, entry->tag, entry->shortName))
                continue;
            // The store refuses keys that would read as a comment or a section:
            // such an entry is not counted either.
            if ((replaceNames || !store.hasKey(entry->nation, entry->tag)) &&
                store.writeString(entry->nation, entry->tag, entry->shortName))
                ++written;
            // Uses the position in the answer, not the number written. Four accepted entries show
            // 0, 25, 50 and 75, and skipped ones leave the line as it was.
            setLine(firstLine + 1, processing + QStringLiteral(": ") + QString::number(ProgressPercent(i, total)) +
                                       QLatin1Char('%'));
        }
        // Part of the same batch, so the language mark reaches the file together with the names it
        // describes.
        store.writeString(kOptions, kLangTanks, lang);
        saved = batch.commit();
    }
    if (!saved)
        appendLine(text(ctl::Label_techs_save_failed) + QLatin1Char(' ') +
                   (store.writeFailure() ? store.writeFailure()->reason : QString()));
    else if (written > 0)
        appendLine(text(ctl::Label_techs_msg5) + QLatin1Char(' ') + QString::number(written) + QLatin1Char(' ') +
                   text(ctl::Label_techs_msg6));
    else
        appendLine(text(ctl::Label_techs_msg7));
    // Each arg() fills the lowest marker left, so the calls must keep the order %1 to %4 of the
    // text.
    if (bounds.refused() > 0)
        appendLine(text(ctl::Label_techs_capped)
                       .arg(bounds.refused())
                       .arg(AnswerBounds::kMaxNations)
                       .arg(AnswerBounds::kMaxNamesPerNation)
                       .arg(AnswerBounds::kMaxTextLength));
    return true;
}

// Returns nothing when the request failed or was stopped before it began; the caller tells the two
// apart by stopped_.
std::optional<HttpResponse> TechsCollectModel::request(const QString& url) {
    std::optional<HttpResponse> response;
    // Cleared before requesting_ is raised: StopUpdate acts only once requesting_ is set, so its
    // stop cannot be overwritten here.
    stopped_ = false;
    requesting_ = true;
    const auto work = [&] {
        if (!stopped_) response = http_.get(url);
    };
    // The work refers to the local response, so runAside_ must not return before the work has
    // finished.
    if (runAside_)
        runAside_(work);
    else
        work();
    requesting_ = false;
    return response;
}

void TechsCollectModel::StopUpdate() {
    if (!requesting_) return;
    // Raised before the cancel, so the flag is already visible when the cancelled get returns.
    stopped_ = true;
    http_.cancel();
}

QString TechsCollectModel::failureLine() const {
    namespace holders = techs_failure_holders;
    Control holder = holders::kOther;
    switch (http_.lastFailure()) {
    case HttpFailure::UnknownHost:
        holder = holders::kUnknownHost;
        break;
    case HttpFailure::NoConnection:
        holder = holders::kNoConnection;
        break;
    case HttpFailure::TimedOut:
        holder = holders::kTimedOut;
        break;
    case HttpFailure::Tls:
        holder = holders::kTls;
        break;
    case HttpFailure::TooLarge:
        holder = holders::kTooLarge;
        break;
    case HttpFailure::Status:
        holder = holders::kStatus;
        break;
    case HttpFailure::None:
    case HttpFailure::Other:
        break;
    }
    QString why = text(holder);
    // Only a status failure carries a number: for 404 the line is msg2, the status text and 404.
    if (http_.lastFailure() == HttpFailure::Status) why += QLatin1Char(' ') + QString::number(http_.lastStatus());
    return text(ctl::Label_techs_msg2) + QLatin1Char(' ') + why;
}

void TechsCollectModel::setLine(int index, const QString& text) {
    bool grown = false;
    // Fills the gap with empty lines: index 2 in an empty memo adds three. A grown memo is
    // announced even if the new text is empty.
    while (memo_.size() <= index) {
        memo_.append(QString());
        grown = true;
    }
    // An unchanged line costs no repaint: the progress line repeats its
    // percentage across hundreds of entries.
    if (!grown && memo_[index] == text) return;
    memo_[index] = text;
    if (memoChanged_) memoChanged_();
}

void TechsCollectModel::appendLine(const QString& text) {
    memo_.append(text);
    if (memoChanged_) memoChanged_();
}

void TechsCollectModel::repaint() {
    if (repaint_) repaint_();
}

}  // namespace vantrel
