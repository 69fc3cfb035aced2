/*
 * Draws the selection sheet with QPainter onto a QPrinter: a printer chosen in the print dialog,
 * or a PDF file. For PDF output the painter writes into an Ersatzdatei beside the target; endJob
 * checks that the written file ends with the PDF end marker and only then calls uebernehmen to put
 * it in the target's place. Calls go beginJob, drawing calls, endJob, since drawing needs the
 * painter begun. Failures are kept as German text in m_fehler, which each beginJob clears, and the
 * printer's output name is reset to the target after every PDF job that got a temporary file.
 */
#include "qt/QtDrucker.h"

#include "qt/Fenster.h"

#include <QFont>
#include <QPageLayout>
#include <QPrintDialog>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <string_view>

namespace kelvaro::qt {

QtDrucker::QtDrucker(bool dialog, QWidget* parent) : m_dialog(dialog), m_parent(parent) {
  // A4 portrait with one copy are the defaults; the print dialog may change them.
  m_printer.setPageSize(QPageSize(QPageSize::A4));
  m_printer.setPageOrientation(QPageLayout::Portrait);
  m_printer.setCopyCount(1);
}

std::unique_ptr<QtDrucker> QtDrucker::PdfDatei(const QString& datei) {
  std::unique_ptr<QtDrucker> drucker(new QtDrucker(false, nullptr));
  drucker->m_printer.setOutputFormat(QPrinter::PdfFormat);
  drucker->m_printer.setOutputFileName(datei);
  // A printable area as a school printer offers it.
  drucker->m_printer.setPageMargins(QMarginsF(6, 6, 6, 6), QPageLayout::Millimeter);
  return drucker;
}

std::unique_ptr<QtDrucker> QtDrucker::MitDialog(QWidget* parent) {
  return std::unique_ptr<QtDrucker>(new QtDrucker(true, parent));
}

int QtDrucker::pageWidth() const {
  // Width of the paintable area in device pixels at the printer's resolution; it sets the pen
  // width and the text boxes.
  return m_printer.pageLayout().paintRectPixels(m_printer.resolution()).width();
}

namespace {

// Whether a PDF file was written to its end: the last bytes hold the end-of-file marker.
bool PdfVollstaendig(const std::filesystem::path& datei) {
  const int fd = ::open(datei.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    return false;
  }
  struct stat info {};
  std::array<char, 64> ende{};
  ssize_t gelesen = -1;
  if (::fstat(fd, &info) == 0 && info.st_size > 0) {
    // Reads at most the last 64 bytes, from the start for a smaller file; a 1000-byte file is read
    // from offset 936.
    const off_t anfang = std::max<off_t>(0, info.st_size - static_cast<off_t>(ende.size()));
    gelesen = ::pread(fd, ende.data(), ende.size(), anfang);
  }
  ::close(fd);
  // A failed open, stat or read and an empty file all count as incomplete.
  return gelesen > 0 &&
         std::string_view(ende.data(), static_cast<std::size_t>(gelesen)).find("%%EOF") != std::string_view::npos;
}

}  // namespace

bool QtDrucker::pdfBeginnen() {
  // Kept so the target name can be put back once the temporary file is done with.
  m_zielname = m_printer.outputFileName();
  const std::filesystem::path gewuenscht = m_zielname.toStdString();
  const Speicherziel ziel = SpeicherzielBestimmen(gewuenscht);
  // A target that cannot be used ends the job before the printer's output name is changed.
  if (ziel.fehler) {
    m_fehler = *ziel.fehler;
    return false;
  }
  m_ersatz = std::make_unique<Ersatzdatei>(ziel.pfad, ".pdf");
  if (m_ersatz->fehler()) {
    m_fehler = *m_ersatz->fehler();
    m_ersatz.reset();
    return false;
  }
  // From here on the printer writes into the temporary file.
  m_printer.setOutputFileName(QString::fromStdString(m_ersatz->pfad().string()));
  return true;
}

bool QtDrucker::pdfUebernehmen() {
  m_printer.setOutputFileName(m_zielname);
  // Moved into a local so m_ersatz is empty after every return, whatever the outcome.
  std::unique_ptr<Ersatzdatei> ersatz = std::move(m_ersatz);
  if (!PdfVollstaendig(ersatz->pfad())) {
    m_fehler = "Die PDF-Datei wurde nicht vollständig geschrieben; vermutlich ist der Datenträger voll.";
    return false;
  }
  if (const auto fehler = ersatz->uebernehmen()) {
    m_fehler = *fehler;
    return false;
  }
  return true;
}

bool QtDrucker::beginJob(const std::string& title) {
  m_fehler.clear();
  m_printer.setDocName(QString::fromStdString(title));
  if (m_dialog) {
    // Each dialog opens with one copy, whatever the last job chose.
    m_printer.setCopyCount(1);
    QPrintDialog dialog(&m_printer, m_parent);
    dialog.setWindowTitle(QStringLiteral("Wahlzettel drucken"));
    // A cancelled dialog returns false with m_fehler empty.
    if (dialog.exec() != QDialog::Accepted) {
      return false;
    }
  }
  // Only PDF output with a file name, from PdfDatei or chosen in the dialog, goes through a
  // temporary file.
  const bool pdf = m_printer.outputFormat() == QPrinter::PdfFormat && !m_printer.outputFileName().isEmpty();
  if (pdf && !pdfBeginnen()) {
    return false;
  }
  if (!m_painter.begin(&m_printer)) {
    // m_ersatz is only set for PDF output, so a printer that fails to begin gets no message here.
    if (m_ersatz) {
      m_printer.setOutputFileName(m_zielname);
      m_ersatz.reset();
      m_fehler = "Die PDF-Datei kann nicht angelegt werden.";
    }
    return false;
  }
  m_painter.setBackgroundMode(Qt::OpaqueMode);
  m_painter.setBackground(m_fuellfarbe);
  // The pen is a thousandth of the page width, at least 1: 4960 pixels give 4.96.
  m_painter.setPen(QPen(Qt::black, std::max(1.0, pageWidth() / 20.0 * 0.02)));
  return true;
}

bool QtDrucker::endJob() {
  // The painter is always ended; for a printer without temporary file its result is the whole
  // answer.
  const bool beendet = m_painter.end();
  if (!m_ersatz) {
    return beendet;
  }
  if (!beendet) {
    m_printer.setOutputFileName(m_zielname);
    m_ersatz.reset();
    m_fehler = "Die PDF-Datei konnte nicht fertig geschrieben werden.";
    return false;
  }
  return pdfUebernehmen();
}

void QtDrucker::text(int x, int y, const std::string& text, const std::string& fontName, int pointSize, bool bold) {
  QFont schrift(QString::fromStdString(fontName));
  schrift.setPointSize(pointSize);
  schrift.setBold(bold);
  m_painter.setFont(schrift);
  m_painter.setBackground(m_fuellfarbe);
  // Placed by the top-left corner, drawn on the fill colour.
  m_painter.drawText(QRect(x, y, pageWidth(), pageWidth()), Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(text));
}

void QtDrucker::line(int x1, int y1, int x2, int y2) {
  m_painter.drawLine(x1, y1, x2, y2);
}

void QtDrucker::setFillColor(ui::Farbe color) {
  m_fuellfarbe = QColor(color.r, color.g, color.b);
}

void QtDrucker::fillRect(const ui::Rechteck& rect) {
  // The Rechteck's right and bottom edges are exclusive while a QRect from two points includes
  // both, hence the minus 1: links 10, rechts 20 gives width 10.
  m_painter.fillRect(QRect(QPoint(rect.links, rect.oben), QPoint(rect.rechts - 1, rect.unten - 1)), m_fuellfarbe);
}

void QtDrucker::outlineRect(const ui::Rechteck& rect) {
  m_painter.save();
  m_painter.setBrush(Qt::NoBrush);
  m_painter.drawRect(QRect(QPoint(rect.links, rect.oben), QPoint(rect.rechts - 1, rect.unten - 1)));
  m_painter.restore();
}

void QtDrucker::picture(const ui::Rechteck& rect, const std::string& /*pictureName: the sheet has one picture*/) {
  const QRect ort(QPoint(rect.links, rect.oben), QPoint(rect.rechts - 1, rect.unten - 1));
  // The crest is drawn at the size of the rectangle; the picture name is not used.
  m_painter.drawPixmap(ort, Wappen(ort.width(), ort.height()));
}

}  // namespace kelvaro::qt
