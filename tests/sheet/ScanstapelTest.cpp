/*
 * Tests reading piles of scanned files. ScanstapelEinlesen takes the form, a page reader and a
 * list of files, judges each symbol text found on each page, reports every result in order through
 * a callback and returns a StapelBilanz summary. The fixture writes a stage folder Q1 with a
 * Windows-1252 name list naming only Lilli Weber, starts the test program on a fixed date in that
 * folder and opens the scan path. A Zettelleser hands out symbol texts per file name instead of
 * images. The tests cover entry order and saving, misreads, cancelling between pages, the scan
 * panel's button with its progress dialog, and the checks for sheet symbols and file kinds.
 */
#include "plan/Kelvaro2027G9.h"
#include "plan/PlanDatei.h"
#include "plan/Programm.h"
#include "plan/Windows1252.h"
#include "sheet/Barcode.h"
#include "sheet/Scanstapel.h"
#include "sheet/Seitenleser.h"
#include "support/Testprogramm.h"
#include "support/Zettelleser.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace kelvaro {
namespace {

namespace fs = std::filesystem;
using Art = StapelEintrag::Art;

// The header line the name list begins with; the test appends one CRLF line in the same semicolon
// layout.
const std::string Kopf = "Nr;Id;Klasse;Jahrgang;Geschlecht;Nachname;Vorname;Geburtsdatum;Kurs;Rest\r\n";

// A stage of its own with the name list "Weber, Lilli"; the program starts in it.
class Scanstapel : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = fs::temp_directory_path() /
            ("kelvaro-stapel-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
             std::to_string(::getpid()));
    fs::remove_all(m_dir);
    fs::create_directories(m_dir / "Q1");
    // The list is written in Windows-1252 with CRLF line ends, under the name that StufeTest shows
    // a stage needs before it loads.
    std::ofstream(m_dir / "Q1" / "Schüler Q1.txt", std::ios::binary)
        << Utf8NachWindows1252(Kopf + "1;2;Q1a;\"Q1\";w;\"Weber\";\"Lilli\";x;\"k\";\r\n");
    // A fixed date and this folder as the data directory, so every run sees the same stage.
    m_programm = std::make_unique<test::Testprogramm>(test::Startwerte{.heute = {2026, 2, 10}, .verzeichnis = m_dir});
    // The form is activated before the scan button is clicked; the click opens the scan path the
    // pile then uses.
    m_programm->f.activate();
    m_programm->f.ScanButClick();
  }
  void TearDown() override { fs::remove_all(m_dir); }

  // Every entry the pile reports, and the summary.
  StapelBilanz Einlesen(const std::vector<fs::path>& dateien, std::function<bool(const StapelStand&)> weiter = {}) {
    // Each reported entry is appended to m_eintraege in order. weiter sees the state after each
    // page; the cancelling test shows that returning false counts that page and stops before the
    // next one.
    return ScanstapelEinlesen(
        m_programm->f, m_leser, dateien,
        {.eintrag = [this](const StapelEintrag& e) { m_eintraege.push_back(e); }, .weiter = std::move(weiter)});
  }

  fs::path m_dir;
  std::unique_ptr<test::Testprogramm> m_programm;
  test::Zettelleser m_leser;
  // Grows across calls to Einlesen; a test that reads a second pile clears it first.
  std::vector<StapelEintrag> m_eintraege;
};

TEST_F(Scanstapel, EverySheetOnEveryPageIsScannedAndSavedInTheStageFolder) {
  const std::string lilli = test::Symboltext(test::Blatt("Lilli", "Weber"));
  const std::string tom = test::Symboltext(test::Blatt("Tom", "Kraus"));
  const std::string jakob = test::Symboltext(test::Blatt("Jakob", "Özgür"));
  // One inner vector per page, its symbols in reading order: page 1 holds Lilli, page 2 nothing,
  // page 3 a foreign barcode before Tom, page 4 Jakob and Tom. Only Lilli is on the name list.
  m_leser.m_dateien["stapel.pdf"] = {{lilli}, {}, {"JOB-4711", tom}, {jakob, tom}};
  m_leser.m_dateien["kaputt.pdf"] = {{lilli}};
  // The reader hands out kaputt.pdf's page first and then this error; fehlt.png is unknown to it
  // and so does not exist.
  m_leser.m_dateifehler["kaputt.pdf"] = "Die PDF-Datei ist beschädigt.";

  const StapelBilanz b = Einlesen({"stapel.pdf", "fehlt.png", "kaputt.pdf"});

  struct Erwartet {
    Art art;
    fs::path datei;
    int seite;
    std::string speichername;  // of a sheet; the text of anything else
  };
  // Entries follow the order of files, pages and symbols; a file error has page 0 and comes after
  // the pages that file did deliver.
  const std::vector<Erwartet> erwartet{
      {Art::Wahlzettel, "stapel.pdf", 1, "Weber_Lilli"},
      {Art::KeinBarcode, "stapel.pdf", 2, ""},
      {Art::FremderBarcode, "stapel.pdf", 3, "JOB-4711"},
      {Art::Wahlzettel, "stapel.pdf", 3, "Kraus_Tom"},
      {Art::Wahlzettel, "stapel.pdf", 4, "Özgür_Jakob"},
      {Art::Wahlzettel, "stapel.pdf", 4, "Kraus_Tom"},
      {Art::Dateifehler, "fehlt.png", 0, "Die Datei gibt es nicht."},
      {Art::Wahlzettel, "kaputt.pdf", 1, "Weber_Lilli"},
      {Art::Dateifehler, "kaputt.pdf", 0, "Die PDF-Datei ist beschädigt."},
  };
  // ASSERT, so the loop below never indexes past the entries.
  ASSERT_EQ(m_eintraege.size(), erwartet.size());
  for (std::size_t i = 0; i < erwartet.size(); ++i) {
    SCOPED_TRACE(i);
    const StapelEintrag& e = m_eintraege[i];
    EXPECT_EQ(e.art, erwartet[i].art);
    EXPECT_EQ(e.datei, erwartet[i].datei);
    EXPECT_EQ(e.seite, erwartet[i].seite);
    // A page without a barcode has no text to compare.
    if (e.art == Art::Wahlzettel) {
      EXPECT_TRUE(e.angenommen) << e.ScanLab;
      EXPECT_EQ(e.SpeicherNameLab, "Speichername: " + erwartet[i].speichername);
      // The save name is last name, underscore, first name, stored in the stage folder with the
      // .abi extension.
      EXPECT_EQ(e.ScanDatei, m_dir / "Q1" / (erwartet[i].speichername + ".abi"));
      EXPECT_EQ(e.ScanLab.rfind("Letzter Scan: ", 0), 0U) << e.ScanLab;
    } else if (e.art != Art::KeinBarcode) {
      EXPECT_EQ(e.text, erwartet[i].speichername);
    }
  }

  // Worked numbers: 4 pages of stapel.pdf plus 1 of kaputt.pdf make 5 pages; fehlt.png adds none.
  // The 5 sheets are 4 on stapel.pdf and 1 on kaputt.pdf; Tom's two sheets both count as saved.
  EXPECT_EQ(b.seiten, 5);
  EXPECT_EQ(b.wahlzettel, 5);
  EXPECT_EQ(b.angenommen, 5);
  EXPECT_EQ(b.gespeichert, 5);
  EXPECT_EQ(b.fehlscans, 0);
  EXPECT_EQ(b.fremdeBarcodes, 1);
  // Every sheet was taken, yet with a page without barcode and two unreadable files in the pile,
  // alleAngenommen is false.
  EXPECT_FALSE(b.alleAngenommen());
  // Page 3 carries a sheet besides the foreign barcode, so only page 2 counts as a page without
  // barcode; unreadable files are joined by "; " in the order read.
  EXPECT_EQ(StapelZusammenfassung(b),
            "Wahlzettel gelesen: 5, gespeichert: 5, Fehlscans: 0, Seiten ohne Barcode: 1\n"
            "Ohne Barcode: stapel.pdf S. 2\n"
            "Nicht lesbar: fehlt.png; kaputt.pdf");

  // The same scan path as the scanner's: the stage table knows the three, and the plan file
  // holds what the sheet carries, under the name list's spelling.
  const Stufenstand& stand = m_programm->programm.stufenstand();
  // Lilli from the list plus Tom and Jakob from their saved files make 3; ScanZahl counts all 5
  // saved sheets, Tom's twice.
  EXPECT_EQ(stand.Schuelerzahl(), 3);
  EXPECT_EQ(stand.ScanZahl, 5);
  Laufbahn gelesen;
  // The saved plan file is read back; subject and final-exam choice must equal those of the test
  // plan the sheet came from.
  ASSERT_FALSE(PlanDateiLesen(m_dir / "Q1" / "Özgür_Jakob.abi", gelesen).fehler);
  EXPECT_EQ(gelesen.Fach, test::Blatt("", "").Fach);
  EXPECT_EQ(gelesen.AbiWahl, test::Blatt("", "").AbiWahl);
  std::vector<fs::path> geschrieben;
  // Every path written below the folder, sorted. Tom's second sheet and Lilli's sheet from
  // kaputt.pdf land in files that already exist, so there are three plan files.
  for (const auto& eintrag : fs::recursive_directory_iterator(m_dir)) {
    geschrieben.push_back(fs::relative(eintrag.path(), m_dir));
  }
  std::sort(geschrieben.begin(), geschrieben.end());
  EXPECT_EQ(geschrieben, (std::vector<fs::path>{"Q1", "Q1/Kraus_Tom.abi", "Q1/Schüler Q1.txt", "Q1/Weber_Lilli.abi",
                                                "Q1/Özgür_Jakob.abi"}));
}

TEST_F(Scanstapel, MisreadsAndWhatIsLeftInTheFieldAreReportedAndNothingIsSaved) {
  std::string falsch = test::Symboltext(test::Blatt("Lilli", "Weber"));
  // Only the last character changes; the sheet's own comment calls it the format marker, and the
  // page becomes a misread.
  falsch.back() = 'C';  // the format marker misread
  std::string pfad = test::Symboltext(test::Blatt("Anna", "Weber"));
  // Five characters from offset 16 become "..///"; a save name made of them would be ".._Anna",
  // which is checked below not to exist.
  pfad.replace(16, 5, "..///");  // the last name as a path
  m_leser.m_dateien["scan.tif"] = {{falsch}, {pfad}, {test::Symboltext(test::Blatt("Lilli", "Weber"))}};
  // Text in the scan field before the pile; it is checked at the end to be empty.
  m_programm->f.ScanEdit.userType("abc");  // typed by hand before the pile

  const StapelBilanz b = Einlesen({"scan.tif"});

  ASSERT_EQ(m_eintraege.size(), 3U);
  EXPECT_FALSE(m_eintraege[0].angenommen);
  EXPECT_EQ(m_eintraege[0].ScanLab.rfind("Fehlscan ! ", 0), 0U) << m_eintraege[0].ScanLab;
  // A rejected sheet names no saved file.
  EXPECT_TRUE(m_eintraege[0].ScanDatei.empty());
  EXPECT_FALSE(m_eintraege[1].angenommen);
  EXPECT_NE(m_eintraege[1].ScanLab.find("enthält Zeichen, die kein Wahlzettel druckt"), std::string::npos)
      << m_eintraege[1].ScanLab;
  EXPECT_TRUE(m_eintraege[2].angenommen) << m_eintraege[2].ScanLab;
  // Worked numbers: pages 1 and 2 are misreads, page 3 is Lilli's good sheet, so 2 misreads and 1
  // saved.
  EXPECT_EQ(b.fehlscans, 2);
  EXPECT_EQ(b.gespeichert, 1);
  EXPECT_FALSE(b.alleAngenommen());
  // The misread pages of one file are listed together as "S. 1, 2".
  EXPECT_EQ(StapelZusammenfassung(b),
            "Wahlzettel gelesen: 3, gespeichert: 1, Fehlscans: 2, Seiten ohne Barcode: 0\n"
            "Fehlscans auf: scan.tif S. 1, 2");
  // The path-like last name writes nothing into the stage folder.
  EXPECT_FALSE(fs::exists(m_dir / "Q1" / ".._Anna.abi"));
  EXPECT_TRUE(m_programm->f.ScanEdit.text().empty());
}

TEST_F(Scanstapel, CancellingStopsBeforeTheNextPageAndAnAllGoodPileSaysSo) {
  const std::string lilli = test::Symboltext(test::Blatt("Lilli", "Weber"));
  m_leser.m_dateien["a.pdf"] = {{lilli}, {lilli}, {lilli}};
  m_leser.m_dateien["b.pdf"] = {{lilli}};
  std::vector<std::string> staende;
  // Records file and page progress at each call and returns false at page 2, so a.pdf's page 3 and
  // all of b.pdf stay unread.
  const StapelBilanz abgebrochen = Einlesen({"a.pdf", "b.pdf"}, [&](const StapelStand& s) {
    staende.push_back(s.datei.string() + " " + std::to_string(s.dateiNr) + "/" + std::to_string(s.dateizahl) + " " +
                      std::to_string(s.seite) + "/" + std::to_string(s.seitenzahl));
    return s.seite < 2;
  });
  // Two calls only, after pages 1 and 2 of a.pdf, the first of two files with three pages.
  EXPECT_EQ(staende, (std::vector<std::string>{"a.pdf 1/2 1/3", "a.pdf 1/2 2/3"}));
  EXPECT_EQ(abgebrochen.seiten, 2);
  EXPECT_TRUE(abgebrochen.abgebrochen);
  EXPECT_FALSE(abgebrochen.alleAngenommen());
  // b.pdf was never handed to the reader.
  EXPECT_EQ(m_leser.m_gelesen, (std::vector<fs::path>{"a.pdf"}));
  EXPECT_NE(StapelZusammenfassung(abgebrochen).find("\nAbgebrochen nach 2 Seiten."), std::string::npos);

  // The fixture keeps entries across piles, so they are cleared before the second run.
  m_eintraege.clear();
  const StapelBilanz alle = Einlesen({"b.pdf"});
  // One sheet with a barcode, taken and saved, no misread and no file error: this pile counts as
  // all good.
  EXPECT_TRUE(alle.alleAngenommen());
  EXPECT_EQ(alle.gespeichert, 1);
}

// The button in the scan panel: the file dialog, a progress dialog that can be cancelled
// between pages, then the summary.
TEST_F(Scanstapel, TheScanPanelReadsFilesWithProgressAndShowsTheSummary) {
  TForm1& f = m_programm->f;
  // Without a page reader the button stays hidden; after setSeitenleser the panel is opened again
  // so it shows.
  EXPECT_FALSE(f.ScanDateiBut.visible()) << "no page reader, no button";
  m_programm->programm.setSeitenleser(&m_leser);
  f.ScanButClick();
  ASSERT_TRUE(f.ScanDateiBut.visible());
  EXPECT_EQ(f.ScanDateiBut.text(), "Scans aus Datei einlesen …");
  EXPECT_EQ(f.ScanDateiBut.parent(), &f.ScanPanel);

  const std::string lilli = test::Symboltext(test::Blatt("Lilli", "Weber"));
  m_leser.m_dateien["/scans/a.pdf"] = {{lilli}, {}, {lilli}};
  m_leser.m_dateien["/scans/b.png"] = {{}};
  f.NachScanZurueckCheckBox.setChecked(true);
  // The answer the file dialog gives when the button is clicked next.
  m_programm->dialogs.queueScanFiles({"/scans/a.pdf", "/scans/b.png"});
  f.ScanDateiBut.userClick();
  // A title, then one text per page: page position in the file, file position in the pile, the
  // file name without its folder, and the page again in words.
  EXPECT_EQ(m_programm->dialogs.progressTexts(),
            (std::vector<std::string>{
                "Scans einlesen", "1/3 Datei 1 von 2, a.pdf: Seite 1 von 3", "2/3 Datei 1 von 2, a.pdf: Seite 2 von 3",
                "3/3 Datei 1 von 2, a.pdf: Seite 3 von 3", "1/1 Datei 2 von 2, b.png: Seite 1 von 1"}));
  EXPECT_EQ(m_programm->dialogs.openProgress(), 0) << "the progress dialog is closed";
  // The scan panel stays visible after the pile, with NachScanZurueckCheckBox checked.
  EXPECT_TRUE(f.ScanPanel.visible());
  // Two sheets on a.pdf pages 1 and 3; a.pdf page 2 and b.png's only page have no barcode.
  EXPECT_EQ(f.ScanStapelLab.text(),
            "Wahlzettel gelesen: 2, gespeichert: 2, Fehlscans: 0, Seiten ohne Barcode: 2\n"
            "Ohne Barcode: a.pdf S. 2; b.png S. 1");
  EXPECT_TRUE(fs::exists(m_dir / "Q1" / "Weber_Lilli.abi"));

  // Cancelled at the first page: the rest is not read.
  m_programm->dialogs.queueScanFiles({"/scans/a.pdf"});
  // Cancelled at the first progress step, so a.pdf's page 1 is handled and the summary uses the
  // singular "Seite".
  m_programm->dialogs.cancelProgressAt(1);
  f.ScanDateiBut.userClick();
  EXPECT_EQ(f.ScanStapelLab.text(),
            "Wahlzettel gelesen: 1, gespeichert: 1, Fehlscans: 0, Seiten ohne Barcode: 0\nAbgebrochen nach 1 Seite.");

  // The dialog cancelled: nothing is read, the summary stays.
  const std::size_t gelesen = m_leser.m_gelesen.size();
  // No files are queued this time, so the dialog is cancelled: the reader is not called and the
  // label keeps the last summary.
  f.ScanDateiBut.userClick();
  EXPECT_EQ(m_leser.m_gelesen.size(), gelesen);
  EXPECT_NE(f.ScanStapelLab.text().find("Abgebrochen"), std::string::npos);
}

// Both accepted texts are 27 printable ASCII characters; 26 or 28 fail, and so does a control
// character or DEL. "é" counts as one character though two UTF-8 bytes; a lone 0xE9 byte is not
// UTF-8 and fails.
TEST(Seitenleser, SheetSymbolsAndFileKinds) {
  const struct {
    const char* text;
    bool wahlzettel;
  } symbole[] = {
      {"!\"#$%&'()*+,-./0123456789:;", true},    {"ABCDEFGHIJKLMNOPQRSTUVWXYZ~", true},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", false},                                             // 26
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ01", false},                                           // 28
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ\t", false},                                           // a control character
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ\x7F", false}, {"ABCDEFGHIJKLMNOPQRSTUVWXYZé", true},  // 27 characters, 28 bytes
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ\xE9", false},                                         // no UTF-8
  };
  for (const auto& s : symbole) {
    EXPECT_EQ(IstWahlzettelSymbol(s.text), s.wahlzettel) << s.text;
  }
  // Hands the bytes of a start of file to DateiartErkennen as unsigned bytes.
  const auto art = [](std::string_view anfang) {
    return DateiartErkennen(std::span(reinterpret_cast<const std::uint8_t*>(anfang.data()), anfang.size()));
  };
  EXPECT_EQ(art("%PDF-1.4\n"), Dateiart::Pdf);
  // The PDF header need not be the first bytes.
  EXPECT_EQ(art("junk\n%PDF-1.7\n"), Dateiart::Pdf);
  EXPECT_EQ(art(std::string_view("\x89PNG\r\n\x1A\n\0\0", 10)), Dateiart::Png);
  EXPECT_EQ(art("\xFF\xD8\xFF\xE0"), Dateiart::Jpeg);
  // TIFF is recognised in both byte orders.
  EXPECT_EQ(art(std::string_view("II*\0", 4)), Dateiart::Tiff);
  EXPECT_EQ(art(std::string_view("MM\0*", 4)), Dateiart::Tiff);
  EXPECT_EQ(art("GIF89a"), Dateiart::Unbekannt);
  EXPECT_EQ(art(""), Dateiart::Unbekannt);
  // Too short a start is unknown, even if it is the beginning of a PDF header.
  EXPECT_EQ(art("%PD"), Dateiart::Unbekannt);
}

}  // namespace
}  // namespace kelvaro
