/*
 * Builds the Qt desktop program around the platform-independent Programm. DesktopStarten creates
 * the QApplication, loads German Qt texts and the font substitutions, then a DesktopSitzung whose
 * DesktopPlattform carries the given date and the primary screen's size. Desktop's constructor
 * connects a page reader and the Qt dialogs to the program, wraps the main window and the other
 * four windows in Qt windows, and routes the report window's print request to a print dialog.
 */
#include "qt/Desktop.h"

#include "evaluation/LaufbahnMeldung2027G9.h"
#include "grades/Notenberechnung2027G9.h"
#include "info/Infos2027G9.h"
#include "leser/Scanleser.h"
#include "plan/Kelvaro2027G9.h"
#include "plan/Programm.h"
#include "qt/Fenster.h"
#include "qt/QtDialogs.h"
#include "qt/QtDrucker.h"
#include "sheet/Auswahl2027G9.h"
#include "sheet/Wahlzettel.h"
#include "ui/Platform.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>

#include <memory>

namespace kelvaro::qt {

namespace {

ui::Bildschirm Bildschirmgroesse() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen the size stays default-constructed.
  if (screen == nullptr) {
    return {};
  }
  return {screen->size().width(), screen->size().height()};
}

}  // namespace

void SchriftenEinrichten() {
  // Tahoma is the font the windows were designed with; Liberation Sans has close metrics.
  QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                             {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

bool QtTexteAufDeutsch(QCoreApplication& app) {
  auto* uebersetzung = new QTranslator(&app);
  // The translator is a child of app; when loading fails it is deleted at once instead of
  // lingering until the app ends.
  if (!uebersetzung->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete uebersetzung;
    return false;
  }
  return QCoreApplication::installTranslator(uebersetzung);
}

// Members start in declaration order, so m_dialogs and m_seitenleser exist before m_programm takes
// them; the dialogs start without a parent because the main Qt window does not exist yet.
Desktop::Desktop(const ui::Platform& platform, Edition edition)
    : m_dialogs(nullptr),
      m_seitenleser(leser::NeuerSeitenleser()),
      m_programm(platform, m_dialogs, std::move(edition)) {
  // Desktop owns the reader; it is declared before m_programm, so it outlives the program that
  // holds the raw pointer.
  m_programm.setSeitenleser(m_seitenleser.get());
  const double skalierung = m_programm.laufzeit().Skalierung;
  m_hauptfenster = std::make_unique<Hauptfenster>(m_programm.hauptfenster(), skalierung);
  // From here on every dialog is modal to the main window.
  m_dialogs.setParent(m_hauptfenster.get());
  ui::Window* weitere[] = {&m_programm.meldungsfenster(), &m_programm.infofenster(), &m_programm.notenfenster(),
                           &m_programm.auswahlfenster()};
  // The other windows scale their contents by the screen width alone.
  const ui::Bildschirm bildschirm = platform.screenSize();
  // Example: 1920×1080 gives 1.5, exactly 1280×800 gives 1.0; a screen of width 0 gives 0.
  const double breite =
      bildschirm.breite == 1280 && bildschirm.hoehe == 800 ? 1.0 : static_cast<double>(bildschirm.breite) / 1280;
  for (ui::Window* fenster : weitere) {
    // The grade window keeps its own font size; the others get 21 times the main scaling,
    // truncated, so 1.5 gives 31.
    const int schrift = fenster == &m_programm.notenfenster() ? m_programm.notenfenster().Schriftgroesse
                                                              : static_cast<int>(21 * skalierung);
    m_fenster.push_back(std::make_unique<Fenster>(*fenster, schrift));
    m_fenster.back()->kontrollkaestchenSkalieren(breite);
  }
  // "Drucken" ends at the print dialog of the report window.
  Fenster* meldung = &fenster(m_programm.meldungsfenster());
  m_programm.meldungsfenster().onWahlzettelDruck([this, meldung] {
    const auto drucker = QtDrucker::MitDialog(meldung);
    // A message appears only when the returned text is empty and the printer holds an error; a
    // cancelled print dialog leaves the error empty (beginJob clears it), so cancelling stays
    // silent.
    if (m_programm.WahlzettelDrucken(*drucker).empty() && !drucker->fehler().empty()) {
      m_dialogs.showMessage("Der Wahlzettel kann nicht gedruckt werden: " + drucker->fehler());
    }
  });
}

Desktop::~Desktop() = default;

Fenster& Desktop::fenster(const ui::Window& window) {
  for (const auto& fenster : m_fenster) {
    // Windows are matched by the address of their model.
    if (&fenster->model() == &window) {
      return *fenster;
    }
  }
  // A window that has no Qt window falls back to the main one.
  return *m_hauptfenster;
}

DesktopSitzung::DesktopSitzung(const DesktopStart& start)
    : m_platform(start.heute, Bildschirmgroesse()),
      m_desktop(m_platform, start.stufe ? EditionFuerStufe(*start.stufe) : GebauteEdition()) {}

int DesktopStarten(int argc, char** argv, const DesktopStart& start) {
  // The QApplication must exist before the session queries the primary screen and builds any
  // widget.
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Kelvaro"));
  // The result is ignored: without installed translations Qt's own texts keep their default
  // language.
  QtTexteAufDeutsch(app);
  SchriftenEinrichten();
  DesktopSitzung sitzung(start);
  Desktop& desktop = sitzung.desktop();
  QApplication::setWindowIcon(desktop.hauptfenster().windowIcon());
  desktop.hauptfenster().showMaximized();
  return QApplication::exec();
}

}  // namespace kelvaro::qt
