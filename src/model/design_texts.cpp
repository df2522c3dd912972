/*
 * Writes initial values into a WindowState from two local tables: first a text for each listed
 * control, then the page each listed tab control stands on. A new value is one more row; the loops
 * stay as they are.
 */
#include "model/design_texts.h"
#include "model/control_names.h"

namespace vantrel {

void ApplyDesignTimeState(WindowState& window) {
    const struct {
        // A plain Control, because the rows mix labels, buttons, a group, a check box and edits.
        Control control;
        const char* text;
    } texts[] = {
        {ctl::Label_language, "Язык / Language:"},
        {ctl::bt_SelectFolder, "..."},
        {ctl::SingleReplayAnalyse, "Начать"},
        {ctl::gp_options_remote_export, "Опции экспорта на сайт"},
        {ctl::cb_remote_export_enable, "Выгружать результаты серии боев"},
        {ctl::Label_remote_server, "на сервер:"},
        {ctl::Label_remote_port, ":"},
        {ctl::Label_remote_author, "от имени игрока:"},
        // The About box's own content: no person, clan or payment account.
        {ctl::Author, "the Vantrel developers"},
        {ctl::ClanName, "World of Tanks"},
        {ctl::lb_th1, "the players who shared their replays"},
        {ctl::lb_th2, "the translators"},
        {ctl::Edit1, "Vantrel is free of charge."},
        {ctl::Edit2, "No payment details are collected."},
        {ctl::Edit3, "Thank you for your feedback."},
        {ctl::OKButton, "OK"},
    };
    // Some literals are Cyrillic, so they are decoded as UTF-8; Latin-1 would turn each such
    // letter into two wrong characters.
    for (const auto& entry : texts) window.setText(entry.control, QString::fromUtf8(entry.text));

    const struct {
        // Typed ids, unlike the table above, so a row with its tab control and page swapped does
        // not compile.
        TabsId tabControl;
        PageId page;
    } tabs[] = {{ctl::AnalyseType, ctl::SingleReplay},
                {ctl::SingleReplayResults, ctl::Commands},
                {ctl::Multi, ctl::MultiExp},
                {ctl::pc_ReplaysList, ctl::ts_AllReplays}};
    for (const auto& tab : tabs) window.setCurrentTab(tab.tabControl, tab.page);
}

}  // namespace vantrel
