/*
 * Runs teacher mode from the main window's state in `Laufzeit` and `Stufenstand`.
 * `StartaktionAusfuehren` picks the way in and sets `Startaktion` to 3, so that later calls do
 * nothing. The students are walked by the 1-based `SchuelerNr`, and `StufenSchuelerLaden` builds
 * each plan file path. `ScanEditChange` turns a finished 27-character entry into a plan, a stage
 * table entry and, optionally, a saved file, and it leaves its verdict in `ScanAngenommen`,
 * `ScanDatei` and the panel labels. `ScanDateiButClick` sends whole files through
 * `ScanstapelEinlesen`, which types each barcode into `ScanEdit` and so runs that same handler.
 */
#include "evaluation/LaufbahnMeldung2027G9.h"
#include "plan/Kelvaro2027G9.h"
#include "plan/Programm.h"
#include "plan/Windows1252.h"
#include "sheet/Auswahl2027G9.h"
#include "sheet/Scan.h"
#include "sheet/Scanstapel.h"
#include "sheet/Stufe.h"

// Teacher mode in the main window: the dispatch of its activation, loading the stage,
// walking the stage's students, and the scan panel that turns scanned sheets into plans.

namespace kelvaro {

namespace {

// The school's scan share, shown for orientation only; scans are saved in the stage folder.
constexpr const char* ScanServer = "gym-velmarsk";

}  // namespace

// Each case leaves `Startaktion` at 3, and case 0 does so through `GanzeStufeLaden`; 3 or any
// other value falls to `default`, so repeated activations change nothing.
void TForm1::StartaktionAusfuehren() {
  Laufzeit& z = m_programm.laufzeit();
  switch (z.Startaktion) {
    case 0:
      z.Stufenverzeichnis = m_programm.platform().workingDirectory();
      GanzeStufeLaden();
      break;
    case 1:
      // Once: coming back from another window later must not reload the file and throw
      // away what was changed since.
      z.Startaktion = 3;
      SchuelerLaden();
      break;
    // Case 2 offers the stage folder as an alternative before the file dialog opens;
    // `ImStufenVerzeichnisSuchenButClick` hides the button again.
    case 2: {
      z.Startaktion = 3;
      ImStufenVerzeichnisSuchenBut.setText(std::string("im Verzeichnis ") + StufenOrdner(z.Stufe) + " suchen");
      ImStufenVerzeichnisSuchenBut.setVisible(true);
      DateiAusDialogLaden();
      break;
    }
    default:
      break;
  }
}

// Without a name list, teacher mode and `StufeGeladen` are switched off and scanning is hidden.
// With one, the loaded `Stufenstand` replaces the previous one entirely, including `SchuelerNr`
// and `ScanZahl`.
void TForm1::GanzeStufeLaden() {
  Laufzeit& z = m_programm.laufzeit();
  ListBox1.clear();
  StufeLadeErgebnis ergebnis = StufeLaden(z.Stufenverzeichnis, z.Stufe);
  if (!ergebnis.namenslisteGefunden) {
    z.Lehrermodus = 0;
    z.StufeGeladen = 0;
    ScanBut.setVisible(false);
  } else {
    z.Lehrermodus = 1;
    m_programm.stufenstand() = std::move(ergebnis.stand);
    z.StufeGeladen = 1;
    LehrerVersionsLab.setText(" G9 - Version " + z.edition.Version);
  }
  z.Startaktion = 3;
}

void TForm1::StufenSchuelerLaden() {
  Laufzeit& z = m_programm.laufzeit();
  // `Aktuell` gives null when `SchuelerNr` lies outside 1..`Schuelerzahl`, for example in an empty
  // stage; then no file path is changed and nothing is loaded.
  const StufenSchuelerTyp* schueler = m_programm.stufenstand().Aktuell();
  if (schueler == nullptr) {
    return;
  }
  z.Dateipfad = z.Stufenverzeichnis / StufenOrdner(z.Stufe) / schueler->Dateiname;
  z.Dateiname = schueler->Dateiname;
  SchuelerLaden();
}

// Stops at the last student: with 3 students and `SchuelerNr` 3 the click does nothing.
void TForm1::NaechsterSchuelerButClick() {
  Stufenstand& stand = m_programm.stufenstand();
  if (stand.SchuelerNr < stand.Schuelerzahl()) {
    ++stand.SchuelerNr;
    StufenSchuelerLaden();
  }
}

// Stops at the first student (`SchuelerNr` 1).
void TForm1::VorherigerSchuelerButClick() {
  Stufenstand& stand = m_programm.stufenstand();
  if (stand.SchuelerNr > 1) {
    --stand.SchuelerNr;
    StufenSchuelerLaden();
  }
}

void TForm1::ImStufenVerzeichnisSuchenButClick() {
  m_programm.laufzeit().StufeGeladen = 1;
  ImStufenVerzeichnisSuchenBut.setVisible(false);
  m_programm.auswahlfenster().Zeigen();
}

// The counters are read afresh from the current stage each time the panel opens; the file button
// exists only when a page reader is available.
void TForm1::ScanButClick() {
  const Laufzeit& z = m_programm.laufzeit();
  const Stufenstand& stand = m_programm.stufenstand();
  ScanPanel.setVisible(true);
  ScanPanel.setColor(ui::farben::InaktiveTitelleiste);
  requestFocus(ScanEdit);
  ScanVerzeichnisLab.setText(std::string("Scanverzeichnis: \\\\") + ScanServer + "\\Abitur\\AbiScan\\" +
                             StufenOrdner(z.Stufe));
  ScanSchuelerLab.setText("Bisher gescannte Schüler der Stufe: " + std::to_string(stand.Schuelerzahl()));
  ScanZahlLab.setText("In dieser Sitzung gescannte Wahlzettel: " + std::to_string(stand.ScanZahl));
  SpeicherNameLab.setText("letzter Speichername:");
  ScanDateiBut.setVisible(m_programm.seitenleser() != nullptr);
}

// Clearing `ScanAngenommen` and `ScanDatei` here is what `ScanstapelEinlesen` reads back as a
// failed sheet with no file.
void TForm1::Fehlscan(const std::string& grund) {
  ScanAngenommen = false;
  ScanDatei.clear();
  ScanLab.setText("Fehlscan ! " + ScanText + ": " + grund);
  ScanPanel.setColor(ui::farben::Rot);
}

// Fires on every edit, also each typed character; it waits for exactly 27 code points, so an
// umlaut counts once, not as its two UTF-8 bytes.
void TForm1::ScanEditChange() {
  const std::u32string zeichen = Utf8Zeichen(ScanEdit.text());
  if (zeichen.size() != 27) {
    return;
  }
  Laufbahn& l = m_programm.laufbahn();
  Laufzeit& z = m_programm.laufzeit();
  Stufenstand& stand = m_programm.stufenstand();
  const ScanWerte scan = ScanWerteLesen(zeichen);
  ScanText = scan.ScanText;
  // The field is emptied before any check, so the next scan starts clean even when this one turns
  // into a Fehlscan.
  ScanEdit.setText("");  // runs this handler once more, with nothing to do
  ScanTextIntLab.setText(scan.BarCodeZahlen);
  const BarCodeWerteTyp& werte = scan.BarCodeWerte;
  if (werte[27] != BarCodeFormatzeichen) {
    return Fehlscan(std::to_string(werte[27]));
  }
  // A sheet of this program carries only values of its tables and names it prints; anything
  // else is a misread and must neither replace the plan nor reach a file name.
  DekodierErgebnis dekodiert = DecodiereScan(werte, l);
  if (dekodiert.fehler) {
    return Fehlscan(*dekodiert.fehler);
  }
  Laufbahn& neu = dekodiert.laufbahn;
  // Returns the 1-based number of the last list entry whose names start with the scanned ones, or
  // 0; a match replaces the scanned names with the list's full spelling.
  const int listenNr = NamenslisteSuchen(stand.namensliste, neu.Vorname, neu.Nachname);
  if (listenNr > 0) {
    const NamenslisteEintrag& eintrag = stand.namensliste.eintraege[static_cast<std::size_t>(listenNr - 1)];
    neu.Vorname = eintrag.Vorname;
    neu.Nachname = eintrag.Nachname;
  }
  // Looks for an exact name match in the stage table, with names already corrected from the list;
  // the first match wins.
  int schuelerNr = 0;
  for (int i = 1; i <= stand.Schuelerzahl(); ++i) {
    const StufenSchuelerTyp& s = stand.StufenSchueler[static_cast<std::size_t>(i - 1)];
    if (s.Vorname == neu.Vorname && s.Nachname == neu.Nachname) {
      schuelerNr = i;
      break;
    }
  }
  // Only a new student counts against the limit; a student already in the table can still be
  // rescanned when the stage is full.
  if (schuelerNr == 0 && stand.Schuelerzahl() >= StufenSchuelerMax) {
    return Fehlscan("Die Stufe hat schon " + std::to_string(StufenSchuelerMax) +
                    " Schülerinnen und Schüler; weitere kann Kelvaro nicht aufnehmen.");
  }

  ScanAngenommen = true;
  ScanDatei.clear();
  ScanLab.setText("Letzter Scan: " + ScanText);
  ScanPanel.setColor(ui::farben::Limette);
  ++stand.ScanZahl;
  ScanZahlLab.setText("Bisher gescannte Wahlzettel: " + std::to_string(stand.ScanZahl));
  l = neu;
  SpeicherNameLab.setText("Speichername: " + dekodiert.Speichername);
  // With a list entry the name has no extension, for example "Anna Meier Abi " followed by
  // `Abiturjahrgang`; otherwise it is `Speichername` plus ".abi". The file saved below always uses
  // `Speichername`.
  z.Dateiname = listenNr > 0 ? l.Vorname + " " + l.Nachname + " Abi " + z.edition.Abiturjahrgang
                             : dekodiert.Speichername + ".abi";
  if (schuelerNr > 0) {
    stand.SchuelerNr = schuelerNr;
  } else {
    StufenSchuelerTyp schueler;
    schueler.Nachname = l.Nachname;
    schueler.Vorname = l.Vorname;
    schueler.ListenNr = listenNr;
    // The new table entry's file name uses the first five characters of each name as `Utf8Anfang`
    // cuts them, for example Meier and Annalena give "Meier_Annal.abi".
    schueler.Dateiname = Utf8Anfang(l.Nachname, 5) + "_" + Utf8Anfang(l.Vorname, 5) + ".abi";
    schueler.InListe = listenNr > 0 ? 1 : 0;
    stand.StufenSchueler.push_back(std::move(schueler));
    stand.SchuelerNr = stand.Schuelerzahl();
  }
  ScanSchuelerLab.setText("Bisher gescannte Schüler der Stufe: " + std::to_string(stand.Schuelerzahl()));
  l.AbiNoteBerechnet = 0;
  LaufbahnDarstellen();
  if (SpeichernCheckBox.checked()) {
    // `create_directory` makes only the last folder level and its error is ignored. If saving
    // fails, `ScanDatei` stays empty and a pile counts the sheet as not saved.
    const std::filesystem::path ordner = z.Stufenverzeichnis / StufenOrdner(z.Stufe);
    std::error_code ec;
    std::filesystem::create_directory(ordner, ec);  // the stage folder, never anything above it
    const std::filesystem::path datei = ordner / (dekodiert.Speichername + ".abi");
    if (DateiSpeichern(datei)) {
      ScanDatei = datei;
    }
  }
  if (NachScanZurueckCheckBox.checked()) {
    ScanPanel.setVisible(false);
  }
}

void TForm1::ScanTextLoeschenButClick() {
  ScanEdit.setText("");
  requestFocus(ScanEdit);
}

void TForm1::ScanDateiButClick() {
  Seitenleser* leser = m_programm.seitenleser();
  if (leser == nullptr) {
    return;
  }
  const std::vector<std::filesystem::path> dateien = m_programm.dialogs().openScanFiles();
  if (dateien.empty()) {
    requestFocus(ScanEdit);
    return;
  }
  // The inner block destroys the progress dialog before the summary is shown.
  StapelBilanz bilanz;
  {
    const std::unique_ptr<ui::Progress> fortschritt = m_programm.dialogs().showProgress("Scans einlesen");
    StapelRueckmeldung rueckmeldung;
    // For example: "Datei 2 von 3, b.pdf: Seite 4 von 7". The update's result decides whether the
    // pile goes on.
    rueckmeldung.weiter = [&](const StapelStand& s) {
      std::string text =
          s.datei.filename().string() + ": Seite " + std::to_string(s.seite) + " von " + std::to_string(s.seitenzahl);
      if (s.dateizahl > 1) {
        text = "Datei " + std::to_string(s.dateiNr) + " von " + std::to_string(s.dateizahl) + ", " + text;
      }
      return fortschritt->update(s.seite, s.seitenzahl, text);
    };
    bilanz = ScanstapelEinlesen(*this, *leser, dateien, rueckmeldung);
  }
  // "nach einem Scan direkt zurück" closed the panel at the first sheet; the summary is shown.
  ScanPanel.setVisible(true);
  ScanStapelLab.setText(StapelZusammenfassung(bilanz));
  requestFocus(ScanEdit);
}

void TForm1::ScanOKClick() {
  ScanPanel.setVisible(false);
}

}  // namespace kelvaro
