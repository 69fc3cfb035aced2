/*
 * Runs the program without windows. The arguments are parsed into one Aufruf, then a command is
 * chosen and carried out in a Sitzung that drives the same forms and handlers the desktop uses.
 * The plan commands show, edit, check, barcode and sheet load a file the way the Open action does,
 * then read their results from the windows or from the evaluation. The scan, stage, einlesen, info
 * and grade commands are handed to other functions together with the parsed values.
 * DesktopOptionenLesen reuses the same parser to accept --date and --stufe before the windows
 * start.
 */
#include "app/Kommandozeile.h"

#include "app/Ereignisse.h"
#include "app/InfoBefehl.h"
#include "app/Lehrerbefehle.h"
#include "app/Namenspanel.h"
#include "app/Notenbefehl.h"
#include "app/PlanJson.h"
#include "app/Sitzung.h"
#include "evaluation/LaufbahnMeldung2027G9.h"
#include "evaluation/Pruefung.h"
#include "leser/Scanleser.h"
#include "plan/Kelvaro2027G9.h"
#include "plan/PlanDatei.h"
#include "plan/Programm.h"
#include "plan/Windows1252.h"
#include "sheet/Barcode.h"
#include "sheet/Wahlzettel.h"

#include <unistd.h>
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>
#include <ostream>
#include <sstream>
#include <utility>

namespace kelvaro {

namespace {

// Exit code for wrong calls, unreadable input and load failures. Code 1 is kept for a plan or
// sheet in which problems were found, and 0 means success.
constexpr int ExitFehler = 2;

const char* const Hilfe =
    "Aufruf: kelvaro <Befehl> [Optionen]\n"
    "Befehle:\n"
    "  show DATEI.abi              zeigt eine gespeicherte Laufbahn als JSON\n"
    "  edit [DATEI.abi] [--event STEUERELEMENT=WERT]... [--save AUS.abi]\n"
    "                              bedient das Hauptfenster wie ein Benutzer und zeigt das Ergebnis\n"
    "  check DATEI.abi             prüft eine gespeicherte Laufbahn und zeigt die Meldungen\n"
    "  barcode DATEI.abi [--vorname V] [--nachname N]\n"
    "                              zeigt die Werte und Zeichen des Barcodes eines Wahlzettels\n"
    "  sheet DATEI.abi --pdf AUS.pdf [--vorname V] [--nachname N]\n"
    "        [--alternativ-pk PROJEKTKURS] [--zweite-fs-sek1 0|1|2|3]\n"
    "                              druckt den Wahlzettel in eine PDF-Datei\n"
    "  scan STUFENVERZEICHNIS [--json]\n"
    "                              liest, was ein Barcodescanner tippte, von der Standardeingabe und\n"
    "                              speichert jeden Wahlzettel im Stufenordner\n"
    "  einlesen STUFENVERZEICHNIS DATEI... [--json]\n"
    "                              liest die Barcodes gescannter Wahlzettel aus PDF-, PNG-, JPEG- und\n"
    "                              TIFF-Dateien und speichert jeden Wahlzettel im Stufenordner\n"
    "  stage STUFENVERZEICHNIS [--csv]\n"
    "                              prüft alle Laufbahnen der Stufe und nennt, wer noch fehlt\n"
    "  grade DATEI.abi [--note P,H=N]... [--save AUS.abi]\n"
    "                              berechnet die Abiturnote (Kurs P, Halbjahr H 1..5, Punkte N)\n"
    "  info [THEMA]                zeigt den Text eines Info-Themas (0 bis 10) oder die Liste der Themen\n"
    "Optionen:\n"
    "  --date JJJJ-MM-TT  heutiges Datum, wie das Programm es sieht\n"
    "  --stufe 0|1|2      Regeln einer anderen Stufe (EF, Q1, Q2)\n"
    "Ohne Befehl startet das Programm mit seinen Fenstern; --date und --stufe gelten auch dort.\n";

// Holds everything one call carries. befehl is the first argument that is not an option, and
// parameter holds the later ones in order. Repeated --event and --note values accumulate, while
// every other option keeps the last value given.
struct Aufruf {
  std::string befehl;
  std::vector<std::string> parameter;
  ui::Datum heute;
  std::optional<int> stufe;
  std::vector<std::string> ereignisse;
  std::optional<std::filesystem::path> speichern;
  std::optional<std::string> vorname;
  std::optional<std::string> nachname;
  std::optional<std::filesystem::path> pdf;
  std::vector<std::string> noten;
  bool json = false;
  bool csv = false;
  NamenspanelEingaben namenspanel;
};

// A session in the process's working directory, with the date and stage of the call.
struct AufrufSitzung : Sitzung {
  // The session works on the current directory, so relative plan paths are resolved against it.
  explicit AufrufSitzung(const Aufruf& aufruf) : Sitzung(aufruf.heute, aufruf.stufe, ui::currentDirectory()) {}
};

// Parses a whole string as a decimal int: "12" gives 12, while "", "1a" or an out-of-range value
// give nothing. from_chars must succeed and consume every character. "-1" gives -1, so callers
// check the range themselves.
std::optional<int> Zahl(const std::string& text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

// Gregorian rule: 2024 is a leap year, 1900 is not, and 2000 is.
bool Schaltjahr(int jahr) {
  return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
}

// Accepts only the exact form JJJJ-MM-TT with real days. For example, 2027-02-29 is refused
// because 2027 is no leap year and February then has 28 days, while 2028-02-29 passes.
std::optional<ui::Datum> DatumLesen(const std::string& text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
    return std::nullopt;
  }
  const auto jahr = Zahl(text.substr(0, 4));
  const auto monat = Zahl(text.substr(5, 2));
  const auto tag = Zahl(text.substr(8, 2));
  if (!jahr || !monat || !tag || *monat < 1 || *monat > 12 || *tag < 1) {
    return std::nullopt;
  }
  // Days per month indexed by month minus one; the leap day is added on the next line.
  static constexpr int tage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int imMonat = tage[*monat - 1] + (*monat == 2 && Schaltjahr(*jahr) ? 1 : 0);
  if (*tag > imMonat) {
    return std::nullopt;
  }
  return ui::Datum{*jahr, *monat, *tag};
}

// Options may stand before or after the command.
std::optional<Aufruf> AufrufLesen(const std::vector<std::string>& argumente, const ui::Datum& heute,
                                  std::ostream& err) {
  Aufruf aufruf;
  aufruf.heute = heute;
  for (std::size_t i = 0; i < argumente.size(); ++i) {
    const std::string& argument = argumente[i];
    // Each option that takes a value consumes the next argument as that value, even when it begins
    // with "--".
    if (argument == "--date" || argument == "--stufe" || argument == "--event" || argument == "--save" ||
        argument == "--vorname" || argument == "--nachname" || argument == "--pdf" || argument == "--alternativ-pk" ||
        argument == "--zweite-fs-sek1" || argument == "--note") {
      if (i + 1 >= argumente.size()) {
        err << "Die Option " << argument << " braucht einen Wert.\n";
        return std::nullopt;
      }
      const std::string& wert = argumente[++i];
      // Texts go into controls, names and JSON; file names are taken as the system has them.
      if (argument != "--save" && argument != "--pdf" && !IstUtf8(wert)) {
        err << "Der Wert der Option " << argument << " ist kein gültiger UTF-8-Text.\n";
        return std::nullopt;
      }
      // Each branch checks its value before storing it, so a bad value stops the whole call with
      // exit 2.
      if (argument == "--date") {
        const auto datum = DatumLesen(wert);
        if (!datum) {
          err << "Ungültiges Datum \"" << wert << "\": erwartet wird JJJJ-MM-TT.\n";
          return std::nullopt;
        }
        aufruf.heute = *datum;
      } else if (argument == "--event") {
        aufruf.ereignisse.push_back(wert);
      } else if (argument == "--note") {
        aufruf.noten.push_back(wert);
      } else if (argument == "--save") {
        aufruf.speichern = wert;
      } else if (argument == "--pdf") {
        aufruf.pdf = wert;
      } else if (argument == "--vorname") {
        aufruf.vorname = wert;
      } else if (argument == "--nachname") {
        aufruf.nachname = wert;
      } else if (argument == "--alternativ-pk") {
        aufruf.namenspanel.alternativPK = wert;
      } else if (argument == "--zweite-fs-sek1") {
        const auto sprachen = Zahl(wert);
        if (!sprachen || *sprachen < 0 || *sprachen > 3) {
          err << "Ungültiger Wert \"" << wert
              << "\" für --zweite-fs-sek1: erlaubt sind 0 (keine), 1 (zweite Fremdsprache ab Klasse 7), 2 "
                 "(Italienisch ab Klasse 9) und 3 (beides).\n";
          return std::nullopt;
        }
        aufruf.namenspanel.zweiteFSSek1 = *sprachen;
      } else {
        const auto stufe = Zahl(wert);
        if (!stufe || *stufe < 0 || *stufe > 2) {
          err << "Ungültige Stufe \"" << wert << "\": erlaubt sind 0 (EF), 1 (Q1) und 2 (Q2).\n";
          return std::nullopt;
        }
        aufruf.stufe = *stufe;
      }
    } else if (argument == "--json") {
      aufruf.json = true;
    } else if (argument == "--csv") {
      aufruf.csv = true;
    } else if (argument.rfind("--", 0) == 0) {
      err << "Unbekannte Option \"" << argument << "\".\n" << Hilfe;
      return std::nullopt;
    } else if (aufruf.befehl.empty()) {
      aufruf.befehl = argument;
    } else {
      aufruf.parameter.push_back(argument);
    }
  }
  return aufruf;
}

// The names of --vorname and --nachname under the rules "Drucken" applies to the names on
// a sheet; the message names the option.
std::optional<std::string> NamensoptionenPruefen(const Aufruf& aufruf) {
  // Pairs each option with its value so a failing name is reported with the option it came from.
  // --vorname is checked before --nachname, and an option that was not given is skipped.
  const std::pair<const char*, const std::optional<std::string>*> optionen[] = {{"--vorname", &aufruf.vorname},
                                                                                {"--nachname", &aufruf.nachname}};
  for (const auto& [option, name] : optionen) {
    if (*name) {
      if (const auto fehler = NamenPruefen({**name})) {
        return *fehler + " (" + option + ")";
      }
    }
  }
  return std::nullopt;
}

// Opens a plan file as "Öffnen" does: read, corrected and shown in the main window.
bool Laden(Sitzung& sitzung, const std::filesystem::path& pfad, std::ostream& err) {
  // The path and the bare file name are stored in the runtime state before SchuelerLaden reads
  // them. On failure, the last dialog message holds the reason that is shown.
  Laufzeit& z = sitzung.programm.laufzeit();
  z.Dateipfad = pfad;
  z.Dateiname = pfad.filename().string();
  if (!sitzung.programm.hauptfenster().SchuelerLaden()) {
    err << sitzung.dialogs.messages().back() << '\n';
    return false;
  }
  return true;
}

int Show(const Aufruf& aufruf, std::ostream& out, std::ostream& err) {
  // show takes exactly one file and refuses --event and --save, which only edit uses.
  if (aufruf.parameter.size() != 1 || !aufruf.ereignisse.empty() || aufruf.speichern) {
    err << "Aufruf: kelvaro show DATEI.abi [--date JJJJ-MM-TT] [--stufe 0|1|2]\n";
    return ExitFehler;
  }
  AufrufSitzung sitzung(aufruf);
  if (!Laden(sitzung, aufruf.parameter[0], err)) {
    return ExitFehler;
  }
  // Activating the report window runs its check, so the JSON holds the plan together with that
  // check's result.
  sitzung.programm.meldungsfenster().activate();
  out << JsonText(PlanMitPruefungAlsJson(sitzung.programm)) << '\n';
  return 0;
}

// The check as the report window runs it when it becomes active: the report's lines, exit
// code 0 for a plan that breaks no rule and 1 for one that does.
int Check(const Aufruf& aufruf, std::ostream& out, std::ostream& err) {
  if (aufruf.parameter.size() != 1 || !aufruf.ereignisse.empty() || aufruf.speichern) {
    err << "Aufruf: kelvaro check DATEI.abi [--date JJJJ-MM-TT] [--stufe 0|1|2]\n";
    return ExitFehler;
  }
  AufrufSitzung sitzung(aufruf);
  if (!Laden(sitzung, aufruf.parameter[0], err)) {
    return ExitFehler;
  }
  const Programm& programm = sitzung.programm;
  // The check runs directly on the loaded plan, derived data and runtime state rather than being
  // read from the window.
  const Pruefbericht bericht = LaufbahnPruefen(programm.laufbahn(), programm.abgeleitet(), programm.laufzeit());
  for (const std::string& zeile : bericht.Zeilen) {
    out << zeile << '\n';
  }
  return bericht.RegelnErfuellt() ? 0 : 1;
}

int Edit(const Aufruf& aufruf, std::ostream& out, std::ostream& err) {
  // The file is optional: without one, the events act on the main window exactly as a new session
  // shows it.
  if (aufruf.parameter.size() > 1) {
    err << "Aufruf: kelvaro edit [DATEI.abi] [--event STEUERELEMENT=WERT]... [--save AUS.abi] "
           "[--date JJJJ-MM-TT] [--stufe 0|1|2]\n";
    return ExitFehler;
  }
  AufrufSitzung sitzung(aufruf);
  if (!aufruf.parameter.empty() && !Laden(sitzung, aufruf.parameter[0], err)) {
    return ExitFehler;
  }
  TForm1& fenster = sitzung.programm.hauptfenster();
  // Events run in command-line order. The first refused event stops the command with exit 2,
  // before any saving.
  for (const std::string& ereignis : aufruf.ereignisse) {
    if (const auto fehler = EreignisAnwenden(fenster, ereignis)) {
      err << *fehler << '\n';
      return ExitFehler;
    }
  }
  // Saving happens only after every event was applied. A failed save reports the last dialog
  // message.
  if (aufruf.speichern && !fenster.DateiSpeichern(*aufruf.speichern)) {
    err << sitzung.dialogs.messages().back() << '\n';
    return ExitFehler;
  }
  // The same view as `show`: the plan, then the check of it.
  sitzung.programm.meldungsfenster().activate();
  out << JsonText(PlanMitPruefungAlsJson(sitzung.programm)) << '\n';
  return 0;
}

// The barcode of the sheet the plan would print: the payload, the values as printed and
// the 27 characters the symbol carries.
int Barcode(const Aufruf& aufruf, std::ostream& out, std::ostream& err) {
  if (aufruf.parameter.size() != 1 || !aufruf.ereignisse.empty() || aufruf.speichern) {
    err << "Aufruf: kelvaro barcode DATEI.abi [--vorname V] [--nachname N] [--date JJJJ-MM-TT] [--stufe 0|1|2]\n";
    return ExitFehler;
  }
  // The option names are checked before the file is loaded, so a bad name fails without reading
  // anything.
  if (const auto fehler = NamensoptionenPruefen(aufruf)) {
    err << *fehler << '\n';
    return ExitFehler;
  }
  AufrufSitzung sitzung(aufruf);
  if (!Laden(sitzung, aufruf.parameter[0], err)) {
    return ExitFehler;
  }
  Laufbahn& l = sitzung.programm.laufbahn();
  if (aufruf.vorname) {
    l.Vorname = *aufruf.vorname;
  }
  if (aufruf.nachname) {
    l.Nachname = *aufruf.nachname;
  }
  // Names stored in the plan file meet the same rules: a sheet never carries others.
  if (const auto fehler = NamenPruefen({l.Vorname, l.Nachname})) {
    err << *fehler << " (Namen aus \"" << aufruf.parameter[0] << "\"; --vorname/--nachname ersetzen sie)\n";
    return ExitFehler;
  }
  // The values as set from the plan, then the same values after BarCodeWerteErsetzt, are each
  // printed as numbers. The replaced values are then printed once more as the symbol's text.
  const BarCodeWerteTyp werte = BarCodeWerteSetzen(l);
  const BarCodeWerteTyp ersetzt = BarCodeWerteErsetzt(werte);
  out << BarCodeZahlen(werte) << '\n' << BarCodeZahlen(ersetzt) << '\n' << BarCodeText(ersetzt) << '\n';
  return 0;
}

// What "Drucken" runs after the name panel: the check, the lower-secondary languages,
// the alternative project course, the out-of-date edition, the names, the grade book;
// then the sheet goes into a PDF file.
int Sheet(const Aufruf& aufruf, std::ostream& err, const PdfDruckerFabrik& pdfDrucker) {
  if (aufruf.parameter.size() != 1 || !aufruf.pdf || !aufruf.ereignisse.empty() || aufruf.speichern) {
    err << "Aufruf: kelvaro sheet DATEI.abi --pdf AUS.pdf [--vorname V] [--nachname N] [--alternativ-pk PROJEKTKURS] "
           "[--zweite-fs-sek1 0|1|2|3] [--date JJJJ-MM-TT] [--stufe 0|1|2]\n";
    return ExitFehler;
  }
  if (const auto fehler = NamensoptionenPruefen(aufruf)) {
    err << *fehler << '\n';
    return ExitFehler;
  }
  // A null factory means PDF output is unavailable. This is checked before loading so no work is
  // done first.
  if (!pdfDrucker) {
    err << "Diese Ausgabe von Kelvaro ist ohne Desktop gebaut und kann keine Wahlzettel drucken.\n";
    return ExitFehler;
  }
  AufrufSitzung sitzung(aufruf);
  if (!Laden(sitzung, aufruf.parameter[0], err)) {
    return ExitFehler;
  }
  Programm& programm = sitzung.programm;
  Laufbahn& l = programm.laufbahn();
  if (aufruf.vorname) {
    l.Vorname = *aufruf.vorname;
  }
  if (aufruf.nachname) {
    l.Nachname = *aufruf.nachname;
  }
  // Runs the main window's check handler; the report window then holds the outcome that the
  // following steps read.
  programm.hauptfenster().AbiFaecherPruefenClick();
  TForm2& meldung = programm.meldungsfenster();
  const auto& zeilen = meldung.Textfeld.lines();
  // Any rule count other than 1 stops printing with exit 1. The report lines from index 1 up to
  // that count, bounded by the number of lines, are written to err.
  if (meldung.MeldungszahlRegeln() != 1) {
    for (std::size_t i = 1; i < static_cast<std::size_t>(meldung.MeldungszahlRegeln()) && i < zeilen.size(); ++i) {
      err << zeilen[i] << '\n';
    }
    return 1;
  }
  // A disabled print button means the estimated grade has not been computed yet, so nothing can be
  // printed.
  if (!meldung.Wahlzetteldrucken.enabled()) {
    err << "Zum Ausdruck des Wahlzettels muss zuerst die geschätzte Abiturnote berechnet werden.\n";
    return 1;
  }
  // The click opens the name panel, which is then filled from --alternativ-pk, --zweite-fs-sek1
  // and the names.
  meldung.Wahlzetteldrucken.userClick();
  if (const auto fehler = NamenspanelAusfuellen(meldung, aufruf.namenspanel)) {
    err << *fehler << '\n';
    return ExitFehler;
  }
  // After the panel is filled, the text of the first of these four notes that is visible is
  // reported with exit 1, and no sheet is printed.
  for (const ui::MultiLineText* hinweis : {&meldung.keinezweiteFSMemo, &meldung.keinI9Memo,
                                           &meldung.I0falschgewaehltMemo, &meldung.I9falschgewaehltMemo}) {
    if (hinweis->visible()) {
      err << hinweis->text() << '\n';
      return 1;
    }
  }
  bool gedruckt = false;
  std::string grund;
  // Printing is installed as a callback, so it runs only if OKBut's handler calls it. gedruckt and
  // grund are captured by reference. A null printer or an empty result from WahlzettelDrucken
  // counts as not printed, and the printer's own error is kept only when a printer exists.
  meldung.onWahlzettelDruck([&] {
    const auto drucker = pdfDrucker(*aufruf.pdf);
    gedruckt = drucker != nullptr && !programm.WahlzettelDrucken(*drucker).empty();
    if (!gedruckt && drucker != nullptr) {
      grund = drucker->fehler();
    }
  });
  meldung.OKBut.userClick();
  // A visible help label after OK means the panel refused the input; its text is the reason given.
  if (meldung.HilfeLab.visible()) {
    err << meldung.HilfeLab.text() << '\n';
    return 1;
  }
  // A sheet that did not reach its file is a sheet not printed; the file keeps what it held.
  if (!gedruckt) {
    err << "Der Wahlzettel kann nicht in die Datei \"" << aufruf.pdf->string() << "\" gedruckt werden"
        << (grund.empty() ? "." : ": " + grund) << '\n';
    return 1;
  }
  return 0;
}

}  // namespace

// Forwards with std::cin as the input, which only scan reads.
int KommandozeileAusfuehren(const std::vector<std::string>& argumente, std::ostream& out, std::ostream& err,
                            const ui::Datum& heute, const PdfDruckerFabrik& pdfDrucker) {
  return KommandozeileAusfuehren(argumente, std::cin, out, err, heute, pdfDrucker);
}

int KommandozeileAusfuehren(const std::vector<std::string>& argumente, std::istream& in, std::ostream& out,
                            std::ostream& err, const ui::Datum& heute, const PdfDruckerFabrik& pdfDrucker) {
  const auto aufruf = AufrufLesen(argumente, heute, err);
  if (!aufruf) {
    return ExitFehler;
  }
  // scan and stage share one set of argument checks. scan refuses --csv, stage refuses --json, and
  // both refuse every plan or sheet option.
  if (aufruf->befehl == "scan" || aufruf->befehl == "stage") {
    const bool scan = aufruf->befehl == "scan";
    if (aufruf->parameter.size() != 1 || !aufruf->ereignisse.empty() || aufruf->speichern || aufruf->pdf ||
        aufruf->vorname || aufruf->nachname || (scan ? aufruf->csv : aufruf->json)) {
      err << (scan ? "Aufruf: kelvaro scan STUFENVERZEICHNIS [--json] [--date JJJJ-MM-TT] [--stufe 0|1|2]\n"
                   : "Aufruf: kelvaro stage STUFENVERZEICHNIS [--csv] [--date JJJJ-MM-TT] [--stufe 0|1|2]\n");
      return ExitFehler;
    }
    return scan ? ScanBefehl(aufruf->parameter[0], aufruf->heute, aufruf->stufe, aufruf->json, in, out, err)
                : StageBefehl(aufruf->parameter[0], aufruf->heute, aufruf->stufe, aufruf->csv, out, err);
  }
  if (aufruf->befehl == "einlesen") {
    if (aufruf->parameter.size() < 2 || !aufruf->ereignisse.empty() || aufruf->speichern || aufruf->pdf ||
        aufruf->vorname || aufruf->nachname || aufruf->csv || !aufruf->noten.empty()) {
      err << "Aufruf: kelvaro einlesen STUFENVERZEICHNIS DATEI... [--json] [--date JJJJ-MM-TT] [--stufe 0|1|2]\n";
      return ExitFehler;
    }
    // The first parameter is the year-group folder; all later ones are the files to read, kept in
    // order.
    const std::vector<std::filesystem::path> dateien(aufruf->parameter.begin() + 1, aufruf->parameter.end());
    const auto leser = leser::NeuerSeitenleser();
    // Progress lines are requested only when stderr is a terminal, so redirected error output gets
    // no carriage-return updates.
    return EinlesenBefehl(aufruf->parameter[0], dateien, aufruf->heute, aufruf->stufe, aufruf->json, *leser,
                          isatty(STDERR_FILENO) == 1, out, err);
  }
  if (aufruf->befehl == "show") {
    return Show(*aufruf, out, err);
  }
  if (aufruf->befehl == "edit") {
    return Edit(*aufruf, out, err);
  }
  if (aufruf->befehl == "check") {
    return Check(*aufruf, out, err);
  }
  if (aufruf->befehl == "barcode") {
    return Barcode(*aufruf, out, err);
  }
  if (aufruf->befehl == "sheet") {
    return Sheet(*aufruf, err, pdfDrucker);
  }
  if (aufruf->befehl == "info") {
    return InfoBefehl(aufruf->parameter, out, err);
  }
  if (aufruf->befehl == "grade") {
    // grade receives its own values plus a flag that is true when any option it does not take was
    // given, so it can refuse those options itself.
    return NotenbefehlAusfuehren({aufruf->parameter, aufruf->noten, aufruf->heute, aufruf->stufe, aufruf->speichern,
                                  !aufruf->ereignisse.empty() || aufruf->pdf || aufruf->vorname || aufruf->nachname ||
                                      aufruf->json || aufruf->csv},
                                 out, err);
  }
  // With no command the help text is shown; both branches end with exit 2.
  if (aufruf->befehl.empty()) {
    err << Hilfe;
  } else {
    err << "Unbekannter Befehl \"" << aufruf->befehl << "\".\n" << Hilfe;
  }
  return ExitFehler;
}

std::optional<DesktopOptionen> DesktopOptionenLesen(const std::vector<std::string>& argumente, const ui::Datum& heute) {
  // Accepts only when every even position holds --date or --stufe; the values at odd positions are
  // checked by AufrufLesen. For example, {"--stufe", "1"} passes, while {"show", "x.abi"} gives
  // nothing.
  for (std::size_t i = 0; i < argumente.size(); i += 2) {
    if (argumente[i] != "--date" && argumente[i] != "--stufe") {
      return std::nullopt;
    }
  }
  std::ostringstream meldungen;  // a wrong value is reported by the command line
  const auto aufruf = AufrufLesen(argumente, heute, meldungen);
  if (!aufruf) {
    return std::nullopt;
  }
  // The date is passed on only when --date was actually given; otherwise the result carries no
  // date.
  const bool datum = std::find(argumente.begin(), argumente.end(), "--date") != argumente.end();
  return DesktopOptionen{datum ? std::optional(aufruf->heute) : std::nullopt, aufruf->stufe};
}

}  // namespace kelvaro
