/*
 * Converts a student's plan (`Laufbahn`) to and from a fixed-size byte record and reads and writes
 * plan files made of such records. `PlanRecordAus` packs each field at a fixed offset, using
 * little-endian 32-bit integers, length-prefixed Windows-1252 strings and a 10-byte extended value
 * for the Abitur grade, and `PlanRecordLesen` unpacks the same layout. `PlanDateiLesen` accepts
 * only a regular file within `PlanDateiHoechstgroesse`, reads it whole and decodes each complete
 * record in turn into one `Laufbahn`. `UnbekannterPlanwert` names the first stored code outside
 * the known values, `LadekorrekturenAnwenden` repairs out-of-range fields, and
 * `PlanDateiSchreiben` writes one record through `Ersatzdatei`.
 */
#include "plan/PlanDatei.h"

#include "plan/Ersatzdatei.h"
#include "plan/Extended80.h"
#include "plan/Windows1252.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace kelvaro {

namespace {

namespace offset {
// Byte positions of the fields in a record; writer and reader both use them, so a change here must
// keep old files readable or they decode into the wrong fields.
constexpr std::size_t Fach = 0;
constexpr std::size_t AbiWahl = 16;
constexpr std::size_t SchwerpunktFS = 60;
constexpr std::size_t AlternativPK = 61;
constexpr std::size_t LitWahl = 62;
constexpr std::size_t VKQ22 = 63;
constexpr std::size_t AbwahlEF = 64;
constexpr std::size_t ErsatzfachAktiv = 65;
constexpr std::size_t ZweiteFSSek1 = 66;
constexpr std::size_t AbwahlWa1 = 67;
constexpr std::size_t AbwahlEt = 68;
constexpr std::size_t AbwahlKM = 69;
constexpr std::size_t Q1Modell = 70;
constexpr std::size_t EFModell = 71;
constexpr std::size_t Noten = 72;
constexpr std::size_t NotenKursZahl = 372;
constexpr std::size_t ErsatzfachVon = 376;
constexpr std::size_t ErsatzfachBis = 380;
constexpr std::size_t KursZaehlart = 384;
constexpr std::size_t KursKurzname = 474;
constexpr std::size_t AbiNoteBerechnet = 789;
constexpr std::size_t PruefungBestanden = 790;
constexpr std::size_t ZulassungBestanden = 791;
constexpr std::size_t AbiNote = 792;
constexpr std::size_t Schriftlich = 802;
constexpr std::size_t Nachname = 815;
constexpr std::size_t Vorname = 866;
}  // namespace offset

// Capacities count encoded Windows-1252 bytes, not characters; each string takes one length byte
// plus its capacity, so Nachname spans 815 + 1 + 50 = 866, where Vorname starts.
constexpr std::size_t KurznameKapazitaet = 20;
constexpr std::size_t NameKapazitaet = 50;

// Stores the lowest byte first; the cast to unsigned makes the shifts defined for negative values,
// e.g. -2 is stored as FE FF FF FF.
void Int32Schreiben(PlanRecord& r, std::size_t at, std::int32_t value) {
  const auto u = static_cast<std::uint32_t>(value);
  for (std::size_t i = 0; i < 4; ++i) {
    r[at + i] = static_cast<std::uint8_t>(u >> (8 * i));
  }
}

// Reassembles the four bytes lowest first; casting back to signed restores negatives, so FE FF FF
// FF reads as -2.
std::int32_t Int32Lesen(const PlanRecord& r, std::size_t at) {
  std::uint32_t u = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    u |= static_cast<std::uint32_t>(r[at + i]) << (8 * i);
  }
  return static_cast<std::int32_t>(u);
}

// Encodes before measuring, so the capacity limits stored bytes; a 60-byte name is cut to 50 and
// its length byte is 50. Bytes after the text are left as they are, which is zero in a fresh
// record.
void StringSchreiben(PlanRecord& r, std::size_t at, std::size_t kapazitaet, const std::string& utf8) {
  std::string bytes = Utf8NachWindows1252(utf8);
  if (bytes.size() > kapazitaet) {
    bytes.resize(kapazitaet);
  }
  r[at] = static_cast<std::uint8_t>(bytes.size());
  std::copy(bytes.begin(), bytes.end(), r.begin() + static_cast<std::ptrdiff_t>(at + 1));
}

// The length byte is clamped to the capacity, so a damaged length of 200 with capacity 50 reads
// only 50 bytes and never runs into the next field.
std::string StringLesen(const PlanRecord& r, std::size_t at, std::size_t kapazitaet) {
  const std::size_t laenge = std::min<std::size_t>(r[at], kapazitaet);
  const auto begin = r.begin() + static_cast<std::ptrdiff_t>(at + 1);
  return Windows1252NachUtf8(std::string(begin, begin + static_cast<std::ptrdiff_t>(laenge)));
}

std::string Anzeigename(const std::filesystem::path& pfad) {
  return pfad.string();
}

}  // namespace

// Starts from a zeroed record, so every byte no field writes stays 0. Grades, counting modes and
// short names are kept from index 1 in `Laufbahn`; index 0 is not stored.
PlanRecord PlanRecordAus(const Laufbahn& l) {
  PlanRecord r{};
  for (int row = 0; row < RasterAnzahl; ++row) {
    r[offset::Fach + static_cast<std::size_t>(row)] = l.Fach[static_cast<std::size_t>(row)];
  }
  for (std::size_t i = 0; i < l.AbiWahl.size(); ++i) {
    Int32Schreiben(r, offset::AbiWahl + 4 * i, l.AbiWahl[i]);
  }
  r[offset::SchwerpunktFS] = l.SchwerpunktFS;
  r[offset::AlternativPK] = l.AlternativPK;
  r[offset::LitWahl] = l.LitWahl;
  r[offset::VKQ22] = l.VKQ22;
  r[offset::AbwahlEF] = l.AbwahlEF;
  r[offset::ErsatzfachAktiv] = l.ErsatzfachAktiv;
  r[offset::ZweiteFSSek1] = l.ZweiteFSSek1;
  r[offset::AbwahlWa1] = l.AbwahlWa1;
  r[offset::AbwahlEt] = l.AbwahlEt;
  r[offset::AbwahlKM] = l.AbwahlKM;
  r[offset::Q1Modell] = l.Q1Modell;
  r[offset::EFModell] = l.EFModell;
  for (std::size_t slot = 0; slot < NotenSlots; ++slot) {
    for (std::size_t spalte = 1; spalte <= NotenSpalten; ++spalte) {
      // Column 1 of slot s lands at 72 + 4 * (s * NotenSpalten), so the columns of one slot lie
      // next to each other.
      Int32Schreiben(r, offset::Noten + 4 * (slot * NotenSpalten + spalte - 1), l.Noten[slot][spalte]);
    }
  }
  Int32Schreiben(r, offset::NotenKursZahl, l.NotenKursZahl);
  Int32Schreiben(r, offset::ErsatzfachVon, l.ErsatzfachVon);
  Int32Schreiben(r, offset::ErsatzfachBis, l.ErsatzfachBis);
  for (std::size_t slot = 0; slot < ZaehlartSlots; ++slot) {
    for (std::size_t kurs = 1; kurs <= NotenSpalten; ++kurs) {
      r[offset::KursZaehlart + slot * NotenSpalten + kurs - 1] = l.KursZaehlart[slot][kurs];
    }
  }
  for (std::size_t kurs = 1; kurs <= NotenSpalten; ++kurs) {
    StringSchreiben(r, offset::KursKurzname + (KurznameKapazitaet + 1) * (kurs - 1), KurznameKapazitaet,
                    l.KursKurzname[kurs]);
  }
  r[offset::AbiNoteBerechnet] = l.AbiNoteBerechnet;
  r[offset::PruefungBestanden] = l.PruefungBestanden;
  r[offset::ZulassungBestanden] = l.ZulassungBestanden;
  // The Abitur grade is stored as a 10-byte extended value, the same width `PlanRecordLesen`
  // copies back.
  const Extended80 note = Extended80Aus(l.AbiNote);
  std::copy(note.begin(), note.end(), r.begin() + offset::AbiNote);
  std::copy(l.Schriftlich.begin(), l.Schriftlich.end(), r.begin() + offset::Schriftlich);
  StringSchreiben(r, offset::Nachname, NameKapazitaet, l.Nachname);
  StringSchreiben(r, offset::Vorname, NameKapazitaet, l.Vorname);
  return r;
}

// The exact inverse of `PlanRecordAus`. Subject codes are cast without any check, so the values
// read can be unknown until `UnbekannterPlanwert` is asked.
void PlanRecordLesen(const PlanRecord& r, Laufbahn& l) {
  for (int row = 0; row < RasterAnzahl; ++row) {
    l.Fach[static_cast<std::size_t>(row)] = static_cast<FachTyp>(r[offset::Fach + static_cast<std::size_t>(row)]);
  }
  for (std::size_t i = 0; i < l.AbiWahl.size(); ++i) {
    l.AbiWahl[i] = Int32Lesen(r, offset::AbiWahl + 4 * i);
  }
  l.SchwerpunktFS = r[offset::SchwerpunktFS];
  l.AlternativPK = static_cast<FachTyp>(r[offset::AlternativPK]);
  l.LitWahl = r[offset::LitWahl];
  l.VKQ22 = r[offset::VKQ22];
  l.AbwahlEF = r[offset::AbwahlEF];
  l.ErsatzfachAktiv = r[offset::ErsatzfachAktiv];
  l.ZweiteFSSek1 = r[offset::ZweiteFSSek1];
  l.AbwahlWa1 = r[offset::AbwahlWa1];
  l.AbwahlEt = r[offset::AbwahlEt];
  l.AbwahlKM = r[offset::AbwahlKM];
  l.Q1Modell = r[offset::Q1Modell];
  l.EFModell = r[offset::EFModell];
  for (std::size_t slot = 0; slot < NotenSlots; ++slot) {
    for (std::size_t spalte = 1; spalte <= NotenSpalten; ++spalte) {
      l.Noten[slot][spalte] = Int32Lesen(r, offset::Noten + 4 * (slot * NotenSpalten + spalte - 1));
    }
  }
  l.NotenKursZahl = Int32Lesen(r, offset::NotenKursZahl);
  l.ErsatzfachVon = Int32Lesen(r, offset::ErsatzfachVon);
  l.ErsatzfachBis = Int32Lesen(r, offset::ErsatzfachBis);
  for (std::size_t slot = 0; slot < ZaehlartSlots; ++slot) {
    for (std::size_t kurs = 1; kurs <= NotenSpalten; ++kurs) {
      l.KursZaehlart[slot][kurs] = r[offset::KursZaehlart + slot * NotenSpalten + kurs - 1];
    }
  }
  for (std::size_t kurs = 1; kurs <= NotenSpalten; ++kurs) {
    l.KursKurzname[kurs] =
        StringLesen(r, offset::KursKurzname + (KurznameKapazitaet + 1) * (kurs - 1), KurznameKapazitaet);
  }
  l.AbiNoteBerechnet = r[offset::AbiNoteBerechnet];
  l.PruefungBestanden = r[offset::PruefungBestanden];
  l.ZulassungBestanden = r[offset::ZulassungBestanden];
  Extended80 note{};
  // Ten bytes of the extended grade, then the 13 written flags, one byte per row.
  std::copy(r.begin() + offset::AbiNote, r.begin() + offset::AbiNote + 10, note.begin());
  l.AbiNote = Extended80Wert(note);
  std::copy(r.begin() + offset::Schriftlich, r.begin() + offset::Schriftlich + 13, l.Schriftlich.begin());
  l.Nachname = StringLesen(r, offset::Nachname, NameKapazitaet);
  l.Vorname = StringLesen(r, offset::Vorname, NameKapazitaet);
}

// `gelesen` counts the decoded records; `fehler` holds a message for display when something
// failed.
PlanLadeErgebnis PlanDateiLesen(const std::filesystem::path& pfad, Laufbahn& laufbahn) {
  PlanLadeErgebnis ergebnis;
  const std::string name = "Die Datei \"" + Anzeigename(pfad) + "\"";
  // Without waiting for a writer: a FIFO is refused below, not read.
  const std::string keineDatei =
      name + " ist keine gewöhnliche Datei (etwa ein Gerät oder eine benannte Pipe) und kann nicht geöffnet werden.";
  // O_NONBLOCK keeps the open from waiting on a FIFO with no writer. O_CLOEXEC keeps the
  // descriptor out of child processes.
  const int fd = ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat info {};
  if (fd < 0) {
    // The open failed; stat is used only to choose the wording of the message.
    const bool vorhanden = ::stat(pfad.c_str(), &info) == 0;
    ergebnis.fehler = vorhanden && S_ISDIR(info.st_mode) ? name + " ist ein Verzeichnis und kann nicht geöffnet werden."
                      : vorhanden && !S_ISREG(info.st_mode) ? keineDatei  // a socket cannot be opened at all
                                                            : name + " kann nicht geöffnet werden.";
    return ergebnis;
  }
  // The type and size are checked on the opened descriptor, so the checks apply to the very file
  // that is read, not to whatever the path names later.
  const bool bekannt = ::fstat(fd, &info) == 0;
  if (bekannt && S_ISDIR(info.st_mode)) {
    ergebnis.fehler = name + " ist ein Verzeichnis und kann nicht geöffnet werden.";
  } else if (!bekannt || !S_ISREG(info.st_mode)) {
    ergebnis.fehler = keineDatei;
  } else if (static_cast<std::uintmax_t>(info.st_size) > PlanDateiHoechstgroesse) {
    ergebnis.fehler = name + " ist mit " + std::to_string(info.st_size) +
                      " Bytes zu groß für eine Laufbahndatei und wird nicht geöffnet.";
  }
  if (ergebnis.fehler) {
    ::close(fd);
    return ergebnis;
  }
  // Reads at most one byte more than a plan file may hold, should the file grow meanwhile.
  std::string inhalt(PlanDateiHoechstgroesse + 1, '\0');
  std::size_t gelesen = 0;
  bool fehlerfrei = true;
  // Reads until the buffer is full or end of file; an interrupted read is retried, and any other
  // error stops the loop with `fehlerfrei` false.
  while (gelesen < inhalt.size()) {
    const ssize_t n = ::read(fd, inhalt.data() + gelesen, inhalt.size() - gelesen);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      fehlerfrei = n == 0;
      break;
    }
    gelesen += static_cast<std::size_t>(n);
  }
  ::close(fd);
  // Getting more than the limit means the file grew after the size check; it is refused before
  // anything is decoded.
  if (gelesen > PlanDateiHoechstgroesse) {
    ergebnis.fehler = name + " ist zu groß für eine Laufbahndatei und wird nicht geöffnet.";
    return ergebnis;
  }
  PlanRecord record{};
  // Each complete record overwrites the same `laufbahn`, so the last one wins. Trailing bytes
  // shorter than a record are ignored, and an empty file leaves `laufbahn` untouched with
  // `gelesen` 0.
  for (std::size_t anfang = 0; anfang + record.size() <= gelesen; anfang += record.size()) {
    std::copy_n(inhalt.begin() + static_cast<std::ptrdiff_t>(anfang), record.size(), record.begin());
    PlanRecordLesen(record, laufbahn);
    ++ergebnis.gelesen;
  }
  // Records read before the error have already been decoded into `laufbahn`, so the plan can be
  // changed even though `fehler` is set.
  if (!fehlerfrei) {
    ergebnis.fehler = "Beim Lesen der Datei \"" + Anzeigename(pfad) + "\" ist ein Fehler aufgetreten.";
  }
  return ergebnis;
}

// Returns a description of the first unknown value, checking the grid subjects, the alternative
// project course, the Abitur roles and then the option ranges; nullopt when every value is known.
std::optional<std::string> UnbekannterPlanwert(const Laufbahn& l) {
  for (int row = 0; row < RasterAnzahl; ++row) {
    const int code = l.Fach[static_cast<std::size_t>(row)];
    if (!FachBekannt(code)) {
      return "unbekanntes Fach " + std::to_string(code) + " in der Zeile " + std::string(RasterName(row));
    }
  }
  if (!FachBekannt(l.AlternativPK)) {
    return "unbekannter alternativer Projektkurs " + std::to_string(l.AlternativPK);
  }
  for (int position = 0; position < AbiPositionAnzahl; ++position) {
    const int rolle = l.AbiWahl[static_cast<std::size_t>(position)];
    // Valid roles run from 0 to AbiRollenAnzahl - 1; a negative role read from the file is
    // reported too.
    if (rolle < 0 || rolle >= AbiRollenAnzahl) {
      return "unbekannte Abiturrolle " + std::to_string(rolle) + " in der Zeile " +
             std::string(RasterName(AbiPositionRaster(position)));
    }
  }
  struct Bereich {
    const char* name;
    int wert;
    std::initializer_list<int> erlaubt;
  };
  // Models, options and deselections pick texts and table rows; plain flags (focus, Q2.2
  // deep-dive course, replacement active, languages before the upper school) are read as
  // they stand and compared with 1 wherever they are used.
  const Bereich bereiche[] = {
      {"LitWahl", l.LitWahl, {0, 1, 2, 3}},     {"AbwahlEF", l.AbwahlEF, {0, 1}},
      {"AbwahlWa1", l.AbwahlWa1, {0, 1, 2, 3}}, {"AbwahlEt", l.AbwahlEt, {0, 2, 3}},
      {"AbwahlKM", l.AbwahlKM, {0, 2, 3}},      {"Q1Modell", l.Q1Modell, {0, 1, 2}},
      {"EFModell", l.EFModell, {0, 1, 2, 3}},
  };

  // A value missing from its allowed list is reported; e.g. AbwahlEt 1 gives "unbekannter Wert 1
  // für AbwahlEt", because that list holds only 0, 2 and 3.
  for (const Bereich& bereich : bereiche) {
    if (std::find(bereich.erlaubt.begin(), bereich.erlaubt.end(), bereich.wert) == bereich.erlaubt.end()) {
      return "unbekannter Wert " + std::to_string(bereich.wert) + " für " + bereich.name;
    }
  }
  return std::nullopt;
}

// Each bound of the replacement span outside 1..6 is reset on its own: Von 0 with Bis 4 becomes
// 1..4, and Bis 9 becomes 6. In the rows FS1, FS2, Wa1, Wa2 and VK1, I1 is replaced by I0.
void LadekorrekturenAnwenden(Laufbahn& l) {
  if (l.ErsatzfachVon < 1 || l.ErsatzfachVon > 6) {
    l.ErsatzfachVon = 1;
  }
  if (l.ErsatzfachBis < 1 || l.ErsatzfachBis > 6) {
    l.ErsatzfachBis = 6;
  }
  for (RasterTyp row : {FS1, FS2, Wa1, Wa2, VK1}) {
    if (l.Fach[row] == I1) {
      l.Fach[row] = I0;
    }
  }
}

// Returns nullopt on success, otherwise the failure reason behind a message naming the file. The
// target path comes from `SpeicherzielBestimmen`; the record is written to an `Ersatzdatei`, which
// is then committed with `uebernehmen`, and a failure at any of these steps is reported.
std::optional<std::string> PlanDateiSchreiben(const std::filesystem::path& pfad, const Laufbahn& laufbahn) {
  const PlanRecord record = PlanRecordAus(laufbahn);
  const std::string fehler = "Die Datei \"" + Anzeigename(pfad) + "\" kann nicht gespeichert werden: ";
  const Speicherziel ziel = SpeicherzielBestimmen(pfad);
  if (ziel.fehler) {
    return fehler + *ziel.fehler;
  }
  Ersatzdatei datei(ziel.pfad, "");
  if (datei.fehler()) {
    return fehler + *datei.fehler();
  }
  datei.schreiben(record.data(), record.size());
  if (const auto grund = datei.uebernehmen()) {
    return fehler + *grund;
  }
  return std::nullopt;
}

}  // namespace kelvaro
