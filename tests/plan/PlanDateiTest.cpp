/*
 * Tests the conversion of a plan (Laufbahn) into a fixed-layout byte record and back, and the
 * reading and saving of plan files built from such records. Musterplan fills every field with a
 * recognisable value, and PlanRecordAus encodes it. The byte tests read that record at fixed
 * offsets through Int32At, which reads little-endian, and the round-trip tests decode it with
 * PlanRecordLesen. The Extended80 tests cover the 10-byte x87 float used for the grade. The
 * PlanDateiTest fixture gives each file test its own temporary folder, where Schreiben lays out
 * raw records. The tests then check which record PlanDateiLesen keeps, how PlanDateiSchreiben
 * replaces files, links and odd file types, and the messages it returns on failure.
 */
#include "plan/Ersatzdatei.h"
#include "plan/Extended80.h"
#include "plan/PlanDatei.h"
#include "support/VollerDatentraeger.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace kelvaro {
namespace {

namespace fs = std::filesystem;

// Reads the four bytes at `at` least significant first, so bytes 0x0D 00 00 00 give 13; offsets
// are absolute within the record.
std::int32_t Int32At(const PlanRecord& r, std::size_t at) {
  std::uint32_t u = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    // Byte i is shifted into bits 8i to 8i+7 of the unsigned accumulator before any sign is
    // applied.
    u |= static_cast<std::uint32_t>(r[at + i]) << (8 * i);
  }
  return static_cast<std::int32_t>(u);
}

// A plan with a distinct value in every field, so that a field written at the wrong place
// shows up.
Laufbahn Musterplan() {
  Laufbahn l;
  for (int row = 0; row < RasterAnzahl; ++row) {
    // Row r gets type r+1, so no Fach byte is zero and a shifted row shows at once; the offset
    // test expects byte r to equal r+1.
    l.Fach[static_cast<std::size_t>(row)] = static_cast<FachTyp>(row + 1);
  }
  for (std::size_t i = 0; i < l.AbiWahl.size(); ++i) {
    // Values cycle 0 to 4; the offset test checks eleven of them as int32 fields from offset 16
    // on.
    l.AbiWahl[i] = static_cast<std::int32_t>(i % 5);
  }
  // These single-byte fields are checked in this order at offsets 60 to 71 by the table in
  // FieldsStandAtTheirOffsets.
  l.SchwerpunktFS = 1;
  l.AlternativPK = PKPC;
  l.LitWahl = 2;
  l.VKQ22 = 1;
  l.AbwahlEF = 1;
  l.ErsatzfachAktiv = 1;
  l.ZweiteFSSek1 = 3;
  l.AbwahlWa1 = 2;
  l.AbwahlEt = 3;
  l.AbwahlKM = 2;
  l.Q1Modell = 2;
  l.EFModell = 1;
  // Columns run from 1 to NotenSpalten, and the value encodes both indices, e.g. slot 4, column 15
  // gives 415, which the offset test finds at the 75th int32 of the grade block.
  for (std::size_t slot = 0; slot < NotenSlots; ++slot) {
    for (std::size_t spalte = 1; spalte <= NotenSpalten; ++spalte) {
      l.Noten[slot][spalte] = static_cast<std::int32_t>(slot * 100 + spalte);
    }
  }
  l.NotenKursZahl = 13;
  l.ErsatzfachVon = 2;
  l.ErsatzfachBis = 5;
  for (std::size_t slot = 0; slot < ZaehlartSlots; ++slot) {
    for (std::size_t kurs = 1; kurs <= NotenSpalten; ++kurs) {
      // Example: slot 5, course 15 gives 20 % 7 = 6, expected at 384 + 5*15 + 14 = 473.
      l.KursZaehlart[slot][kurs] = static_cast<std::uint8_t>((slot + kurs) % 7);
    }
  }
  for (std::size_t kurs = 1; kurs <= NotenSpalten; ++kurs) {
    l.KursKurzname[kurs] = "K" + std::to_string(kurs);
  }
  // The 'ü' must become the single Windows-1252 byte 0xFC, so this nine-character name gets a
  // length byte of 9, not its UTF-8 byte count.
  l.KursKurzname[15] = "Kün.Gest.";
  l.AbiNoteBerechnet = 1;
  l.PruefungBestanden = 1;
  l.ZulassungBestanden = 1;
  // 1.6 has no exact binary form, so it exercises the mantissa rounding of the 80-bit field.
  l.AbiNote = 1.6;
  for (std::size_t i = 0; i < l.Schriftlich.size(); ++i) {
    l.Schriftlich[i] = static_cast<std::uint8_t>(i % 2);
  }
  // 19 characters with two umlauts; the length byte at 815 must count characters after conversion,
  // not UTF-8 bytes.
  l.Nachname = "Müller-Lüdenscheidt";
  l.Vorname = "Zoë";
  return l;
}

TEST(PlanRecord, FieldsStandAtTheirOffsets) {
  const PlanRecord r = PlanRecordAus(Musterplan());
  for (std::size_t row = 0; row < RasterAnzahl; ++row) {
    // Fach occupies bytes 0 onward, one byte per row.
    EXPECT_EQ(r[row], row + 1);
  }
  for (std::size_t i = 0; i < 11; ++i) {
    EXPECT_EQ(Int32At(r, 16 + 4 * i), static_cast<std::int32_t>(i % 5));
  }
  // Pairs of (offset, expected byte); 789 to 791 are the three flags that follow the short-name
  // block.
  const std::pair<std::size_t, int> bytes[] = {{60, 1}, {61, PKPC}, {62, 2},  {63, 1},  {64, 1},
                                               {65, 1}, {66, 3},    {67, 2},  {68, 3},  {69, 2},
                                               {70, 2}, {71, 1},    {789, 1}, {790, 1}, {791, 1}};
  for (const auto& [offset, value] : bytes) {
    SCOPED_TRACE(offset);
    EXPECT_EQ(r[offset], value);
  }
  // Grades slot-major: slot 1, column 1 follows the fifteen columns of slot 0.
  EXPECT_EQ(Int32At(r, 72), 1);
  // Index 14 is the last column of slot 0, and index 15 (next line) is already slot 1, column 1,
  // i.e. 101.
  EXPECT_EQ(Int32At(r, 72 + 4 * 14), 15);
  EXPECT_EQ(Int32At(r, 72 + 4 * 15), 101);
  // 74 = 4*15 + 14, so this is slot 4, column 15; the grade block therefore spans 72 to 371.
  EXPECT_EQ(Int32At(r, 72 + 4 * 74), 415);
  // NotenKursZahl, ErsatzfachVon and ErsatzfachBis follow the grades as three int32 values at 372,
  // 376 and 380.
  EXPECT_EQ(Int32At(r, 372), 13);
  EXPECT_EQ(Int32At(r, 376), 2);
  EXPECT_EQ(Int32At(r, 380), 5);
  EXPECT_EQ(r[384], 1);            // slot 0, course 1
  EXPECT_EQ(r[384 + 15], 2);       // slot 1, course 1
  EXPECT_EQ(r[384 + 89], 20 % 7);  // slot 5, course 15
  // Short names: 21 bytes each, length byte first, Windows-1252.
  EXPECT_EQ(r[474], 2);
  EXPECT_EQ(r[475], 'K');
  EXPECT_EQ(r[476], '1');
  EXPECT_EQ(r[474 + 21], 2);
  // Course 15 lies 14 fields after course 1 because courses are numbered from 1: 474 + 294 = 768,
  // leaving the block to end at 788.
  const std::size_t kurz15 = 474 + 21 * 14;
  EXPECT_EQ(r[kurz15], 9);
  EXPECT_EQ(r[kurz15 + 2], 0xFC);  // ü
  // Extended 1.6: sign and exponent 0x3FFF, mantissa 0xCCCC...CD rounded from a double.
  EXPECT_EQ(r[801], 0x3F);
  // The exponent word 0x3FFF sits little-endian in 800 and 801, and 799 is the top mantissa byte,
  // so the float occupies 792 to 801.
  EXPECT_EQ(r[800], 0xFF);
  EXPECT_EQ(r[799], 0xCC);
  // Schriftlich: thirteen single bytes from 802 to 814.
  for (std::size_t i = 0; i < 13; ++i) {
    EXPECT_EQ(r[802 + i], i % 2);
  }
  // Nachname starts with its length byte at 815; Vorname's length byte at 866 follows 50 character
  // bytes.
  EXPECT_EQ(r[815], 19);
  EXPECT_EQ(r[816], 'M');
  EXPECT_EQ(r[817], 0xFC);
  EXPECT_EQ(r[866], 3);
  EXPECT_EQ(r[869], 0xEB);  // ë
  // Byte 15 lies between the Fach bytes and the first int32 at 16.
  EXPECT_EQ(r[15], 0);      // padding written as zero
  EXPECT_EQ(r[917], 0);
}

TEST(PlanRecord, RoundTripRestoresEveryField) {
  const Laufbahn original = Musterplan();
  Laufbahn gelesen;
  PlanRecordLesen(PlanRecordAus(original), gelesen);
  EXPECT_EQ(gelesen.Fach, original.Fach);
  EXPECT_EQ(gelesen.AbiWahl, original.AbiWahl);
  EXPECT_EQ(gelesen.SchwerpunktFS, original.SchwerpunktFS);
  EXPECT_EQ(gelesen.AlternativPK, original.AlternativPK);
  EXPECT_EQ(gelesen.LitWahl, original.LitWahl);
  EXPECT_EQ(gelesen.VKQ22, original.VKQ22);
  EXPECT_EQ(gelesen.AbwahlEF, original.AbwahlEF);
  EXPECT_EQ(gelesen.ErsatzfachAktiv, original.ErsatzfachAktiv);
  EXPECT_EQ(gelesen.ZweiteFSSek1, original.ZweiteFSSek1);
  EXPECT_EQ(gelesen.AbwahlWa1, original.AbwahlWa1);
  EXPECT_EQ(gelesen.AbwahlEt, original.AbwahlEt);
  EXPECT_EQ(gelesen.AbwahlKM, original.AbwahlKM);
  EXPECT_EQ(gelesen.Q1Modell, original.Q1Modell);
  EXPECT_EQ(gelesen.EFModell, original.EFModell);
  EXPECT_EQ(gelesen.Noten, original.Noten);
  EXPECT_EQ(gelesen.NotenKursZahl, original.NotenKursZahl);
  EXPECT_EQ(gelesen.ErsatzfachVon, original.ErsatzfachVon);
  EXPECT_EQ(gelesen.ErsatzfachBis, original.ErsatzfachBis);
  EXPECT_EQ(gelesen.KursZaehlart, original.KursZaehlart);
  EXPECT_EQ(gelesen.KursKurzname, original.KursKurzname);
  EXPECT_EQ(gelesen.AbiNoteBerechnet, original.AbiNoteBerechnet);
  EXPECT_EQ(gelesen.PruefungBestanden, original.PruefungBestanden);
  EXPECT_EQ(gelesen.ZulassungBestanden, original.ZulassungBestanden);
  EXPECT_EQ(gelesen.AbiNote, original.AbiNote);
  EXPECT_EQ(gelesen.Schriftlich, original.Schriftlich);
  EXPECT_EQ(gelesen.Nachname, original.Nachname);
  EXPECT_EQ(gelesen.Vorname, original.Vorname);
  // Re-encoding compares every byte, padding included, so a field missing from the checks above
  // still has to survive the round trip.
  EXPECT_EQ(PlanRecordAus(gelesen), PlanRecordAus(original));
}

TEST(PlanRecord, StringsIgnoreBytesBeyondTheirLengthAndCapacity) {
  PlanRecord r = PlanRecordAus(Laufbahn{});
  // Hand-made Nachname: length 2, then 'O' and 0xE9.
  r[815] = 2;
  r[816] = 'O';
  r[817] = 0xE9;  // é
  r[818] = 'X';   // beyond the length: no meaning
  // 200 exceeds the 50-character field, so decoding reads no more than those 50 bytes.
  r[866] = 200;   // a length byte beyond the capacity reads the 50 characters
  std::memset(&r[867], 'a', 50);
  Laufbahn l;
  PlanRecordLesen(r, l);
  // 0xE9 is decoded from Windows-1252 into the string's encoding, and the 'X' past the length byte
  // is dropped.
  EXPECT_EQ(l.Nachname, "Oé");
  EXPECT_EQ(l.Vorname, std::string(50, 'a'));
}

TEST(PlanRecord, NamesLongerThanTheirFieldAreCut) {
  Laufbahn l;
  // 60 characters are cut to the field's 50 on encoding.
  l.Nachname = std::string(60, 'b');
  // 26 characters; only 20 fit after the length byte in the 21-byte field, leaving
  // "Vertiefungskurs Math".
  l.KursKurzname[1] = "Vertiefungskurs Mathematik";
  Laufbahn gelesen;
  PlanRecordLesen(PlanRecordAus(l), gelesen);
  EXPECT_EQ(gelesen.Nachname, std::string(50, 'b'));
  EXPECT_EQ(gelesen.KursKurzname[1], "Vertiefungskurs Math");
  EXPECT_EQ(gelesen.KursKurzname[2], "");  // the neighbouring field is untouched
}

// One Extended80 case: a trace name, the double, and the expected ten bytes, mantissa first and
// the sign and exponent word last.
struct ExtendedFall {
  const char* name;
  double wert;
  std::array<std::uint8_t, 10> bytes;
};

TEST(Extended80, KnownValuesHaveTheX87Layout) {
  const ExtendedFall faelle[] = {
      {"zero", 0.0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"one", 1.0, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}},
      {"four", 4.0, {0, 0, 0, 0, 0, 0, 0, 0x80, 0x01, 0x40}},
      {"minusTwoAndAHalf", -2.5, {0, 0, 0, 0, 0, 0, 0, 0xA0, 0x00, 0xC0}},
      // 1.6 as a double: 0x3FF999999999999A, mantissa shifted into the 64-bit field.
      {"onePointSix", 1.6, {0x00, 0xD0, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xFF, 0x3F}},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    EXPECT_EQ(Extended80Aus(fall.wert), fall.bytes);
    // For these cases decoding must give back exactly the double encoded, not merely a close
    // value.
    EXPECT_EQ(Extended80Wert(fall.bytes), fall.wert);
  }
}

TEST(Extended80, FullPrecisionValuesRoundToTheNearestDouble) {
  // 1.6 computed in extended precision: mantissa 0xCCCCCCCCCCCCCCCD.
  const Extended80 x87{0xCD, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xFF, 0x3F};
  // The low mantissa byte 0xCD carries more precision than a double holds; rounding to nearest
  // must land on the same double as the literal 1.6.
  EXPECT_EQ(Extended80Wert(x87), 1.6);
  // 2/3 in extended precision rounds to the double 2/3.
  const Extended80 zweiDrittel{0xAB, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xFE, 0x3F};
  EXPECT_EQ(Extended80Wert(zweiDrittel), 2.0 / 3.0);
  // Exponent 0x7FFF with only the integer bit set is infinity; adding the 0x40 bit (0xC0 in the
  // next case) makes a NaN.
  const Extended80 unendlich{0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F};
  EXPECT_TRUE(std::isinf(Extended80Wert(unendlich)));
  const Extended80 nan{0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x7F};
  EXPECT_TRUE(std::isnan(Extended80Wert(nan)));
  // Exponent 0x7FFE is far beyond the double range, so the value overflows to infinity instead of
  // wrapping.
  const Extended80 riesig{0, 0, 0, 0, 0, 0, 0, 0x80, 0xFE, 0x7F};
  EXPECT_TRUE(std::isinf(Extended80Wert(riesig)));
}

class PlanDateiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The pid and the test name keep concurrent runs and separate tests out of each other's
    // folders; remove_all clears a folder left by an earlier crash.
    m_dir = fs::temp_directory_path() / ("kelvaro-plandatei-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
  }
  void TearDown() override {
    // Several tests take write or other rights away from the folder; without restoring owner
    // rights first, remove_all could fail and leave the folder behind.
    fs::permissions(m_dir, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(m_dir);
  }

  // Writes the records back to back, then `rest` bytes of 0x07 as a tail that forms no whole
  // record.
  fs::path Schreiben(const std::string& name, const std::vector<PlanRecord>& records, std::size_t rest = 0) {
    const fs::path pfad = m_dir / name;
    std::ofstream out(pfad, std::ios::binary);
    for (const auto& record : records) {
      out.write(reinterpret_cast<const char*>(record.data()), static_cast<std::streamsize>(record.size()));
    }
    // With rest = 0 this writes nothing.
    out.write(std::string(rest, '\x07').data(), static_cast<std::streamsize>(rest));
    return pfad;
  }

  fs::path m_dir;
};

TEST_F(PlanDateiTest, TheLastWholeRecordStaysInForce) {
  Laufbahn erster;
  erster.Nachname = "Erster";
  Laufbahn zweiter;
  zweiter.Nachname = "Zweiter";
  struct Fall {
    const char* name;
    std::vector<PlanRecord> records;
    std::size_t rest;
    int gelesen;
    const char* nachname;
  };
  const Fall faelle[] = {
      {"one", {PlanRecordAus(erster)}, 0, 1, "Erster"},
      {"two", {PlanRecordAus(erster), PlanRecordAus(zweiter)}, 0, 2, "Zweiter"},
      {"shortTailIgnored", {PlanRecordAus(erster)}, 919, 1, "Erster"},
      {"onlyShortTail", {}, 500, 0, "vorher"},
      {"empty", {}, 0, 0, "vorher"},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Laufbahn l;
    l.Nachname = "vorher";
    const auto ergebnis = PlanDateiLesen(Schreiben(fall.name, fall.records, fall.rest), l);
    // A short tail or an empty file is no error, only fewer records read.
    EXPECT_FALSE(ergebnis.fehler.has_value());
    EXPECT_EQ(ergebnis.gelesen, fall.gelesen);
    EXPECT_EQ(l.Nachname, fall.nachname);
  }
}

TEST_F(PlanDateiTest, MissingFileOrDirectoryGivesAMessageAndKeepsThePlan) {
  Laufbahn l;
  l.Nachname = "bleibt";
  // Both a missing file and a folder must produce a message containing the path and leave the plan
  // untouched.
  for (const fs::path& pfad : {m_dir / "fehlt.abi", m_dir}) {
    const auto ergebnis = PlanDateiLesen(pfad, l);
    ASSERT_TRUE(ergebnis.fehler.has_value());
    EXPECT_NE(ergebnis.fehler->find(pfad.string()), std::string::npos);
    EXPECT_EQ(l.Nachname, "bleibt");
  }
}

TEST(Ladekorrekturen, SemestersOutOfRangeAndTheOldItalianCode) {
  struct Fall {
    std::int32_t von, bis, erwartetVon, erwartetBis;
  };
  // In these cases a Von outside 1 to 6 becomes 1 and a Bis outside it becomes 6, while {5, 2}
  // shows that in-range values stay even when Von exceeds Bis.
  const Fall faelle[] = {{0, 7, 1, 6}, {7, 0, 1, 6}, {-5, 100, 1, 6}, {5, 2, 5, 2}, {1, 6, 1, 6}};
  for (const auto& fall : faelle) {
    Laufbahn l;
    l.ErsatzfachVon = fall.von;
    l.ErsatzfachBis = fall.bis;
    LadekorrekturenAnwenden(l);
    EXPECT_EQ(l.ErsatzfachVon, fall.erwartetVon);
    EXPECT_EQ(l.ErsatzfachBis, fall.erwartetBis);
  }
  Laufbahn l;
  l.Fach.fill(I1);
  LadekorrekturenAnwenden(l);
  for (int row = 0; row < RasterAnzahl; ++row) {
    SCOPED_TRACE(row);
    // Only these five rows are rewritten from I1 to I0; every other row keeps I1.
    const bool korrigiert = row == FS1 || row == FS2 || row == Wa1 || row == Wa2 || row == VK1;
    EXPECT_EQ(l.Fach[static_cast<std::size_t>(row)], korrigiert ? I0 : I1);
  }
}

TEST_F(PlanDateiTest, SavingWritesOneRecordAndReplacesTheOldFile) {
  // Starts from a two-record file, so the save must shorten it to exactly one record.
  const fs::path pfad = Schreiben("plan.abi", {PlanRecordAus(Laufbahn{}), PlanRecordAus(Laufbahn{})});
  const Laufbahn plan = Musterplan();
  ASSERT_FALSE(PlanDateiSchreiben(pfad, plan).has_value());
  EXPECT_EQ(fs::file_size(pfad), PlanRecordGroesse);
  Laufbahn gelesen;
  ASSERT_EQ(PlanDateiLesen(pfad, gelesen).gelesen, 1);
  EXPECT_EQ(PlanRecordAus(gelesen), PlanRecordAus(plan));
  // No temporary file is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
}

TEST_F(PlanDateiTest, AFailedSaveKeepsThePreviousFile) {
  Laufbahn alt;
  alt.Nachname = "Alt";
  const fs::path pfad = Schreiben("plan.abi", {PlanRecordAus(alt)});
  // A directory where the file should go, and a directory that cannot be written.
  const auto imVerzeichnis = PlanDateiSchreiben(m_dir, Musterplan());
  ASSERT_TRUE(imVerzeichnis.has_value());
  EXPECT_NE(imVerzeichnis->find("kann nicht gespeichert werden"), std::string::npos);
  // The parent folder does not exist.
  const auto fehlt = PlanDateiSchreiben(m_dir / "fehlt" / "plan.abi", Musterplan());
  ASSERT_TRUE(fehlt.has_value());

  if (::geteuid() != 0) {  // root writes into read-only directories
    // With the folder's write bits removed, no new file can be created beside the plan, so the
    // save must fail while the old file stays.
    fs::permissions(m_dir, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_TRUE(PlanDateiSchreiben(pfad, Musterplan()).has_value());
    // Restored before the read below and before TearDown.
    fs::permissions(m_dir, fs::perms::owner_all, fs::perm_options::add);
  }
  Laufbahn gelesen;
  // After all three failed saves the file still holds exactly the old record.
  ASSERT_EQ(PlanDateiLesen(pfad, gelesen).gelesen, 1);
  EXPECT_EQ(gelesen.Nachname, "Alt");
}

// A socket file at the path, as a running program leaves it.
void SocketAnlegen(const fs::path& pfad) {
  // Binding a Unix socket to the path creates a socket file that stays after the descriptor is
  // closed.
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un adresse{};
  adresse.sun_family = AF_UNIX;
  // The path plus its terminating NUL must fit sun_path; ASSERT here returns from this void helper
  // on failure.
  ASSERT_LT(pfad.string().size(), sizeof(adresse.sun_path));
  std::strncpy(adresse.sun_path, pfad.c_str(), sizeof(adresse.sun_path) - 1);
  ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&adresse), sizeof(adresse)), 0);
  ::close(fd);
}

TEST_F(PlanDateiTest, OnlyARegularFileOfAFewRecordsIsRead) {
  Laufbahn alt;
  alt.Nachname = "Alt";
  // Exactly as many records as PlanDateiHoechstgroesse allows, so this is the largest file that is
  // still read; one more record makes the next file too big.
  std::vector<PlanRecord> hoechstens(PlanDateiHoechstgroesse / PlanRecordGroesse, PlanRecordAus(alt));
  const fs::path groesste = Schreiben("groesste.abi", hoechstens);
  hoechstens.push_back(PlanRecordAus(alt));
  const fs::path zuGross = Schreiben("zugross.abi", hoechstens);
  const fs::path fifo = m_dir / "fifo.abi";
  // A FIFO with no writer; opening it for reading could block, which is why each case below is
  // timed.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const fs::path socket = m_dir / "s.abi";
  SocketAnlegen(socket);

  Laufbahn l;
  ASSERT_FALSE(PlanDateiLesen(groesste, l).fehler.has_value());
  EXPECT_EQ(l.Nachname, "Alt");

  struct Fall {
    const char* name;
    fs::path pfad;
    const char* meldung;
  };
  const Fall faelle[] = {
      {"oneRecordTooMany", zuGross, "zu groß für eine Laufbahndatei"},
      {"fifoWithoutWriter", fifo, "keine gewöhnliche Datei"},
      {"socket", socket, "keine gewöhnliche Datei"},
      {"endlessDevice", "/dev/zero", "keine gewöhnliche Datei"},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Laufbahn plan;
    plan.Nachname = "bleibt";
    const auto beginn = std::chrono::steady_clock::now();
    const auto ergebnis = PlanDateiLesen(fall.pfad, plan);
    // Five seconds bound the call, so the type check must come before any blocking open or
    // unbounded read.
    EXPECT_LT(std::chrono::steady_clock::now() - beginn, std::chrono::seconds(5));
    ASSERT_TRUE(ergebnis.fehler.has_value());
    // The message must contain the path in double quotes.
    EXPECT_NE(ergebnis.fehler->find("\"" + fall.pfad.string() + "\""), std::string::npos) << *ergebnis.fehler;
    EXPECT_NE(ergebnis.fehler->find(fall.meldung), std::string::npos) << *ergebnis.fehler;
    EXPECT_EQ(ergebnis.gelesen, 0);
    EXPECT_EQ(plan.Nachname, "bleibt");
  }
}

TEST_F(PlanDateiTest, SavingThroughASymbolicLinkReplacesItsTarget) {
  Laufbahn neu;
  neu.Nachname = "Neu";
  fs::create_directories(m_dir / "echt");
  struct Fall {
    const char* name;
    fs::path verweis;
    fs::path verweisziel;  // as the link holds it
    fs::path datei;        // the file it ends at
  };
  const Fall faelle[] = {
      {"absolute", m_dir / "a.abi", m_dir / "echt" / "a.abi", m_dir / "echt" / "a.abi"},
      {"relativeFromTheLinksFolder", m_dir / "r.abi", "echt/r.abi", m_dir / "echt" / "r.abi"},
      {"dangling", m_dir / "d.abi", "echt/neu.abi", m_dir / "echt" / "neu.abi"},
      {"chain", m_dir / "k.abi", "a.abi", m_dir / "echt" / "a.abi"},
  };
  Laufbahn alt;
  alt.Nachname = "Alt";
  Schreiben("echt/a.abi", {PlanRecordAus(alt)});
  Schreiben("echt/r.abi", {PlanRecordAus(alt)});
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    fs::create_symlink(fall.verweisziel, fall.verweis);
    ASSERT_FALSE(PlanDateiSchreiben(fall.verweis, neu).has_value());
    // The link itself must stay a link with the same target text; only the file it ends at is
    // replaced.
    EXPECT_TRUE(fs::is_symlink(fall.verweis));
    EXPECT_EQ(fs::read_symlink(fall.verweis), fall.verweisziel);
    Laufbahn gelesen;
    ASSERT_EQ(PlanDateiLesen(fall.datei, gelesen).gelesen, 1);
    EXPECT_EQ(gelesen.Nachname, "Neu");
  }
  // Two links pointing at each other: the save must report the loop and leave kreis1.abi as a
  // link.
  fs::create_symlink("kreis2.abi", m_dir / "kreis1.abi");
  fs::create_symlink("kreis1.abi", m_dir / "kreis2.abi");
  const auto kreis = PlanDateiSchreiben(m_dir / "kreis1.abi", neu);
  ASSERT_TRUE(kreis.has_value());
  EXPECT_NE(kreis->find("im Kreis"), std::string::npos) << *kreis;
  EXPECT_TRUE(fs::is_symlink(m_dir / "kreis1.abi"));
}

TEST_F(PlanDateiTest, ASaveReplacesNoFifoDeviceOrSocket) {
  const fs::path fifo = m_dir / "fifo.abi";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const fs::path socket = m_dir / "s.abi";
  SocketAnlegen(socket);
  // A link ending at the FIFO must be refused just like the FIFO itself.
  fs::create_symlink(fifo, m_dir / "zurfifo.abi");
  struct Fall {
    const char* name;
    fs::path pfad;
    fs::file_type art;
    const char* meldung;
  };
  const Fall faelle[] = {
      {"fifo", fifo, fs::file_type::fifo, "benannte Pipe"},
      {"linkToAFifo", m_dir / "zurfifo.abi", fs::file_type::symlink, "benannte Pipe"},
      {"socket", socket, fs::file_type::socket, "Socket"},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    const auto fehler = PlanDateiSchreiben(fall.pfad, Musterplan());
    ASSERT_TRUE(fehler.has_value());
    EXPECT_NE(fehler->find("kann nicht gespeichert werden"), std::string::npos) << *fehler;
    EXPECT_NE(fehler->find(fall.meldung), std::string::npos) << *fehler;
    // symlink_status shows the entry still has its old type, i.e. it was not replaced by a regular
    // file.
    EXPECT_EQ(fs::symlink_status(fall.pfad).type(), fall.art);
  }
  // Devices are only looked at, never written in a test.
  const Speicherziel geraet = SpeicherzielBestimmen("/dev/null");
  ASSERT_TRUE(geraet.fehler.has_value());
  EXPECT_NE(geraet.fehler->find("Gerät"), std::string::npos) << *geraet.fehler;
  // Only the test's files are in the folder: no temporary file was left.
  EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 3);
}

TEST_F(PlanDateiTest, ANameOfAnyLengthTheSystemTakesCanBeSaved) {
  for (const std::size_t laenge : {240u, 241u, 251u, 255u}) {
    SCOPED_TRACE(laenge);
    // laenge - 4 letters plus ".abi" make a name of exactly laenge characters.
    const fs::path pfad = m_dir / (std::string(laenge - 4, 'n') + ".abi");
    ASSERT_FALSE(PlanDateiSchreiben(pfad, Musterplan()).has_value());
    // The second save covers replacing an existing file as well as creating one.
    ASSERT_FALSE(PlanDateiSchreiben(pfad, Musterplan()).has_value());  // and replaced
    EXPECT_EQ(fs::file_size(pfad), PlanRecordGroesse);
    fs::remove(pfad);
  }
  // 256 characters is past the longest name the system accepts here.
  const auto zuLang = PlanDateiSchreiben(m_dir / (std::string(256, 'n')), Musterplan());
  ASSERT_TRUE(zuLang.has_value());
  EXPECT_NE(zuLang->find("Dateiname ist zu lang"), std::string::npos) << *zuLang;
  // The failed save left neither the file nor anything else in the folder.
  EXPECT_TRUE(fs::is_empty(m_dir));
}

// What a user who may write the file but not its folder is told; as root the save runs
// in a child process under another user.
TEST_F(PlanDateiTest, AFolderThatCannotBeWrittenIsNamedAsTheCause) {
  const fs::path ordner = m_dir / "gesperrt";
  fs::create_directories(ordner);
  const fs::path pfad = ordner / "plan.abi";
  Schreiben("gesperrt/plan.abi", {PlanRecordAus(Laufbahn{})});
  // The file is writable by everyone, but the folder (next line) only by its owner.
  fs::permissions(pfad, fs::perms::all);
  fs::permissions(ordner, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
  std::string meldung;
  // A non-root user is stopped by the folder rights; root is not, so under root the save runs in a
  // child under another identity.
  if (::geteuid() != 0) {
    meldung = PlanDateiSchreiben(pfad, Musterplan()).value_or("gespeichert");
  } else {
    int rohr[2];
    ASSERT_EQ(::pipe(rohr), 0);
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
      ::close(rohr[0]);
      // The group must be changed before the user, because after setuid the process may no longer
      // change its group; exit code 3 marks this failure.
      if (::setgid(65534) != 0 || ::setuid(65534) != 0) {
        ::_exit(3);
      }
      const std::string text = PlanDateiSchreiben(pfad, Musterplan()).value_or("gespeichert");
      // The message, or "gespeichert" on success, goes through the pipe; a short write exits with
      // 4.
      const bool ganz = ::write(rohr[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
      ::_exit(ganz ? 0 : 4);
    }
    ::close(rohr[1]);
    char puffer[512];
    ssize_t n = 0;
    while ((n = ::read(rohr[0], puffer, sizeof puffer)) > 0) {
      meldung.append(puffer, static_cast<std::size_t>(n));
    }
    ::close(rohr[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    // Any exit other than 0 means the child could not switch identity or send the whole message.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  EXPECT_NE(meldung.find("Das Verzeichnis \"" + ordner.string() + "\" ist nicht beschreibbar."), std::string::npos)
      << meldung;
  Laufbahn gelesen;
  ASSERT_EQ(PlanDateiLesen(pfad, gelesen).gelesen, 1);
  // The file still holds the default plan written before, so the refused save did not touch it.
  EXPECT_EQ(PlanRecordAus(gelesen), PlanRecordAus(Laufbahn{}));
}

TEST_F(PlanDateiTest, AFullDiskIsNamedAndTheOldFileStays) {
  // A 64 KiB file system; bereit is false where it cannot be set up.
  const test::VollerDatentraeger platte(m_dir / "platte", 64 * 1024);
  if (!platte.bereit()) {
    GTEST_SKIP() << "no right to mount a tmpfs here";
  }
  Laufbahn alt;
  alt.Nachname = "Alt";
  const fs::path pfad = platte.ort() / "plan.abi";
  // The first save succeeds while space remains, so a valid old file exists.
  ASSERT_FALSE(PlanDateiSchreiben(pfad, alt).has_value());
  // After fuellen the next save has no room for its data.
  ASSERT_TRUE(platte.fuellen());
  const auto fehler = PlanDateiSchreiben(pfad, Musterplan());
  ASSERT_TRUE(fehler.has_value());
  EXPECT_NE(fehler->find("Auf dem Datenträger ist kein Platz mehr."), std::string::npos) << *fehler;
  Laufbahn gelesen;
  ASSERT_EQ(PlanDateiLesen(pfad, gelesen).gelesen, 1);
  EXPECT_EQ(gelesen.Nachname, "Alt");
  EXPECT_EQ(std::distance(fs::directory_iterator(platte.ort()), fs::directory_iterator()), 2);
}

}  // namespace
}  // namespace kelvaro
