/*
 * Tests the command-line entry point KommandozeileAusfuehren end to end. The fixture gives each
 * test its own temporary folder and two string streams, saves plans there with PlanDateiSchreiben
 * and runs commands with a fixed date. The tests check the JSON that "show" prints and that
 * options work before or after the command. They also check that bad arguments, non-UTF-8 texts
 * and records with out-of-range bytes end with exit code 2, a German message on stderr and empty
 * stdout. Further tests check that JsonText replaces bytes that are not UTF-8, and that a command
 * still runs after its working folder is deleted.
 */
#include "app/Kommandozeile.h"
#include "app/PlanJson.h"
#include "plan/PlanDatei.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace kelvaro {
namespace {

namespace fs = std::filesystem;

class Kommandozeile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder name joins the test name and the process id, so separate tests and parallel runs
    // never share a folder; TearDown deletes it with everything in it.
    m_dir = fs::temp_directory_path() /
            ("kelvaro-cli-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
             std::to_string(::getpid()));
    fs::create_directories(m_dir);
  }
  void TearDown() override { fs::remove_all(m_dir); }

  int Ausfuehren(const std::vector<std::string>& argumente) {
    // Both streams are emptied before each run, so a test that runs several commands only ever
    // reads the output of the last one.
    m_out.str("");
    m_err.str("");
    // The fixed date makes date-dependent results reproducible: with 2026-12-10 the first test
    // expects Wahlphase 3 and HalbjahrNr 4.
    return KommandozeileAusfuehren(argumente, m_out, m_err, ui::Datum{2026, 12, 10});
  }

  std::string PlanSpeichern(const Laufbahn& plan) {
    const fs::path pfad = m_dir / "plan.abi";
    // An error comes back as a value, so EXPECT_FALSE records a failed save without stopping the
    // test; every call overwrites the same plan.abi.
    EXPECT_FALSE(PlanDateiSchreiben(pfad, plan).has_value());
    return pfad.string();
  }

  fs::path m_dir;
  std::ostringstream m_out;
  std::ostringstream m_err;
};

TEST_F(Kommandozeile, ShowPrintsThePlanItsDerivedValuesAndTheControls) {
  Laufbahn plan;
  plan.Fach[FS1] = I1;  // read as I0
  plan.Fach[GW] = Erd;
  plan.Fach[Wa1] = Ge;
  plan.Q1Modell = 1;
  plan.AbiWahl[AbiPosNW1] = 1;
  plan.Nachname = "Özdemir";
  // The stored 9 comes back as 6 in the printed JSON, so the test pins down that show does not
  // echo this field unchanged.
  plan.ErsatzfachBis = 9;
  const std::string datei = PlanSpeichern(plan);

  // ASSERT stops the test before parsing when the command fails, and prints stderr as the reason.
  ASSERT_EQ(Ausfuehren({"show", datei}), 0) << m_err.str();
  const auto j = nlohmann::json::parse(m_out.str());
  EXPECT_EQ(j["Fach"]["FS1"], "I0");
  EXPECT_EQ(j["Fach"]["Sp"], "Bi");
  EXPECT_EQ(j["Fach"]["De"], "leer");
  // The size checks pin the shape of the output: 15 subjects, 11 Abitur positions, 13 written
  // flags, 5 grade rows of 15 entries each, so an added or dropped key is noticed.
  EXPECT_EQ(j["Fach"].size(), 15U);
  EXPECT_EQ(j["AbiWahl"]["NW1"], 1);
  EXPECT_EQ(j["AbiWahl"].size(), 11U);
  EXPECT_EQ(j["Schriftlich"].size(), 13U);
  EXPECT_EQ(j["Schriftlich"]["NW1"], 1);  // an Abitur subject is written in Q1, whatever the file said
  EXPECT_EQ(j["Nachname"], "Özdemir");
  EXPECT_EQ(j["ErsatzfachBis"], 6);
  EXPECT_EQ(j["AlternativPK"], "leer");
  EXPECT_EQ(j["Noten"].size(), 5U);
  EXPECT_EQ(j["Noten"][0].size(), 15U);
  EXPECT_EQ(j["KursZaehlart"].size(), 6U);
  EXPECT_EQ(j["KursKurzname"].size(), 15U);
  EXPECT_EQ(j["ZK1"], "Sw");
  EXPECT_EQ(j["ZK2"], "leer");
  EXPECT_EQ(j["ZKAnzahl"], 1);
  EXPECT_EQ(j["Kurszahl"], nlohmann::json::parse("[11, 11, 8, 8, 9, 9]"));
  EXPECT_EQ(j["StundenQ1"], 35);
  EXPECT_EQ(j["StundenDiffQ"], 5);
  EXPECT_EQ(j["Stunden60"].size(), 6U);
  // The text is compared exactly, including the trailing comma and blank.
  EXPECT_EQ(j["Kennung"], "W6(WF,FS11,1 ZK, ");
  EXPECT_EQ(j["Wahlphase"], 3);
  EXPECT_EQ(j["HalbjahrNr"], 4);
  // Controls holds the form's state per control by name: text, visibility, bold, checked, colour
  // as an RGB triple, list items with the selected index, and width.
  const auto& lab = j["Controls"]["KurszahlQ1Lab"];
  EXPECT_EQ(lab["text"], "2 LKs + 8 GKs");
  EXPECT_EQ(lab["visible"], true);
  EXPECT_EQ(j["Controls"]["NW1BoxSchriftl"]["bold"], true);
  EXPECT_EQ(j["Controls"]["NW1BoxSchriftl"]["checked"], true);
  EXPECT_EQ(j["Controls"]["StuDiffQualiEdit"]["color"], nlohmann::json::parse("[0, 128, 0]"));
  EXPECT_EQ(j["Controls"]["AbiDeu"]["items"].size(), 5U);
  EXPECT_EQ(j["Controls"]["AbiDeu"]["index"], 0);
  EXPECT_EQ(j["Controls"]["Wa21"]["width"], 145);
}

TEST_F(Kommandozeile, OptionsStandBeforeOrAfterTheCommand) {
  const std::string datei = PlanSpeichern(Laufbahn{});
  // Both orders must give the same result; --date and --stufe override the fixture's date and give
  // Wahlphase 1 and half-year 1.
  for (const auto& argumente : {std::vector<std::string>{"--date", "2026-03-01", "--stufe", "0", "show", datei},
                                std::vector<std::string>{"show", datei, "--stufe", "0", "--date", "2026-03-01"}}) {
    ASSERT_EQ(Ausfuehren(argumente), 0) << m_err.str();
    const auto j = nlohmann::json::parse(m_out.str());
    EXPECT_EQ(j["Wahlphase"], 1);
    EXPECT_EQ(j["HalbjahrNr"], 1);
    EXPECT_EQ(j["Controls"]["StufentextLabel"]["text"], "Hj. EF.1");
  }
}

TEST_F(Kommandozeile, BadInputEndsWithAGermanMessage) {
  const std::string datei = PlanSpeichern(Laufbahn{});
  struct Fall {
    const char* name;
    std::vector<std::string> argumente;
    const char* meldung;
  };
  const Fall faelle[] = {
      {"missingFile", {"show", (m_dir / "fehlt.abi").string()}, "kann nicht geöffnet werden"},
      {"noFile", {"show"}, "Aufruf: kelvaro show"},
      {"badDate", {"show", datei, "--date", "2026-02-30"}, "Ungültiges Datum"},
      {"dateWithoutValue", {"show", datei, "--date"}, "braucht einen Wert"},
      {"badStage", {"show", datei, "--stufe", "3"}, "Ungültige Stufe"},
      {"unknownOption", {"show", datei, "--farbe"}, "Unbekannte Option"},
      {"unknownCommand", {"zeige", datei}, "Unbekannter Befehl"},
      {"noCommand", {}, "Aufruf: kelvaro"},
      // Texts from the command line are UTF-8 or refused before anything runs.
      {"eventNotUtf8", {"edit", "--event", "Schwerpunkt=\xff"}, "Der Wert der Option --event ist kein gültiger"},
      {"freeTextBoxNotUtf8WithSave",
       {"edit", "--event", "LitJNBox=Ku\xc3", "--save", (m_dir / "nie.abi").string()},
       "Option --event ist kein gültiger UTF-8-Text."},
      {"nameInLatin1", {"barcode", datei, "--vorname", "M\xfcller"}, "Option --vorname ist kein gültiger"},
      {"projectCourseNotUtf8", {"sheet", datei, "--pdf", "x.pdf", "--alternativ-pk", "\xe9"}, "--alternativ-pk"},
      {"gradeNotUtf8", {"grade", datei, "--note", "1,1=\xed\xa0\x80"}, "Option --note ist kein"},
  };
  // Every case must end with exit code 2, contain its message on stderr and print nothing on
  // stdout.
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    EXPECT_EQ(Ausfuehren(fall.argumente), 2);
    EXPECT_NE(m_err.str().find(fall.meldung), std::string::npos) << m_err.str();
    EXPECT_EQ(m_out.str(), "");
  }
  // The --save target must not exist afterwards, so the refused text stopped the edit before
  // anything was written.
  EXPECT_FALSE(fs::exists(m_dir / "nie.abi"));
}

// What the commands print as JSON never stops the program: a text that is not UTF-8 (a
// file name in teacher mode, say) gets replacement characters.
TEST(JsonText, BytesThatAreNotUtf8BecomeReplacementCharacters) {
  EXPECT_EQ(JsonText(nlohmann::ordered_json("a\xffz")), "\"a\xef\xbf\xbdz\"");
  // Objects are printed with two-space indentation and a newline between lines, and invalid bytes
  // inside a value are replaced as in a bare string.
  EXPECT_EQ(JsonText(nlohmann::ordered_json{{"Name", "M\xfcller"}}), "{\n  \"Name\": \"M\xef\xbf\xbdller\"\n}");
}

// A command run in a folder that was deleted meanwhile works as anywhere else.
TEST_F(Kommandozeile, ACommandRunsInADeletedWorkingDirectory) {
  // The old working folder is kept so that it can be restored after the run.
  const fs::path vorher = fs::current_path();
  const fs::path weg = m_dir / "weg";
  fs::create_directories(weg);
  fs::current_path(weg);
  // Removing the folder while inside it leaves the process with a working directory that no longer
  // exists.
  fs::remove(weg);
  const int code = Ausfuehren({"edit", "--event", "WahlNW1=Physik", "--save", (m_dir / "plan.abi").string()});
  // The exit code is captured first so that the working folder is restored before any check.
  fs::current_path(vorher);
  EXPECT_EQ(code, 0) << m_err.str();
  EXPECT_TRUE(fs::is_regular_file(m_dir / "plan.abi"));
}

TEST_F(Kommandozeile, ARecordWithUnknownValuesIsRefused) {
  struct Fall {
    const char* name;
    std::size_t offset;
    std::uint8_t wert;
    const char* meldung;
  };
  const Fall faelle[] = {
      {"subjectCodeBeyondTheCatalogue", 2, 41, "unbekanntes Fach 41 in der Zeile NW1"},
      {"abiturRoleBeyondFour", 16, 5, "unbekannte Abiturrolle 5 in der Zeile De"},
      {"unknownEFModel", 71, 4, "EFModell"},
      {"unknownQModel", 70, 3, "Q1Modell"},
      {"ethicsDroppedAfterQ11", 68, 1, "AbwahlEt"},
      {"unknownArtsOption", 62, 4, "LitWahl"},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    // Each case starts from the record of an empty plan and changes just one byte at the given
    // offset to a value outside what the reader accepts.
    PlanRecord record = PlanRecordAus(Laufbahn{});
    record[fall.offset] = fall.wert;
    const fs::path pfad = m_dir / (std::string(fall.name) + ".abi");
    // Only the first 920 bytes of the record are written, in binary mode so no byte is translated.
    std::ofstream(pfad, std::ios::binary).write(reinterpret_cast<const char*>(record.data()), 920);
    EXPECT_EQ(Ausfuehren({"show", pfad.string()}), 2);
    // The message must name the file as well as the field, so a teacher can tell which plan is
    // broken.
    EXPECT_NE(m_err.str().find(pfad.string()), std::string::npos) << m_err.str();
    EXPECT_NE(m_err.str().find(fall.meldung), std::string::npos) << m_err.str();
  }
}

}  // namespace
}  // namespace kelvaro
