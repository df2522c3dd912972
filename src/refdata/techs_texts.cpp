#include "refdata/techs_texts.h"

namespace vantrel {

std::span<const TechsText> techsTexts() {
    static constexpr TechsText kTexts[] = {
        {"techs_caption", "Обновление танков...", kTechsCaptionTarget},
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
    return kTexts;
}

}  // namespace vantrel
