/*
 * Turns the replay author's summed counters into the finished statistics texts and writes them to
 * the window's labels. AuthorStatisticsTexts first gives each counter label its plain number, then
 * replaces most of these with averages, percentages and total/average pairs, and last regroups the
 * pairs in the window's words. Later steps read or overwrite what earlier ones stored in
 * AuthorPageTexts, so their order matters. The window is only read while the texts are built;
 * AdditionalFinalize writes them, and RegroupPairLabel regroups a single label from the text it
 * already shows.
 */
#include "series/additional_finalize.h"

#include "base/user_locale.h"
#include "model/unit_words.h"
#include "model/window_state.h"
#include "tables/number_format.h"
#include "tables/utilites.h"
#include "model/control_names.h"
#include "series/author_counters.h"

namespace vantrel {

namespace {

const QString kZero = QStringLiteral("0");

using F = AuthorFigure;

// Quotients are taken in extended precision and shown in single precision.
QString twoDecimals(long double value) { return DecimalText2(float(value)); }

// The divisor must not be zero, which the callers test first. A half goes to the even neighbour: 5
// hits of 8 shots give 500 / 8 = 62.5, shown as 62.
QString roundedQuotient(long double dividend, long double divisor) {
    return QString::number(RoundHalfEven(dividend / divisor));
}

// The ratio keeps three decimals, cut: the first p + 3 characters, p the
// 1-based position of the decimal separator (0 when there is none).
QString ratioText(long double value) {
    const QString text = FormatGeneral(double(value), 15);
    // indexOf returns -1 when there is no separator, which makes p 0. In 2.34567 the separator has
    // index 1, so p is 2 and the first 5 characters, 2.345, remain.
    const qsizetype p = text.indexOf(decimalSeparator()) + 1;
    return text.left(p + 3);
}

// A value label and the counter it shows as a total with its per-battle average.
struct Pair {
    Control label;
    AuthorFigure figure;
};
const Pair kPairsBeforeSurvival[] = {{ctl::Label_m_shots, F::Shots},
                                     {ctl::Label_m_hits, F::Hits},
                                     {ctl::Label_m_hehits, F::ExplosionHits},
                                     {ctl::Label_m_pierced, F::Pierced},
                                     {ctl::Label_m_dmg, F::Damage},
                                     {ctl::Label_m_dmgrecieved, F::DamageReceived},
                                     {ctl::Label_m_shotsReceived, F::HitsReceived},
                                     {ctl::Label_m_potentialgot, F::PotentialReceived},
                                     {ctl::Label_m_spotted, F::Spotted},
                                     {ctl::Label_m_support, F::Radio},
                                     {ctl::Label_m_tracks, F::Tracks},
                                     {ctl::Label_m_damaged, F::Damaged},
                                     {ctl::Label_m_killed, F::Killed},
                                     {ctl::Label_m_capture, F::Capture},
                                     {ctl::Label_m_defend, F::Defend},
                                     {ctl::Label_m_lifetime, F::Lifetime}};
const Pair kPairsAfterSurvival[] = {{ctl::Label_m_mileage, F::Mileage}, {ctl::Label_m_exp, F::Experience},
                                    {ctl::Label_m_silver, F::Silver},   {ctl::Label_m_ammo, F::Ammo},
                                    {ctl::Label_m_repair, F::Repair},   {ctl::Label_m_equip, F::Equip},
                                    {ctl::Label_m_profit, F::Profit}};
// Holds the labels of both pair tables except lifetime and mileage, which are regrouped as minutes
// and kilometres. A label added to a pair table needs an entry here too if its thousands are to be
// grouped.
const Control kThousands[] = {ctl::Label_m_shots,         ctl::Label_m_dmg,          ctl::Label_m_dmgrecieved,
                              ctl::Label_m_shotsReceived, ctl::Label_m_potentialgot, ctl::Label_m_spotted,
                              ctl::Label_m_profit,        ctl::Label_m_exp,          ctl::Label_m_defend,
                              ctl::Label_m_capture,       ctl::Label_m_equip,        ctl::Label_m_repair,
                              ctl::Label_m_ammo,          ctl::Label_m_silver,       ctl::Label_m_support,
                              ctl::Label_m_tracks,        ctl::Label_m_killed,       ctl::Label_m_damaged,
                              ctl::Label_m_pierced,       ctl::Label_m_hits,         ctl::Label_m_hehits};

// A pair text regrouped in the window's words of minutes and seconds or of kilometres and metres.
QString regroupedPair(const WindowState& window, const QString& text, int kind) {
    // Any kind other than minutes takes the kilometre and metre words, thousands included.
    const QString large = window.text(kind == kRegroupMinutes ? kMinutesHolder : kKilometresHolder);
    const QString small = window.text(kind == kRegroupMinutes ? kSeriesSecondsHolder : kMetresHolder);
    return RegroupPairText(text, kind, large, small);
}

}  // namespace

void AuthorPageTexts::set(Control label, QString text) {
    // A label is held once: setting it again replaces the text but keeps its place in the list, so
    // all() yields a single, latest text per label.
    for (auto& [known, shown] : texts_)
        if (known == label) {
            shown = std::move(text);
            return;
        }
    texts_.emplace_back(label, std::move(text));
}

QString AuthorPageTexts::text(Control label) const {
    for (const auto& [known, shown] : texts_)
        if (known == label) return shown;
    return QString();
}

AuthorPageTexts AuthorStatisticsTexts(const WindowState& window, const AuthorCounters& c) {
    AuthorPageTexts t;
    // Once a battle is counted, only the wins and duration labels keep this plain number; the
    // others set here are overwritten below.
    for (const auto& [figure, label] : AuthorCounterLabels()) t.set(label, QString::number(c[figure]));
    const std::int64_t battles = c[F::Battles];
    // No counted battle: there is no average to show, and the zeros stand.
    if (battles == 0) return t;
    const std::int64_t wins = c[F::Wins];
    // Dividing by a long double keeps the fraction that integer division would drop: 1 win in 3
    // battles gives 100 / 3 = 33.33..., not 33.
    const long double b = battles;

    // Without shots the text is a bare 0, with no percent sign.
    t.set(ctl::Label_m_accuracy, c[F::Shots] == 0 ? kZero : roundedQuotient(c[F::Hits] * 100, c[F::Shots]) + u'%');
    t.set(ctl::Label_m_dmgpershot,
          c[F::Hits] == 0
              ? kZero
              : QString::number(RoundHalfEven((long double)c[F::Damage] / c[F::Hits] + c[F::ExplosionHits])));
    t.set(ctl::Label_m_dmgpergot,
          c[F::HitsReceived] == 0 ? kZero : roundedQuotient(c[F::DamageReceived], c[F::HitsReceived]));
    t.set(ctl::Label_m_potencpershot,
          c[F::HitsReceived] == 0 ? kZero : roundedQuotient(c[F::PotentialReceived], c[F::HitsReceived]));
    t.set(ctl::Label_m_pottorecieved,
          c[F::DamageReceived] == 0 ? kZero
                                    : ratioText((long double)c[F::PotentialReceived] / c[F::DamageReceived]));
    t.set(ctl::Label_m_battles, QString::number(wins) + u'/' + QString::number(battles) + QLatin1String("  (") +
                                    twoDecimals(wins * 100 / b) + QLatin1String("%)"));
    // The counter is a sum of per-battle percentages, so each battle weighs the same whatever its
    // length: 40 and 60 give 100 / 2 = 50.
    t.set(ctl::Label_m_lifetimeproc, twoDecimals(c[F::LifetimePercent] / b) + u'%');

    // The total stays a whole number and only the average has decimals: 7 over 2 battles pairs 7
    // with 3.5.
    auto toPair = [&](Control label, std::int64_t total) {
        t.set(label, QString::number(total) + QLatin1String(" / ") + twoDecimals(total / b));
    };
    for (const Pair& pair : kPairsBeforeSurvival) toPair(pair.label, c[pair.figure]);
    t.set(ctl::Label_m_survive, twoDecimals(c[F::Survived] * 100 / b) + u'%');
    for (const Pair& pair : kPairsAfterSurvival) toPair(pair.label, c[pair.figure]);

    // Reads back the pair stored above, so it must run after both toPair loops; run earlier, its
    // result would be overwritten by the pair.
    auto regroup = [&](Control label, int kind) { t.set(label, regroupedPair(window, t.text(label), kind)); };
    regroup(ctl::Label_m_lifetime, kRegroupMinutes);
    regroup(ctl::Label_m_mileage, kRegroupKilometres);
    for (const Control name : kThousands) regroup(name, kRegroupThousands);
    return t;
}

void AdditionalFinalize(WindowState& window, const AuthorCounters& c) {
    const AuthorPageTexts texts = AuthorStatisticsTexts(window, c);
    // Only labels that were given a text are written. With no counted battle, accuracy and the
    // other derived figures have none, so their labels keep what they show.
    for (const auto& [label, text] : texts.all()) window.setText(label, text);
}

void RegroupPairLabel(WindowState& window, Control label, int kind) {
    const QString text = window.text(label);
    const QString regrouped = regroupedPair(window, text, kind);
    if (regrouped != text) window.setText(label, regrouped);
}

}  // namespace vantrel
