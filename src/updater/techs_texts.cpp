#include "updater/techs_texts.h"

#include "refdata/ini_store.h"
#include "model/language_load.h"
#include "model/text_catalogue.h"
#include "model/control_names.h"

namespace vantrel {
namespace {

namespace holders = techs_failure_holders;

constexpr TextEntry kUpdaterTexts[] = {
    // No identifier configured: the request is not sent.
    {"techs_no_app_id",
     "Не задан идентификатор приложения (ApplicationId в разделе options файла tanks.ini).",
     {TextTarget::Kind::Text, ctl::Label_techs_no_app_id}},
    // The names could not be saved: the result line would otherwise claim them.
    {"techs_save_failed",
     "Не удалось записать tanks.ini.",
     {TextTarget::Kind::Text, ctl::Label_techs_save_failed}},
    // Entries of the answer past its bounds: refused, %1 of them.
    {"techs_capped",
     "Пропущено записей сверх пределов ответа: %1 (не больше %2 наций, %3 танков в нации, %4 знаков в названии).",
     {TextTarget::Kind::Text, ctl::Label_techs_capped}},
    // Why the request gave no answer, after techs_msg2.
    {"techs_fail_host", "Сервер не найден.", {TextTarget::Kind::Text, holders::kUnknownHost}},
    {"techs_fail_connect", "Нет соединения с сервером.", {TextTarget::Kind::Text, holders::kNoConnection}},
    {"techs_fail_timeout", "Сервер не ответил вовремя.", {TextTarget::Kind::Text, holders::kTimedOut}},
    {"techs_fail_tls", "Не удалось установить защищённое соединение.", {TextTarget::Kind::Text, holders::kTls}},
    {"techs_fail_too_large", "Ответ сервера слишком велик.", {TextTarget::Kind::Text, holders::kTooLarge}},
    {"techs_fail_status", "Код ответа сервера:", {TextTarget::Kind::Text, holders::kStatus}},
    {"techs_fail_other", "Ошибка сети.", {TextTarget::Kind::Text, holders::kOther}},
};

}  // namespace

void LoadTechsTexts(WindowState& dialog, const QString& tanksIniPath, const QString& lang) {
    TechsLanguageLoad(dialog, tanksIniPath, lang);
    ApplyTexts(dialog, IniStore(tanksIniPath), lang, kUpdaterTexts);
}

}  // namespace vantrel
