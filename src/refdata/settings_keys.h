#pragma once

namespace vantrel {

// Section and keys of the settings in tanks.ini.
namespace settings_keys {
inline constexpr char kSection[] = "options";
inline constexpr char kAdditional[] = "Additional";
inline constexpr char kToBegin[] = "ToBegin";
inline constexpr char kGroup[] = "Group";
inline constexpr char kAllReplaysFolder[] = "AllReplaysFolder";
inline constexpr char kAutoProcessReplays[] = "AutoProcessReplays";
inline constexpr char kExportAllHtml[] = "ExportAllHTML";
inline constexpr char kRemoteExport[] = "RemoteExport";
inline constexpr char kRemoteServerAddress[] = "RemoteServerAddress";
inline constexpr char kRemoteServerPort[] = "RemoteServerPort";
inline constexpr char kLanguages[] = "Languages";
inline constexpr char kLangLast[] = "LangLast";
inline constexpr char kWindowLeft[] = "WindowLeft";
inline constexpr char kWindowTop[] = "WindowTop";
inline constexpr char kWindowWidth[] = "WindowWidth";
inline constexpr char kWindowHeight[] = "WindowHeight";
inline constexpr char kWindowMaximized[] = "WindowMaximized";
inline constexpr char kLastTab[] = "LastTab";
inline constexpr char kExportFolder[] = "ExportFolder";
// Followed by a table's name (ColumnsCatalogue): the columns chosen in it.
inline constexpr char kColumnsPrefix[] = "Columns";
// The vehicle encyclopedia's application id, which the tank-name update sends.
inline constexpr char kApplicationId[] = "ApplicationId";
}  // namespace settings_keys

}  // namespace vantrel
