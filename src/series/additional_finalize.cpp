#include "series/additional_finalize.h"

#include "base/user_locale.h"
#include "model/unit_words.h"
#include "model/window_state.h"
#include "tables/number_format.h"
#include "tables/utilites.h"

namespace vantrel {

namespace {

const QString kZero = QStringLiteral("0");

QString label(const char* name) { return QString::fromLatin1(name); }

std::int64_t counter(const WindowState& window, const char* name) {
    return ReadInteger(window.text(label(name)));
}

bool isZero(const WindowState& window, const char* name) { return window.text(label(name)) == kZero; }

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

const char* const kPairsBeforeSurvival[] = {
    "Label_m_shots",   "Label_m_hits",        "Label_m_hehits",        "Label_m_pierced",
    "Label_m_dmg",     "Label_m_dmgrecieved", "Label_m_shotsReceived", "Label_m_potentialgot",
    "Label_m_spotted", "Label_m_support",     "Label_m_tracks",        "Label_m_damaged",
    "Label_m_killed",  "Label_m_capture",     "Label_m_defend",        "Label_m_lifetime"};
const char* const kPairsAfterSurvival[] = {"Label_m_mileage", "Label_m_exp",    "Label_m_silver",
                                           "Label_m_ammo",    "Label_m_repair", "Label_m_equip",
                                           "Label_m_profit"};
const char* const kThousands[] = {"Label_m_shots",         "Label_m_dmg",          "Label_m_dmgrecieved",
                                  "Label_m_shotsReceived", "Label_m_potentialgot", "Label_m_spotted",
                                  "Label_m_profit",        "Label_m_exp",          "Label_m_defend",
                                  "Label_m_capture",       "Label_m_equip",        "Label_m_repair",
                                  "Label_m_ammo",          "Label_m_silver",       "Label_m_support",
                                  "Label_m_tracks",        "Label_m_killed",       "Label_m_damaged",
                                  "Label_m_pierced",       "Label_m_hits",         "Label_m_hehits"};

}  // namespace

void AdditionalFinalize(WindowState& window) {
    const std::int64_t battles = counter(window, "Label_m_battles");
    // No counted battle: there is no average to show, and the zeros stand.
    if (battles == 0) return;
    const std::int64_t wins = counter(window, "Label_m_wins");
    const long double b = battles;

    const QString winsOfBattles = QString::number(wins) + u'/' + QString::number(battles);

    window.setText(label("Label_m_accuracy"), isZero(window, "Label_m_shots")
                                                  ? kZero
                                                  : roundedQuotient(counter(window, "Label_m_hits") * 100,
                                                                    counter(window, "Label_m_shots")) +
                                                        u'%');
    window.setText(label("Label_m_dmgpershot"),
                   isZero(window, "Label_m_hits")
                       ? kZero
                       : QString::number(RoundHalfEven((long double)counter(window, "Label_m_dmg") /
                                                           counter(window, "Label_m_hits") +
                                                       counter(window, "Label_m_hehits"))));
    window.setText(label("Label_m_dmgpergot"),
                   isZero(window, "Label_m_shotsReceived")
                       ? kZero
                       : roundedQuotient(counter(window, "Label_m_dmgrecieved"),
                                         counter(window, "Label_m_shotsReceived")));
    window.setText(label("Label_m_potencpershot"),
                   isZero(window, "Label_m_shotsReceived")
                       ? kZero
                       : roundedQuotient(counter(window, "Label_m_potentialgot"),
                                         counter(window, "Label_m_shotsReceived")));
    window.setText(label("Label_m_pottorecieved"),
                   isZero(window, "Label_m_dmgrecieved")
                       ? kZero
                       : ratioText((long double)counter(window, "Label_m_potentialgot") /
                                   counter(window, "Label_m_dmgrecieved")));
    window.setText(label("Label_m_profit"),
                   QString::number(counter(window, "Label_m_silver") - counter(window, "Label_m_ammo") -
                                   counter(window, "Label_m_repair") - counter(window, "Label_m_equip")));
    window.setText(label("Label_m_battles"),
                   winsOfBattles + QLatin1String("  (") + twoDecimals(wins * 100 / b) + QLatin1String("%)"));
    window.setText(label("Label_m_lifetimeproc"),
                   twoDecimals(counter(window, "Label_m_lifetimeproc") / b) + u'%');

    auto toPair = [&](const char* name) {
        const QString total = window.text(label(name));
        window.setText(label(name), total + QLatin1String(" / ") + twoDecimals(ReadInteger(total) / b));
    };
    for (const char* name : kPairsBeforeSurvival) toPair(name);
    window.setText(label("Label_m_survive"),
                   twoDecimals(counter(window, "Label_m_survive") * 100 / b) + u'%');
    for (const char* name : kPairsAfterSurvival) toPair(name);

    RegroupPairLabel(window, label("Label_m_lifetime"), kRegroupMinutes);
    RegroupPairLabel(window, label("Label_m_mileage"), kRegroupKilometres);
    for (const char* name : kThousands) RegroupPairLabel(window, label(name), kRegroupThousands);
}

void RegroupPairLabel(WindowState& window, const QString& label, int kind) {
    const auto word = [&](const char* holder) { return window.text(QString::fromLatin1(holder)); };
    const QString large = word(kind == kRegroupMinutes ? kMinutesHolder : kKilometresHolder);
    const QString small = word(kind == kRegroupMinutes ? kSeriesSecondsHolder : kMetresHolder);
    const QString text = window.text(label);
    const QString regrouped = RegroupPairText(text, kind, large, small);
    if (regrouped != text) window.setText(label, regrouped);
}

}  // namespace vantrel
