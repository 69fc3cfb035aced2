/*
 * Places every control of the main window at fixed pixel rectangles for the design size, and sets
 * the captions and font sizes that never change. The grid is driven by a table of rows. Each row's
 * top edge comes from its RasterTyp through Zeile, and each control's left edge comes from a fixed
 * column constant, so all controls of a row share one top line. The areas outside the grid are
 * laid out one by one or from small rectangle tables: the top bar, headings, counts, model and
 * deselection rows, the right column and the floating panels. Controls that ControlsRegistrieren
 * puts into a panel get small coordinates that fit inside that panel.
 */
#include "plan/Kelvaro2027G9.h"

// Where every control of the main window sits at the design size (client area 1276 x 756
// on a 1280 x 800 screen) and which captions never change. Start-up scales all of it to
// the screen.

namespace kelvaro {

namespace {

// Grid rows start just below the column headings (74 + 26 = 100) and the Klausur captions, which
// end at 102.
constexpr int ZeileOben = 104;   // top of the first grid row
// The pitch is two pixels more than Feldhoehe, leaving a two-pixel gap between neighbouring rows.
constexpr int Zeilenhoehe = 30;  // grid row pitch
constexpr int Feldhoehe = 28;    // height of a box or cell in a row
constexpr int SpalteBeschriftung = 8;
constexpr int SpalteWahl = 160;
// The three stage columns are 150 apart (398, 548, 698); SpalteRechts starts the right column of
// buttons and panels.
constexpr int SpalteEF = 398;
constexpr int SpalteQ1 = 548;
constexpr int SpalteQ2 = 698;
constexpr int SpalteAbitur = 848;
constexpr int SpalteKlausur = 1044;
constexpr int SpalteRechts = 1152;

// Top edge of a grid row from its index: row 0 is at 104, row 3 at 104 + 3 × 30 = 194.
int Zeile(int raster) {
  return ZeileOben + Zeilenhoehe * raster;
}

}  // namespace

// Runs once from the constructor after ControlsRegistrieren, so panel parents are already set.
void TForm1::Gestaltung() {
  // The grid: caption, choice box, three stage cells, Abitur box, written box per row.
  struct Rasterzeile {
    RasterTyp raster;
    ui::Label* beschriftung;
    ui::Control* wahl;
    ui::Control* ef;
    ui::Control* q1;
    ui::Control* q2;
    ui::Control* abitur;
  };
  // Null marks a cell a row lacks: German and mathematics have no choice box, and the last four
  // rows lack some stage cells and the Abitur box. The Sport row's choice slot is the
  // ErsatzfachBut button.
  const Rasterzeile zeilen[] = {
      {FS1, &FS10, &WahlFS1, &FS11, &FS12, &FS13, &AbiFS1},
      {FS2, &FS20, &WahlFS2, &FS21, &FS22, &FS23, &AbiFS2},
      {NW1, &NW10, &WahlNW1, &NW11, &NW12, &NW13, &AbiNW1},
      {NW2, &NW20, &WahlNW2, &NW21, &NW22, &NW23, &AbiNW2},
      {De, &Deu0, nullptr, &Deu1, &Deu2, &Deu3, &AbiDeu},
      {Ma, &Ma0, nullptr, &Edit15, &Edit16, &Edit17, &AbiMa},
      {Sp, &Sp0, &ErsatzfachBut, &SP1, &Sp2, &Sp3, &AbiSp},
      {GW, &GW0, &WahlGW, &GW1, &GW2, &GW3, &AbiGW},
      {Et, &Et0, &WahlEt, &Et1, &Et2, &Et3, &AbiEt},
      {KM, &KM0, &WahlKM, &KM1, &KM2, &KM3, &AbiKM},
      {Wa1, &Wa10, &WahlWa1, &Wa11, &Wa12, &Wa13, &AbiWa1},
      {Wa2, &Wa20, &WahlWa2, &Wa21, nullptr, &ZK13, nullptr},
      {VK1, &VK10, &WahlVK10, &VK11, nullptr, &ZK23, nullptr},
      {PK, &PK0, &WahlPK, nullptr, &PK1, nullptr, nullptr},
      {VK3, &VK30, &WahlVK30, nullptr, nullptr, &VK33, nullptr},
  };
  for (const Rasterzeile& zeile : zeilen) {
    const int oben = Zeile(zeile.raster);
    // The caption spans from x 8 to 4 px short of the choice column, 160 - 8 - 4 = 148 wide, and
    // sits 2 px below the cells.
    zeile.beschriftung->setGeometry(SpalteBeschriftung, oben + 2, SpalteWahl - SpalteBeschriftung - 4, Feldhoehe);
    zeile.beschriftung->setText(std::string(RasterBeschriftung(zeile.raster)));
    zeile.beschriftung->setFontSize(17);
    // Pairs of control and (left edge, width); only the choice box (232) and the Abitur box (190)
    // have their own widths.
    const std::pair<ui::Control*, std::pair<int, int>> spalten[] = {
        {zeile.wahl, {SpalteWahl, 232}},     {zeile.ef, {SpalteEF, VolleBreite}}, {zeile.q1, {SpalteQ1, VolleBreite}},
        {zeile.q2, {SpalteQ2, VolleBreite}}, {zeile.abitur, {SpalteAbitur, 190}},
    };
    for (const auto& [control, spalte] : spalten) {
      if (control != nullptr) {
        control->setGeometry(spalte.first, oben, spalte.second, Feldhoehe);
      }
    }
    if (zeile.abitur != nullptr) {
      zeile.abitur->setFontSize(16);  // the type of the choice boxes below the grid, wide enough for it
    }
    // Only rows up to VK1 in RasterTyp order have a written box. SchriftlBox is indexed by the
    // row's own value, so its entries must follow RasterTyp order. The box starts at 1046 and is
    // 1152 - 1044 - 6 = 102 wide.
    if (zeile.raster <= VK1) {
      SchriftlBox[zeile.raster]->setGeometry(SpalteKlausur + 2, oben, SpalteRechts - SpalteKlausur - 6, Feldhoehe);
      SchriftlBox[zeile.raster]->setFontSize(18);
    }
  }
  // The second half of each sport cell lies over the right half of the stage cell.
  Sp1a.setGeometry(SpalteEF + VolleBreite - SportHalbeBreite, Zeile(Sp), SportHalbeBreite, Feldhoehe);
  // Each half starts VolleBreite - SportHalbeBreite right of its stage column, so its right edge
  // meets the stage cell's right edge.
  SP2a.setGeometry(SpalteQ1 + VolleBreite - SportHalbeBreite, Zeile(Sp), SportHalbeBreite, Feldhoehe);
  Sp3a.setGeometry(SpalteQ2 + VolleBreite - SportHalbeBreite, Zeile(Sp), SportHalbeBreite, Feldhoehe);
  // The keeping-open note in the free Q1 cells of the second and third elective.
  const int notiz = Zeile(Wa2) + 2;
  // The three 18 px lines start 2 px below the Wa2 row and reach 54 px down, over most of the VK1
  // row. Neither row has a Q1 cell in the table, so no cell lies under them.
  Offenhaltung1.setGeometry(SpalteQ1, notiz, VolleBreite, 18);
  Offenhaltung2.setGeometry(SpalteQ1, notiz + 18, VolleBreite, 18);
  Offenhaltung3.setGeometry(SpalteQ1, notiz + 36, VolleBreite, 18);

  // Top bar: focus and actions, then season and edition.
  Schwerpunkt.setGeometry(8, 6, 390, 30);
  // Buttons follow with 6 px gaps: 406+170=576 then 582, 582+190=772 then 778, 778+180=958 then
  // 964, and 964+304 ends at 1268, 8 px short of the 1276 client width.
  Button2.setGeometry(406, 6, 170, 30);
  Button1.setGeometry(582, 6, 190, 30);
  AbiFaecherPruefen.setGeometry(778, 6, 180, 30);
  AufraeumenBut.setGeometry(964, 6, 304, 30);
  for (ui::Control* control : std::initializer_list<ui::Control*>{&Button2, &Button1, &AufraeumenBut}) {
    control->setFontSize(18);
  }
  AbiFaecherPruefen.setBold(true);
  // Second line of the top bar at y 42, below the first line's 6 to 36: spans 8–528, 540–900,
  // 900–1080 and 1090–1268.
  StufenLabel.setGeometry(8, 42, 520, 24);
  VersionsLab.setGeometry(540, 42, 360, 24);
  LehrerVersionsLab.setGeometry(900, 42, 180, 24);
  DatumLab.setGeometry(1090, 42, 178, 24);
  for (ui::Control* control :
       std::initializer_list<ui::Control*>{&StufenLabel, &VersionsLab, &LehrerVersionsLab, &DatumLab}) {
    control->setFontSize(16);
  }
  StufenLabel.setBold(true);

  // Column headings.
  const std::pair<ui::Label*, std::pair<int, const char*>> koepfe[] = {
      {&KopfEF, {SpalteEF, "JgSt EF (11)"}},
      {&KopfQ1, {SpalteQ1, "JgSt Q1 (12)"}},
      {&KopfQ2, {SpalteQ2, "JgSt Q2 (13)"}},
      {&KopfAbitur, {SpalteAbitur, "Abiturfächer"}},
  };
  for (const auto& [kopf, spalte] : koepfe) {
    // The Abitur heading reaches the Klausur column (1044 - 848 = 196 wide); the stage headings
    // are as wide as their cells.
    kopf->setGeometry(spalte.first, 74, spalte.first == SpalteAbitur ? SpalteKlausur - SpalteAbitur : VolleBreite, 26);
    kopf->setText(spalte.second);
    kopf->setBold(true);
  }
  // The Klausur caption (66–86) and the stage text (84–102) stack above the first row at 104,
  // using the written boxes' left edge and width.
  KopfKlausur.setGeometry(SpalteKlausur + 2, 66, SpalteRechts - SpalteKlausur - 6, 20);
  KopfKlausur.setText("Klausur");
  KopfKlausur.setBold(true);
  KopfKlausur.setFontSize(16);
  StufentextLabel.setGeometry(SpalteKlausur + 2, 84, SpalteRechts - SpalteKlausur - 6, 18);
  StufentextLabel.setFontSize(14);

  // Below the grid: course counts and weekly hours per stage.
  const int unterRaster = Zeile(RasterAnzahl) + 4;
  // The two row captions start 110 px into the choice column at x 270, left of the per-stage
  // numbers.
  KurszahlLab.setGeometry(SpalteWahl + 110, unterRaster, 120, 22);
  KurszahlLab.setText("Kurse:");
  StundenzahlLab.setGeometry(SpalteWahl + 110, unterRaster + 24, 120, 22);
  StundenzahlLab.setText("Wochenstunden:");
  const std::pair<ui::Label*, int> zahlen[] = {
      {&KurszahlEFLab, SpalteEF},      {&KurszahlQ1Lab, SpalteQ1},      {&KurszahlQ2Lab, SpalteQ2},
      {&StundenzahlLabelEF, SpalteEF}, {&StundenzahlLabelQ1, SpalteQ1}, {&StundenzahlLabelQ2, SpalteQ2},
  };
  for (const auto& [label, spalte] : zahlen) {
    // Hour labels go one line (24 px) below the course counts of the same column.
    const bool stunden = label == &StundenzahlLabelEF || label == &StundenzahlLabelQ1 || label == &StundenzahlLabelQ2;
    label->setGeometry(spalte, unterRaster + (stunden ? 24 : 0), VolleBreite + 4, 22);
    label->setFontSize(14);
  }
  for (ui::Label* label : {&KurszahlLab, &StundenzahlLab}) {
    label->setFontSize(14);
  }

  // Models and deselections.
  const int modelle = unterRaster + 58;
  const struct {
    ui::Label* label;
    const char* text;
    ui::ChoiceBox* box;
    int breite;
  } modellZeilen[] = {
      {&VK10EntLab, "Vertief.ku. in EF:", &VK10EntBox, 345},
      {&PKEntLab, "Projektk./ Wahlf. in Q1:", &PKEntBox, 200},
      {&LitJNLab, "künstl. Fa. in Q2:", &LitJNBox, 200},
      {&VK12JNLab, "Vertiefungsk. in Q2.2:", &VK12JNBox, 90},
  };
  // Model rows are 34 px apart, so the four rows take 136 px from modelle down.
  int oben = modelle;
  for (const auto& zeile : modellZeilen) {
    zeile.label->setGeometry(8, oben + 3, 192, 24);
    zeile.label->setText(zeile.text);
    zeile.label->setFontSize(16);
    // All model boxes start at x 205; the first one is 345 wide and ends at 550.
    zeile.box->setGeometry(205, oben, zeile.breite, 28);
    zeile.box->setFontSize(16);
    oben += 34;
  }
  const std::pair<ui::Label*, ui::ChoiceBox*> abwahlZeilen[] = {
      {&AbwEFLab, &AbwEFBox}, {&AbwKMLab, &AbwKMBox}, {&AbwEtLab, &AbwEtBox}, {&AbwWa1Lab, &AbwWa1Box}};
  // The deselection rows restart at modelle, so they share the four lines of the model rows and
  // stand to their right.
  oben = modelle;
  for (const auto& [label, box] : abwahlZeilen) {
    // The first deselection line starts at 560, right of the first model box's end at 550. The
    // others start at 420, past the 405 end of the 200 px boxes, and their box starts at 605.
    const int links = label == &AbwEFLab ? 560 : 420;
    label->setGeometry(links, oben + 3, label == &AbwEFLab ? 150 : 180, 24);
    label->setFontSize(16);
    box->setGeometry(label == &AbwEFLab ? 712 : 605, oben, label == &AbwEFLab ? 130 : 130, 28);
    box->setFontSize(16);
    oben += 34;
  }

  // Hour list and variant code under the Abitur column; teacher navigation below.
  ListBox1.setGeometry(SpalteAbitur, unterRaster, 292, 126);
  ListBox1.setFontSize(13);
  // The variant code sits 4 px below the 126 px list.
  KennungsLab.setGeometry(SpalteAbitur, unterRaster + 130, 292, 20);
  KennungsLab.setFontSize(12);
  // The navigation buttons end at 752, 4 px above the 756 client bottom, and fill the list's 292
  // px: 848–918, 922–1030, 1034–1140.
  ScanBut.setGeometry(SpalteAbitur, 724, 70, 28);
  VorherigerSchuelerBut.setGeometry(SpalteAbitur + 74, 724, 108, 28);
  NaechsterSchuelerBut.setGeometry(SpalteAbitur + 186, 724, 106, 28);
  for (ui::Control* control :
       std::initializer_list<ui::Control*>{&ScanBut, &VorherigerSchuelerBut, &NaechsterSchuelerBut}) {
    control->setFontSize(13);
  }

  // Right column: files, the hour balance, the info buttons.
  Button3.setGeometry(SpalteRechts, 104, 120, 30);
  // Right column from the top: Öffnen 104–134, Speichern 138–168, Panel1 172–263, InfoPanel
  // 267–622, directory button 626–666.
  Button5.setGeometry(SpalteRechts, 138, 120, 30);
  Panel1.setGeometry(SpalteRechts, 172, 120, 91);
  // These controls have Panel1 as parent (set in ControlsRegistrieren), so their rectangles fit
  // inside its 120 x 91 area: rows at 4–30, 32–50, 51–69, 69–87.
  StuDiffQualiEdit.setGeometry(4, 4, 46, 26);
  StundenLabel.setGeometry(54, 6, 64, 22);
  VielWenigLabel.setGeometry(4, 32, 112, 18);
  KursAbwahlLabel.setGeometry(4, 51, 112, 18);
  AbwaehlbarLabel.setGeometry(4, 69, 112, 18);
  for (ui::Control* control : std::initializer_list<ui::Control*>{&StundenLabel, &VielWenigLabel}) {
    control->setFontSize(14);
  }
  for (ui::Control* control : std::initializer_list<ui::Control*>{&KursAbwahlLabel, &AbwaehlbarLabel}) {
    control->setFontSize(13);
  }
  StuDiffQualiEdit.setBold(true);

  InfoPanel.setGeometry(SpalteRechts, 267, 120, 355);
  Label13.setGeometry(8, 4, 104, 22);
  Label13.setFontSize(15);
  Label13.setBold(true);
  // Info buttons start below Label13 and step 29 px; the eleventh is at 30 + 10 × 29 = 320 and
  // ends at 345, inside the 355 px InfoPanel.
  int infoOben = 30;
  for (ui::Button* knopf :
       {&LeistungsKurseBut, &VertiefungsKurseBut, &ProjektkurseBut, &VersetzungBut, &ErlaubteDefiziteBut,
        &ZentralePruefungBut, &AbiturfaecherBut, &SchwerpunktBut, &StundenzahlBut, &ZusatzkurseBut, &Button8}) {
    knopf->setGeometry(5, infoOben, 110, 25);
    knopf->setFontSize(13);
    infoOben += 29;
  }
  ImStufenVerzeichnisSuchenBut.setGeometry(SpalteRechts, 626, 120, 40);
  ImStufenVerzeichnisSuchenBut.setFontSize(11);

  // Floating panels over the grid.
  ErsatzfachPanel.setGeometry(SpalteEF, Zeile(Sp) - 150, 430, 150);
  // The panel is 150 high and starts 150 above the Sport row, so it ends exactly at that row's top
  // and leaves the row uncovered.
  ErsatzfachLab.setGeometry(10, 6, 410, 24);
  ErsatzfachLab.setText("Ersatzfach für Sport:");
  ErsatzfachLab.setBold(true);
  WahlErsatzfach.setGeometry(10, 34, 300, 28);
  ErsatzVonLab.setGeometry(10, 72, 90, 24);
  ErsatzVonLab.setText("von JgSt:");
  ErsatzFachStartBox.setGeometry(100, 70, 100, 28);
  ErsatzBisLab.setGeometry(215, 72, 90, 24);
  ErsatzBisLab.setText("bis JgSt:");
  ErsatzFachEndeBox.setGeometry(305, 70, 100, 28);
  ErsatzfachLoeschen.setGeometry(10, 110, 200, 30);
  Button4.setGeometry(220, 110, 200, 30);

  // The scan panel covers the grid while a pile of sheets is scanned.
  ScanPanel.setGeometry(SpalteWahl, 140, 790, 436);
  // Each entry is a rectangle inside ScanPanel plus a font size; the widest end at 12 + 766 = 778,
  // inside the 790 px panel.
  const struct {
    ui::Control* control;
    int links, oben, breite, hoehe, schrift;
  } scanfeld[] = {
      {&Label28, 12, 8, 560, 28, 20},
      {&SpeichernCheckBox, 12, 42, 560, 26, 17},
      {&NachScanZurueckCheckBox, 12, 70, 560, 26, 17},
      {&ScanZahlLab, 12, 104, 380, 24, 16},
      {&ScanSchuelerLab, 400, 104, 380, 24, 16},
      {&ScanVerzeichnisLab, 12, 130, 766, 24, 16},
      {&ScanEdit, 12, 162, 560, 32, 20},
      {&Button6, 588, 162, 190, 32, 16},
      {&SpeicherNameLab, 12, 204, 766, 26, 17},
      {&ScanLab, 12, 232, 766, 52, 17},
      {&ScanTextIntLab, 12, 288, 560, 40, 13},
      {&Button7, 588, 296, 190, 32, 16},
      {&ScanDateiBut, 12, 340, 300, 32, 16},
      {&ScanStapelLab, 12, 378, 766, 52, 13},
  };
  for (const auto& eintrag : scanfeld) {
    eintrag.control->setGeometry(eintrag.links, eintrag.oben, eintrag.breite, eintrag.hoehe);
    eintrag.control->setFontSize(eintrag.schrift);
  }

  // The outdated-program notice floats over the grid from the EF column, hidden until shown
  // elsewhere.
  VeraltertPanel.setGeometry(SpalteEF, 200, 440, 210);
  VeraltertText.setGeometry(10, 10, 420, 150);
  VeraltertText.setFontSize(18);
  VeraltertBut.setGeometry(170, 168, 100, 32);
}

}  // namespace kelvaro
