// decode REPLAY: the block reader and the whole decoding sequence.
#include "base/conversion_error.h"
#include "base/program_dir.h"
#include "probe_command.h"
#include "probe_window.h"
#include "refdata/ini_store.h"
#include "refdata/tank_names.h"
#include "replay/replay_decode_failure.h"
#include "replay/replay_decoding.h"
#include "model/recording_desktop.h"
#include "model/show_notices.h"

namespace vantrel::probe {

namespace {

QString utf8(const std::string& text) { return json::qtext(text); }

void runDecode(ProbeContext& context) {
    ProbeWriter& out = context.out;
    // The notices are worded as the window words them, in its language.
    const ProbeWindow window(context);
    Notices notices;
    const QString path = context.options.arguments.at(0);
    const auto blocks = ReadReplayBlocks(path, notices);
    ShowNotices(context.desktop, window.window, notices);
    if (!blocks) {
        out.desktopEvents(context.desktop);
        out.record({QStringLiteral("failed"), QStringLiteral("decode")});
        return;
    }
    const IniStore store(besideProgram(context.options.programDir, QStringLiteral("tanks.ini")));
    // The language the window would start in, unless --lang picks one.
    const QString lang = context.options.lang.value_or(
        store.readString(QStringLiteral("options"), QStringLiteral("LangLast"), QStringLiteral("ru")));
    const TankNames names(store, BundledTankNames::In(context.options.programDir), lang);
    std::optional<int> code;
    std::optional<DecodedBattle> battle;
    try {
        ReplayStart start = StartDecoding(*blocks, path);
        code = start.versionCode;
        battle = ShowingNotices(context.desktop, window.window, notices,
                                [&](Notices& n) { return FinishDecoding(std::move(start), *blocks, names, n); });
    } catch (const ConversionError& error) {
        // The window's handler boundary shows a conversion error in a message box.
        context.desktop.showMessage(error.message(), Desktop::Buttons::Ok);
    } catch (const ReplayDecodeFailure&) {}
    out.desktopEvents(context.desktop);
    if (code) out.record({QStringLiteral("code"), QString::number(*code)});
    if (!battle) {
        // Partial results are discarded, so only the version code stands.
        out.record({QStringLiteral("failed"), QStringLiteral("decode")});
        return;
    }
    out.record({QStringLiteral("header"), utf8(json::toJson(battle->header))});
    out.record({QStringLiteral("author"), battle->author ? utf8(json::toJson(*battle->author)) : QString()});
    out.record({QStringLiteral("team"), battle->team.team, battle->team.won});
    std::vector<QStringList> rows;
    rows.reserve(battle->rows.size());
    for (const VehicleRow& row : battle->rows) rows.emplace_back(row.fields.begin(), row.fields.end());
    out.table(QStringLiteral("VehicleRows"), VehicleRow::FieldCount, rows);
}

// Constructing this static object is what puts the command in the table; minimum and maximum of 1
// mean exactly one argument.
const ProbeCommandRegistration registration({QStringLiteral("decode"), 1, 1, &runDecode});

}  // namespace
}  // namespace vantrel::probe
