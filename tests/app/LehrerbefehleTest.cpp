/*
 * Tests the teacher commands scan, stage, barcode and einlesen. The fixture builds a stage folder
 * with a Q1 subfolder and can write a name list there in Windows-1252 below a fixed header. It
 * runs commands with optional standard input and a fixed date, and JsonZeilen parses stdout as one
 * JSON object per line. Getippt and Blatt turn a test plan into the text a scanner would type for
 * its sheet. The tests check the files saved as Nachname_Vorname.abi, the report lines and JSON
 * objects per scan or page, and the stage overview as text and CSV. They also check a barcode
 * round trip and einlesen with a fake page reader, including the exit codes 0, 1 and 2.
 */
#include "app/Kommandozeile.h"
#include "app/Lehrerbefehle.h"
#include "plan/PlanDatei.h"
#include "plan/Windows1252.h"
#include "sheet/Barcode.h"
#include "sheet/Scan.h"
#include "support/Plaene.h"
#include "support/Testprogramm.h"
#include "support/Zettelleser.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kelvaro {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Header line of the name list: semicolon-separated, ending in CR LF like the rows the tests pass
// to Namensliste.
const std::string Kopf = "Nr;Id;Klasse;Jahrgang;Geschlecht;Nachname;Vorname;Geburtsdatum;Kurs;Rest\r\n";

// What a US-layout scanner types on a German system for the sheet of a plan.
std::string Getippt(const Laufbahn& l) {
  // Read from the inside out: the plan's barcode values pass through BarCodeWerteErsetzt and
  // become the barcode text. That text is split into characters, mapped by WieGescannt and joined
  // back into UTF-8.
  return Utf8Text(WieGescannt(Utf8Zeichen(BarCodeText(BarCodeWerteErsetzt(BarCodeWerteSetzen(l))))));
}

class Lehrerbefehle : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = fs::temp_directory_path() /
            ("kelvaro-lehrerbefehle-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
             "-" + std::to_string(::getpid()));
    // Leftovers from an aborted earlier run with the same name and pid are removed before the Q1
    // folder is created.
    fs::remove_all(m_dir);
    fs::create_directories(m_dir / "Q1");
  }
  void TearDown() override { fs::remove_all(m_dir); }

  void Namensliste(const std::string& zeilen) {
    // The file is written in binary so the CR LF line ends stay as given. Called with an empty
    // string it holds only the header, which is an empty list, not a missing one.
    std::ofstream(m_dir / "Q1" / "Schüler Q1.txt", std::ios::binary) << Utf8NachWindows1252(Kopf + zeilen);
  }

  // This overload feeds the text of eingabe to the command as its standard input; the default is
  // empty input.
  int Ausfuehren(const std::vector<std::string>& argumente, const std::string& eingabe = "") {
    std::istringstream in(eingabe);
    m_out.str("");
    m_err.str("");
    return KommandozeileAusfuehren(argumente, in, m_out, m_err, ui::Datum{2026, 2, 10});
  }

  std::vector<json> JsonZeilen() const {
    std::vector<json> zeilen;
    std::istringstream in(m_out.str());
    // Each stdout line must be a complete JSON object; a line that is not JSON makes json::parse
    // throw and fails the test.
    for (std::string zeile; std::getline(in, zeile);) {
      zeilen.push_back(json::parse(zeile));
    }
    return zeilen;
  }

  fs::path m_dir;
  std::ostringstream m_out;
  std::ostringstream m_err;
};

Laufbahn Blatt(const char* vorname, const char* nachname) {
  Laufbahn l;
  // Every sheet starts from the same valid Q1 test plan, so two sheets differ only in the names
  // set below; the read result is not checked here.
  PlanDateiLesen(test::Testdatei("q1-gueltig.abi"), l);
  l.Vorname = vorname;
  l.Nachname = nachname;
  return l;
}

TEST_F(Lehrerbefehle, ScanSavesEverySheetAndReportsEachScan) {
  Namensliste("1;2;Q1a;\"Q1\";w;\"Weber\";\"Lilli\";x;\"k\";\r\n");
  // Two sheets, one ended by LF and one by CR LF, followed by text that is no sheet; the leftover
  // alone makes the exit code 1.
  const std::string eingabe =
      Getippt(Blatt("Lilli", "Weber")) + "\n" + Getippt(Blatt("Tom", "Kraus")) + "\r\n" + "kaputt" + "\n";
  EXPECT_EQ(Ausfuehren({"scan", m_dir.string()}, eingabe), 1) << "the leftover is no sheet";
  const std::string text = m_out.str();
  EXPECT_NE(text.find("Letzter Scan: "), std::string::npos);
  EXPECT_NE(text.find("Speichername: Weber_Lilli\n"), std::string::npos) << text;
  // Kraus_Tom is not on the name list and is still saved.
  EXPECT_NE(text.find("Speichername: Kraus_Tom\n"), std::string::npos) << text;
  EXPECT_NE(m_err.str().find("Unvollständiger Scan übrig: kaputt"), std::string::npos) << m_err.str();
  Laufbahn gespeichert;
  ASSERT_FALSE(PlanDateiLesen(m_dir / "Q1" / "Weber_Lilli.abi", gespeichert).fehler);
  EXPECT_EQ(gespeichert.Vorname, "Lilli");
  // Blatt with empty names gives the same subjects, since only the names differ between sheets.
  EXPECT_EQ(gespeichert.Fach, Blatt("", "").Fach);
  EXPECT_TRUE(fs::exists(m_dir / "Q1" / "Kraus_Tom.abi"));
}

TEST_F(Lehrerbefehle, ScanAsJsonOneObjectPerScan) {
  Namensliste("1;2;Q1a;\"Q1\";w;\"Weber\";\"Lilli\";x;\"k\";\r\n");
  Laufbahn fehl = Blatt("Lilli", "Weber");
  std::string eingabe = Getippt(fehl);
  eingabe.replace(eingabe.size() - 1, 1, "C");  // the format marker misread
  // The damaged scan is refused with its own JSON line and no file; it still makes the exit code
  // 1, although the scan after it is accepted.
  eingabe += Getippt(Blatt("Lilli", "Weber"));
  EXPECT_EQ(Ausfuehren({"scan", m_dir.string(), "--json"}, eingabe), 1);
  const std::vector<json> zeilen = JsonZeilen();
  ASSERT_EQ(zeilen.size(), 2U);
  EXPECT_EQ(zeilen[0]["accepted"], false);
  EXPECT_EQ(zeilen[0]["ScanLab"].get<std::string>().rfind("Fehlscan ! ", 0), 0U);
  EXPECT_EQ(zeilen[0]["Datei"], nullptr);
  // ScanZahl counts accepted scans only: 0 after the refused one, 1 after the good one.
  EXPECT_EQ(zeilen[0]["ScanZahl"], 0);
  EXPECT_EQ(zeilen[1]["accepted"], true);
  EXPECT_EQ(zeilen[1]["Datei"], (m_dir / "Q1" / "Weber_Lilli.abi").string());
  EXPECT_EQ(zeilen[1]["SpeicherNameLab"], "Speichername: Weber_Lilli");
  EXPECT_EQ(zeilen[1]["ScanZahl"], 1);
  EXPECT_EQ(zeilen[1]["Schuelerzahl"], 1);
  EXPECT_EQ(zeilen[1]["SchuelerNr"], 1);
  EXPECT_EQ(zeilen[1]["InListe"], 1);
  // ScanTextIntLab is the number string of the barcode values of the sheet.
  EXPECT_EQ(zeilen[1]["ScanTextIntLab"], BarCodeZahlen(BarCodeWerteSetzen(Blatt("Lilli", "Weber"))));
  // Every processed scan accepted and nothing left: exit 0.
  EXPECT_EQ(Ausfuehren({"scan", m_dir.string(), "--json"}, Getippt(Blatt("Lilli", "Weber")) + "\n"), 0);
}

TEST_F(Lehrerbefehle, ScanWithoutNameListSavesAndSaysSoOnce) {
  // The two scans are joined without any separator, and both are still saved.
  EXPECT_EQ(Ausfuehren({"scan", m_dir.string()}, Getippt(Blatt("Ina", "Roth")) + Getippt(Blatt("Ole", "Berg"))), 0);
  EXPECT_TRUE(fs::exists(m_dir / "Q1" / "Roth_Ina.abi"));
  EXPECT_TRUE(fs::exists(m_dir / "Q1" / "Berg_Ole.abi"));
  const std::string err = m_err.str();
  EXPECT_NE(err.find("keine Namensliste"), std::string::npos) << err;
  // The first and last match are at the same place, so the missing name list is reported exactly
  // once and not once per scan.
  EXPECT_EQ(err.find("keine Namensliste"), err.rfind("keine Namensliste"));
}

TEST_F(Lehrerbefehle, StageReportsEveryPlanAndWhoIsMissing) {
  // The third row holds a comma in the surname and a quote in the first name, which the CSV output
  // must quote and escape.
  Namensliste(
      "1;2;Q1a;\"Q1\";w;\"Weber\";\"Lilli\";x;\"k\";\r\n1;2;Q1a;\"Q1\";m;\"Zimmermann\";\"Paul\";x;\"k\";\r\n"
      "1;2;Q1a;\"Q1\";m;\"Komma, Quote\";\"A\"b\";x;\"k\";\r\n");
  fs::copy_file(test::Testdatei("q1-gueltig.abi"), m_dir / "Q1" / "Weber_Lilli.abi");
  fs::copy_file(test::Testdatei("q1-ohne-viertes-abifach.abi"), m_dir / "Q1" / "Fremd_X.abi");
  // This file is not a readable plan; it must appear in the overview rather than stop the command.
  std::ofstream(m_dir / "Q1" / "Kaputt_Y.abi", std::ios::binary) << std::string(10 * 920, '\xFF');

  // Exit code 1 because not every listed student has a plan in order.
  EXPECT_EQ(Ausfuehren({"stage", m_dir.string(), "--csv"}), 1);
  std::vector<std::string> zeilen;
  std::istringstream in(m_out.str());
  for (std::string zeile; std::getline(in, zeile);) {
    ASSERT_FALSE(zeile.empty());
    ASSERT_EQ(zeile.back(), '\r') << "CSV lines end with CR LF";
    zeilen.push_back(zeile.substr(0, zeile.size() - 1));
  }
  // Six lines: the header, three plan files in file-name order with running numbers, then the
  // listed students without a file, with no number, in list order.
  ASSERT_EQ(zeilen.size(), 6U) << m_out.str();
  EXPECT_EQ(zeilen[0], "Nr,Vorname,Nachname,Dateiname,InListe,Meldungszahl,Status,ErsteMeldung");
  EXPECT_EQ(zeilen[1], "1,X,Fremd,Fremd_X.abi,0,2,Meldungen,Es fehlt das 4. Abifach (mündl.).");
  // Only the start is compared, because the status and first message of an unreadable file come
  // from the read error.
  EXPECT_EQ(zeilen[2].rfind("2,Y,Kaputt,Kaputt_Y.abi,0,,", 0), 0U) << zeilen[2];
  EXPECT_EQ(zeilen[3], "3,Lilli,Weber,Weber_Lilli.abi,1,16,in Ordnung,");
  EXPECT_EQ(zeilen[4], ",Paul,Zimmermann,,1,,kein Wahlzettel,");
  // Fields with a comma or quote are enclosed in quotes, and an inner quote is doubled.
  EXPECT_EQ(zeilen[5], ",\"A\"\"b\",\"Komma, Quote\",,1,,kein Wahlzettel,");

  // Without --csv the same overview is printed as a text table.
  EXPECT_EQ(Ausfuehren({"stage", m_dir.string()}), 1);
  EXPECT_NE(m_out.str().find("Nr  Vorname"), std::string::npos) << m_out.str();
}

// The barcode as `kelvaro barcode` prints it (third line), typed by a US-layout scanner on
// a German system, comes back through `kelvaro scan` as the plan it was printed from.
TEST_F(Lehrerbefehle, WhatBarcodePrintsScansBackIntoThePlan) {
  // An empty name list is present, so the scans below save without the message about a missing
  // list.
  Namensliste("");
  for (const char* datei : {"q1-gueltig.abi", "q1-wahlfach.abi"}) {
    SCOPED_TRACE(datei);
    ASSERT_EQ(Ausfuehren({"barcode", test::Testdatei(datei).string(), "--vorname", "Zoé", "--nachname", "Jäger"}), 0)
        << m_err.str();
    std::istringstream zeilen(m_out.str());
    std::string werte, gedruckt, symbol;
    std::getline(zeilen, werte);
    std::getline(zeilen, gedruckt);
    std::getline(zeilen, symbol);
    // The third line is the barcode symbol; it must be exactly 27 characters long.
    ASSERT_EQ(Utf8Zeichen(symbol).size(), 27U);
    const std::string getippt = Utf8Text(WieGescannt(Utf8Zeichen(symbol)));
    ASSERT_EQ(Ausfuehren({"scan", m_dir.string()}, getippt + "\n"), 0) << m_out.str() << m_err.str();
    Laufbahn quelle;
    ASSERT_FALSE(PlanDateiLesen(test::Testdatei(datei), quelle).fehler);
    Laufbahn gescannt;
    // The saved file name keeps the non-ASCII letters of both names.
    ASSERT_FALSE(PlanDateiLesen(m_dir / "Q1" / "Jäger_Zoé.abi", gescannt).fehler);
    quelle.Vorname = "Zoé";
    quelle.Nachname = "Jäger";
    // The barcode values of the scanned plan must equal the first line barcode printed.
    EXPECT_EQ(BarCodeZahlen(BarCodeWerteSetzen(gescannt)), werte);
    EXPECT_EQ(gescannt.Fach, quelle.Fach);
    EXPECT_EQ(gescannt.AbiWahl, quelle.AbiWahl);
    EXPECT_EQ(gescannt.Q1Modell, quelle.Q1Modell);
    EXPECT_EQ(gescannt.Vorname, "Zoé");
  }
}

TEST_F(Lehrerbefehle, UnusableArguments) {
  struct Fall {
    std::vector<std::string> argumente;
    const char* meldung;
  };
  const Fall faelle[] = {
      {{"stage"}, "Aufruf: kelvaro stage"},
      {{"scan", "/nonexistent-kelvaro-stage"}, "gibt es nicht"},
      {{"stage", m_dir.string(), "--json"}, "Aufruf: kelvaro stage"},
      {{"stage", m_dir.string()}, "keine Namensliste"},
      {{"einlesen", m_dir.string()}, "Aufruf: kelvaro einlesen"},
      {{"einlesen", m_dir.string(), "a.pdf", "--csv"}, "Aufruf: kelvaro einlesen"},
      {{"einlesen", "/nonexistent-kelvaro-stage", "a.pdf"}, "gibt es nicht"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.meldung);
    // Each unusable call ends with exit code 2 and its message, whether a path is missing, an
    // option is not allowed, or stage has no name list.
    EXPECT_EQ(Ausfuehren(fall.argumente), 2);
    EXPECT_NE(m_err.str().find(fall.meldung), std::string::npos) << m_err.str();
  }
  // Scan input that cannot be used ends with exit code 2 as well, not 1.
  EXPECT_EQ(Ausfuehren({"scan", m_dir.string()}, "\xFF\xFE"), 2);
}

// `kelvaro einlesen` with pages that carry symbol texts instead of images.
TEST_F(Lehrerbefehle, EinlesenPrintsALinePerSheetAndPageAndSavesInTheStage) {
  Namensliste("1;2;Q1a;\"Q1\";w;\"Weber\";\"Lilli\";x;\"k\";\r\n");
  const std::string lilli = test::Symboltext(Blatt("Lilli", "Weber"));
  std::string falsch = test::Symboltext(Blatt("Tom", "Kraus"));
  falsch.back() = 'C';
  test::Zettelleser leser;
  // The fake reader maps a path to its pages, each a list of the symbol texts found on it. Page 1
  // carries a foreign code and Lilli's sheet, page 2 nothing, page 3 the damaged sheet. The entry
  // in m_dateifehler is a file-level message.
  leser.m_dateien["scans/stapel.pdf"] = {{"JOB 12", lilli}, {}, {falsch}};
  leser.m_dateien["gut.png"] = {{lilli}};
  leser.m_dateifehler["scans/stapel.pdf"] = "Die PDF-Datei hat 3000 Seiten; gelesen wurden nur die ersten 3.";
  // The helper calls EinlesenBefehl directly with the fake reader. The two flags choose JSON
  // output and progress on stderr, and the streams are emptied before each call.
  const auto einlesen = [&](std::vector<fs::path> dateien, bool alsJson, bool fortschritt) {
    m_out.str("");
    m_err.str("");
    return EinlesenBefehl(m_dir, dateien, ui::Datum{2026, 2, 10}, std::nullopt, alsJson, leser, fortschritt, m_out,
                          m_err);
  };

  // A file the fake reader does not know counts as missing; with a refused sheet and a missing
  // file the exit code is 1.
  EXPECT_EQ(einlesen({"scans/stapel.pdf", "fehlt.jpg"}, false, false), 1);
  std::istringstream zeilen(m_out.str());
  std::vector<std::string> gelesen;
  for (std::string zeile; std::getline(zeilen, zeile);) {
    gelesen.push_back(zeile);
  }
  // One line per symbol text or empty page, in page order. The file's own message follows its
  // pages, then the line for the missing file.
  ASSERT_EQ(gelesen.size(), 6U) << m_out.str();
  EXPECT_EQ(gelesen[0], "scans/stapel.pdf, Seite 1: fremder Barcode übergangen: JOB 12");
  EXPECT_EQ(gelesen[1], "scans/stapel.pdf, Seite 1: Letzter Scan: " + Getippt(Blatt("Lilli", "Weber")) +
                            "; Speichername: Weber_Lilli");
  EXPECT_EQ(gelesen[2], "scans/stapel.pdf, Seite 2: kein Barcode gefunden");
  EXPECT_EQ(gelesen[3].rfind("scans/stapel.pdf, Seite 3: Fehlscan ! ", 0), 0U) << gelesen[3];
  EXPECT_EQ(gelesen[4], "scans/stapel.pdf: Die PDF-Datei hat 3000 Seiten; gelesen wurden nur die ersten 3.");
  EXPECT_EQ(gelesen[5], "fehlt.jpg: Die Datei gibt es nicht.");
  EXPECT_EQ(m_err.str().find("Seite"), std::string::npos) << "no progress off a terminal: " << m_err.str();
  EXPECT_TRUE(fs::exists(m_dir / "Q1" / "Weber_Lilli.abi"));
  // The damaged sheet on page 3 is not saved under its name.
  EXPECT_FALSE(fs::exists(m_dir / "Q1" / "Kraus_Tom.abi"));

  // On a terminal, a progress line that is cleared again; every page a sheet: exit 0.
  EXPECT_EQ(einlesen({"gut.png"}, false, true), 0);
  EXPECT_EQ(einlesen({"scans/stapel.pdf"}, false, true), 1);
  // Each progress line starts by returning to the line start and clearing it, so the next one
  // overwrites it.
  EXPECT_NE(m_err.str().find("\r\x1b[Kstapel.pdf: Seite 2 von 3 wird gelesen"), std::string::npos) << m_err.str();
  // The last thing written to stderr clears the progress line, so nothing is left on the terminal.
  EXPECT_EQ(m_err.str().substr(m_err.str().size() - 4), "\r\x1b[K");

  // The JSON output reports the same six events, each with an Art field naming its kind.
  EXPECT_EQ(einlesen({"scans/stapel.pdf", "fehlt.jpg"}, true, false), 1);
  const std::vector<json> j = JsonZeilen();
  ASSERT_EQ(j.size(), 6U);
  EXPECT_EQ(j[0]["Art"], "fremder Barcode");
  EXPECT_EQ(j[0]["Meldung"], "JOB 12");
  EXPECT_EQ(j[0]["accepted"], false);
  EXPECT_EQ(j[1]["Art"], "Wahlzettel");
  EXPECT_EQ(j[1]["accepted"], true);
  EXPECT_EQ(j[1]["Datei"], (m_dir / "Q1" / "Weber_Lilli.abi").string());
  EXPECT_EQ(j[1]["Quelldatei"], "scans/stapel.pdf");
  EXPECT_EQ(j[1]["Seite"], 1);
  EXPECT_EQ(j[1]["SpeicherNameLab"], "Speichername: Weber_Lilli");
  EXPECT_EQ(j[1]["ScanTextIntLab"], BarCodeZahlen(BarCodeWerteSetzen(Blatt("Lilli", "Weber"))));
  EXPECT_EQ(j[1]["ScanZahl"], 1);
  EXPECT_EQ(j[1]["InListe"], 1);
  EXPECT_EQ(j[2]["Art"], "kein Barcode");
  EXPECT_EQ(j[2]["Seite"], 2);
  EXPECT_EQ(j[3]["Art"], "Wahlzettel");
  EXPECT_EQ(j[3]["accepted"], false);
  EXPECT_EQ(j[3]["Datei"], nullptr);
  EXPECT_EQ(j[4]["Art"], "Datei nicht lesbar");
  // A message about the whole file carries page 0, since it belongs to no single page.
  EXPECT_EQ(j[4]["Seite"], 0);
  EXPECT_EQ(j[5]["Quelldatei"], "fehlt.jpg");
}

// The real page reader behind the command: a file that is no scan gives its line, the rest
// of the pile goes on.
TEST_F(Lehrerbefehle, EinlesenReportsFilesThatAreNoScans) {
  Namensliste("");
  std::ofstream(m_dir / "notiz.pdf") << "kein PDF";
  // With the real page reader, a file with the wrong content and a missing file each give exactly
  // one line, and the exit code is 1.
  EXPECT_EQ(Ausfuehren({"einlesen", m_dir.string(), (m_dir / "notiz.pdf").string(), (m_dir / "fehlt.png").string()}),
            1);
  EXPECT_EQ(m_out.str(), (m_dir / "notiz.pdf").string() +
                             ": Die Datei ist weder eine PDF-Datei noch ein PNG-, JPEG- oder TIFF-Bild.\n" +
                             (m_dir / "fehlt.png").string() +
                             ": Die Datei gibt es nicht oder sie ist keine gewöhnliche Datei.\n");
}

}  // namespace
}  // namespace kelvaro
