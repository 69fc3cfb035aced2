#include "app/Ereignisse.h"

#include "ui/Controls.h"

#include <algorithm>
#include <vector>

namespace kelvaro {

namespace {

// The code points of a UTF-8 text one by one, as a keyboard would type them.
std::vector<std::string> Zeichen(const std::string& text) {
  std::vector<std::string> zeichen;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    std::size_t laenge = byte < 0x80 ? 1 : (byte & 0xE0) == 0xC0 ? 2 : (byte & 0xF0) == 0xE0 ? 3 : 4;
    laenge = std::min(laenge, text.size() - i);
    zeichen.push_back(text.substr(i, laenge));
    i += laenge;
  }
  return zeichen;
}

}  // namespace

std::optional<std::string> EreignisAnwenden(TForm1& fenster, const std::string& ereignis) {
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
  if (!control->reachable()) {
    return vorspann + "\"" + name + "\" ist verborgen oder gesperrt.";
  }
  switch (control->kind()) {
    case ui::ControlKind::ChoiceBox:
      static_cast<ui::ChoiceBox*>(control)->userChoose(wert);
      return std::nullopt;
    case ui::ControlKind::CheckBox: {
      if (wert != "0" && wert != "1") {
        return vorspann + "Ein Kontrollkästchen nimmt nur 0 oder 1.";
      }
      auto* box = static_cast<ui::CheckBox*>(control);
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
      for (const std::string& zeichen : Zeichen(wert)) {
        feld->userType(zeichen);
      }
      return std::nullopt;
    }
    default:
      return vorspann + "\"" + name + "\" nimmt keine Eingabe an.";
  }
}

}  // namespace kelvaro
