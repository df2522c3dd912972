#include "refdata/techs_texts.h"

#include "refdata/ini_store.h"

namespace vantrel {
namespace {

struct TechsText {
    const char* key;
    const char* russianDefault;
    const char* target;
};

// Until the interface-text catalogue carries them, the dialog's texts live here.
constexpr TechsText kTexts[] = {
    {"techs_caption", "Обновление танков...", "Tfm_techscollect"},
    {"techs_msg1", "Обращение к серверу...", "Label_techs_msg1"},
    {"techs_msg2", "Не удалось выполнить запрос.", "Label_techs_msg2"},
    {"techs_msg3", "Ошибка 1", "Label_techs_msg3"},
    {"techs_msg4", "Ошибка 2", "Label_techs_msg4"},
    {"techs_msg5", "Из API добавлено", "Label_techs_msg5"},
    {"techs_msg6", "новых танков.", "Label_techs_msg6"},
    {"techs_msg7", "API: Новых танков нет", "Label_techs_msg7"},
    {"techs_processing", "Обработка", "Label_techs_processing"},
    // No identifier configured: the request is not sent.
    {"techs_no_app_id", "Не задан идентификатор приложения (ApplicationId в разделе options файла tanks.ini).",
     "Label_techs_no_app_id"},
    // The names could not be saved: the result line would otherwise claim them.
    {"techs_save_failed", "Не удалось записать tanks.ini.", "Label_techs_save_failed"},
};

}  // namespace

void LoadTechsTexts(WindowState& dialog, const QString& tanksIniPath, const QString& lang) {
    const IniStore store(tanksIniPath);
    for (const TechsText& entry : kTexts)
        dialog.setText(QString::fromLatin1(entry.target),
                       store.readString(lang, QString::fromLatin1(entry.key), QString::fromUtf8(entry.russianDefault)));
}

}  // namespace vantrel
