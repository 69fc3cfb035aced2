/*
 * Draws one selection sheet for a plan on a ui::Printer and checks the names that go on it. Seite
 * turns page units of one twentieth of the page width into device pixels and keeps the current
 * font, which each later text uses until the next schrift call, so the order of font changes
 * decides how each part looks. WahlZettelDruck begins the job and draws the crest, the barcode,
 * the header from Kopf, the plan text, date and time, the signature line, the submission box from
 * Abgabe, the check codes and, for some stages, the grade table from Notentabelle, then ends the
 * job. NamenPruefen works on decoded code points, not bytes.
 */
#include "sheet/Wahlzettel.h"

#include "evaluation/FliessKomma.h"
#include "plan/Katalog.h"
#include "plan/Windows1252.h"
#include "sheet/Barcode.h"
#include "sheet/Plantext.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace kelvaro {

namespace {

// Every text on the sheet uses this one font name; only size and weight vary.
const std::string Schrift = "Times New Roman";

// Pads to at least two digits, so 7 becomes "07" while 2025 stays "2025"; used for day, month,
// hour and minute.
std::string ZweiStellen(int zahl) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", zahl);
  return text;
}

// The drawing primitives of the sheet in page units, with the current font.
class Seite {
 public:
  // One page unit is a twentieth of the page width: with the recording printer's default width of
  // 4000 it is 200 device pixels.
  explicit Seite(ui::Printer& drucker) : m_drucker(drucker), m_u(drucker.pageWidth() / 20.0) {}

  // Converts page units to device pixels, rounded to the nearest whole pixel: with 200 pixels per
  // unit, 2.6 gives 520.
  int P(double wert) const { return static_cast<int>(std::nearbyint(wert * m_u)); }
  // Only stores size and weight; they apply to every following Textout1 until changed again.
  void schrift(int punkt, bool fett) {
    m_punkt = punkt;
    m_fett = fett;
  }
  void Textout1(double x, double y, const std::string& text) {
    m_drucker.text(P(x), P(y), text, Schrift, m_punkt, m_fett);
  }
  void line1(double x1, double y1, double x2, double y2) { m_drucker.line(P(x1), P(y1), P(x2), P(y2)); }
  // Draws the outline as four separate lines, top, right, bottom, left, rather than through the
  // printer's outlineRect.
  void Rahmen(double x1, double y1, double x2, double y2) {
    line1(x1, y1, x2, y1);
    line1(x2, y1, x2, y2);
    line1(x2, y2, x1, y2);
    line1(x1, y2, x1, y1);
  }
  // Leaves the printer's fill colour set to farbe; since texts are drawn on the current fill
  // colour, the caller must set it back afterwards.
  void RechteckSetzen(double x1, double y1, double x2, double y2, ui::Farbe farbe) {
    m_drucker.setFillColor(farbe);
    m_drucker.fillRect({P(x1), P(y1), P(x2), P(y2)});
  }
  ui::Printer& drucker() { return m_drucker; }

 private:
  ui::Printer& m_drucker;
  double m_u;
  // Until the first schrift call texts are 12 point and not bold.
  int m_punkt = 12;
  bool m_fett = false;
};

// Any value other than 0 or 2, including 1, gives the Q1 label.
std::string StufenName(int stufe) {
  return stufe == 0 ? "Jahrgangsstufe EF (11)" : stufe == 2 ? "Jahrgangsstufe Q2 (13)" : "Jahrgangsstufe Q1 (12)";
}

// The school line is drawn in whatever font is current on entry; WahlZettelDruck sets 14 point
// bold first. Wahlphase 1 titles a choice for the coming stage; 2 and 3 add the half-year, and any
// other phase adds nothing.
void Kopf(Seite& s, const Laufbahn& l, const Laufzeit& z) {
  s.Textout1(2, 1, "Tarnisches Gymnasium Velmarsk");
  std::string titel =
      z.Wahlphase() == 1 ? "Wahlzettel für die Fächer der kommenden " : "Klausurwahlzettel für die Fächer der ";
  titel += StufenName(z.Stufe);
  if (z.Wahlphase() == 2) {
    titel += ", 1. Hj.";
  } else if (z.Wahlphase() == 3) {
    titel += ", 2. Hj.";
  }
  s.Textout1(2, 1.8, titel);
  s.schrift(12, true);
  s.Textout1(2, 2.6,
             "gültig für das " + std::string(z.Wahlphase() == 1 ? "kommende" : "") + " Schuljahr " +
                 z.edition.Schuljahr + "  Abiturjahrgang " + z.edition.Abiturjahrgang);
  s.schrift(14, true);
  s.Textout1(2, 3.4, "Name :    " + l.Vorname + " " + l.Nachname);
  // In the choice phase the label names the stage one below Stufe: Stufe 2 in phase 1 gives Q1
  // (12), otherwise Q2 (13); Stufe 0 in phase 1 has no stage yet and asks for the class. Any Stufe
  // outside 0 to 2 falls through to Q2 (13).
  const bool fachwahl = z.Wahlphase() == 1;
  std::string stufe;
  if (z.Stufe == 0 && fachwahl) {
    stufe = "Klasse :";
  } else if ((z.Stufe == 0 && !fachwahl) || (z.Stufe == 1 && fachwahl)) {
    stufe = "Stufe EF (11)";
  } else if ((z.Stufe == 1 && !fachwahl) || (z.Stufe == 2 && fachwahl)) {
    stufe = "Stufe Q1 (12)";
  } else {
    stufe = "Stufe Q2 (13)";
  }
  s.Textout1(13, 3.4, stufe);
  // The class is written in by hand on this line, which is drawn only next to the "Klasse :"
  // label.
  if (z.Stufe == 0 && fachwahl) {
    s.line1(14.8, 4, 16.5, 4);
  }
  s.Textout1(2, 4.2, "Schule :");
  s.schrift(8, true);  // only the size changes; the bold of the header stays
  s.Textout1(4, 4.8, "(nur für Schüler anderer Schulen)");
  // The writing line for another school starts where the note does, at x 4, and reaches x 12.
  s.line1(4, 4.8, 12, 4.8);
}

// Two wordings: pupils coming from a class (Stufe 0, phase 1) hand in to the class teacher or the
// office, all others use the box or the advisers. The six lines sit 0.55 units apart inside a
// frame from 7.1 to 10.6.
void Abgabe(Seite& s, const Laufzeit& z) {
  const bool klasse = z.Stufe == 0 && z.Wahlphase() == 1;
  const std::string zeilen[] = {
      "Abgabe bis " + z.Abgabetag + ", ",
      z.Abgabedatum + (klasse ? ", beim" : ", im"),
      klasse ? "Klassenlehrer bzw." : "Oberstufenbriefkasten",
      klasse ? "für Schüler" : "oder bei den",
      klasse ? "anderer Schulen " : "Beratungslehrern",
      klasse ? "im Sekretariat." : "",
  };
  const double y[] = {7.2, 7.75, 8.3, 8.85, 9.4, 9.95};
  // Empty entries, such as the sixth line outside the class case, are skipped rather than drawn as
  // empty text.
  for (std::size_t i = 0; i < 6; ++i) {
    if (!zeilen[i].empty()) {
      s.Textout1(7.8, y[i], zeilen[i]);
    }
  }
  s.Rahmen(7.5, 7.1, 12.9, 10.6);
}

void Notentabelle(Seite& s, const Laufbahn& l, const Abgeleitet& a, const Laufzeit& z) {
  // The row count is held to 0..NotenSpalten; the frame's bottom edge is (n + 2) * 0.5 + 4.5, so
  // 10 courses give 10.5.
  const int n = std::clamp(l.NotenKursZahl, 0, NotenSpalten);
  s.schrift(8, true);
  s.Rahmen(13.3, 4.3, 19.5, (n + 2) * 0.5 + 4.5);
  std::string kopf;
  // With grades computed the title gives the estimated average or why the Abitur fails; without
  // them it explains the grey cells.
  if (l.AbiNoteBerechnet == 1) {
    if (l.PruefungBestanden == 1 && l.ZulassungBestanden == 1) {
      kopf = "Geschätzter Abiturnotenschnitt (NC): " + FestkommaEineStelle(l.AbiNote);
    } else if (l.ZulassungBestanden == 1) {
      kopf = "Nach eigener Schätztung: Abitur nicht bestanden";
    } else {
      kopf = "Nach eigener Schätztung: nicht zugelassen";
    }
  } else {
    kopf = "Schriftl. Fächer im kom. Hj. sind grau hinterlegt:";
  }
  s.Textout1(13.5, 4.5, kopf);
  s.schrift(8, false);
  const std::pair<double, const char*> spalten[] = {{13.5, "Fach"}, {15.5, "Q1.1"}, {16.3, "Q1.2"},
                                                    {17.1, "Q2.1"}, {17.9, "Q2.2"}, {18.7, "Abi"}};
  for (const auto& [x, text] : spalten) {
    s.Textout1(x, 5.0, text);
  }
  // Courses are numbered from 1; row k sits at (k + 1) * 0.5 + 4.5, so the first at 5.5, just
  // below the column titles at 5.0.
  for (int k = 1; k <= n; ++k) {
    const auto p = static_cast<std::size_t>(k);
    const double y = (k + 1) * 0.5 + 4.5;
    // Index 0 of KursZaehlart holds the kind used for the prefix and for the cells without grades;
    // indices 1 to 5 are the four half-year columns and the Abitur column.
    const auto art = l.KursZaehlart[0][p];
    const std::string vorsatz = art == LKs ? "LK " : art == Pjku ? "PK " : art == Zk ? "ZK " : "";
    s.Textout1(13.5, y, vorsatz + l.KursKurzname[p]);
    for (int c = 1; c <= 5; ++c) {
      const int zaehlart = l.KursZaehlart[static_cast<std::size_t>(c)][p];
      // Values at or above nichtbelegt count as not taken and leave the cell blank.
      if (zaehlart >= nichtbelegt) {
        continue;
      }
      // Column c = 1 lands at 15.5 and c = 5 at 18.7, under the titles Q1.1 and Abi.
      const double x = 15.5 + 0.8 * (c - 1);
      std::string zelle;
      if (l.AbiNoteBerechnet == 1) {
        // Grades come from Noten[c - 1], indexed from 0 while the columns count from 1; Freiw and
        // Belegt courses appear in brackets, for example "(9)".
        zelle = std::to_string(l.Noten[static_cast<std::size_t>(c - 1)][p]);
        if (zaehlart == Freiw || zaehlart == Belegt) {
          zelle = "(" + zelle + ")";
        }
      } else if (c == 5) {
        // Without grades the Abitur column shows only LK, Ab3 or Ab4; other kinds leave it blank.
        zelle = art == LKs ? "LK" : art == Ab3 ? "Ab3" : art == Ab4 ? "Ab4" : "";
      } else {
        zelle = art == LKs                                ? "LK"
                : art == Zk                               ? "ZK"
                : art == Pjku                             ? "PK"
                : (art == Ab3 || art == Ab4 || art == Gk) ? "GK"
                                                          : "";
        // The column of the coming half-year satisfies c + 2 = HalbjahrNr, so HalbjahrNr 4 greys
        // the Q1.2 cell of each written course. The fill goes back to white before the next text,
        // and continue keeps the cell from being drawn twice.
        if (a.notenbuch.KursSchriftlich[p] == 1 && z.HalbjahrNr() == c + 2) {
          s.RechteckSetzen(x, y - 0.05, x + 0.6, y + 0.35, ui::Farbe{128, 128, 128});
          s.Textout1(x, y, zelle);
          s.drucker().setFillColor(ui::farben::Weiss);
          continue;
        }
      }
      if (!zelle.empty()) {
        s.Textout1(x, y, zelle);
      }
    }
  }
}

}  // namespace

std::string WahlZettelDruck(ui::Printer& drucker, const Laufbahn& l, const Abgeleitet& a, const Laufzeit& z,
                            const ui::Datum& heute, const ui::Uhrzeit& zeit) {
  // When the job cannot begin nothing is drawn, and the empty result tells the caller nothing was
  // printed.
  if (!drucker.beginJob("Wahlzettel " + l.Vorname + " " + l.Nachname)) {
    return {};
  }
  Seite s(drucker);
  // White is set before anything is drawn, because texts take the current fill colour as their
  // background.
  drucker.setFillColor(ui::farben::Weiss);
  // The crest fills the box from 16.7 to 19.7 across and 1 to 4 down, beside the header.
  drucker.picture({s.P(16.7), s.P(1), s.P(19.7), s.P(4)}, "Wappen");
  s.schrift(14, true);
  // The barcode values are computed once from the plan; they give both the printed barcode and the
  // digits written under the signature line and returned.
  const BarCodeWerteTyp werte = BarCodeWerteSetzen(l);
  BarCodeDrucken(drucker, werte);
  const std::string zahlen = BarCodeZahlen(werte);
  Kopf(s, l, z);
  // Each plan line carries its own size and weight, so after the loop the font is that of the last
  // line, which is why a font is set again before the date.
  for (const Blatttext& zeile : Plantext(l, a, z)) {
    s.schrift(zeile.punkt, zeile.fett);
    s.Textout1(zeile.x, zeile.y, zeile.text);
  }
  s.schrift(10, true);
  // Day, month, hour and minute are padded to two digits and the year is printed as is, each part
  // followed by a full stop and the time by "Uhr".
  s.Textout1(14.6, 24.25,
             ZweiStellen(heute.tag) + ". " + ZweiStellen(heute.monat) + ". " + std::to_string(heute.jahr) + ", " +
                 ZweiStellen(zeit.stunde) + ". " + ZweiStellen(zeit.minute) + " Uhr");
  s.schrift(12, false);
  s.Textout1(2, 25.2, "Unterschrift eines Erziehungsberechtigten :");
  s.line1(9.5, 25.7, 18, 25.7);
  s.schrift(8, false);
  s.Textout1(2, 25.75, "bzw. volljährigen Schülers");
  s.Textout1(5, 26.35, zahlen);
  s.Textout1(10, 25.75, "Quintara Version " + z.edition.Version);
  // Abgabe draws in the font current here, 14 point bold.
  s.schrift(14, true);
  Abgabe(s, z);
  s.schrift(8, false);
  s.Textout1(9, 10.7, "Prüfkennung:");
  s.Textout1(9, 11.1, a.stunden.Kennung);
  s.Textout1(9, 11.5, a.stunden.KennungAbwahl);
  // The grade table appears once grades are computed or in Q1 and Q2; an EF sheet without grades
  // has none.
  if (l.AbiNoteBerechnet == 1 || z.Stufe == 1 || z.Stufe == 2) {
    Notentabelle(s, l, a, z);
  }
  if (!drucker.endJob()) {
    return {};  // the sheet did not reach the printer or the file
  }
  // The digits are returned only after endJob succeeded, so a non-empty result means the sheet was
  // printed.
  return zahlen;
}

// Decodes every name first; each rule is then tested on all names before the next, so {"anna",
// "Meier "} reports the capital-letter rule, not the trailing space.
std::optional<std::string> NamenPruefen(std::initializer_list<std::string_view> namen) {
  std::vector<std::u32string> zeichen;
  for (const std::string_view name : namen) {
    zeichen.push_back(Utf8Zeichen(name));  // a malformed byte becomes U+FFFD, no letter
  }
  const auto alle = [&zeichen](const auto& regel) { return std::all_of(zeichen.begin(), zeichen.end(), regel); };
  const auto erlaubt = [](char32_t c) {
    // Comparing code points lets a letter such as Ä count as one allowed character although UTF-8
    // stores it in two bytes.
    static const std::u32string weitere = U" *-ÄÖÜßàáäèéìíòóöùúü";
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || weitere.find(c) != std::u32string::npos;
  };
  if (!alle([&](const std::u32string& name) { return std::all_of(name.begin(), name.end(), erlaubt); })) {
    return "Vor- und Nachnamen dürfen nur Buchstaben, Leerzeichen oder - enthalten !";
  }
  if (!alle([](const std::u32string& name) {
        // An empty name is treated as starting with A, so it passes.
        const char32_t c = name.empty() ? U'A' : name.front();
        return (c >= U'A' && c <= U'Z') || c == U'Ä' || c == U'Ö' || c == U'Ü';
      })) {
    return "Vor- und Nachnamen müssen mit Großbuchstaben beginnen !";
  }
  if (!alle([](const std::u32string& name) { return name.empty() || name.back() != U' '; })) {
    return "Vor- und Nachnamen dürfen nicht mit Leerzeichen enden !";
  }
  // No rule is broken, which also holds for an empty list of names.
  return std::nullopt;
}

}  // namespace kelvaro
