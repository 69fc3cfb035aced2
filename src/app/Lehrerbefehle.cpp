/*
 * Carries out the teacher commands on a year-group folder. scan types what a barcode scanner sent
 * into the main window's scan field, einlesen reads barcodes from image and PDF files through
 * ScanstapelEinlesen, and stage walks every plan of the group and prints a table or CSV. Each
 * command builds a Sitzung on the folder, so the name list and plans come from its Stufenstand.
 * Dialog messages that appear during a run are written to err, tracked by a running index. A
 * missing folder gives exit 2, and so does a missing name list for stage.
 */
#include "app/Lehrerbefehle.h"

#include "app/Sitzung.h"
#include "evaluation/Pruefung.h"
#include "plan/Windows1252.h"
#include "sheet/Scanstapel.h"
#include "sheet/Stufe.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <istream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace kelvaro {

namespace {

constexpr int ExitFehler = 2;

// is_directory with an error_code does not throw; a query that fails counts as not a directory.
std::optional<std::string> StufenverzeichnisFehler(const std::filesystem::path& verzeichnis) {
  std::error_code ec;
  if (!std::filesystem::is_directory(verzeichnis, ec)) {
    return "Das Stufenverzeichnis \"" + verzeichnis.string() + "\" gibt es nicht oder es ist kein Verzeichnis.";
  }
  return std::nullopt;
}

void MeldungenAusgeben(const Stufenstand& stand, std::ostream& err) {
  for (const std::string& meldung : stand.meldungen) {
    err << meldung << '\n';
  }
}

// Writes single-line JSON with keys in insertion order. Invalid UTF-8 in strings is replaced
// instead of throwing, so one bad name cannot abort the output.
std::string Json(const nlohmann::ordered_json& j) {
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// --- The year-group report ---------------------------------------------------------------

struct Zeile {
  // One report row with every column as text; a column with no value stays empty.
  std::string Nr, Vorname, Nachname, Dateiname, InListe, Meldungszahl, Status, ErsteMeldung;
};

const Zeile Kopfzeile{"Nr", "Vorname", "Nachname", "Dateiname", "InListe", "Meldungszahl", "Status", "ErsteMeldung"};

// The field order matches Kopfzeile, and both the CSV and the table output rely on that order.
std::vector<std::string> Felder(const Zeile& z) {
  return {z.Nr, z.Vorname, z.Nachname, z.Dateiname, z.InListe, z.Meldungszahl, z.Status, z.ErsteMeldung};
}

// RFC 4180: fields with a comma, quote or line break are quoted, quotes doubled, CR LF.
std::string CsvFeld(const std::string& feld) {
  // Example: a"b becomes "a""b" with the surrounding quotes, while a field without a comma, quote
  // or line break is written unchanged.
  if (feld.find_first_of(",\"\r\n") == std::string::npos) {
    return feld;
  }
  std::string text = "\"";
  for (char c : feld) {
    text += c == '"' ? std::string("\"\"") : std::string(1, c);
  }
  return text + "\"";
}

void CsvAusgeben(const std::vector<Zeile>& zeilen, std::ostream& out) {
  for (const Zeile& z : zeilen) {
    const std::vector<std::string> felder = Felder(z);
    for (std::size_t i = 0; i < felder.size(); ++i) {
      out << (i > 0 ? "," : "") << CsvFeld(felder[i]);
    }
    out << "\r\n";
  }
}

void TabelleAusgeben(const std::vector<Zeile>& zeilen, std::ostream& out) {
  // Widths are counted in code points, so umlauts do not widen a column. The header is the first
  // row and sets the minimum widths.
  std::vector<std::size_t> breiten(Felder(Kopfzeile).size(), 0);
  for (const Zeile& z : zeilen) {
    const std::vector<std::string> felder = Felder(z);
    for (std::size_t i = 0; i < felder.size(); ++i) {
      breiten[i] = std::max(breiten[i], Utf8Zeichen(felder[i]).size());
    }
  }
  for (const Zeile& z : zeilen) {
    const std::vector<std::string> felder = Felder(z);
    std::string zeile;
    for (std::size_t i = 0; i < felder.size(); ++i) {
      zeile += felder[i];
      if (i + 1 < felder.size()) {
        // Each column except the last is padded to its width plus two spaces.
        zeile += std::string(breiten[i] - Utf8Zeichen(felder[i]).size() + 2, ' ');
      }
    }
    // Trailing spaces from empty last columns are trimmed.
    while (!zeile.empty() && zeile.back() == ' ') {
      zeile.pop_back();
    }
    out << zeile << '\n';
  }
}

}  // namespace

int ScanBefehl(const std::filesystem::path& stufenverzeichnis, const ui::Datum& heute, std::optional<int> stufe,
               bool json, std::istream& in, std::ostream& out, std::ostream& err) {
  if (const auto fehler = StufenverzeichnisFehler(stufenverzeichnis)) {
    err << *fehler << '\n';
    return ExitFehler;
  }
  // Reads all of standard input before anything is typed, then refuses the whole input if it is
  // not UTF-8.
  const std::string eingabe{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!IstUtf8(eingabe)) {
    err << "Die Eingabe ist kein gültiger UTF-8-Text.\n";
    return ExitFehler;
  }
  Sitzung sitzung(heute, stufe, stufenverzeichnis);
  Programm& programm = sitzung.programm;
  TForm1& f = programm.hauptfenster();
  const Stufenstand& stand = programm.stufenstand();
  // Lehrermodus 0 means no name list was found. Scans are still saved, and only a warning is
  // printed.
  if (programm.laufzeit().Lehrermodus == 0) {
    err << "In \"" << stufenverzeichnis.string() << "\" liegt keine Namensliste \""
        << NamenslistenPfad({}, programm.laufzeit().Stufe).string()
        << "\"; die Scans werden gespeichert, aber niemandem aus der Namensliste zugeordnet.\n";
  }
  MeldungenAusgeben(stand, err);
  // Enters scan mode with saving switched on and the return after a scan switched off, so every
  // scan in the stream is handled the same way.
  f.ScanButClick();
  f.SpeichernCheckBox.setChecked(true);
  f.NachScanZurueckCheckBox.setChecked(false);

  bool alleAngenommen = true;
  // Index of the first dialog message not yet written to err.
  std::size_t gemeldet = sitzung.dialogs.messages().size();
  for (char32_t zeichen : Utf8Zeichen(eingabe)) {
    if (zeichen == U'\n' || zeichen == U'\r') {
      continue;  // the scanner's Enter key types nothing
    }
    f.ScanEdit.userType(Utf8Text(std::u32string(1, zeichen)));
    // A field that still holds text means the scan is not complete yet.
    if (!f.ScanEdit.text().empty()) {
      continue;
    }
    // Typing emptied the field: the 27th character made a scan, and it was processed.
    for (; gemeldet < sitzung.dialogs.messages().size(); ++gemeldet) {
      err << sitzung.dialogs.messages()[gemeldet] << '\n';  // a plan file that could not be written
    }
    // A scan counts as accepted only if it was accepted and a file was written; one failure makes
    // the exit code 1.
    const bool angenommen = f.ScanAngenommen && !f.ScanDatei.empty();
    alleAngenommen = alleAngenommen && angenommen;
    if (json) {
      // A student is reported only for an accepted scan; otherwise InListe is 0.
      const StufenSchuelerTyp* schueler = f.ScanAngenommen ? stand.Aktuell() : nullptr;
      nlohmann::ordered_json j;
      j["accepted"] = angenommen;
      j["ScanLab"] = f.ScanLab.text();
      j["SpeicherNameLab"] = f.SpeicherNameLab.text();
      j["ScanTextIntLab"] = f.ScanTextIntLab.text();
      j["Datei"] = f.ScanDatei.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(f.ScanDatei.string());
      j["ScanZahl"] = stand.ScanZahl;
      j["Schuelerzahl"] = stand.Schuelerzahl();
      j["SchuelerNr"] = stand.SchuelerNr;
      j["InListe"] = schueler != nullptr ? schueler->InListe : 0;
      out << Json(j) << '\n';
    } else {
      out << f.ScanLab.text() << '\n';
      if (f.ScanAngenommen) {
        out << f.SpeicherNameLab.text() << '\n';
      }
    }
  }
  // Characters left in the field at the end of input form an incomplete scan, which gives exit 1.
  if (!f.ScanEdit.text().empty()) {
    err << "Unvollständiger Scan übrig: " << f.ScanEdit.text() << '\n';
    return 1;
  }
  return alleAngenommen ? 0 : 1;
}

int EinlesenBefehl(const std::filesystem::path& stufenverzeichnis, const std::vector<std::filesystem::path>& dateien,
                   const ui::Datum& heute, std::optional<int> stufe, bool json, Seitenleser& leser, bool fortschritt,
                   std::ostream& out, std::ostream& err) {
  if (const auto fehler = StufenverzeichnisFehler(stufenverzeichnis)) {
    err << *fehler << '\n';
    return ExitFehler;
  }
  Sitzung sitzung(heute, stufe, stufenverzeichnis);
  Programm& programm = sitzung.programm;
  TForm1& f = programm.hauptfenster();
  const Stufenstand& stand = programm.stufenstand();
  if (programm.laufzeit().Lehrermodus == 0) {
    err << "In \"" << stufenverzeichnis.string() << "\" liegt keine Namensliste \""
        << NamenslistenPfad({}, programm.laufzeit().Stufe).string()
        << "\"; die Scans werden gespeichert, aber niemandem aus der Namensliste zugeordnet.\n";
  }
  MeldungenAusgeben(stand, err);
  f.ScanButClick();
  f.SpeichernCheckBox.setChecked(true);
  f.NachScanZurueckCheckBox.setChecked(false);

  // Records whether a progress line is on the terminal, so it is cleared before any other output
  // is written.
  bool fortschrittSichtbar = false;
  const auto fortschrittLoeschen = [&] {
    if (fortschrittSichtbar) {
      // Carriage return plus the ANSI erase-to-end-of-line sequence removes the progress line.
      err << "\r\x1b[K" << std::flush;
      fortschrittSichtbar = false;
    }
  };
  std::size_t gemeldet = sitzung.dialogs.messages().size();
  StapelRueckmeldung rueckmeldung;
  rueckmeldung.eintrag = [&](const StapelEintrag& e) {
    fortschrittLoeschen();
    for (; gemeldet < sitzung.dialogs.messages().size(); ++gemeldet) {
      err << sitzung.dialogs.messages()[gemeldet] << '\n';  // a plan file that could not be written
    }
    using Art = StapelEintrag::Art;
    const std::string quelle = e.datei.string();
    if (json) {
      // Indexed by the numeric value of e.art, so this order must follow the enumerators of
      // StapelEintrag::Art.
      static constexpr const char* arten[] = {"Wahlzettel", "fremder Barcode", "kein Barcode", "Seite nicht lesbar",
                                              "Datei nicht lesbar"};
      nlohmann::ordered_json j;
      j["accepted"] = e.art == Art::Wahlzettel && e.angenommen && !e.ScanDatei.empty();
      if (e.art == Art::Wahlzettel) {
        const StufenSchuelerTyp* schueler = e.angenommen ? stand.Aktuell() : nullptr;
        j["ScanLab"] = e.ScanLab;
        j["SpeicherNameLab"] = e.SpeicherNameLab;
        j["ScanTextIntLab"] = e.ScanTextIntLab;
        j["Datei"] =
            e.ScanDatei.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(e.ScanDatei.string());
        j["ScanZahl"] = stand.ScanZahl;
        j["Schuelerzahl"] = stand.Schuelerzahl();
        j["SchuelerNr"] = stand.SchuelerNr;
        j["InListe"] = schueler != nullptr ? schueler->InListe : 0;
      } else {
        j["Meldung"] = e.text;
      }
      j["Art"] = arten[static_cast<int>(e.art)];
      j["Quelldatei"] = quelle;
      j["Seite"] = e.seite;
      out << Json(j) << '\n';
      return;
    }
    // A page of 0 adds no page number. For example, "a.png: " versus "b.pdf, Seite 2: ".
    const std::string wo = quelle + (e.seite > 0 ? ", Seite " + std::to_string(e.seite) : std::string()) + ": ";
    switch (e.art) {
      case Art::Wahlzettel:
        out << wo << e.ScanLab << (e.angenommen ? "; " + e.SpeicherNameLab : std::string()) << '\n';
        break;
      case Art::FremderBarcode:
        out << wo << "fremder Barcode übergangen: " << e.text << '\n';
        break;
      case Art::KeinBarcode:
        out << wo << "kein Barcode gefunden\n";
        break;
      case Art::Seitenfehler:
      case Art::Dateifehler:
        out << wo << e.text << '\n';
        break;
    }
  };
  rueckmeldung.weiter = [&](const StapelStand& s) {
    // Shows progress only for multi-page files while pages remain, with the page number shown
    // 1-based: seite 2 of 5 prints "Seite 3 von 5". Returning true lets reading continue.
    if (fortschritt && s.seitenzahl > 1 && s.seite < s.seitenzahl) {
      err << "\r\x1b[K" << s.datei.filename().string() << ": Seite " << s.seite + 1 << " von " << s.seitenzahl
          << " wird gelesen …" << std::flush;
      fortschrittSichtbar = true;
    } else {
      fortschrittLoeschen();
    }
    return true;
  };
  const StapelBilanz bilanz = ScanstapelEinlesen(f, leser, dateien, rueckmeldung);
  fortschrittLoeschen();
  // Messages raised after the last entry, such as the final write, are reported here.
  for (; gemeldet < sitzung.dialogs.messages().size(); ++gemeldet) {
    err << sitzung.dialogs.messages()[gemeldet] << '\n';
  }
  // A sheet accepted but not written counts as not read in.
  return bilanz.alleAngenommen() && bilanz.gespeichert == bilanz.angenommen ? 0 : 1;
}

int StageBefehl(const std::filesystem::path& stufenverzeichnis, const ui::Datum& heute, std::optional<int> stufe,
                bool csv, std::ostream& out, std::ostream& err) {
  if (const auto fehler = StufenverzeichnisFehler(stufenverzeichnis)) {
    err << *fehler << '\n';
    return ExitFehler;
  }
  Sitzung sitzung(heute, stufe, stufenverzeichnis);
  Programm& programm = sitzung.programm;
  const Laufzeit& z = programm.laufzeit();
  Stufenstand& stand = programm.stufenstand();
  // stage needs a name list to say who is missing, so a missing list gives exit 2.
  if (z.Lehrermodus == 0) {
    err << "In \"" << stufenverzeichnis.string() << "\" liegt keine Namensliste \""
        << NamenslistenPfad({}, z.Stufe).string() << "\".\n";
    return ExitFehler;
  }
  MeldungenAusgeben(stand, err);

  std::vector<Zeile> zeilen{Kopfzeile};
  bool alleInOrdnung = true;
  // Indexed by list number from 1 to the list size; slot 0 stays unused.
  std::vector<bool> hatPlan(static_cast<std::size_t>(stand.namensliste.NamenslisteZahl()) + 1, false);
  for (int nr = 1; nr <= stand.Schuelerzahl(); ++nr) {
    const StufenSchuelerTyp& schueler = stand.StufenSchueler[static_cast<std::size_t>(nr - 1)];
    Zeile zeile{.Nr = std::to_string(nr),
                .Vorname = schueler.Vorname,
                .Nachname = schueler.Nachname,
                .Dateiname = schueler.Dateiname,
                .InListe = std::to_string(schueler.InListe),
                .Meldungszahl = "",
                .Status = "",
                .ErsteMeldung = ""};
    // A positive ListenNr ties this plan to a name-list entry, which is then not reported as
    // missing.
    if (schueler.ListenNr > 0) {
      hatPlan[static_cast<std::size_t>(schueler.ListenNr)] = true;
    }
    // As "nächster Schüler" walks the table.
    const std::size_t meldungen = sitzung.dialogs.messages().size();
    // Setting SchuelerNr to nr - 1 makes the next-student handler load student nr; for example, nr
    // 1 sets 0 and loads the first. A new dialog message means the file could not be read.
    stand.SchuelerNr = nr - 1;
    programm.hauptfenster().NaechsterSchuelerButClick();
    if (sitzung.dialogs.messages().size() > meldungen) {
      zeile.Status = sitzung.dialogs.messages().back();  // a file that cannot be read
      alleInOrdnung = false;
    } else {
      const Pruefbericht bericht = LaufbahnPruefen(programm.laufbahn(), programm.abgeleitet(), z);
      zeile.Meldungszahl = std::to_string(bericht.Zeilen.size());
      zeile.Status = bericht.RegelnErfuellt() ? "in Ordnung" : "Meldungen";
      zeile.ErsteMeldung = bericht.ErsteMeldung();
      alleInOrdnung = alleInOrdnung && bericht.RegelnErfuellt();
    }
    zeilen.push_back(std::move(zeile));
  }
  // Every list entry without a plan gets a "kein Wahlzettel" row and makes the exit code 1.
  for (int j = 1; j <= stand.namensliste.NamenslisteZahl(); ++j) {
    if (hatPlan[static_cast<std::size_t>(j)]) {
      continue;
    }
    const NamenslisteEintrag& e = stand.namensliste.eintraege[static_cast<std::size_t>(j - 1)];
    zeilen.push_back({.Nr = "",
                      .Vorname = e.Vorname,
                      .Nachname = e.Nachname,
                      .Dateiname = "",
                      .InListe = "1",
                      .Meldungszahl = "",
                      .Status = "kein Wahlzettel",
                      .ErsteMeldung = ""});
    alleInOrdnung = false;
  }
  if (csv) {
    CsvAusgeben(zeilen, out);
  } else {
    TabelleAusgeben(zeilen, out);
  }
  return alleInOrdnung ? 0 : 1;
}

}  // namespace kelvaro
