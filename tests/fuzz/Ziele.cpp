#include "fuzz/Ziele.h"

#include "app/Ereignisse.h"
#include "app/PlanJson.h"
#include "app/Sitzung.h"
#include "evaluation/Pruefung.h"
#include "leser/Scanleser.h"
#include "plan/PlanDatei.h"
#include "plan/Windows1252.h"
#include "sheet/Barcode.h"
#include "sheet/Scan.h"
#include "sheet/Seitenleser.h"
#include "sheet/Stufe.h"
#include "sheet/Wahlzettel.h"

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace kelvaro::fuzz {

namespace {

const ui::Datum Heute{2026, 12, 10};

// A broken property: print why and abort, so that the fuzzer keeps the input.
[[noreturn]] void Verletzt(const std::string& was) {
  std::fprintf(stderr, "Eigenschaft verletzt: %s\n", was.c_str());
  std::abort();
}

// One scratch folder per process, in memory where the system has it; every target works
// below it and nothing it does may reach outside.
const std::filesystem::path& Arbeitsordner() {
  static const std::filesystem::path ordner = [] {
    std::error_code ec;
    std::filesystem::path basis = "/dev/shm";
    if (!std::filesystem::is_directory(basis, ec)) {
      basis = std::filesystem::temp_directory_path();
    }
    std::filesystem::path pfad = basis / ("kelvaro-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(pfad);
    return pfad;
  }();
  return ordner;
}

void DateiSchreiben(const std::filesystem::path& pfad, const std::uint8_t* daten, std::size_t groesse) {
  std::ofstream datei(pfad, std::ios::binary | std::ios::trunc);
  datei.write(reinterpret_cast<const char*>(daten), static_cast<std::streamsize>(groesse));
}

std::string JsonText(const nlohmann::ordered_json& j) {
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Opens a plan file as "Öffnen" does; false when the program refuses it.
bool Oeffnen(Sitzung& sitzung, const std::filesystem::path& pfad) {
  Laufzeit& z = sitzung.programm.laufzeit();
  z.Dateipfad = pfad;
  z.Dateiname = pfad.filename().string();
  return sitzung.programm.hauptfenster().SchuelerLaden();
}

// What the plan file holds of the plan: the record the program would save.
PlanRecord Gespeichert(const Programm& programm) {
  return PlanRecordAus(programm.laufbahn());
}

std::set<std::string> Eintraege(const std::filesystem::path& ordner) {
  std::set<std::string> namen;
  std::error_code ec;
  for (const auto& eintrag : std::filesystem::directory_iterator(ordner, ec)) {
    namen.insert(eintrag.path().filename().string());
  }
  return namen;
}

}  // namespace

// The targets that drive windows keep their programs running from one input to the next,
// as a user opens one file after another: building a program for every input would spend
// the fuzzer's time on starting up.

void PlandateiZiel(const std::uint8_t* daten, std::size_t groesse) {
  static Sitzung erste(Heute, std::nullopt, Arbeitsordner());
  static Sitzung zweite(Heute, std::nullopt, Arbeitsordner());
  const std::filesystem::path eingabe = Arbeitsordner() / "eingabe.abi";
  const std::filesystem::path gesichert = Arbeitsordner() / "gesichert.abi";
  DateiSchreiben(eingabe, daten, groesse);
  erste.dialogs.clearMessages();
  zweite.dialogs.clearMessages();

  if (!Oeffnen(erste, eingabe)) {
    return;  // refused with a message: nothing to save
  }
  if (JsonText(PlanAlsJson(erste.programm)).empty()) {
    Verletzt("leere Anzeige");
  }
  if (LaufbahnPruefen(erste.programm.laufbahn(), erste.programm.abgeleitet(), erste.programm.laufzeit())
          .Zeilen.empty()) {
    Verletzt("ein Prüfbericht ohne Zeilen");
  }
  if (const auto fehler = PlanDateiSchreiben(gesichert, erste.programm.laufbahn())) {
    Verletzt("Speichern scheitert: " + *fehler);
  }
  if (!Oeffnen(zweite, gesichert)) {
    Verletzt("der gespeicherte Plan lässt sich nicht wieder öffnen: " + zweite.dialogs.messages().back());
  }
  if (Gespeichert(zweite.programm) != Gespeichert(erste.programm)) {
    Verletzt("der wieder geöffnete Plan ist nicht der gespeicherte");
  }
}

void EreignisseZiel(const std::uint8_t* daten, std::size_t groesse) {
  constexpr int HoechstensEreignisse = 64;
  static Sitzung sitzung(Heute, std::nullopt, Arbeitsordner());
  // Every input starts from the empty plan of a fresh start, opened as a file.
  static const std::filesystem::path leer = [] {
    const std::filesystem::path pfad = Arbeitsordner() / "leer.abi";
    if (PlanDateiSchreiben(pfad, sitzung.programm.laufbahn())) {
      Verletzt("der leere Plan lässt sich nicht speichern");
    }
    return pfad;
  }();
  sitzung.dialogs.clearMessages();
  if (!Oeffnen(sitzung, leer)) {
    Verletzt("der leere Plan lässt sich nicht öffnen");
  }
  TForm1& fenster = sitzung.programm.hauptfenster();
  std::istringstream zeilen(std::string(reinterpret_cast<const char*>(daten), groesse));
  std::string ereignis;
  for (int n = 0; n < HoechstensEreignisse && std::getline(zeilen, ereignis); ++n) {
    // The command line refuses what is not UTF-8 before any window sees it.
    if (!IstUtf8(ereignis)) {
      continue;
    }
    const PlanRecord vorher = Gespeichert(sitzung.programm);
    const std::size_t meldungen = sitzung.dialogs.messages().size();
    if (EreignisAnwenden(fenster, ereignis) &&
        (Gespeichert(sitzung.programm) != vorher || sitzung.dialogs.messages().size() != meldungen)) {
      Verletzt("ein abgelehntes Ereignis hat den Plan verändert: " + ereignis);
    }
  }
  if (JsonText(PlanMitPruefungAlsJson(sitzung.programm)).empty()) {
    Verletzt("leere Anzeige");
  }
}

void BarcodeZiel(const std::uint8_t* daten, std::size_t groesse) {
  // The last whole record counts, as in the loader; a short input is a record padded with zeros.
  PlanRecord record{};
  const std::size_t anfang = groesse >= PlanRecordGroesse ? (groesse / PlanRecordGroesse - 1) * PlanRecordGroesse : 0;
  for (std::size_t i = 0; i < PlanRecordGroesse && anfang + i < groesse; ++i) {
    record[i] = daten[anfang + i];
  }
  Laufbahn laufbahn;
  PlanRecordLesen(record, laufbahn);
  LadekorrekturenAnwenden(laufbahn);
  if (UnbekannterPlanwert(laufbahn)) {
    return;  // the loader refuses such a plan
  }
  Abgeleitet abgeleitet;
  AbgeleiteteWerteBerechnen(laufbahn, abgeleitet);  // as the main window does when it shows the plan
  const BarCodeWerteTyp werte = BarCodeWerteSetzen(laufbahn);
  const std::string text = BarCodeText(BarCodeWerteErsetzt(werte));
  // Names that the sheet would not print never reach a sheet (their characters may lie
  // outside code set B); for all others the symbol is printable and a scanner typing it
  // gives back the payload.
  if (NamenPruefen({laufbahn.Vorname, laufbahn.Nachname})) {
    return;
  }
  if (text.size() != 27) {
    Verletzt("der Barcode hat " + std::to_string(text.size()) + " Zeichen statt 27");
  }
  for (char zeichen : text) {
    if (zeichen < 32 || zeichen > 126) {
      Verletzt("der Barcode trägt ein Zeichen außerhalb von Code-Satz B");
    }
  }
  if (BarCodePruefzeichen(BarCodeWerteErsetzt(werte)) < 0 || BarCodePruefzeichen(BarCodeWerteErsetzt(werte)) > 102) {
    Verletzt("Prüfzeichen außerhalb 0..102");
  }
  const ScanWerte scan = ScanWerteLesen(WieGescannt(Utf8Zeichen(text)));
  for (std::size_t i = 1; i <= 16; ++i) {
    if (scan.BarCodeWerte[i] != werte[i]) {
      Verletzt("Stelle " + std::to_string(i) + " kommt gescannt anders zurück");
    }
  }
  // A sheet is printed only for a plan that the check lets through: such a plan comes back
  // from its scan with the same barcode.
  static const Laufzeit laufzeit = Sitzung(Heute, std::nullopt, Arbeitsordner()).programm.laufzeit();
  if (!LaufbahnPruefen(laufbahn, abgeleitet, laufzeit).WahlzettelDruckbar) {
    return;
  }
  const DekodierErgebnis dekodiert = DecodiereScan(scan.BarCodeWerte, Laufbahn{});
  if (dekodiert.fehler) {
    Verletzt("der Scan eines druckbaren Plans ist ein Fehlscan: " + *dekodiert.fehler);
  }
  if (BarCodeWerteSetzen(dekodiert.laufbahn) != scan.BarCodeWerte) {
    Verletzt("der dekodierte Plan trägt einen anderen Barcode");
  }
}

void NamenslisteZiel(const std::uint8_t* daten, std::size_t groesse) {
  const Namensliste liste = NamenslisteLesen(std::string_view(reinterpret_cast<const char*>(daten), groesse));
  for (const NamenslisteEintrag& eintrag : liste.eintraege) {
    for (const std::string* feld :
         {&eintrag.Nachname, &eintrag.Vorname, &eintrag.Spalte9, &eintrag.Spalte3, &eintrag.Jahrgang}) {
      if (!IstUtf8(*feld) || Utf8Zeichen(*feld).size() > 50) {
        Verletzt("ein Feld der Namensliste ist kein UTF-8 oder länger als 50 Zeichen");
      }
    }
    // The file names of the stage carry five letters of each name: those must find a
    // student whose names begin with them.
    const std::string vorname = Utf8Anfang(eintrag.Vorname, 5);
    const std::string nachname = Utf8Anfang(eintrag.Nachname, 5);
    const int nr = NamenslisteSuchen(liste, vorname, nachname);
    if (vorname.empty() || nachname.empty()) {
      if (nr != 0) {
        Verletzt("ein leerer Name hat jemanden gefunden");
      }
      continue;
    }
    if (nr < 1 || nr > liste.NamenslisteZahl()) {
      Verletzt("ein Name der Liste findet niemanden");
    }
    const NamenslisteEintrag& gefunden = liste.eintraege[static_cast<std::size_t>(nr - 1)];
    if (!gefunden.Vorname.starts_with(vorname) || !gefunden.Nachname.starts_with(nachname)) {
      Verletzt("gefunden wurde jemand mit anderem Namen");
    }
  }
}

void ScanZiel(const std::uint8_t* daten, std::size_t groesse) {
  // A stage with a small name list; whatever is scanned may be saved only into its folder.
  constexpr int StufeQ1 = 1;
  static const std::filesystem::path stufe = [] {
    const std::filesystem::path ordner = Arbeitsordner() / "stufe";
    const std::filesystem::path listenpfad = NamenslistenPfad(ordner, StufeQ1);
    std::filesystem::create_directories(listenpfad.parent_path());
    std::ofstream liste(listenpfad, std::ios::binary);
    liste << "Nr;Id;Klasse;Jahrgang;Geschlecht;Nachname;Vorname;Geburtsdatum;Kurs\r\n"
             "1;1;Q1a;\"Q1\";w;\"M\xFCller\";\"J\xF6rg\";x;k\r\n2;2;Q1b;\"Q1\";m;\"Schmidt\";\"Anna\";x;k\r\n";
    return ordner;
  }();
  static const std::filesystem::path stufenordner = NamenslistenPfad(stufe, StufeQ1).parent_path();
  static const std::set<std::string> stufeAmAnfang = Eintraege(stufenordner);
  static Sitzung sitzung(Heute, StufeQ1, stufe);
  static const std::set<std::string> aussen = Eintraege(Arbeitsordner());
  TForm1& f = sitzung.programm.hauptfenster();
  static const bool panelOffen = [&f] {
    f.ScanButClick();
    f.SpeichernCheckBox.setChecked(true);
    f.NachScanZurueckCheckBox.setChecked(false);
    return true;
  }();
  (void)panelOffen;
  if (sitzung.programm.laufzeit().Lehrermodus == 0) {
    Verletzt("die Stufe mit Namensliste startet nicht im Lehrermodus");
  }

  // Every input scans into the stage as it was at the start.
  for (const std::string& name : Eintraege(stufenordner)) {
    if (!stufeAmAnfang.contains(name)) {
      std::error_code ec;
      std::filesystem::remove_all(stufenordner / name, ec);
    }
  }
  f.GanzeStufeLaden();
  f.ScanEdit.setText("");
  sitzung.dialogs.clearMessages();

  const std::string eingabe(reinterpret_cast<const char*>(daten), groesse);
  if (!IstUtf8(eingabe)) {
    return;  // the scan command refuses it before typing
  }
  for (char32_t zeichen : Utf8Zeichen(eingabe)) {
    if (zeichen != U'\n' && zeichen != U'\r') {
      f.ScanEdit.userType(Utf8Text(std::u32string(1, zeichen)));
    }
  }
  if (Eintraege(Arbeitsordner()) != aussen ||
      Eintraege(stufe) != std::set<std::string>{stufenordner.filename().string()}) {
    Verletzt("ein Scan hat außerhalb des Stufenordners geschrieben");
  }
  if (f.ScanAngenommen && !f.ScanDatei.empty() && f.ScanDatei.parent_path() != stufenordner) {
    Verletzt("ein Scan wurde außerhalb des Stufenordners gespeichert");
  }
}

void SeitenZiel(const std::uint8_t* daten, std::size_t groesse) {
  // Small bounds keep every input quick; the bounds themselves are what is tested here.
  const leser::Grenzen grenzen{.maxBytes = std::size_t{1} << 20, .maxSeiten = 4, .maxPixel = 2'000'000, .threads = 1};
  const std::span<const std::uint8_t> bytes(daten, groesse);
  int erwartet = 1;
  const auto fehler = leser::AusSpeicherLesen(
      bytes, DateiartErkennen(bytes),
      [&erwartet](const GeleseneSeite& seite) {
        if (seite.nummer != erwartet++ || seite.nummer > seite.seitenzahl) {
          Verletzt("die Seiten kommen nicht der Reihe nach");
        }
        for (const std::string& symbol : seite.symbole) {
          if (!IstUtf8(symbol)) {
            Verletzt("ein Symboltext ist kein UTF-8");
          }
        }
        if (seite.fehler && (seite.fehler->empty() || !IstUtf8(*seite.fehler))) {
          Verletzt("eine Seite scheitert ohne lesbaren Grund");
        }
        return true;
      },
      grenzen);
  if (fehler && (fehler->empty() || !IstUtf8(*fehler))) {
    Verletzt("eine Datei scheitert ohne lesbaren Grund");
  }
}

std::span<const FuzzZiel> FuzzZiele() {
  static const FuzzZiel ziele[] = {
      {"plandatei", PlandateiZiel}, {"ereignisse", EreignisseZiel},
      {"barcode", BarcodeZiel},     {"namensliste", NamenslisteZiel},
      {"scan", ScanZiel},           {"seiten", SeitenZiel},
  };
  return ziele;
}

}  // namespace kelvaro::fuzz
