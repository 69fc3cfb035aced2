/*
 * Implements the program's dialog interface with Qt: open, save and scan-selection file dialogs
 * with German labels, German message and yes/no boxes, and a modal progress dialog. Paths cross
 * between QString and std::filesystem::path as UTF-8 in both directions. Each dialog takes
 * m_parent as parent; being a QPointer, it turns null when that widget is destroyed, and the
 * dialogs then open without a parent. saveFile asks its own replace question because Qt's
 * overwrite confirmation is switched off.
 */
#include "qt/QtDialogs.h"

#include <algorithm>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressDialog>

namespace kelvaro::qt {

namespace {

std::filesystem::path pfadAus(const QString& datei) {
  const QByteArray utf8 = datei.toUtf8();
  // Going through u8string makes the path's bytes UTF-8 whatever the narrow locale; textAus does
  // the reverse.
  return std::filesystem::path(
      std::u8string(reinterpret_cast<const char8_t*>(utf8.constData()), static_cast<std::size_t>(utf8.size())));
}

QString textAus(const std::filesystem::path& pfad) {
  const std::u8string utf8 = pfad.u8string();
  return QString::fromUtf8(reinterpret_cast<const char*>(utf8.data()), static_cast<qsizetype>(utf8.size()));
}

std::optional<std::filesystem::path> dateiWaehlen(QWidget* parent, QFileDialog::AcceptMode modus, const QString& titel,
                                                  const QString& knopf, const QString& verzeichnis,
                                                  const QString& vorschlag) {
  QFileDialog dialog(parent, titel, verzeichnis);
  dialog.setAcceptMode(modus);
  // Opening accepts only an existing file; saving accepts any name, new ones included.
  dialog.setFileMode(modus == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  // The program asks itself, in German, before a file is replaced.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setNameFilters({QStringLiteral("Laufbahndateien (*.abi *.ABI)"), QStringLiteral("Alle Dateien (*)")});
  dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Suchen in:"));
  dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Dateiname:"));
  dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Dateityp:"));
  dialog.setLabelText(QFileDialog::Accept, knopf);
  dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Abbrechen"));
  // An empty proposal leaves the dialog's own selection.
  if (!vorschlag.isEmpty()) {
    dialog.selectFile(vorschlag);
  }
  // Cancelling and an empty selection both mean no file; of several selected files only the first
  // is used.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  return pfadAus(dialog.selectedFiles().constFirst());
}

// A modal progress dialog; its events are handled at each update, so that "Abbrechen"
// takes effect before the next page.
class QtProgress : public ui::Progress {
 public:
  QtProgress(QWidget* parent, const QString& titel)
      : m_dialog(QStringLiteral("Wird gelesen …"), QStringLiteral("Abbrechen"), 0, 0, parent) {
    m_dialog.setWindowTitle(titel);
    m_dialog.setWindowModality(Qt::WindowModal);
    // Minimum duration 0 shows the dialog at once; with auto-close and auto-reset off, reaching
    // the maximum neither hides nor resets it, so it stays until this object is destroyed.
    m_dialog.setMinimumDuration(0);
    m_dialog.setAutoClose(false);
    m_dialog.setAutoReset(false);
    m_dialog.show();
    // Lets the dialog paint before the caller starts on the first page.
    QCoreApplication::processEvents();
  }

  bool update(int value, int maximum, const std::string& text) override {
    // The maximum is at least 1 so that a zero maximum does not fall back to the busy range;
    // update(3, 0, …) gives maximum 1 and value 1.
    m_dialog.setMaximum(std::max(maximum, 1));
    m_dialog.setValue(std::clamp(value, 0, std::max(maximum, 1)));
    m_dialog.setLabelText(QString::fromStdString(text));
    QCoreApplication::processEvents();
    // Returns false from the moment "Abbrechen" was pressed.
    return !m_dialog.wasCanceled();
  }

 private:
  QProgressDialog m_dialog;
};

}  // namespace

std::vector<std::filesystem::path> QtDialogs::openScanFiles() {
  QFileDialog dialog(m_parent, QStringLiteral("Scans einlesen"));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // Several existing files may be chosen at once.
  dialog.setFileMode(QFileDialog::ExistingFiles);
  dialog.setNameFilters(
      {QStringLiteral("Scans (*.pdf *.PDF *.png *.PNG *.jpg *.JPG *.jpeg *.JPEG *.tif *.TIF *.tiff *.TIFF)"),
       QStringLiteral("Alle Dateien (*)")});
  dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Suchen in:"));
  dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Dateiname:"));
  dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Dateityp:"));
  dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Einlesen"));
  dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Abbrechen"));
  std::vector<std::filesystem::path> dateien;
  // A cancelled dialog yields an empty list, the same as choosing nothing.
  if (dialog.exec() == QDialog::Accepted) {
    for (const QString& datei : dialog.selectedFiles()) {
      dateien.push_back(pfadAus(datei));
    }
  }
  return dateien;
}

std::unique_ptr<ui::Progress> QtDialogs::showProgress(const std::string& title) {
  // The dialog appears during construction and stays as long as the returned object lives.
  return std::make_unique<QtProgress>(m_parent, QString::fromStdString(title));
}

std::optional<std::filesystem::path> QtDialogs::openFile() {
  // No start directory and no proposal, so Qt picks the directory.
  return dateiWaehlen(m_parent, QFileDialog::AcceptOpen, QStringLiteral("Datei öffnen"), QStringLiteral("Öffnen"),
                      QString(), QString());
}

std::optional<std::filesystem::path> QtDialogs::saveFile(const std::filesystem::path& initialDirectory,
                                                         const std::string& proposedName) {
  auto pfad =
      dateiWaehlen(m_parent, QFileDialog::AcceptSave, QStringLiteral("Datei speichern"), QStringLiteral("Speichern"),
                   textAus(initialDirectory), QString::fromStdString(proposedName));
  std::error_code fehler;
  // When the existence check fails, the error_code only records it and the file counts as absent,
  // so no question is asked; answering "Nein" returns no path, as a cancel would.
  if (pfad && std::filesystem::exists(*pfad, fehler) &&
      !askYesNo("Die Datei \"" + pfad->filename().string() + "\" gibt es schon. Soll sie ersetzt werden?")) {
    return std::nullopt;
  }
  return pfad;
}

void QtDialogs::showMessage(const std::string& text) {
  QMessageBox box(QMessageBox::Information, QStringLiteral("Kelvaro"), QString::fromStdString(text), QMessageBox::Ok,
                  m_parent);
  box.exec();
}

bool QtDialogs::askYesNo(const std::string& text) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Kelvaro"), QString::fromStdString(text),
                  QMessageBox::Yes | QMessageBox::No, m_parent);
  // The buttons were requested in the constructor, so button() finds both.
  box.button(QMessageBox::Yes)->setText(QStringLiteral("Ja"));
  box.button(QMessageBox::No)->setText(QStringLiteral("Nein"));
  // Any answer but "Ja", closing the box included, gives false.
  return box.exec() == QMessageBox::Yes;
}

}  // namespace kelvaro::qt
