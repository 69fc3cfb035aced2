/*
 * Implements the report window of the plan check. MeldungAnzeigen runs the check, lists its lines
 * and enables choice-sheet printing and grade calculation as the report allows. A name panel
 * collects first and last name, the lower-secondary language boxes and, when offered, an
 * alternative project course before a sheet is printed. FormActivate refills the panel from the
 * plan, derives whether a new language or Italian from class 9 is continued, and reruns the check.
 * DruckenButClick stores the names and calls the print callback only when every check passes; both
 * printing and grade calculation build the grade book through BerechnungVorbereiten.
 */
#include "evaluation/LaufbahnMeldung2027G9.h"

#include "evaluation/Notenbuch.h"
#include "evaluation/Pruefregeln.h"
#include "evaluation/Pruefung.h"
#include "grades/Notenberechnung2027G9.h"
#include "plan/Faechermengen.h"
#include "plan/Programm.h"
#include "sheet/Wahlzettel.h"

#include <cmath>

namespace kelvaro {

namespace {

// Client size the layout is designed for. On a 1280x800 screen the controls keep these pixel
// values; otherwise they are scaled.
constexpr int DesignBreite = 984;
constexpr int DesignHoehe = 732;

int Gerundet(double wert) {
  return static_cast<int>(std::nearbyint(wert));
}

// The first 50 characters of a name, as far as the plan file can hold them.
std::string Name50(const std::string& text) {
  // Counts characters by their UTF-8 lead byte, so "Ä" (0xC3 0x84) counts as one character of two
  // bytes. A stray continuation byte or an invalid byte counts as one character.
  std::size_t i = 0;
  int anzahl = 0;
  while (i < text.size() && anzahl < 50) {
    const auto byte = static_cast<unsigned char>(text[i]);
    i += byte < 0x80 ? 1 : (byte & 0xE0) == 0xC0 ? 2 : (byte & 0xF0) == 0xE0 ? 3 : (byte & 0xF8) == 0xF0 ? 4 : 1;
    ++anzahl;
  }
  // A lead byte at the very end can push `i` past the text, for example a lone 0xE0 adds 3, so
  // `min` clips the cut to the text size.
  return text.substr(0, std::min(i, text.size()));
}

}  // namespace

// Registers every control, then makes all except the text field, the three buttons below it and
// the panel children of NameneingabePanel.
TForm2::TForm2(Programm& programm) : ui::Window("TForm2"), m_programm(programm) {
  setCaption("Laufbahnprüfung Gymnasium Velmarsk");
  for (ui::Control* control : std::initializer_list<ui::Control*>{&Textfeld,
                                                                  &OKButton,
                                                                  &Wahlzetteldrucken,
                                                                  &NotenBerechnungBut,
                                                                  &NameneingabePanel,
                                                                  &Label3,
                                                                  &Label1,
                                                                  &VornameEdit,
                                                                  &Label2,
                                                                  &NachnameEdit,
                                                                  &Label6,
                                                                  &ZweiteFSSek1Box,
                                                                  &I9Sek1Box,
                                                                  &PKUebLab,
                                                                  &PKLab1,
                                                                  &PKLab2,
                                                                  &AlternativPKCombo,
                                                                  &PKEdit,
                                                                  &OKBut,
                                                                  &ZurueckBut,
                                                                  &HilfeLab,
                                                                  &keinezweiteFSMemo,
                                                                  &keinI9Memo,
                                                                  &I0falschgewaehltMemo,
                                                                  &I9falschgewaehltMemo,
                                                                  &Label4,
                                                                  &SpeedButton1}) {
    add(*control);
    if (control != &Textfeld && control != &OKButton && control != &Wahlzetteldrucken &&
        control != &NotenBerechnungBut && control != &NameneingabePanel) {
      // Anordnen's font loop finds the panel controls through this parent link.
      control->setParent(&NameneingabePanel);
    }
  }
  Anordnen();
  OKButton.onClick([this] { OKButClick(); });
  Wahlzetteldrucken.onClick([this] { WahlZettelDruckenClick(); });
  NotenBerechnungBut.onClick([this] { NotenBerechnungButClick(); });
  AlternativPKCombo.onChange([this] { AlternativPKComboChange(); });
  OKBut.onClick([this] { DruckenButClick(); });
  ZurueckBut.onClick([this] { ZurueckButClick(); });
  ZweiteFSSek1Box.onClick([this] { ZweiteFSSek1BoxClick(); });
  I9Sek1Box.onClick([this] { I9Sek1BoxClick(); });
  onActivate([this] { FormActivate(); });

  // The window's contents follow the screen width.
  const ui::Bildschirm bildschirm = programm.platform().screenSize();
  // Scaling follows the width only. A 1920x1080 screen gives factor 1.5, and a 1280x1024 screen
  // still gets factor 1.0.
  if (bildschirm.breite != 1280 || bildschirm.hoehe != 800) {
    scaleControls(static_cast<double>(bildschirm.breite) / 1280);
  }
}

// The print and grade buttons start disabled, and only MeldungAnzeigen enables them from the
// report. The panel stays hidden until WahlZettelDruckenClick.
void TForm2::Anordnen() {
  setClientSize(DesignBreite, DesignHoehe);
  setFrame(16, 39);
  Textfeld.setGeometry(8, 8, 900, 531);
  Textfeld.setFontSize(19);
  OKButton.setGeometry(8, 545, 75, 32);
  OKButton.setText("OK");
  OKButton.setFontSize(21);
  Wahlzetteldrucken.setGeometry(97, 545, 304, 32);
  Wahlzetteldrucken.setText("Wahlzettel ausdrucken");
  NotenBerechnungBut.setGeometry(407, 545, 298, 32);
  NotenBerechnungBut.setText("Abiturnotenberechnung");
  Wahlzetteldrucken.setEnabled(false);
  NotenBerechnungBut.setEnabled(false);

  NameneingabePanel.setGeometry(208, 50, 649, 569);
  NameneingabePanel.setVisible(false);
  NameneingabePanel.setColor(ui::Farbe{240, 240, 240});
  // A null text leaves the control's text as it is. The four hint memos share one spot, and
  // WertZweiteFSSek1Setzen shows at most one of them.
  const struct {
    ui::Control* control;
    int links, oben, breite, hoehe;
    const char* text;
  } panel[] = {
      {&Label3, 32, 24, 560, 24, "Name des Schülers oder der Schülerin:"},
      {&Label1, 32, 56, 240, 24, "Vorname:"},
      {&VornameEdit, 32, 81, 241, 27, nullptr},
      {&Label2, 32, 120, 240, 24, "Nachname:"},
      {&NachnameEdit, 32, 145, 241, 27, nullptr},
      {&Label6, 32, 198, 560, 24, "Fremdsprachen in der Sekundarstufe I:"},
      {&ZweiteFSSek1Box, 32, 230, 600, 22, "von Klasse 7 bis 10 wurde eine zweite Fremdsprache belegt"},
      {&I9Sek1Box, 32, 253, 600, 22, "Italienisch wurde ab Klasse 9 belegt"},
      {&PKUebLab, 32, 286, 560, 22, "Alternativwahl für den Projektkurs:"},
      {&PKLab1, 32, 311, 610, 22, "Alternativwahl für den Projektkurs, falls dieser nicht zu Stande kommt bzw. "},
      {&PKLab2, 32, 336, 610, 22, "überbelegt ist: bisher keine Alternativwahl getroffen"},
      {&AlternativPKCombo, 32, 361, 170, 27, nullptr},
      {&PKEdit, 224, 361, 145, 32, nullptr},
      {&OKBut, 32, 403, 75, 25, "Drucken"},
      {&ZurueckBut, 127, 403, 75, 25, "Zurück"},
      {&HilfeLab, 32, 459, 600, 22, nullptr},
      {&keinezweiteFSMemo, 32, 434, 553, 119, nullptr},
      {&keinI9Memo, 32, 434, 553, 119, nullptr},
      {&I0falschgewaehltMemo, 32, 434, 553, 119, nullptr},
      {&I9falschgewaehltMemo, 32, 434, 553, 119, nullptr},
  };
  for (const auto& eintrag : panel) {
    eintrag.control->setGeometry(eintrag.links, eintrag.oben, eintrag.breite, eintrag.hoehe);
    if (eintrag.text != nullptr) {
      eintrag.control->setText(eintrag.text);
    }
  }
  // Sets size 16 for every panel child first; the two panel buttons are set to 14 afterwards, so
  // this order decides their final size.
  for (ui::Control* control : controls()) {
    if (control->parent() == &NameneingabePanel) {
      control->setFontSize(16);
    }
  }
  for (ui::Control* fett : std::initializer_list<ui::Control*>{&Label3, &Label6, &PKUebLab}) {
    fett->setBold(true);
  }
  OKBut.setFontSize(14);
  ZurueckBut.setFontSize(14);
  PKEdit.setColor(ui::farben::Silber);
  PKEdit.setFontSize(20);
  HilfeLab.setVisible(false);
  HilfeLab.setFontColor(ui::farben::Rot);
  Label4.setVisible(false);
  SpeedButton1.setVisible(false);
  const ui::Farbe menue{240, 240, 240};
  keinezweiteFSMemo.setLines(
      {"Wenn Sie in Klasse 7 bis 10 keine zweite Fremdsprache belegt haben, ",
       "und Italienisch nicht ab Klasse 9 gelernt haben,", "müssen Sie bis zur Jahrgangstufe Q2 die neueinsetzende ",
       "Fremsprache Italinisch (ab 11)  lernen. ", "Wählen Sie Italienisch (ab 11) oder setzen Sie oben das Häkchen ",
       "für eine weitere belegte Fremdsprache in der Sekundarstufe 1."});
  keinI9Memo.setLines({"Wenn Sie in Klasse 7 bis 10 keine zweite Fremdsprache belegt haben, ",
                       "jedoch Italienisch ab Klasse 9 gelernt haben,",
                       "müssen Sie bis zum Ende der Einführungsphase (EF)  ",
                       "die Fremsprache Italinisch (ab 9) fortsetzen.",
                       "Wählen Sie Italienisch (ab 9) oder setzen Sie oben das Häkchen ",
                       "für die zweite belegte Fremdsprache in der Sekundarstufe 1."});
  I0falschgewaehltMemo.setLines({"Sie hasben Italienisch ab Klasse 11 gewählt, obwohl Sie laut ",
                                 "obigen Angaben seit Klasse 9 Italiensch belegt haben.",
                                 "Wählen Sie Italienisch (ab 9) oder nehmen Sie oben das Häkchen ",
                                 "für die Belegung von Italienisch (ab 9) weg."});
  I9falschgewaehltMemo.setLines({"Sie haben die Fortsetzung von Italienisch ab Klasse 9 gewählt, ",
                                 "obwohl Sie laut obigen Angaben Italiensch nicht ab Klasse 9 ", "belegt haben.",
                                 "Wählen Sie Italienisch (ab 11) oder setzen Sie oben das Häkchen ",
                                 "für die Belegung von Italienisch (ab 9)."});
  // All four hints start hidden until WertZweiteFSSek1Setzen picks one.
  for (ui::MultiLineText* memo : {&keinezweiteFSMemo, &keinI9Memo, &I0falschgewaehltMemo, &I9falschgewaehltMemo}) {
    memo->setColor(menue);
    memo->setFontColor(ui::farben::Rot);
    memo->setFontSize(14);
    memo->setVisible(false);
  }
}

void TForm2::FensterPlatzieren(int bildschirmBreite, int bildschirmHoehe) {
  // Takes 80% of the screen width and 90% of its height: 1280x800 gives 1024x720.
  setSize(Gerundet(0.8 * bildschirmBreite), Gerundet(0.9 * bildschirmHoehe));
  setPosition(Gerundet(0.05 * bildschirmHoehe), Gerundet(0.03 * bildschirmBreite));
}

// True for Q1Modell 0 or 2 when the stage is 0, or the stage is 1 in choice phase 1 or 2. It
// decides whether FormActivate shows the alternative-course controls and whether DruckenButClick
// checks them.
bool TForm2::ProjektkursFenster() const {
  const Laufbahn& l = m_programm.laufbahn();
  const Laufzeit& z = m_programm.laufzeit();
  const bool projektkurs = l.Q1Modell == 0 || l.Q1Modell == 2;
  return projektkurs && (z.Stufe == 0 || (z.Stufe == 1 && (z.Wahlphase() == 1 || z.Wahlphase() == 2)));
}

int TForm2::Meldungszahl() const {
  return m_programm.abgeleitet().Meldungszahl;
}

int TForm2::MeldungszahlRegeln() const {
  return m_programm.abgeleitet().MeldungszahlRegeln;
}

// Each line added raises Meldungszahl by one. MeldungAnzeigen resets it to 0 first, so after a run
// it equals the number of report lines.
void TForm2::FehlerSetzen(const std::string& text) {
  Textfeld.addLine(text);
  ++m_programm.abgeleitet().Meldungszahl;
}

void TForm2::MeldungAnzeigen() {
  Abgeleitet& a = m_programm.abgeleitet();
  const Pruefbericht bericht = LaufbahnPruefen(m_programm.laufbahn(), a, m_programm.laufzeit());
  a.Meldungszahl = 0;
  Textfeld.clear();
  for (const std::string& zeile : bericht.Zeilen) {
    FehlerSetzen(zeile);
  }
  a.MeldungszahlRegeln = bericht.MeldungszahlRegeln;
  Wahlzetteldrucken.setEnabled(bericht.WahlzettelDruckbar);
  NotenBerechnungBut.setEnabled(bericht.NotenberechnungMoeglich);
  Textfeld.setColor(bericht.Farbe);
}

void TForm2::FormActivate() {
  Laufbahn& l = m_programm.laufbahn();
  NameneingabePanel.setVisible(false);
  NachnameEdit.setText(l.Nachname);
  VornameEdit.setText(l.Vorname);
  const bool wahlfachQ = WahlfachInQ(l);
  // 1 when a new language is taken as FS1, as FS2 with SchwerpunktFS 1, or as Wa1 continued in Q
  // with AbwahlWa1 0.
  NeueFSFortgefuehrt = IstNeueSprache(l.Fach[FS1]) || (l.SchwerpunktFS == 1 && IstNeueSprache(l.Fach[FS2])) ||
                               (wahlfachQ && IstNeueSprache(l.Fach[Wa1]) && l.AbwahlWa1 == 0)
                           ? 1
                           : 0;
  // 1 when Italian from class 9 is FS1, FS2 with SchwerpunktFS 1, or Wa1; or Wa2 under EF model 0
  // or 1 (or 2 without AbwahlEF); or VK1 under EF model 1 without AbwahlEF.
  I9Fortgefuehrt =
      l.Fach[FS1] == I9 || (l.SchwerpunktFS == 1 && l.Fach[FS2] == I9) || l.Fach[Wa1] == I9 ||
              (l.Fach[Wa2] == I9 && (l.EFModell == 0 || l.EFModell == 1 || (l.EFModell == 2 && l.AbwahlEF == 0))) ||
              (l.EFModell == 1 && l.Fach[VK1] == I9 && l.AbwahlEF == 0)
          ? 1
          : 0;
  // Moves the other three hints onto the first one's position, each keeping its own size.
  for (ui::MultiLineText* memo : {&keinI9Memo, &I9falschgewaehltMemo, &I0falschgewaehltMemo}) {
    memo->setGeometry(keinezweiteFSMemo.left(), keinezweiteFSMemo.top(), memo->width(), memo->height());
  }
  // While the boxes are set from ZweiteFSSek1 (1 for a second language, 2 for Italian from 9, 3
  // for both), their click handlers do nothing. WertZweiteFSSek1Setzen runs once afterwards.
  SekIBoxenBereit = 0;
  I9Sek1Box.setChecked(l.ZweiteFSSek1 == 2 || l.ZweiteFSSek1 == 3);
  ZweiteFSSek1Box.setChecked(l.ZweiteFSSek1 == 1 || l.ZweiteFSSek1 == 3);
  WertZweiteFSSek1Setzen();
  SekIBoxenBereit = 1;

  const bool fenster = ProjektkursFenster();
  for (ui::Control* control :
       std::initializer_list<ui::Control*>{&AlternativPKCombo, &PKUebLab, &PKLab1, &PKLab2, &PKEdit}) {
    control->setVisible(fenster);
  }
  if (fenster) {
    AlternativPKCombo.clearItems();
    // Empty entries of PKListe are left out of the choice box.
    for (std::string_view eintrag : PKListe) {
      if (!eintrag.empty()) {
        AlternativPKCombo.addItem(std::string(eintrag));
      }
    }
    if (l.AlternativPK != leer) {
      AlternativPKCombo.setText(FachWahltext(l.AlternativPK));
      PKEdit.setText(FachWahltext(l.AlternativPK));
      PKLab2.setText("überbelegt ist (Erstwahl für den Projektkurs ist " + FachWahltext(l.Fach[PK]) + "):");
    } else {
      AlternativPKCombo.setText(std::string(PKListe[0]));
      PKLab2.setText("überbelegt ist: bisher keine Alternativwahl getroffen");
      PKEdit.setText("");
    }
  }
  m_programm.laufzeit().Startaktion = 4;
  MeldungAnzeigen();
}

void TForm2::OKButClick() {
  hide();
}

void TForm2::WahlZettelDruckenClick() {
  NameneingabePanel.setVisible(true);
  HilfeLab.setVisible(false);
}

// A negative item index (nothing chosen) falls back to the first item. Text that FachZumText does
// not match leaves AlternativPK unchanged.
void TForm2::AlternativPKComboChange() {
  Laufbahn& l = m_programm.laufbahn();
  if (AlternativPKCombo.itemIndex() < 0) {
    AlternativPKCombo.setItemIndex(0);
  }
  if (const auto fach = FachZumText(AlternativPKWahl, AlternativPKCombo.text())) {
    l.AlternativPK = *fach;
    PKEdit.setText(FachName(*fach));
  }
  if (l.AlternativPK != leer) {
    PKLab2.setText("überbelegt ist (Erstwahl für den Projektkurs ist " + FachWahltext(l.Fach[PK]) + "):");
  }
}

void TForm2::NamenUebernehmen() {
  Laufbahn& l = m_programm.laufbahn();
  l.Nachname = Name50(NachnameEdit.text());
  l.Vorname = Name50(VornameEdit.text());
}

// Checks, in this order: first name, last name, the alternative project course when offered
// (missing, same as the first choice, or without its reference subject), Veraltet, then
// NamenPruefen. The first failure appears in HilfeLab and nothing is stored.
void TForm2::DruckenButClick() {
  const Laufbahn& l = m_programm.laufbahn();
  const auto scheitern = [this](const char* meldung) {
    HilfeLab.setText(meldung);
    HilfeLab.setVisible(true);
  };
  const std::string& vorname = VornameEdit.text();
  const std::string& nachname = NachnameEdit.text();
  if (vorname.empty()) {
    return scheitern("Es wurde kein Vorname eingegeben.");
  }
  if (nachname.empty()) {
    return scheitern("Es wurde kein Nachname eingegeben.");
  }
  if (ProjektkursFenster()) {
    if (l.AlternativPK == leer) {
      return scheitern("Es wurde kein alternativer Projektkurs gewählt.");
    }
    if (l.AlternativPK == l.Fach[PK]) {
      return scheitern("Erstwahl nund Alternativwahl für den Projektkurs sind identisch.");
    }
    // PKKG needs Ku in the KM slot; PKIA and PKAP need ProjektkursReferenz to hold.
    if ((l.AlternativPK == PKKG && l.Fach[KM] != Ku) ||
        ((l.AlternativPK == PKIA || l.AlternativPK == PKAP) && !ProjektkursReferenz(l))) {
      return scheitern("Es fehlt ein Referenzfach zum alternativen Projektkurs.");
    }
  }
  if (m_programm.laufzeit().Veraltet == 1) {
    return scheitern("Das Programm ist nicht mehr aktuell !");
  }
  if (const auto fehler = NamenPruefen({vorname, nachname})) {
    return scheitern(fehler->c_str());
  }
  HilfeLab.setVisible(false);
  // Names are stored cut to 50 characters only after all checks pass.
  NamenUebernehmen();
  NameneingabePanel.setVisible(false);
  // The grade book is rebuilt only while no grade is marked computed; then the print callback runs
  // if one was set.
  if (m_programm.laufbahn().AbiNoteBerechnet == 0) {
    BerechnungVorbereiten();
  }
  if (m_wahlzettelDruck) {
    m_wahlzettelDruck();
  }
}

void TForm2::NotenBerechnungButClick() {
  BerechnungVorbereiten();
  // Builds the grade book before showing the grade window, so the window works on the current
  // plan.
  m_programm.notenfenster().Anzeigen();
}

void TForm2::ZurueckButClick() {
  // Going back keeps the typed names without running any of the print checks.
  NamenUebernehmen();
  hide();
}

void TForm2::ZweiteFSSek1BoxClick() {
  if (SekIBoxenBereit == 1) {
    WertZweiteFSSek1Setzen();
  }
}

void TForm2::I9Sek1BoxClick() {
  if (SekIBoxenBereit == 1) {
    WertZweiteFSSek1Setzen();
  }
}

// Both boxes give 3, with a hint if Italian from 11 (I0) is chosen. Only the language box gives 1,
// with a hint if I9 is chosen. Only the Italian box gives 2, with a hint if I9 is not continued.
// Neither gives 0 and shows a hint either way: the I9 hint when I9 is continued, or the
// no-second-language hint when no new language is either. Example: both unchecked with both flags
// 0 shows keinezweiteFSMemo and disables printing.
void TForm2::WertZweiteFSSek1Setzen() {
  Laufbahn& l = m_programm.laufbahn();
  const auto gewaehlt = [&l](FachTyp fach) {
    // Counts FS2 only with SchwerpunktFS 1, Wa2 only under EF models below 3, and VK1 only under
    // EF model 1.
    return l.Fach[FS1] == fach || (l.SchwerpunktFS == 1 && l.Fach[FS2] == fach) || l.Fach[Wa1] == fach ||
           (l.EFModell < 3 && l.Fach[Wa2] == fach) || (l.EFModell == 1 && l.Fach[VK1] == fach);
  };
  ui::MultiLineText* hinweis = nullptr;
  if (ZweiteFSSek1Box.checked() && I9Sek1Box.checked()) {
    l.ZweiteFSSek1 = 3;
    hinweis = gewaehlt(I0) ? &I0falschgewaehltMemo : nullptr;
  } else if (ZweiteFSSek1Box.checked()) {
    l.ZweiteFSSek1 = 1;
    hinweis = gewaehlt(I9) ? &I9falschgewaehltMemo : nullptr;
  } else if (I9Sek1Box.checked()) {
    l.ZweiteFSSek1 = 2;
    hinweis = I9Fortgefuehrt == 0 ? &keinI9Memo : nullptr;
  } else {
    l.ZweiteFSSek1 = 0;
    if (I9Fortgefuehrt == 1) {
      hinweis = &I9falschgewaehltMemo;
    } else if (NeueFSFortgefuehrt == 0) {
      hinweis = &keinezweiteFSMemo;
    }
  }
  for (ui::MultiLineText* memo : {&keinezweiteFSMemo, &keinI9Memo, &I0falschgewaehltMemo, &I9falschgewaehltMemo}) {
    memo->setVisible(memo == hinweis);
  }
  // Printing stays possible only while no hint is shown.
  OKBut.setEnabled(hinweis == nullptr);
}

void TForm2::BerechnungVorbereiten() {
  // Fills abgeleitet().notenbuch from the plan, its extra courses and the current half-year
  // number.
  NotenbuchAufbauen(m_programm.laufbahn(), m_programm.abgeleitet().zusatzkurse, m_programm.laufzeit().HalbjahrNr(),
                    m_programm.abgeleitet().notenbuch);
}

}  // namespace kelvaro
