// A pile of printed sheets read back with `kelvaro einlesen`: once as the PDF the printer
// made, once as a copier delivers it (pages rasterised at 200 dpi grey, turned by 1.5
// degrees, JPEG-compressed, one image a page), with a page without barcode and a copier's
// job stamp, a foreign Code 128, on one page.

#define ZX_USE_UTF8 1
#include <ZXing/BarcodeFormat.h>
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include "plan/Katalog.h"
#include "plan/PlanDatei.h"

#include <gtest/gtest.h>
#include <png.h>
#include <nlohmann/json.hpp>

#include <unistd.h>
#include <array>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace kelvaro {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Output is read in 4096-byte chunks until end of file, and standard error reaches it only where
// the command itself adds 2>&1. The code is WEXITSTATUS of the pclose status, or -1 when popen
// fails or the child did not exit normally, so a crashed child never reads as success.
std::pair<std::string, int> Ausfuehren(const std::string& befehl) {
  std::string ausgabe;
  FILE* rohr = popen(befehl.c_str(), "r");
  if (rohr == nullptr) {
    return {"", -1};
  }
  std::array<char, 4096> puffer{};
  std::size_t gelesen = 0;
  while ((gelesen = std::fread(puffer.data(), 1, puffer.size(), rohr)) > 0) {
    ausgabe.append(puffer.data(), gelesen);
  }
  const int status = pclose(rohr);
  return {ausgabe, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// Single quotes make the shell pass the path as one word, even when it holds blanks.
std::string Z(const fs::path& pfad) {
  return "'" + pfad.string() + "'";
}

const std::string Kelvaro = KELVARO_EXECUTABLE;
// The value starts with a blank so it can follow the executable directly. Every kelvaro call in
// this file carries it, so all of them see the same day whenever the test runs.
const std::string Datum = " --date 2026-02-10";

// One printed sheet. plan is the index into the plaene vector of the test, so only 0 and 1 are
// valid.
struct Zettel {
  const char* vorname;
  const char* nachname;
  int plan;  // which of the two plans
};
// The order is the page order of the pile. Entry i becomes page i + 1 and the blank page follows
// as page 6, which Vergleichen relies on. The names carry umlauts, accents, ß and a hyphen, so
// they must pass through the barcode unchanged.
const Zettel Zettelliste[] = {
    {"Anna", "Schmidt", 0}, {"Zoé", "Müller-Lüdenscheidt", 1}, {"Li", "Öß", 0}, {"Jörg", "Weiß", 1},
    {"Ümit", "Kaya", 0},
};

class Einlesen : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps parallel runs apart, and remove_all first clears whatever a crashed
    // earlier run left behind.
    m_dir = fs::temp_directory_path() / ("kelvaro-e2e-einlesen-" + std::to_string(::getpid()));
    fs::remove_all(m_dir);
    // einlesen saves accepted sheets into stufe/Q1, and Vergleichen checks that they land there.
    fs::create_directories(m_dir / "stufe" / "Q1");
  }
  void TearDown() override { fs::remove_all(m_dir); }

  fs::path PlanBauen(const std::string& name, const std::string& nw2, const std::string& km) {
    const fs::path plan = m_dir / name;
    // The redirection order matters. 2>&1 first points standard error at the pipe, and then
    // standard output goes to /dev/null, so ausgabe holds only error text for the failure message.
    const auto [ausgabe, code] = Ausfuehren(
        Kelvaro + Datum + " edit --event 'WahlFS1=Englisch (ab 5)' --event WahlNW1=Physik --event WahlNW2=" + nw2 +
        " --event WahlGW=Geschichte --event 'WahlEt=evan. Religion' --event WahlKM=" + km +
        " --event 'WahlWa1=Französisch (ab 7)' --event WahlWa2=Informatik --event 'WahlVK10=VK Mathem.'"
        " --event 'WahlPK=Schüler experi.' --event 'AbiFS1=LK A' --event 'AbiNW1=LK B'"
        " --event 'AbiMa=3. Abifach, schriftlich' --event 'AbiGW=4. Abifach, mündlich' --event VK12JNBox=ja"
        " --event 'WahlVK30=VK Deutsch' --save " +
        Z(plan) + " 2>&1 > /dev/null");
    EXPECT_EQ(code, 0) << ausgabe;
    // The declarations of the name panel, which the barcode carries too.
    Laufbahn l;
    EXPECT_EQ(PlanDateiLesen(plan, l).gelesen, 1);
    l.ZweiteFSSek1 = 1;
    l.AlternativPK = PKSF;
    // These two fields are set through PlanDatei, not through edit events. An empty optional from
    // PlanDateiSchreiben means the file was written.
    EXPECT_FALSE(PlanDateiSchreiben(plan, l).has_value());
    return plan;
  }

  // The payload values of a plan's sheet: every field the barcode carries.
  std::string Werte(const fs::path& plan, const std::string& namen = "") {
    // The names are appended as extra options, so the payload of a source plan can be built with
    // the names of the sheet it was printed for. If the output holds no line feed, find returns
    // npos and substr keeps the whole output.
    const auto [ausgabe, code] = Ausfuehren(Kelvaro + Datum + " barcode " + Z(plan) + namen);
    EXPECT_EQ(code, 0) << plan;
    return ausgabe.substr(0, ausgabe.find('\n'));
  }

  // A foreign Code 128 as a PNG: a copier's job stamp.
  fs::path Stempel() {
    // Only row 0 of the matrix is read below; each of its columns is one module of the code.
    const ZXing::BitMatrix m =
        ZXing::MultiFormatWriter(ZXing::BarcodeFormat::Code128).setMargin(0).encode("AUFTRAG 0815", 0, 1);
    const int modul = 3;
    // Each module becomes 3 pixel columns, with 20 white pixels on either side. The bars run from
    // row 20 to row 99 of 120. For example, a code 100 modules wide gives 100 * 3 + 40 = 340
    // pixels.
    const int breite = m.width() * modul + 40;
    const int hoehe = 120;
    std::vector<std::uint8_t> pixel(static_cast<std::size_t>(breite) * hoehe, 255);
    for (int x = 0; x < m.width(); ++x) {
      // The loop condition skips white modules, so they stay background.
      for (int dx = 0; m.get(x, 0) && dx < modul; ++dx) {
        for (int y = 20; y < hoehe - 20; ++y) {
          pixel[static_cast<std::size_t>(y) * breite + 20 + x * modul + dx] = 0;
        }
      }
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(breite);
    png.height = static_cast<png_uint_32>(hoehe);
    png.format = PNG_FORMAT_GRAY;
    const fs::path pfad = m_dir / "stempel.png";
    // png_image_write_to_file returns non-zero on success. A row stride of 0 means packed rows,
    // breite bytes apart for the single grey channel.
    EXPECT_NE(png_image_write_to_file(&png, pfad.c_str(), 0, pixel.data(), 0, nullptr), 0);
    return pfad;
  }

  // Reads a pile into the stage folder; the JSON lines and the exit code.
  std::pair<std::vector<json>, int> EinlesenJson(const fs::path& pdf) {
    // Without this the second run would find the first run's saved files beside its own. Removing
    // every .abi file leaves only what this run saves.
    for (const auto& e : fs::directory_iterator(m_dir / "stufe" / "Q1")) {
      if (e.path().extension() == ".abi") {
        fs::remove(e.path());
      }
    }
    const auto [ausgabe, code] =
        Ausfuehren(Kelvaro + Datum + " einlesen " + Z(m_dir / "stufe") + " " + Z(pdf) + " --json 2>/dev/null");
    std::vector<json> zeilen;
    std::istringstream in(ausgabe);
    for (std::string zeile; std::getline(in, zeile);) {
      zeilen.push_back(json::parse(zeile));
    }
    return {zeilen, code};
  }

  // Every sheet came back as the plan it was printed from, on its page; the page without
  // barcode and the stamp are named.
  void Vergleichen(const std::vector<json>& zeilen, const std::vector<fs::path>& plaene, bool mitStempel) {
    std::vector<json> zettel;
    int ohne = 0;
    int fremd = 0;
    // An unknown Art fails at once. The counts checked after the loop catch lines that are missing
    // or doubled.
    for (const json& z : zeilen) {
      if (z["Art"] == "Wahlzettel") {
        zettel.push_back(z);
      } else if (z["Art"] == "kein Barcode") {
        ++ohne;
        EXPECT_EQ(z["Seite"], 6);
      } else if (z["Art"] == "fremder Barcode") {
        ++fremd;
        EXPECT_EQ(z["Seite"], 2);
        EXPECT_EQ(z["Meldung"], "AUFTRAG 0815");
      } else {
        ADD_FAILURE() << z.dump();
      }
    }
    EXPECT_EQ(ohne, 1);
    EXPECT_EQ(fremd, mitStempel ? 1 : 0);
    ASSERT_EQ(zettel.size(), std::size(Zettelliste));
    for (std::size_t i = 0; i < zettel.size(); ++i) {
      const Zettel& z = Zettelliste[i];
      SCOPED_TRACE(z.nachname);
      // Sheet lines arrive in page order, so the i-th sheet line must be page i + 1 and belong to
      // Zettelliste[i].
      EXPECT_EQ(zettel[i]["Seite"], static_cast<int>(i) + 1);
      ASSERT_EQ(zettel[i]["accepted"], true) << zettel[i].dump();
      const fs::path gespeichert = zettel[i]["Datei"].get<std::string>();
      EXPECT_EQ(gespeichert.parent_path(), m_dir / "stufe" / "Q1");
      // The saved file and its source plan are compared by barcode payload, with the source given
      // the names printed on that sheet. A mix-up of plan or name would change the payload.
      EXPECT_EQ(Werte(gespeichert),
                Werte(plaene[static_cast<std::size_t>(z.plan)],
                      std::string(" --vorname '") + z.vorname + "' --nachname '" + z.nachname + "'"));
    }
  }

  fs::path m_dir;
};

TEST_F(Einlesen, APrintedPileAndTheSamePileFromACopierComeBackAsTheirPlans) {
  // The two plans differ only in WahlNW2 and WahlKM, so a sheet matched to the wrong plan shows in
  // the payload.
  const std::vector<fs::path> plaene{PlanBauen("a.abi", "Chemie", "Musik"), PlanBauen("b.abi", "Biologie", "Kunst")};
  std::string seiten;
  for (std::size_t i = 0; i < std::size(Zettelliste); ++i) {
    const Zettel& z = Zettelliste[i];
    const fs::path pdf = m_dir / ("zettel" + std::to_string(i) + ".pdf");
    const auto [fehler, code] =
        Ausfuehren(Kelvaro + Datum + " sheet " + Z(plaene[static_cast<std::size_t>(z.plan)]) + " --pdf " + Z(pdf) +
                   " --vorname '" + z.vorname + "' --nachname '" + z.nachname + "' 2>&1");
    ASSERT_EQ(code, 0) << fehler;
    seiten += " " + Z(pdf);
  }
  // A white page, as a copier scans the back of a sheet.
  ASSERT_EQ(Ausfuehren("convert -size 1654x2339 xc:white -depth 8 " + Z(m_dir / "leer.png") +
                       " && img2pdf --pagesize A4 -o " + Z(m_dir / "leer.pdf") + " " + Z(m_dir / "leer.png"))
                .second,
            0);
  const fs::path stapel = m_dir / "stapel.pdf";
  // The blank page is added after the five sheets, so it becomes page 6.
  ASSERT_EQ(Ausfuehren("pdfunite" + seiten + " " + Z(m_dir / "leer.pdf") + " " + Z(stapel)).second, 0);

  auto [gedruckt, code] = EinlesenJson(stapel);
  // The exit code is 1 even though all five sheets are accepted.
  EXPECT_EQ(code, 1) << "a page without barcode";
  Vergleichen(gedruckt, plaene, false);

  // The copier: 200 dpi grey, the stamp on page 2, turned, JPEG, one image a page.
  ASSERT_EQ(Ausfuehren("pdftoppm -r 200 -gray " + Z(stapel) + " " + Z(m_dir / "s")).second, 0);
  const fs::path stempel = Stempel();
  std::string bilder;
  for (int i = 1; i <= 6; ++i) {
    const fs::path seite = m_dir / ("s-" + std::to_string(i) + ".pgm");
    ASSERT_TRUE(fs::exists(seite)) << seite;
    const fs::path jpeg = m_dir / ("k-" + std::to_string(i) + ".jpg");
    // The stamp is composited before -rotate, so it turns with the page as it would on a real
    // scan.
    const std::string aufdruck = i == 2 ? " " + Z(stempel) + " -geometry +900+2000 -composite" : "";
    // -density 200 keeps the resolution in the JPEG, so img2pdf can size each page from it.
    ASSERT_EQ(Ausfuehren("convert " + Z(seite) + aufdruck + " -background white -rotate 1.5 -quality 75 -density 200 " +
                         Z(jpeg))
                  .second,
              0);
    bilder += " " + Z(jpeg);
  }
  const fs::path kopie = m_dir / "kopierer.pdf";
  ASSERT_EQ(Ausfuehren("img2pdf -o " + Z(kopie) + bilder).second, 0);
  auto [kopiert, kopieCode] = EinlesenJson(kopie);
  // The copied pile must give the same result as the printed one, plus the single foreign-barcode
  // line.
  EXPECT_EQ(kopieCode, 1);
  Vergleichen(kopiert, plaene, true);
}

}  // namespace
}  // namespace kelvaro
