/*
 * Reads a pile of scan files through a `Seitenleser` and sorts every page's symbols into sheets,
 * foreign symbols and failures. Each sheet's symbol is typed character by character into the
 * form's `ScanEdit`, so `ScanEditChange` decodes and saves it. Right afterwards, its verdict is
 * read back from `ScanAngenommen`, `ScanDatei` and the labels, which works only because the
 * handler runs synchronously inside `userType`. Counts and page lists collect in a `StapelBilanz`,
 * which `StapelZusammenfassung` turns into the panel text.
 */
#include "sheet/Scanstapel.h"

#include "plan/Kelvaro2027G9.h"
#include "plan/Windows1252.h"
#include "sheet/Scan.h"

namespace kelvaro {

namespace {

// "a.pdf S. 2, 5; b.png" for pages of several files.
std::string Seitenliste(const std::vector<StapelSeite>& seiten) {
  // Pages are grouped only while the same file continues: a.pdf page 1, b.pdf page 1, a.pdf page 2
  // give "a.pdf S. 1; b.pdf S. 1; a.pdf S. 2". A page 0 (the whole file) adds the name alone.
  std::string text;
  std::filesystem::path letzte;
  bool erste = true;
  for (const StapelSeite& s : seiten) {
    if (erste || s.datei != letzte) {
      text += (erste ? "" : "; ") + s.datei.filename().string();
      if (s.seite > 0) {
        text += " S. " + std::to_string(s.seite);
      }
    } else if (s.seite > 0) {
      text += ", " + std::to_string(s.seite);
    }
    erste = false;
    letzte = s.datei;
  }
  return text;
}

}  // namespace

// An empty pile is not "all accepted"; foreign barcodes do not count against it.
bool StapelBilanz::alleAngenommen() const {
  return !abgebrochen && seiten > 0 && fehlscans == 0 && ohneBarcode.empty() && unlesbar.empty();
}

StapelBilanz ScanstapelEinlesen(TForm1& f, Seitenleser& leser, const std::vector<std::filesystem::path>& dateien,
                                const StapelRueckmeldung& rueckmeldung) {
  StapelBilanz bilanz;
  const auto melden = [&](const StapelEintrag& e) {
    if (rueckmeldung.eintrag) {
      rueckmeldung.eintrag(e);
    }
  };
  // Once a page callback cancels, no further file is opened.
  for (std::size_t nr = 0; nr < dateien.size() && !bilanz.abgebrochen; ++nr) {
    const std::filesystem::path& datei = dateien[nr];
    const auto seiteLesen = [&](const GeleseneSeite& seite) {
      ++bilanz.seiten;
      // Prefilled as a page without barcode, and reused for a page that could not be read.
      StapelEintrag grund;
      grund.art = StapelEintrag::Art::KeinBarcode;
      grund.datei = datei;
      grund.seite = seite.nummer;
      if (seite.fehler) {
        grund.art = StapelEintrag::Art::Seitenfehler;
        grund.text = *seite.fehler;
        bilanz.unlesbar.push_back({datei, seite.nummer});
        melden(grund);
      } else {
        bool wahlzettel = false;
        bool fehlscan = false;
        // A page may carry several sheets; each is scanned and counted on its own.
        for (const std::string& symbol : seite.symbole) {
          if (!IstWahlzettelSymbol(symbol)) {
            ++bilanz.fremdeBarcodes;
            StapelEintrag fremd = grund;
            fremd.art = StapelEintrag::Art::FremderBarcode;
            fremd.text = symbol;
            melden(fremd);
            continue;
          }
          wahlzettel = true;
          // Whatever was typed into the field by hand is no part of this scan.
          f.ScanEdit.setText("");
          // One `userType` per character runs the change handler after each one, so it acts at the
          // 27th character as with the hardware scanner.
          for (char32_t taste : WieGescannt(Utf8Zeichen(symbol))) {
            f.ScanEdit.userType(Utf8Text(std::u32string(1, taste)));
          }
          StapelEintrag zettel{.art = StapelEintrag::Art::Wahlzettel,
                               .datei = datei,
                               .seite = seite.nummer,
                               .text = symbol,
                               .angenommen = f.ScanAngenommen,
                               .ScanLab = f.ScanLab.text(),
                               .SpeicherNameLab = f.SpeicherNameLab.text(),
                               .ScanTextIntLab = f.ScanTextIntLab.text(),
                               .ScanDatei = f.ScanAngenommen ? f.ScanDatei : std::filesystem::path()};
          ++bilanz.wahlzettel;
          if (zettel.angenommen) {
            ++bilanz.angenommen;
            // `gespeichert` counts only accepted sheets whose save produced a file.
            bilanz.gespeichert += zettel.ScanDatei.empty() ? 0 : 1;
          } else {
            ++bilanz.fehlscans;
            fehlscan = true;
          }
          melden(zettel);
        }
        // A page is listed once even when several of its sheets failed.
        if (fehlscan) {
          bilanz.fehlscanSeiten.push_back({datei, seite.nummer});
        }
        // A page with only foreign symbols also counts as having no barcode, reported after its
        // foreign entries.
        if (!wahlzettel) {
          bilanz.ohneBarcode.push_back({datei, seite.nummer});
          melden(grund);
        }
      }
      // Called after every page, unreadable ones too; false marks the pile cancelled and returns
      // false, so the reader stops this file.
      if (rueckmeldung.weiter &&
          !rueckmeldung.weiter(
              {datei, static_cast<int>(nr) + 1, static_cast<int>(dateien.size()), seite.nummer, seite.seitenzahl})) {
        bilanz.abgebrochen = true;
        return false;
      }
      return true;
    };
    // A file-level error is listed as page 0; pages it already delivered stay counted.
    if (const auto fehler = leser.lesen(datei, seiteLesen)) {
      bilanz.unlesbar.push_back({datei, 0});
      StapelEintrag e;
      e.art = StapelEintrag::Art::Dateifehler;
      e.datei = datei;
      e.text = *fehler;
      melden(e);
    }
  }
  return bilanz;
}

std::string StapelZusammenfassung(const StapelBilanz& b) {
  std::string text = "Wahlzettel gelesen: " + std::to_string(b.wahlzettel) +
                     ", gespeichert: " + std::to_string(b.gespeichert) + ", Fehlscans: " + std::to_string(b.fehlscans) +
                     ", Seiten ohne Barcode: " + std::to_string(b.ohneBarcode.size());
  if (!b.fehlscanSeiten.empty()) {
    text += "\nFehlscans auf: " + Seitenliste(b.fehlscanSeiten);
  }
  if (!b.ohneBarcode.empty()) {
    text += "\nOhne Barcode: " + Seitenliste(b.ohneBarcode);
  }
  if (!b.unlesbar.empty()) {
    text += "\nNicht lesbar: " + Seitenliste(b.unlesbar);
  }
  if (b.abgebrochen) {
    // Singular for 1: "Abgebrochen nach 1 Seite."
    text += "\nAbgebrochen nach " + std::to_string(b.seiten) + (b.seiten == 1 ? " Seite." : " Seiten.");
  }
  return text;
}

}  // namespace kelvaro
