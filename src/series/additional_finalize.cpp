#include "series/additional_finalize.h"

#include "base/user_locale.h"
#include "model/unit_words.h"
#include "model/window_state.h"
#include "tables/number_format.h"
#include "tables/utilites.h"
#include "model/control_names.h"

namespace vantrel {

namespace {

const QString kZero = QStringLiteral("0");

std::int64_t counter(const WindowState& window, Control name) { return ReadInteger(window.text(name)); }

bool isZero(const WindowState& window, Control name) { return window.text(name) == kZero; }

// Quotients are taken in extended precision and shown in single precision.
QString twoDecimals(long double value) { return DecimalText2(float(value)); }

QString roundedQuotient(long double dividend, long double divisor) {
    return QString::number(RoundHalfEven(dividend / divisor));
}

// The ratio keeps three decimals, cut: the first p + 3 characters, p the
// 1-based position of the decimal separator (0 when there is none).
QString ratioText(long double value) {
    const QString text = FormatGeneral(double(value), 15);
    const qsizetype p = text.indexOf(decimalSeparator()) + 1;
    return text.left(p + 3);
}

const Control kPairsBeforeSurvival[] = {
    ctl::Label_m_shots,   ctl::Label_m_hits,        ctl::Label_m_hehits,        ctl::Label_m_pierced,
    ctl::Label_m_dmg,     ctl::Label_m_dmgrecieved, ctl::Label_m_shotsReceived, ctl::Label_m_potentialgot,
    ctl::Label_m_spotted, ctl::Label_m_support,     ctl::Label_m_tracks,        ctl::Label_m_damaged,
    ctl::Label_m_killed,  ctl::Label_m_capture,     ctl::Label_m_defend,        ctl::Label_m_lifetime};
const Control kPairsAfterSurvival[] = {ctl::Label_m_mileage, ctl::Label_m_exp,    ctl::Label_m_silver,
                                       ctl::Label_m_ammo,    ctl::Label_m_repair, ctl::Label_m_equip,
                                       ctl::Label_m_profit};
const Control kThousands[] = {ctl::Label_m_shots,         ctl::Label_m_dmg,          ctl::Label_m_dmgrecieved,
                              ctl::Label_m_shotsReceived, ctl::Label_m_potentialgot, ctl::Label_m_spotted,
                              ctl::Label_m_profit,        ctl::Label_m_exp,          ctl::Label_m_defend,
                              ctl::Label_m_capture,       ctl::Label_m_equip,        ctl::Label_m_repair,
                              ctl::Label_m_ammo,          ctl::Label_m_silver,       ctl::Label_m_support,
                              ctl::Label_m_tracks,        ctl::Label_m_killed,       ctl::Label_m_damaged,
                              ctl::Label_m_pierced,       ctl::Label_m_hits,         ctl::Label_m_hehits};

}  // namespace

void AdditionalFinalize(WindowState& window) {
    const std::int64_t battles = counter(window, ctl::Label_m_battles);
    // No counted battle: there is no average to show, and the zeros stand.
    if (battles == 0) return;
    const std::int64_t wins = counter(window, ctl::Label_m_wins);
    const long double b = battles;

    const QString winsOfBattles = QString::number(wins) + u'/' + QString::number(battles);

    window.setText(ctl::Label_m_accuracy, isZero(window, ctl::Label_m_shots)
                                              ? kZero
                                              : roundedQuotient(counter(window, ctl::Label_m_hits) * 100,
                                                                counter(window, ctl::Label_m_shots)) +
                                                    u'%');
    window.setText(ctl::Label_m_dmgpershot,
                   isZero(window, ctl::Label_m_hits)
                       ? kZero
                       : QString::number(RoundHalfEven((long double)counter(window, ctl::Label_m_dmg) /
                                                           counter(window, ctl::Label_m_hits) +
                                                       counter(window, ctl::Label_m_hehits))));
    window.setText(ctl::Label_m_dmgpergot, isZero(window, ctl::Label_m_shotsReceived)
                                               ? kZero
                                               : roundedQuotient(counter(window, ctl::Label_m_dmgrecieved),
                                                                 counter(window, ctl::Label_m_shotsReceived)));
    window.setText(ctl::Label_m_potencpershot, isZero(window, ctl::Label_m_shotsReceived)
                                                   ? kZero
                                                   : roundedQuotient(counter(window, ctl::Label_m_potentialgot),
                                                                     counter(window, ctl::Label_m_shotsReceived)));
    window.setText(ctl::Label_m_pottorecieved,
                   isZero(window, ctl::Label_m_dmgrecieved)
                       ? kZero
                       : ratioText((long double)counter(window, ctl::Label_m_potentialgot) /
                                   counter(window, ctl::Label_m_dmgrecieved)));
    window.setText(ctl::Label_m_battles,
                   winsOfBattles + QLatin1String("  (") + twoDecimals(wins * 100 / b) + QLatin1String("%)"));
    window.setText(ctl::Label_m_lifetimeproc, twoDecimals(counter(window, ctl::Label_m_lifetimeproc) / b) + u'%');

    auto toPair = [&](Control name) {
        const QString total = window.text(name);
        window.setText(name, total + QLatin1String(" / ") + twoDecimals(ReadInteger(total) / b));
    };
    for (const Control name : kPairsBeforeSurvival) toPair(name);
    window.setText(ctl::Label_m_survive, twoDecimals(counter(window, ctl::Label_m_survive) * 100 / b) + u'%');
    for (const Control name : kPairsAfterSurvival) toPair(name);

    RegroupPairLabel(window, ctl::Label_m_lifetime, kRegroupMinutes);
    RegroupPairLabel(window, ctl::Label_m_mileage, kRegroupKilometres);
    for (const Control name : kThousands) RegroupPairLabel(window, name, kRegroupThousands);
}

void RegroupPairLabel(WindowState& window, Control label, int kind) {
    const auto word = [&](Control holder) { return window.text(holder); };
    const QString large = word(kind == kRegroupMinutes ? kMinutesHolder : kKilometresHolder);
    const QString small = word(kind == kRegroupMinutes ? kSeriesSecondsHolder : kMetresHolder);
    const QString text = window.text(label);
    const QString regrouped = RegroupPairText(text, kind, large, small);
    if (regrouped != text) window.setText(label, regrouped);
}

}  // namespace vantrel
