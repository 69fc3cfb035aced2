/*
 * Turns one command-line action of the form NAME=VALUE into the user-level call on a control of
 * the main window, so the window's own handlers run as they would for a person. EreignisAnwenden
 * checks that the text is UTF-8, splits it, finds and checks the control, then dispatches on the
 * control's kind. Every refusal is returned as a message before any control is touched. Eintraege
 * formats a box's items for the message that rejects an unknown value.
 */
#include "app/Ereignisse.h"

#include "plan/Windows1252.h"
#include "ui/Controls.h"

#include <algorithm>
#include <vector>

namespace kelvaro {

namespace {

// The items of a choice box as a message lists them.
std::string Eintraege(const std::vector<std::string>& items) {
  // Example: items {"D", "E"} give "D", "E" with each item quoted and separated by a comma. An
  // empty list gives an empty string, but the caller handles that case with its own text.
  std::string liste;
  for (const std::string& item : items) {
    liste += (liste.empty() ? "\"" : ", \"") + item + "\"";
  }
  return liste;
}

}  // namespace

std::optional<std::string> EreignisAnwenden(TForm1& fenster, const std::string& ereignis) {
  if (!IstUtf8(ereignis)) {
    return "Ein Ereignis ist kein gültiger UTF-8-Text.";
  }
  // Splits only at the first '=', so "Feld=a=b" names control "Feld" with value "a=b". A control
  // name can therefore never contain '='.
  const std::size_t gleich = ereignis.find('=');
  if (gleich == std::string::npos) {
    return "Ereignis \"" + ereignis + "\": erwartet wird STEUERELEMENT=WERT.";
  }
  const std::string name = ereignis.substr(0, gleich);
  const std::string wert = ereignis.substr(gleich + 1);
  const std::string vorspann = "Ereignis \"" + ereignis + "\": ";
  ui::Control* control = fenster.find(name);
  if (control == nullptr) {
    return vorspann + "Das Hauptfenster hat kein Steuerelement \"" + name + "\".";
  }
  // Hidden or disabled controls are refused, just as a user could not reach them.
  if (!control->reachable()) {
    return vorspann + "\"" + name + "\" ist verborgen oder gesperrt.";
  }
  switch (control->kind()) {
    case ui::ControlKind::ChoiceBox: {
      // The boxes of the main window are drop-down lists: only their items can be picked.
      auto* box = static_cast<ui::ChoiceBox*>(control);
      const auto& items = box->items();
      if (std::find(items.begin(), items.end(), wert) == items.end()) {
        return vorspann + "\"" + name + "\" hat keinen Eintrag \"" + wert + "\"; " +
               (items.empty() ? std::string("die Liste ist leer.") : "erlaubt sind " + Eintraege(items) + ".");
      }
      box->userChoose(wert);
      return std::nullopt;
    }
    case ui::ControlKind::CheckBox: {
      if (wert != "0" && wert != "1") {
        return vorspann + "Ein Kontrollkästchen nimmt nur 0 oder 1.";
      }
      auto* box = static_cast<ui::CheckBox*>(control);
      // Clicks only when the state differs, so "1" on a box that is already checked does nothing
      // and no click handler runs.
      if (box->checked() != (wert == "1")) {
        box->userClick();
      }
      return std::nullopt;
    }
    case ui::ControlKind::Button:
      if (!wert.empty()) {
        return vorspann + "Eine Schaltfläche wird ohne Wert geklickt.";
      }
      static_cast<ui::Button*>(control)->userClick();
      return std::nullopt;
    case ui::ControlKind::EditField: {
      auto* feld = static_cast<ui::EditField*>(control);
      if (feld->readOnly()) {
        return vorspann + "\"" + name + "\" kann nicht bearbeitet werden.";
      }
      // Types one code point at a time, each re-encoded as UTF-8, so per-keystroke handlers see
      // what real typing would send. An empty value types nothing and still succeeds.
      for (const char32_t zeichen : Utf8Zeichen(wert)) {
        feld->userType(Utf8Text(std::u32string(1, zeichen)));
      }
      return std::nullopt;
    }
    default:
      return vorspann + "\"" + name + "\" nimmt keine Eingabe an.";
  }
}

}  // namespace kelvaro
