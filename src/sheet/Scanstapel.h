#pragma once

#include "sheet/Seitenleser.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace kelvaro {

class TForm1;

// A pile of scanned sheets read from files: every sheet's barcode on every page is typed
// into the scan panel as the barcode scanner would have typed it, so that it takes the one
// way every scan takes (correction, decoding, the name list, the stage table, saving).

// What one page (or a file as a whole) gave.
struct StapelEintrag {
  enum class Art {
    Wahlzettel,      // a sheet's barcode, scanned: accepted or a Fehlscan
    FremderBarcode,  // a symbol that is no sheet's (a copier's job stamp), passed over
    KeinBarcode,     // a page without a sheet's barcode
    Seitenfehler,    // a page that could not be read
    Dateifehler,     // a file that could not be read (its pages so far were reported)
  };
  Art art = Art::Wahlzettel;
  std::filesystem::path datei;
  int seite = 0;  // from 1; 0 for the file as a whole
  // The foreign symbol's text, or why the page or the file could not be read.
  std::string text;
  // A sheet: what the scan panel shows after the scan, and the plan file it was saved to.
  bool angenommen = false;
  std::string ScanLab, SpeicherNameLab, ScanTextIntLab;
  std::filesystem::path ScanDatei;
};

// Where the pile stands, after each page.
struct StapelStand {
  std::filesystem::path datei;
  int dateiNr = 0;  // from 1
  int dateizahl = 0;
  int seite = 0;
  int seitenzahl = 0;
};

// A file and a page of it.
struct StapelSeite {
  std::filesystem::path datei;
  int seite = 0;
};

struct StapelBilanz {
  int seiten = 0;
  int wahlzettel = 0;  // sheets' barcodes scanned
  int angenommen = 0;
  int gespeichert = 0;
  int fehlscans = 0;
  int fremdeBarcodes = 0;
  std::vector<StapelSeite> ohneBarcode;
  std::vector<StapelSeite> fehlscanSeiten;
  std::vector<StapelSeite> unlesbar;  // pages, or files (page 0), that could not be read
  bool abgebrochen = false;
  // Every page gave accepted sheets and nothing else went wrong.
  bool alleAngenommen() const;
};

struct StapelRueckmeldung {
  // Each sheet, foreign symbol, page without barcode and error, as it comes.
  std::function<void(const StapelEintrag&)> eintrag;
  // After each page; false cancels the pile before the next page.
  std::function<bool(const StapelStand&)> weiter;
};

// Reads the files one after the other. A file that cannot be read stops nothing but itself.
StapelBilanz ScanstapelEinlesen(TForm1& f, Seitenleser& leser, const std::vector<std::filesystem::path>& dateien,
                                const StapelRueckmeldung& rueckmeldung = {});

// The summary the scan panel shows: sheets read, saved, Fehlscans, pages without barcode
// and unreadable ones, with their page numbers.
std::string StapelZusammenfassung(const StapelBilanz& bilanz);

}  // namespace kelvaro
