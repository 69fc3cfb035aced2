#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace kelvaro {

class Programm;
namespace ui {
class Window;
}

// The plan, its derived values and the controls of the main window as one JSON object,
// keys named as the program names the fields.
nlohmann::ordered_json PlanAlsJson(Programm& programm);
// The same with the check report as the report window shows it after its last run:
// "Meldungszahl", the lines under "Report" and the window's controls.
nlohmann::ordered_json PlanMitPruefungAlsJson(Programm& programm);

// Every control of a window by name: text, visibility, enabled, checked, width, colour,
// bold, and for choice boxes the items and the selected index.
nlohmann::ordered_json ControlsAlsJson(const ui::Window& window);

// The text of a JSON value as the commands print it, indented by two. It never throws: in a
// string that is not UTF-8 each bad byte becomes U+FFFD.
inline std::string JsonText(const nlohmann::ordered_json& json) {
  return json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace kelvaro
