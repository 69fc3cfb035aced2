// The PDF printer on Qt: a file printed into is replaced only by a complete PDF.

#include "qt/QtDrucker.h"
#include "support/VollerDatentraeger.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QtTest>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;
using kelvaro::qt::QtDrucker;

// Reads the whole file in binary mode; a missing or unreadable file gives an empty string, because
// both stream iterators are already at the end.
std::string Inhalt(const fs::path& pfad) {
  std::ifstream in(pfad, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Creates or truncates the file and writes the text byte for byte; the temporary stream flushes
// and closes at the end of the statement.
void Anlegen(const fs::path& pfad, const std::string& inhalt) {
  std::ofstream(pfad, std::ios::binary) << inhalt;
}

// One small page; true when the printer says it reached its file.
bool Drucken(QtDrucker& drucker) {
  // beginJob comes first; when it refuses, nothing is drawn and endJob is never called.
  if (!drucker.beginJob("Wahlzettel Anna Berg")) {
    return false;
  }
  drucker.text(100, 100, "Anna Berg", "Times New Roman", 12, true);
  drucker.line(100, 200, 1000, 200);
  // Success is decided by endJob, so a PDF that cannot be written whole fails here and not at the
  // drawing calls.
  return drucker.endJob();
}

// Counts only the direct entries of the folder; the tests use it to show that no temporary or
// leftover file stays beside the target.
std::size_t Eintraege(const fs::path& ordner) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()));
}

}  // namespace

class QtDruckerTest : public QObject {
  Q_OBJECT

 private slots:
  // Each test function gets its own folder, named by the function and the process id, so separate
  // runs do not share files; leftovers from an earlier run are removed first.
  void init() {
    m_dir = fs::temp_directory_path() /
            ("kelvaro-qtdrucker-" + std::string(QTest::currentTestFunction()) + "-" + std::to_string(::getpid()));
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
  }
  void cleanup() { fs::remove_all(m_dir); }

  void aCompletePdfReplacesTheOldFileAndKeepsItsPermissions() {
    const fs::path ziel = m_dir / "wahlzettel.pdf";
    Anlegen(ziel, "alt");
    // An unusual permission mask, so the comparison below shows the new PDF kept the old file's
    // mode instead of getting a default one.
    fs::permissions(ziel, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const auto drucker = QtDrucker::PdfDatei(QString::fromStdString(ziel.string()));
    QVERIFY(Drucken(*drucker));
    QCOMPARE(drucker->fehler(), std::string());
    const std::string pdf = Inhalt(ziel);
    // rfind at position 0 is a starts-with test: the file must begin with the PDF header.
    QVERIFY(pdf.rfind("%PDF", 0) == 0);
    QVERIFY(pdf.find("%%EOF") != std::string::npos);
    QCOMPARE(fs::status(ziel).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Exactly one entry: the PDF took the old file's place, and no temporary file is left next to
    // it.
    QCOMPARE(Eintraege(m_dir), std::size_t{1});
  }

  void aPrintIntoALinkReplacesItsTarget() {
    const fs::path ziel = m_dir / "echt.pdf";
    Anlegen(ziel, "alt");
    // The link target is relative, so it resolves against the link's own folder.
    fs::create_symlink("echt.pdf", m_dir / "verweis.pdf");
    const auto drucker = QtDrucker::PdfDatei(QString::fromStdString((m_dir / "verweis.pdf").string()));
    QVERIFY(Drucken(*drucker));
    // The link must still be a link afterwards; only the file it points to gets the new content.
    QVERIFY(fs::is_symlink(m_dir / "verweis.pdf"));
    QVERIFY(Inhalt(ziel).rfind("%PDF", 0) == 0);
  }

  // Each row gives a target below the test folder and a text that the printer's error message must
  // contain; the fifo row points at the named pipe the test creates.
  void aTargetThatCannotTakeThePdfIsRefusedBeforePrinting_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("grund");
    QTest::newRow("missingFolder") << "fehlt/z.pdf"
                                   << "existiert nicht";
    QTest::newRow("fifo") << "fifo.pdf"
                          << "benannte Pipe";
  }
  void aTargetThatCannotTakeThePdfIsRefusedBeforePrinting() {
    QFETCH(QString, name);
    QFETCH(QString, grund);
    // The pipe is made for every row, so the missing-folder row also ends with exactly one entry
    // in the folder.
    QCOMPARE(::mkfifo((m_dir / "fifo.pdf").c_str(), 0644), 0);
    const fs::path ziel = m_dir / name.toStdString();
    const auto drucker = QtDrucker::PdfDatei(QString::fromStdString(ziel.string()));
    // The refusal has to come from beginJob, before any page is drawn.
    QVERIFY(!drucker->beginJob("Wahlzettel"));
    QVERIFY2(drucker->fehler().find(grund.toStdString()) != std::string::npos, drucker->fehler().c_str());
    QVERIFY(fs::is_fifo(m_dir / "fifo.pdf"));
    // One entry, the pipe itself: a refused job leaves no file behind.
    QCOMPARE(Eintraege(m_dir), std::size_t{1});
  }

  // On a full disk the PDF cannot be written whole: the job fails with the reason and the
  // sheet printed before stays as it was.
  void aFullDiskKeepsThePreviousPdf() {
    // 64 KiB is enough for one small PDF, and the filler then takes what is left.
    const kelvaro::test::VollerDatentraeger platte(m_dir / "platte", 64 * 1024);
    if (!platte.bereit()) {
      QSKIP("no right to mount a tmpfs here");
    }
    const fs::path ziel = platte.ort() / "wahlzettel.pdf";
    const auto erster = QtDrucker::PdfDatei(QString::fromStdString(ziel.string()));
    QVERIFY(Drucken(*erster));
    // The first PDF is kept to compare byte for byte after the failed second job.
    const std::string vorher = Inhalt(ziel);
    QVERIFY(platte.fuellen());
    const auto zweiter = QtDrucker::PdfDatei(QString::fromStdString(ziel.string()));
    QVERIFY(!Drucken(*zweiter));
    QVERIFY2(!zweiter->fehler().empty(), "a reason");
    QVERIFY(Inhalt(ziel) == vorher);
    // A partial PDF or temporary file left behind by the failed job would make this three.
    QCOMPARE(Eintraege(platte.ort()), std::size_t{2});  // the PDF and what fills the disk
  }

 private:
  fs::path m_dir;
};

QTEST_MAIN(QtDruckerTest)
#include "QtDruckerTest.moc"
