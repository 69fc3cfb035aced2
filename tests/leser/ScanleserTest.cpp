// The page reader on small pages made here: white paper with Code 128 symbols painted on it,
// written as PNG, JPEG, TIFF and as a PDF of scanned JPEG pages.

#include "leser/Scanleser.h"

// Defined before any ZXing header is included, so that those headers see it.
#define ZX_USE_UTF8 1
#include <ZXing/BarcodeFormat.h>
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <png.h>
#include <tiffio.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kelvaro::leser {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

const std::string Zettel = "0!&3B%A?*[)h@L5UMEIERNNISG|";  // 27 printable characters
// A second, shorter symbol text, so that a page can carry two different symbols and the tests can
// check that both are found.
const std::string Stempel = "JOB-4711";

// A grey page with symbols painted at (left, top), bars `modul` pixels wide; `quer` turns
// the symbol by a quarter.
struct Seite {
  // The pixels are one byte each, row by row, `breite` bytes per row; every byte starts at 255,
  // and painted bars are set to 0.
  explicit Seite(int b = 827, int h = 1169)  // A4 at 100 dpi
      : breite(b), hoehe(h), pixel(static_cast<std::size_t>(b) * h, 255) {}
  int breite, hoehe;
  std::vector<std::uint8_t> pixel;

  // The caller places the symbol so that it fits on the page: the writes below are not
  // bounds-checked. Each dark module becomes `modul` pixel columns of `hoehe_` rows. For example,
  // module 10 with `modul` 2 and `links` 60 fills columns 80 and 81; with `quer` it fills rows
  // `oben` + 20 and 21 instead.
  Seite& symbol(const std::string& text, int links, int oben, bool quer = false, int modul = 2, int hoehe_ = 90) {
    // No margin and a height of 1, so only row 0 of the matrix is read below; each column there is
    // one module.
    const ZXing::BitMatrix m = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::Code128).setMargin(0).encode(text, 0, 1);
    for (int x = 0; x < m.width(); ++x) {
      if (!m.get(x, 0)) {
        continue;
      }
      for (int dx = 0; dx < modul; ++dx) {
        for (int y = 0; y < hoehe_; ++y) {
          // With `quer` the axes swap: the module index walks down the page and `y` walks across
          // it, so the bars lie horizontally.
          const int px = quer ? links + y : links + x * modul + dx;
          const int py = quer ? oben + x * modul + dx : oben + y;
          // Row-major index into `pixel`, matching the layout set up by the constructor.
          pixel[static_cast<std::size_t>(py) * breite + px] = 0;
        }
      }
    }
    return *this;
  }
};

// Writes the page as an 8-bit grey PNG into memory with libpng's simplified API, packing rows at
// `breite` bytes each (stride 0).
Bytes Png(const Seite& s) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(s.breite);
  png.height = static_cast<png_uint_32>(s.hoehe);
  png.format = PNG_FORMAT_GRAY;
  png_alloc_size_t groesse = 0;
  // First asks how large the encoded image may become, so that the buffer is sized before the real
  // write.
  png_image_write_get_memory_size(png, groesse, 0, s.pixel.data(), 0, nullptr);
  Bytes daten(groesse);
  png_image_write_to_memory(&png, daten.data(), &groesse, 0, s.pixel.data(), 0, nullptr);
  // The real write stores the size it used in `groesse`, so the vector is trimmed to the actual
  // bytes.
  daten.resize(groesse);
  return daten;
}

// Encodes the page as a one-channel greyscale JPEG into a buffer that libjpeg allocates; quality
// 85 unless the caller gives another.
Bytes Jpeg(const Seite& s, int qualitaet = 85) {
  jpeg_compress_struct info;
  jpeg_error_mgr fehler;
  info.err = jpeg_std_error(&fehler);
  jpeg_create_compress(&info);
  unsigned char* puffer = nullptr;
  unsigned long groesse = 0;
  jpeg_mem_dest(&info, &puffer, &groesse);
  info.image_width = static_cast<JDIMENSION>(s.breite);
  info.image_height = static_cast<JDIMENSION>(s.hoehe);
  info.input_components = 1;
  info.in_color_space = JCS_GRAYSCALE;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, qualitaet, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // libjpeg takes non-const rows but only reads them here; each row starts at `next_scanline *
    // breite`.
    JSAMPROW zeile =
        const_cast<std::uint8_t*>(s.pixel.data()) + static_cast<std::size_t>(info.next_scanline) * s.breite;
    jpeg_write_scanlines(&info, &zeile, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // The data is copied out before the buffer from `jpeg_mem_dest` is released with `free`.
  Bytes daten(puffer, puffer + groesse);
  std::free(puffer);
  return daten;
}

// A PDF of A4 pages, each one scanned JPEG image; an empty page holds nothing.
Bytes Pdf(const std::vector<std::optional<Seite>>& seiten) {
  // Each object is numbered in the order it is added, and `stellen` keeps its byte offset for the
  // cross-reference table. Object 1 is the catalog, object 2 the page tree, and page i takes
  // objects 3 + 3i (page), 4 + 3i (contents) and 5 + 3i (image). With two pages the kids are "3 0
  // R 6 0 R " and there are 8 objects.
  std::string pdf = "%PDF-1.4\n";
  std::vector<std::size_t> stellen;
  const auto objekt = [&](const std::string& inhalt) {
    stellen.push_back(pdf.size());
    pdf += std::to_string(stellen.size()) + " 0 obj\n" + inhalt + "\nendobj\n";
  };
  const int n = static_cast<int>(seiten.size());
  objekt("<< /Type /Catalog /Pages 2 0 R >>");
  std::string kids;
  for (int i = 0; i < n; ++i) {
    kids += std::to_string(3 + 3 * i) + " 0 R ";
  }
  objekt("<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(n) + " >>");
  for (int i = 0; i < n; ++i) {
    const int nr = 3 + 3 * i;
    objekt("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents " + std::to_string(nr + 1) +
           " 0 R /Resources << /XObject << /Im0 " + std::to_string(nr + 2) + " 0 R >> >> >>");
    // A missing page gets an empty content stream, so nothing is drawn. Its objects are still
    // written, so that the 3 + 3i numbering of the later pages holds. The drawing command
    // stretches the image over the whole 595 × 842 media box.
    const std::string inhalt = seiten[static_cast<std::size_t>(i)] ? "q 595 0 0 842 0 0 cm /Im0 Do Q" : "";
    objekt("<< /Length " + std::to_string(inhalt.size()) + " >>\nstream\n" + inhalt + "\nendstream");
    const Seite leer(8, 8);
    const Seite& s = seiten[static_cast<std::size_t>(i)] ? *seiten[static_cast<std::size_t>(i)] : leer;
    const Bytes jpeg = Jpeg(s);
    objekt("<< /Type /XObject /Subtype /Image /Width " + std::to_string(s.breite) + " /Height " +
           std::to_string(s.hoehe) + " /ColorSpace /DeviceGray /BitsPerComponent 8 /Filter /DCTDecode /Length " +
           std::to_string(jpeg.size()) + " >>\nstream\n" + std::string(jpeg.begin(), jpeg.end()) + "\nendstream");
  }
  const std::size_t xref = pdf.size();
  // Entry 0 is the free head of the list, so both the count and `/Size` are one more than the
  // number of objects.
  pdf += "xref\n0 " + std::to_string(stellen.size() + 1) + "\n0000000000 65535 f \n";
  for (std::size_t stelle : stellen) {
    char zeile[32];
    // Each entry is exactly 20 bytes: 10 digits, a space, 5 digits, a space, "n", a space and a
    // newline.
    std::snprintf(zeile, sizeof zeile, "%010zu 00000 n \n", stelle);
    pdf += zeile;
  }
  pdf += "trailer\n<< /Size " + std::to_string(stellen.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  return Bytes(pdf.begin(), pdf.end());
}

// The default bounds with one changed.
template <typename T>
Grenzen Mit(T Grenzen::*feld, T wert) {
  // `feld` is a pointer to a member. For example, `Mit(&Grenzen::maxSeiten, 2)` gives the default
  // bounds with at most 2 pages.
  Grenzen g;
  g.*feld = wert;
  return g;
}

class Scanleser : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder name carries the test's name and the process id, so that tests run side by side
    // do not share files; leftovers of an earlier run are removed first.
    m_dir = fs::temp_directory_path() /
            ("kelvaro-leser-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
             std::to_string(::getpid()));
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
  }
  void TearDown() override { fs::remove_all(m_dir); }

  fs::path Datei(const std::string& name, const Bytes& daten) {
    const fs::path pfad = m_dir / name;
    std::ofstream(pfad, std::ios::binary)
        .write(reinterpret_cast<const char*>(daten.data()), static_cast<std::streamsize>(daten.size()));
    return pfad;
  }

  // A multi-page TIFF, written by libtiff.
  fs::path Tiff(const std::string& name, const std::vector<Seite>& seiten) {
    // Each page becomes one TIFF directory: 8-bit min-is-black, LZW-compressed, in strips of 64
    // rows. `TIFFWriteDirectory` closes one page before the next one begins.
    const fs::path pfad = m_dir / name;
    TIFF* tiff = TIFFOpen(pfad.c_str(), "w");
    for (const Seite& s : seiten) {
      TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, s.breite);
      TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, s.hoehe);
      TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 1);
      TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
      TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
      TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
      TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
      TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, 64);
      for (int y = 0; y < s.hoehe; ++y) {
        TIFFWriteScanline(tiff, const_cast<std::uint8_t*>(s.pixel.data()) + static_cast<std::size_t>(y) * s.breite,
                          static_cast<std::uint32_t>(y), 0);
      }
      TIFFWriteDirectory(tiff);
    }
    TIFFClose(tiff);
    return pfad;
  }

  // Every page of a file; the file's error, if any, in `m_fehler`.
  std::vector<GeleseneSeite> Lesen(const fs::path& datei, const Grenzen& grenzen = {}) {
    std::vector<GeleseneSeite> seiten;
    m_fehler = NeuerSeitenleser(grenzen)->lesen(datei, [&](const GeleseneSeite& s) {
      seiten.push_back(s);
      return true;
    });
    return seiten;
  }

  fs::path m_dir;
  std::optional<std::string> m_fehler;
};

using Symbole = std::vector<std::string>;

// Symbols are compared after sorting, since only which symbols a page holds is checked, not their
// order. Blank pages, a missing PDF page among them, must yield an empty list.
TEST_F(Scanleser, FindsEverySymbolOnEveryPageOfEachKind) {
  const Seite beide = Seite().symbol(Zettel, 60, 150).symbol(Stempel, 500, 1000);
  const Seite gedreht = Seite().symbol(Zettel, 600, 100, true);
  const struct {
    const char* name;
    fs::path datei;
    std::vector<Symbole> seiten;
  } faelle[] = {
      {"png", Datei("a.png", Png(beide)), {{Zettel, Stempel}}},
      {"turnedPng", Datei("b.png", Png(gedreht)), {{Zettel}}},
      {"jpeg", Datei("c.jpg", Jpeg(beide)), {{Zettel, Stempel}}},
      {"multiPageTiff", Tiff("d.tif", {beide, Seite(), gedreht}), {{Zettel, Stempel}, {}, {Zettel}}},
      {"scannedPdf",
       Datei("e.pdf", Pdf({beide, std::nullopt, Seite(), gedreht})),
       {{Zettel, Stempel}, {}, {}, {Zettel}}},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    const std::vector<GeleseneSeite> seiten = Lesen(fall.datei);
    // The message is only printed when the expectation fails, that is, when `m_fehler` holds a
    // value.
    EXPECT_FALSE(m_fehler) << *m_fehler;
    ASSERT_EQ(seiten.size(), fall.seiten.size());
    for (std::size_t i = 0; i < seiten.size(); ++i) {
      EXPECT_EQ(seiten[i].nummer, static_cast<int>(i) + 1);
      EXPECT_EQ(seiten[i].seitenzahl, static_cast<int>(fall.seiten.size()));
      EXPECT_FALSE(seiten[i].fehler);
      Symbole gefunden = seiten[i].symbole;
      std::sort(gefunden.begin(), gefunden.end());
      Symbole erwartet = fall.seiten[i];
      std::sort(erwartet.begin(), erwartet.end());
      EXPECT_EQ(gefunden, erwartet) << "page " << i + 1;
    }
  }
}

TEST_F(Scanleser, DamagedAndForeignFilesGiveAMessageAndNoPages) {
  const Bytes pdf = Pdf({Seite().symbol(Zettel, 60, 150)});
  const Bytes jpeg = Jpeg(Seite().symbol(Zettel, 60, 150));
  const Bytes png = Png(Seite());
  const struct {
    const char* name;
    std::string inhalt;
    const char* meldung;
  } faelle[] = {
      {"empty", "", "weder eine PDF-Datei"},
      {"text", "Wahlzettel", "weder eine PDF-Datei"},
      {"pdfHeaderOnly", "%PDF-1.4\n", "PDF-Datei ist beschädigt"},
      {"pdfWithoutPages", "%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\ntrailer << /Root 1 0 R >>\n%%EOF\n",
       "PDF-Datei"},
      {"pngHeaderAndJunk", std::string(png.begin(), png.begin() + 8) + std::string(500, 'x'),
       "PNG-Bild ist beschädigt"},
      {"pngCutShort", std::string(png.begin(), png.begin() + static_cast<long>(png.size() / 2)),
       "PNG-Bild ist beschädigt"},
      {"jpegHeaderAndJunk", std::string(jpeg.begin(), jpeg.begin() + 3) + std::string(500, 'x'),
       "JPEG-Bild ist beschädigt"},
      {"tiffHeaderAndJunk", std::string("II*\0", 4) + std::string(500, '\xFF'), "TIFF-Bild ist beschädigt"},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    // The files have no extension, so the kinds named in the expected messages must be told from
    // the bytes themselves.
    const std::vector<GeleseneSeite> seiten = Lesen(Datei(fall.name, Bytes(fall.inhalt.begin(), fall.inhalt.end())));
    ASSERT_TRUE(m_fehler);
    EXPECT_NE(m_fehler->find(fall.meldung), std::string::npos) << *m_fehler;
    EXPECT_TRUE(seiten.empty());
  }
  // Cut short, a PDF or a JPEG still gives what can be read of it, and nothing breaks.
  for (const Bytes& ganz : {pdf, jpeg}) {
    // Three quarters of each file is kept. Each page read from it may show the one painted symbol
    // or none, but never more.
    const Bytes halb(ganz.begin(), ganz.begin() + static_cast<long>(ganz.size() * 3 / 4));
    for (const GeleseneSeite& s : Lesen(Datei("halb", halb))) {
      EXPECT_LE(s.symbole.size(), 1U);
    }
  }
  // A path that does not exist still yields a message rather than an empty result.
  Lesen(m_dir / "fehlt.pdf");
  ASSERT_TRUE(m_fehler);
  EXPECT_NE(m_fehler->find("gibt es nicht"), std::string::npos);
}

TEST_F(Scanleser, BoundsAndAStoppingReceiverLimitWhatIsRead) {
  const Seite zettel = Seite().symbol(Zettel, 60, 150);
  const fs::path pdf = Datei("drei.pdf", Pdf({zettel, zettel, zettel}));

  // Three pages with a limit of 2: two pages are delivered, and the file reports what was left
  // out.
  EXPECT_EQ(Lesen(pdf, Mit(&Grenzen::maxSeiten, 2)).size(), 2U);
  ASSERT_TRUE(m_fehler);
  EXPECT_EQ(*m_fehler, "Die PDF-Datei hat 3 Seiten; gelesen wurden nur die ersten 2.");

  // 827 × 1169 is 966,763 pixels, far above 1000. In a PDF each of the three pages still arrives,
  // each with its own error, while a PNG or JPEG of that size fails as a whole file.
  const std::vector<GeleseneSeite> klein = Lesen(pdf, Mit(&Grenzen::maxPixel, std::int64_t{1000}));
  ASSERT_EQ(klein.size(), 3U);
  EXPECT_EQ(klein[0].fehler, "Die Seite ist zu groß, um sie zu lesen.");
  Lesen(Datei("gross.png", Png(zettel)), Mit(&Grenzen::maxPixel, std::int64_t{1000}));
  ASSERT_TRUE(m_fehler);
  EXPECT_NE(m_fehler->find("827 × 1169 Pixeln zu groß"), std::string::npos) << *m_fehler;
  Lesen(Datei("gross.jpg", Jpeg(zettel)), Mit(&Grenzen::maxPixel, std::int64_t{1000}));
  ASSERT_TRUE(m_fehler);
  EXPECT_NE(m_fehler->find("JPEG-Bild ist zu groß"), std::string::npos) << *m_fehler;
  // The PDF of three JPEG pages is far more than 100 bytes, so the whole file is refused.
  Lesen(pdf, Mit(&Grenzen::maxBytes, std::size_t{100}));
  ASSERT_TRUE(m_fehler);
  EXPECT_NE(m_fehler->find("zu groß"), std::string::npos) << *m_fehler;

  // Stopped after the first page, with pages decoded on several threads.
  int erhalten = 0;
  // The receiver returns false after the first page. Even with three decoding threads only that
  // page is delivered, and stopping this way is not an error.
  EXPECT_FALSE(NeuerSeitenleser(Mit(&Grenzen::threads, 3U))->lesen(pdf, [&](const GeleseneSeite& s) {
    ++erhalten;
    EXPECT_EQ(s.symbole, Symbole{Zettel});
    return false;
  }));
  EXPECT_EQ(erhalten, 1);

  // From memory, of a kind given.
  const Bytes png = Png(zettel);
  std::vector<GeleseneSeite> seiten;
  EXPECT_FALSE(AusSpeicherLesen(png, Dateiart::Png, [&](const GeleseneSeite& s) {
    seiten.push_back(s);
    return true;
  }));
  ASSERT_EQ(seiten.size(), 1U);
  EXPECT_EQ(seiten[0].symbole, Symbole{Zettel});
  // The same PNG bytes, read as the JPEG kind the caller gave, yield an error.
  EXPECT_TRUE(AusSpeicherLesen(png, Dateiart::Jpeg, [](const GeleseneSeite&) { return true; }));
}

}  // namespace
}  // namespace kelvaro::leser
