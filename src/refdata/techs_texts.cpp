#include "refdata/techs_texts.h"

#include "refdata/ini_store.h"
#include "refdata/language_load.h"
#include "refdata/text_catalogue.h"
#include "model/control_names.h"

namespace vantrel {
namespace {

constexpr TextEntry kUpdaterTexts[] = {
    // No identifier configured: the request is not sent.
    {"techs_no_app_id", "Не задан идентификатор приложения (ApplicationId в разделе options файла tanks.ini).",
     {TextTarget::Kind::Text, ctl::Label_techs_no_app_id}},
    // The names could not be saved: the result line would otherwise claim them.
    {"techs_save_failed", "Не удалось записать tanks.ini.", {TextTarget::Kind::Text, ctl::Label_techs_save_failed}},
};

}  // namespace

void LoadTechsTexts(WindowState& dialog, const QString& tanksIniPath, const QString& lang) {
    TechsLanguageLoad(dialog, tanksIniPath, lang);
    ApplyTexts(dialog, IniStore(tanksIniPath), lang, kUpdaterTexts);
}

}  // namespace vantrel
