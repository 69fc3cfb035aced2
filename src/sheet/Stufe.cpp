/*
 * Loads a stage: the name list "Schüler <folder>.txt" in the stage folder is read with a size cap,
 * decoded as UTF-8 or Windows-1252, and split into entries of the accepted Jahrgang values. Then
 * the folder's .abi files are listed in case-insensitive order, and each one becomes a table entry
 * whose names come from its file name or from the matching list entry. Lists, line counts and
 * student counts are capped, and every cut is reported in `meldungen`.
 */
#include "sheet/Stufe.h"

#include "plan/Laufzeit.h"
#include "plan/Windows1252.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>

namespace kelvaro {

namespace {

// Every stored name and column value is cut to this many characters by `Wert`.
constexpr std::size_t WertMax = 50;
// A name list of 250 lines is a few ten kilobytes; anything far larger is no name list.
constexpr std::size_t NamenslisteBytesMax = 4 * 1024 * 1024;

std::string Wert(std::string_view text) {
  return Utf8Anfang(text, WertMax);
}

// A field enclosed in one delimiter each side, without looking at the delimiters. The
// delimiters are characters, not bytes: a list read as UTF-8 may end a field with an umlaut.
std::string_view Innen(std::string_view feld) {
  // Skips the first character and its UTF-8 continuation bytes, and steps back over the last
  // character's. For example, «Ab» with two-byte guillemets gives "Ab".
  const auto folgebyte = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
  std::size_t anfang = 1;
  while (anfang < feld.size() && folgebyte(feld[anfang])) {
    ++anfang;
  }
  std::size_t ende = feld.size();
  if (ende > 0) {
    --ende;
    while (ende > 0 && folgebyte(feld[ende])) {
      --ende;
    }
  }
  // A field of fewer than two characters gives an empty value.
  if (ende <= anfang || feld.empty()) {
    return {};
  }
  return feld.substr(anfang, ende - anfang);
}

// Only these four Jahrgang values make a list line an entry.
bool AngenommenerJahrgang(std::string_view jahrgang) {
  return jahrgang == "09" || jahrgang == "EF" || jahrgang == "Q1" || jahrgang == "Q2";
}

// The fields 1.. of a line; field 9 counts only when a ";" follows it, so a field that
// ends the line is dropped from the ninth on.
std::vector<std::string_view> Felder(std::string_view zeile) {
  // Empty fields are kept, so field numbers stay by position; an empty line gives one empty field.
  std::vector<std::string_view> felder;
  std::size_t start = 0;
  while (true) {
    const std::size_t ende = zeile.find(';', start);
    if (ende == std::string_view::npos) {
      felder.push_back(zeile.substr(start));
      break;
    }
    felder.push_back(zeile.substr(start, ende - start));
    start = ende + 1;
  }
  // For example, "a;b;c;d;e;f;g;h;i" keeps 8 fields and field 9 is empty, while
  // "a;b;c;d;e;f;g;h;i;" gives 10 fields and field 9 is "i".
  if (felder.size() == 9) {
    felder.pop_back();  // field 9 without its ";"
  }
  return felder;
}

std::string_view Feld(const std::vector<std::string_view>& felder, std::size_t nr) {
  // Field numbers start at 1; a number past the end gives an empty value.
  return nr <= felder.size() ? felder[nr - 1] : std::string_view{};
}

bool HatNichtAscii(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// Lower case for sorting file names: ASCII letters and the German umlauts.
std::string Kleingeschrieben(const std::string& name) {
  // Covers Latin-1 capitals from 0xC0 to 0xDE except × (0xD7); ß is left as it is.
  std::u32string zeichen = Utf8Zeichen(name);
  for (char32_t& c : zeichen) {
    if (c >= U'A' && c <= U'Z') {
      c = c - U'A' + U'a';
    } else if (c >= 0xC0 && c <= 0xDE && c != 0xD7) {
      c += 0x20;  // À..Þ to à..þ
    }
  }
  return Utf8Text(zeichen);
}

// Only ASCII letters are lowered, so "X.ABI" counts and a name of fewer than 4 bytes never does.
bool EndetMitAbi(const std::string& name) {
  if (name.size() < 4) {
    return false;
  }
  std::string endung = name.substr(name.size() - 4);
  std::transform(endung.begin(), endung.end(), endung.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return endung == ".abi";
}

// Reads a small text file; nothing when it is missing, no regular file or unreadable. A
// FIFO or a device never blocks the reading.
std::optional<std::string> KleineDateiLesen(const std::filesystem::path& pfad, std::size_t grenze) {
  // `O_NONBLOCK` keeps the open of a FIFO from waiting. `fstat` then turns away anything that is
  // not a regular file.
  const int fd = ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  std::string inhalt;
  std::array<char, 65536> puffer{};
  // At most `grenze` bytes are read; anything beyond is dropped without a message. An interrupted
  // read is retried, and any other failure or end of file ends the loop with what was read.
  while (inhalt.size() < grenze) {
    const ssize_t n = ::read(fd, puffer.data(), std::min(puffer.size(), grenze - inhalt.size()));
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      break;
    }
    inhalt.append(puffer.data(), static_cast<std::size_t>(n));
  }
  ::close(fd);
  return inhalt;
}

}  // namespace

Namensliste NamenslisteLesen(std::string_view inhalt) {
  Namensliste liste;
  // With a byte-order mark, only valid UTF-8 counts as UTF-8. Without one, text counts as UTF-8
  // only if it has non-ASCII bytes and they are valid; otherwise it is converted from
  // Windows-1252.
  if (inhalt.substr(0, 3) == "\xEF\xBB\xBF") {
    inhalt.remove_prefix(3);
    liste.utf8 = IstUtf8(inhalt);  // a mark in front of Windows-1252 bytes is no UTF-8 text
  } else {
    liste.utf8 = HatNichtAscii(inhalt) && IstUtf8(inhalt);
  }
  const std::string text = liste.utf8 ? std::string(inhalt) : Windows1252NachUtf8(std::string(inhalt));

  std::size_t start = 0;
  int zeilenNr = 0;
  int verworfen = 0;
  // Handles "\n" and "\r\n"; the empty rest after a final newline is not a line, but empty lines
  // in between count.
  while (start < text.size()) {
    std::size_t ende = text.find('\n', start);
    const bool letzte = ende == std::string::npos;
    if (letzte) {
      ende = text.size();
    }
    std::string_view zeile(text.data() + start, ende - start);
    start = ende + 1;
    if (!zeile.empty() && zeile.back() == '\r') {
      zeile.remove_suffix(1);
    }
    if (letzte && zeile.empty()) {
      break;
    }
    ++zeilenNr;
    // The header counts as a line, so at most `NamenslisteZeilenMax` − 1 data lines are read.
    if (zeilenNr > NamenslisteZeilenMax) {
      liste.meldungen.push_back("Die Namensliste hat mehr als " + std::to_string(NamenslisteZeilenMax) +
                                " Zeilen; die Zeilen ab Zeile " + std::to_string(NamenslisteZeilenMax + 1) +
                                " wurden nicht gelesen.");
      break;
    }
    if (zeilenNr == 1) {
      continue;  // the header
    }
    const std::vector<std::string_view> felder = Felder(zeile);
    // Columns 6, 7, 9 and 4 lose their enclosing delimiters; column 3 is kept as it stands.
    NamenslisteEintrag eintrag{.Nachname = Wert(Innen(Feld(felder, 6))),
                               .Vorname = Wert(Innen(Feld(felder, 7))),
                               .Spalte9 = Wert(Innen(Feld(felder, 9))),
                               .Spalte3 = Wert(Feld(felder, 3)),
                               .Jahrgang = Wert(Innen(Feld(felder, 4)))};
    if (!AngenommenerJahrgang(eintrag.Jahrgang)) {
      continue;
    }
    // Entries past the limit are only counted, and reported in one message after the loop.
    if (liste.NamenslisteZahl() >= NamenslisteSchuelerMax) {
      ++verworfen;
      continue;
    }
    liste.eintraege.push_back(std::move(eintrag));
  }
  if (verworfen > 0) {
    liste.meldungen.push_back("Die Namensliste nennt mehr als " + std::to_string(NamenslisteSchuelerMax) +
                              " Schülerinnen und Schüler; " + std::to_string(verworfen) +
                              " weitere wurden nicht übernommen.");
  }
  return liste;
}

// Both names must be prefixes: "Anna" and "Meier" match "Annalena" and "Meierhof". The last
// matching entry wins, the result is its 1-based number, and 0 means no match or an empty name.
int NamenslisteSuchen(const Namensliste& liste, const std::string& vorname, const std::string& nachname) {
  if (vorname.empty() || nachname.empty()) {
    return 0;
  }
  int gefunden = 0;
  for (int j = 1; j <= liste.NamenslisteZahl(); ++j) {
    const NamenslisteEintrag& e = liste.eintraege[static_cast<std::size_t>(j - 1)];
    if (e.Vorname.starts_with(vorname) && e.Nachname.starts_with(nachname)) {
      gefunden = j;
    }
  }
  return gefunden;
}

// "Meier_Anna.abi" gives Meier and Anna. "Meier.abi" gives nothing. "a.b_c.abi" gives last name
// "a.b" and no first name, since the first "." lies before the "_".
Namensteile DateinameZerlegen(const std::string& dateiname) {
  Namensteile teile;
  const std::size_t strich = dateiname.find('_');
  if (strich == std::string::npos) {
    return teile;  // no last-name part; nothing between "_" and "." either
  }
  teile.nachname = dateiname.substr(0, strich);
  const std::size_t punkt = dateiname.find('.');
  if (punkt != std::string::npos && punkt > strich) {
    teile.vorname = dateiname.substr(strich + 1, punkt - strich - 1);
  }
  return teile;
}

// The prefix search lets shortened file names such as "Meier_Annal.abi" get the list's full names
// and columns back.
StufenSchuelerTyp StufenSchuelerZuDatei(const Namensliste& liste, const std::string& dateiname) {
  const Namensteile teile = DateinameZerlegen(dateiname);
  StufenSchuelerTyp schueler;
  schueler.Nachname = Wert(teile.nachname);
  schueler.Vorname = Wert(teile.vorname);
  schueler.Dateiname = dateiname;
  if (const int j = NamenslisteSuchen(liste, teile.vorname, teile.nachname); j > 0) {
    const NamenslisteEintrag& e = liste.eintraege[static_cast<std::size_t>(j - 1)];
    schueler.Nachname = e.Nachname;
    schueler.Vorname = e.Vorname;
    schueler.Spalte9 = e.Spalte9;
    schueler.Spalte3 = e.Spalte3;
    schueler.ListenNr = j;
    schueler.InListe = 1;
  }
  return schueler;
}

const StufenSchuelerTyp* Stufenstand::Aktuell() const {
  if (SchuelerNr < 1 || SchuelerNr > Schuelerzahl()) {
    return nullptr;
  }
  return &StufenSchueler[static_cast<std::size_t>(SchuelerNr - 1)];
}

// An unreadable folder gives an empty list. An entry whose status cannot be read is skipped. Names
// are sorted by their lowered form, and ties are broken by raw bytes, so "a.abi" and "A.abi"
// always come out in the same order.
std::vector<std::string> PlanDateienAuflisten(const std::filesystem::path& ordner) {
  std::vector<std::string> namen;
  std::error_code ec;
  std::filesystem::directory_iterator it(ordner, ec);
  if (ec) {
    return namen;
  }
  for (const std::filesystem::directory_entry& eintrag : it) {
    const std::string name = eintrag.path().filename().string();
    std::error_code statusFehler;
    // A link counts by what it points to; hidden files start with a dot.
    if (name.empty() || name.front() == '.' || !EndetMitAbi(name) || !eintrag.is_regular_file(statusFehler)) {
      continue;
    }
    namen.push_back(name);
  }
  std::sort(namen.begin(), namen.end(), [](const std::string& a, const std::string& b) {
    const std::string ka = Kleingeschrieben(a);
    const std::string kb = Kleingeschrieben(b);
    return ka != kb ? ka < kb : a < b;
  });
  return namen;
}

std::filesystem::path NamenslistenPfad(const std::filesystem::path& stufenverzeichnis, int stufe) {
  const std::string ordner = StufenOrdner(stufe);
  return stufenverzeichnis / ordner / ("Schüler " + ordner + ".txt");
}

// Without a readable name list only `namenslisteGefunden` = false comes back, and the plan files
// are not looked at.
StufeLadeErgebnis StufeLaden(const std::filesystem::path& stufenverzeichnis, int stufe) {
  StufeLadeErgebnis ergebnis;
  const auto inhalt = KleineDateiLesen(NamenslistenPfad(stufenverzeichnis, stufe), NamenslisteBytesMax);
  if (!inhalt) {
    return ergebnis;
  }
  ergebnis.namenslisteGefunden = true;
  Stufenstand& stand = ergebnis.stand;
  stand.namensliste = NamenslisteLesen(*inhalt);
  stand.meldungen = stand.namensliste.meldungen;
  const std::vector<std::string> dateien = PlanDateienAuflisten(stufenverzeichnis / StufenOrdner(stufe));
  for (const std::string& datei : dateien) {
    // The limit message is added once, and the remaining files are left out.
    if (stand.Schuelerzahl() >= StufenSchuelerMax) {
      stand.meldungen.push_back("Im Stufenverzeichnis liegen " + std::to_string(dateien.size()) +
                                " Laufbahndateien; nur die ersten " + std::to_string(StufenSchuelerMax) +
                                " wurden übernommen.");
      break;
    }
    stand.StufenSchueler.push_back(StufenSchuelerZuDatei(stand.namensliste, datei));
  }
  return ergebnis;
}

}  // namespace kelvaro
