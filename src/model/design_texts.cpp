#include "model/design_texts.h"

namespace vantrel {

void ApplyDesignTimeState(WindowState& window) {
    const struct {
        const char* control;
        const char* text;
    } texts[] = {
        {"Label_language", "Язык / Language:"},
        {"bt_SelectFolder", "..."},
        {"SingleReplayAnalyse", "Начать"},
        {"gp_options_remote_export", "Опции экспорта на сайт"},
        {"cb_remote_export_enable", "Выгружать результаты серии боев"},
        {"Label_remote_server", "на сервер:"},
        {"Label_remote_port", ":"},
        {"Label_remote_author", "от имени игрока:"},
        // The About box's own content: no person, clan or payment account.
        {"Author", "the Vantrel developers"},
        {"ClanName", "World of Tanks"},
        {"lb_th1", "the players who shared their replays"},
        {"lb_th2", "the translators"},
        {"Edit1", "Vantrel is free of charge."},
        {"Edit2", "No payment details are collected."},
        {"Edit3", "Thank you for your feedback."},
        {"OKButton", "OK"},
    };
    for (const auto& entry : texts)
        window.setText(QString::fromLatin1(entry.control), QString::fromUtf8(entry.text));

    const struct {
        const char* tabControl;
        const char* page;
    } tabs[] = {{"AnalyseType", "SingleReplay"},
                {"SingleReplayResults", "Commands"},
                {"Multi", "MultiExp"},
                {"pc_ReplaysList", "ts_AllReplays"}};
    for (const auto& tab : tabs)
        window.setCurrentTab(QString::fromLatin1(tab.tabControl), QString::fromLatin1(tab.page));
}

}  // namespace vantrel
