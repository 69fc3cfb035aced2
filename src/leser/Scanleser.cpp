/*
 * Turns a scanned file into pages of decoded Code 128 texts. Bytes from a file or from memory are
 * checked against the Grenzen limits, sorted by kind, and handed to a PDF, PNG/JPEG or TIFF
 * reader. Every reader produces one-byte grey pixels and passes them to SymboleLesen, which runs
 * ZXing once at full size and, if no sheet symbol was found, again at half size. Each page becomes
 * a GeleseneSeite given to the caller's receiver in page order; for PDF and TIFF, a receiver
 * returning false stops the pages that follow. PDF pages are rendered in parallel with one Poppler
 * document per worker, and Seitenfolge restores their order on the calling thread.
 */
#include "leser/Scanleser.h"

#define ZX_USE_UTF8 1
#include <ZXing/BarcodeFormat.h>
#include <ZXing/DecodeHints.h>
#include <ZXing/ImageView.h>
#include <ZXing/ReadBarcode.h>
#include <jpeglib.h>
#include <png.h>
#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-global.h>
#include <poppler/cpp/poppler-image.h>
#include <poppler/cpp/poppler-page-renderer.h>
#include <poppler/cpp/poppler-page.h>
#include <tiffio.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <mutex>
#include <thread>

namespace kelvaro::leser {

namespace {

// A grey image, one byte a pixel, rows without padding.
struct Graubild {
  int breite = 0;
  int hoehe = 0;
  std::vector<std::uint8_t> pixel;
};

// Reads each byte as ISO 8859-1 and writes UTF-8. Bytes below 0x80 stay as they are, and the rest
// become two bytes: 0xE9 gives 0xC3 (0xC0 | 0xE9 >> 6) and then 0xA9 (0x80 | 0xE9 & 0x3F).
std::string Latin1NachUtf8(const std::vector<std::uint8_t>& bytes) {
  std::string text;
  for (std::uint8_t b : bytes) {
    if (b < 0x80) {
      text += static_cast<char>(b);
    } else {
      text += static_cast<char>(0xC0 | (b >> 6));
      text += static_cast<char>(0x80 | (b & 0x3F));
    }
  }
  return text;
}

// True when any text counts as a sheet's symbol by IstWahlzettelSymbol. This is the condition that
// ends the trying of further resolutions and the half-size pass.
bool HatWahlzettelSymbol(const std::vector<std::string>& symbole) {
  return std::any_of(symbole.begin(), symbole.end(), [](const std::string& s) { return IstWahlzettelSymbol(s); });
}

std::string Zahl(std::int64_t n) {
  return std::to_string(n);
}

// Returns nothing when the image fits, otherwise the message. Zero or negative sides are refused
// first. The product is taken in 64 bits, so 8000 × 6000 = 48,000,000 against the default bound of
// 40,000,000 is reported and does not wrap.
std::optional<std::string> PixelGrenze(std::int64_t breite, std::int64_t hoehe, const Grenzen& grenzen) {
  if (breite <= 0 || hoehe <= 0) {
    return "Das Bild hat keine Pixel.";
  }
  if (breite * hoehe > grenzen.maxPixel) {
    return "Das Bild ist mit " + Zahl(breite) + " × " + Zahl(hoehe) + " Pixeln zu groß (höchstens " +
           Zahl(grenzen.maxPixel) + " Pixel).";
  }
  return std::nullopt;
}

// --- PNG ---------------------------------------------------------------------------------

std::optional<std::string> PngLesen(std::span<const std::uint8_t> daten, const Grenzen& grenzen, Graubild& bild) {
  // Uses libpng's simplified API: the header is read first, so the size is checked before any
  // pixel buffer is allocated.
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&png, daten.data(), daten.size()) == 0) {
    // png_image_free releases libpng's internal state on each failure path.
    png_image_free(&png);
    return "Das PNG-Bild ist beschädigt.";
  }
  if (auto fehler = PixelGrenze(png.width, png.height, grenzen)) {
    png_image_free(&png);
    return fehler;
  }
  // Asking for PNG_FORMAT_GRAY makes libpng convert colour to grey and blend alpha onto the
  // background given below. The buffer is then exactly width × height bytes, and a row stride of 0
  // lets libpng compute the stride itself.
  png.format = PNG_FORMAT_GRAY;
  bild.breite = static_cast<int>(png.width);
  bild.hoehe = static_cast<int>(png.height);
  bild.pixel.resize(PNG_IMAGE_SIZE(png));
  png_color hintergrund{255, 255, 255};  // transparent parts as white paper
  if (png_image_finish_read(&png, &hintergrund, bild.pixel.data(), 0, nullptr) == 0) {
    png_image_free(&png);
    return "Das PNG-Bild ist beschädigt.";
  }
  return std::nullopt;
}

// --- JPEG --------------------------------------------------------------------------------

struct JpegFehler {
  // mgr must stay the first member. libjpeg only knows info.err, which points at mgr, and
  // JpegAbbruch casts that pointer back to the whole struct.
  jpeg_error_mgr mgr;
  std::jmp_buf sprung;
};

// Replaces libjpeg's default error_exit, which would end the process. Jumping back to the setjmp
// in JpegDekodieren turns any decoding error into a false result.
[[noreturn]] void JpegAbbruch(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegFehler*>(info->err)->sprung, 1);
}

// Drops libjpeg's warnings and trace messages so that nothing is printed.
void JpegStill(j_common_ptr, int) {}

// Only trivially destructible locals between setjmp and longjmp: the pixels go into a
// vector that lives in the caller, sized before the first row is read.
bool JpegDekodieren(const std::uint8_t* daten, unsigned long laenge, std::int64_t maxPixel,
                    std::vector<std::uint8_t>* pixel, int* breite, int* hoehe, bool* zuGross) {
  jpeg_decompress_struct info;
  JpegFehler fehler;
  info.err = jpeg_std_error(&fehler.mgr);
  fehler.mgr.error_exit = JpegAbbruch;
  fehler.mgr.emit_message = JpegStill;
  // Reached a second time after a longjmp from any libjpeg call below. The decompress object is
  // then destroyed and the image counts as damaged.
  if (setjmp(fehler.sprung) != 0) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, daten, laenge);
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  // Grey output has one component per pixel, so a row is output_width bytes and row n starts at n
  // × output_width.
  info.out_color_space = JCS_GRAYSCALE;
  const std::int64_t pixelzahl = static_cast<std::int64_t>(info.image_width) * info.image_height;
  if (info.image_width == 0 || info.image_height == 0 || pixelzahl > maxPixel) {
    *zuGross = pixelzahl > maxPixel;
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_start_decompress(&info);
  *breite = static_cast<int>(info.output_width);
  *hoehe = static_cast<int>(info.output_height);
  pixel->resize(static_cast<std::size_t>(info.output_width) * info.output_height);
  // Reads one scanline at a time straight into its place in the caller's vector.
  while (info.output_scanline < info.output_height) {
    JSAMPROW zeile = pixel->data() + static_cast<std::size_t>(info.output_scanline) * info.output_width;
    jpeg_read_scanlines(&info, &zeile, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

std::optional<std::string> JpegLesen(std::span<const std::uint8_t> daten, const Grenzen& grenzen, Graubild& bild) {
  bool zuGross = false;
  if (!JpegDekodieren(daten.data(), static_cast<unsigned long>(daten.size()), grenzen.maxPixel, &bild.pixel,
                      &bild.breite, &bild.hoehe, &zuGross)) {
    // Turns the decoder's false into the bound message or the damaged message, depending on
    // zuGross.
    return zuGross ? "Das JPEG-Bild ist zu groß (höchstens " + Zahl(grenzen.maxPixel) + " Pixel)."
                   : std::string("Das JPEG-Bild ist beschädigt.");
  }
  return std::nullopt;
}

// --- TIFF --------------------------------------------------------------------------------

struct TiffSpeicher {
  std::span<const std::uint8_t> daten;
  // The read position in the memory stream that libtiff sees through the callbacks below. Seeking
  // can set it past the end, and reads there return 0.
  toff_t stelle = 0;
};

// Copies at most what is left after the current position and moves the position on. A request of
// zero bytes, or one past the end, reads nothing.
tmsize_t TiffLesenAus(thandle_t h, void* puffer, tmsize_t n) {
  auto* s = static_cast<TiffSpeicher*>(h);
  if (n <= 0 || s->stelle >= s->daten.size()) {
    return 0;
  }
  const auto anzahl = std::min<toff_t>(static_cast<toff_t>(n), s->daten.size() - s->stelle);
  std::memcpy(puffer, s->daten.data() + s->stelle, anzahl);
  s->stelle += anzahl;
  return static_cast<tmsize_t>(anzahl);
}

// The stream is only read, so every write reports zero bytes.
tmsize_t TiffSchreiben(thandle_t, void*, tmsize_t) {
  return 0;
}

// SEEK_SET counts from 0, SEEK_CUR from the current position and SEEK_END from the data size. The
// new position is returned.
toff_t TiffSuchen(thandle_t h, toff_t stelle, int woher) {
  auto* s = static_cast<TiffSpeicher*>(h);
  toff_t basis = 0;
  if (woher == SEEK_CUR) {
    basis = s->stelle;
  } else if (woher == SEEK_END) {
    basis = s->daten.size();
  }
  s->stelle = basis + stelle;
  return s->stelle;
}

int TiffSchliessen(thandle_t) {
  return 0;
}

toff_t TiffGroesse(thandle_t h) {
  return static_cast<TiffSpeicher*>(h)->daten.size();
}

// Returning 0 refuses memory mapping, so libtiff reads everything through TiffLesenAus.
int TiffAbbilden(thandle_t, void**, toff_t*) {
  return 0;
}

void TiffFreigeben(thandle_t, void*, toff_t) {}

void TiffStill(const char*, const char*, va_list) {}

// libtiff reports through process-wide handlers; the pile reports in its own words.
void TiffMeldungenAus() {
  // call_once installs the silent handlers once per process, even when several threads open TIFFs
  // at the same time.
  static std::once_flag einmal;
  std::call_once(einmal, [] {
    TIFFSetErrorHandler(TiffStill);
    TIFFSetWarningHandler(TiffStill);
  });
}

void PopplerStill(const std::string&, void*) {}

void PopplerMeldungenAus() {
  static std::once_flag einmal;
  // Does the same once for Poppler's debug and error output.
  std::call_once(einmal, [] { poppler::set_debug_error_function(PopplerStill, nullptr); });
}

// --- Decoding the pages ------------------------------------------------------------------

// Hands pages to the receiver in page order while workers decode them in any order.
class Seitenfolge {
 public:
  // m_fertig marks which slots hold a delivered page. The receiver is held by reference, so it
  // must outlive the sequence.
  Seitenfolge(int seitenzahl, const SeitenEmpfaenger& empfaenger)
      : m_seiten(static_cast<std::size_t>(seitenzahl)),
        m_fertig(static_cast<std::size_t>(seitenzahl), false),
        m_empfaenger(empfaenger) {}

  // The next page to decode (0-based), or nothing when all are taken or the receiver stopped.
  std::optional<int> naechste() {
    // fetch_add gives each index to only one thread. Once m_halt is set, workers take no new page
    // but still finish the one they hold.
    const int i = m_naechste.fetch_add(1);
    if (m_halt.load() || i >= static_cast<int>(m_seiten.size())) {
      return std::nullopt;
    }
    return i;
  }

  // Called by workers. notify_all wakes weitergeben, which waits for one particular index.
  void abliefern(int i, GeleseneSeite seite) {
    std::lock_guard sperre(m_mutex);
    m_seiten[static_cast<std::size_t>(i)] = std::move(seite);
    m_fertig[static_cast<std::size_t>(i)] = true;
    m_bedingung.notify_all();
  }

  // On the calling thread: every page in order to the receiver, until it stops.
  void weitergeben() {
    // Index i is passed on only after indices 0 to i-1. A page that a fast worker finished at
    // index 4 waits in its slot until indices 0 to 3 arrive.
    for (std::size_t i = 0; i < m_seiten.size(); ++i) {
      GeleseneSeite seite;
      {
        std::unique_lock sperre(m_mutex);
        m_bedingung.wait(sperre, [&] { return m_fertig[i]; });
        // The page is moved out under the lock and handed to the receiver without it, so workers
        // can keep delivering in the meantime.
        seite = std::move(m_seiten[i]);
      }
      if (!m_empfaenger(seite)) {
        // Setting m_halt makes naechste refuse any further index.
        m_halt.store(true);
        return;
      }
    }
  }

  void anhalten() { m_halt.store(true); }

 private:
  std::vector<GeleseneSeite> m_seiten;
  std::vector<bool> m_fertig;
  const SeitenEmpfaenger& m_empfaenger;
  std::atomic<int> m_naechste{0};
  std::atomic<bool> m_halt{false};
  std::mutex m_mutex;
  std::condition_variable m_bedingung;
};

unsigned Threadzahl(const Grenzen& grenzen, int seitenzahl) {
  // Uses the threads asked for, or one per core (at least 1 when the core count is unknown). This
  // is clamped to the page count and to 16: 8 cores and 3 pages give 3, and 32 cores and 100 pages
  // give 16.
  unsigned n = grenzen.threads != 0 ? grenzen.threads : std::max(1U, std::thread::hardware_concurrency());
  return std::clamp<unsigned>(n, 1, static_cast<unsigned>(std::max(1, std::min(seitenzahl, 16))));
}

GeleseneSeite BildFehler(int nummer, int seitenzahl, std::string fehler) {
  return {.nummer = nummer, .seitenzahl = seitenzahl, .symbole = {}, .fehler = std::move(fehler)};
}

GeleseneSeite PdfSeiteLesen(const poppler::document& dokument, int index, int seitenzahl, const Grenzen& grenzen) {
  // Tries the resolutions of PdfAufloesungen in turn and collects distinct texts until a sheet's
  // symbol is among them. A failed render just moves on to the next resolution, and the page
  // carries an error only when no render succeeded.
  GeleseneSeite seite{.nummer = index + 1, .seitenzahl = seitenzahl, .symbole = {}, .fehler = std::nullopt};
  const std::unique_ptr<poppler::page> page(dokument.create_page(index));
  if (!page) {
    seite.fehler = "Die Seite kann nicht gelesen werden.";
    return seite;
  }
  const poppler::rectf rahmen = page->page_rect();
  const bool quer = page->orientation() == poppler::page::landscape || page->orientation() == poppler::page::seascape;
  const double breitePt = quer ? rahmen.height() : rahmen.width();
  const double hoehePt = quer ? rahmen.width() : rahmen.height();
  // Written as a negated conjunction so that a NaN side is refused as well.
  if (!(breitePt > 0 && hoehePt > 0)) {
    seite.fehler = "Die Seite hat keine Fläche.";
    return seite;
  }
  poppler::page_renderer renderer;
  renderer.set_image_format(poppler::image::format_gray8);
  renderer.set_render_hint(poppler::page_renderer::antialiasing, true);
  renderer.set_render_hint(poppler::page_renderer::text_antialiasing, true);
  bool gerendert = false;
  for (double aufloesung : PdfAufloesungen) {
    // A page too large for the bound is rendered at the resolution that fits it.
    const double pixel = breitePt * hoehePt * (aufloesung / 72.0) * (aufloesung / 72.0);
    if (pixel > static_cast<double>(grenzen.maxPixel)) {
      // The pixel count grows with the square of the resolution, hence the square root. A 2000 ×
      // 2000 pt page at 300 dpi needs 4,000,000 × (300/72)² ≈ 69.4 million pixels; with the
      // default bound the factor is √(40/69.4) × 0.999 ≈ 0.758, about 227 dpi. The 0.999 keeps the
      // rounded image under the bound.
      aufloesung *= std::sqrt(static_cast<double>(grenzen.maxPixel) / pixel) * 0.999;
    }
    // A page that would only fit at a resolution below 20 dpi is refused rather than rendered.
    if (aufloesung < 20.0) {
      seite.fehler = "Die Seite ist zu groß, um sie zu lesen.";
      return seite;
    }
    const poppler::image bild = renderer.render_page(page.get(), aufloesung, aufloesung);
    // Only gray8 images go on, because SymboleLesen expects one byte per pixel.
    if (!bild.is_valid() || bild.format() != poppler::image::format_gray8) {
      continue;
    }
    gerendert = true;
    std::vector<std::string> symbole = SymboleLesen(reinterpret_cast<const std::uint8_t*>(bild.const_data()),
                                                    bild.width(), bild.height(), bild.bytes_per_row());
    for (std::string& s : symbole) {
      // A text already found at an earlier resolution is not added twice.
      if (std::find(seite.symbole.begin(), seite.symbole.end(), s) == seite.symbole.end()) {
        seite.symbole.push_back(std::move(s));
      }
    }
    if (HatWahlzettelSymbol(seite.symbole)) {
      break;
    }
  }
  if (!gerendert) {
    seite.fehler = "Die Seite kann nicht dargestellt werden.";
  }
  return seite;
}

std::optional<std::string> PdfLesen(std::span<const std::uint8_t> daten, const SeitenEmpfaenger& empfaenger,
                                    const Grenzen& grenzen) {
  PopplerMeldungenAus();
  // load_from_raw_data takes an int length, so data longer than INT_MAX bytes is refused.
  if (daten.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    return "Die PDF-Datei ist zu groß.";
  }
  const auto laden = [&] {
    return std::unique_ptr<poppler::document>(poppler::document::load_from_raw_data(
        reinterpret_cast<const char*>(daten.data()), static_cast<int>(daten.size())));
  };
  // The first document decides whether the file can be used at all. The extra copies for the
  // workers are loaded only after these checks.
  std::unique_ptr<poppler::document> erstes = laden();
  if (!erstes) {
    return "Die PDF-Datei ist beschädigt und kann nicht geöffnet werden.";
  }
  if (erstes->is_locked()) {
    return "Die PDF-Datei ist mit einem Kennwort geschützt.";
  }
  const int alle = erstes->pages();
  if (alle <= 0) {
    return "Die PDF-Datei hat keine Seiten.";
  }
  // Only the first maxSeiten pages are read; the rest are reported in the return value at the end.
  const int seitenzahl = std::min(alle, grenzen.maxSeiten);
  // Poppler's documents are not safe to share between threads: one document per worker,
  // loaded here, one after the other.
  const unsigned threads = Threadzahl(grenzen, seitenzahl);
  std::vector<std::unique_ptr<poppler::document>> dokumente;
  dokumente.push_back(std::move(erstes));
  for (unsigned i = 1; i < threads; ++i) {
    // A copy that fails to load just means one worker fewer. The first document is always there,
    // so at least one worker runs.
    if (auto weiteres = laden()) {
      dokumente.push_back(std::move(weiteres));
    }
  }
  Seitenfolge folge(seitenzahl, empfaenger);
  std::vector<std::thread> arbeiter;
  for (const auto& dokument : dokumente) {
    // Each worker captures its own document as a raw pointer. This is valid because dokumente
    // outlives the threads, which are joined before the return.
    arbeiter.emplace_back([&folge, &grenzen, seitenzahl, doc = dokument.get()] {
      while (const auto i = folge.naechste()) {
        try {
          folge.abliefern(*i, PdfSeiteLesen(*doc, *i, seitenzahl, grenzen));
        } catch (const std::exception&) {  // out of memory in the renderer or the decoder
          // An error page is still delivered, so weitergeben, which waits for this index, does not
          // block.
          folge.abliefern(*i, BildFehler(*i + 1, seitenzahl, "Die Seite kann nicht gelesen werden."));
        }
      }
    });
  }
  folge.weitergeben();
  // No worker takes another index after this point, so the joins below only wait for pages already
  // in progress.
  folge.anhalten();
  // Pages a stopped receiver will not take are still delivered to the sequence, unread.
  for (std::thread& t : arbeiter) {
    t.join();
  }
  // The limit message is returned only after every page read has gone to the receiver.
  if (alle > seitenzahl) {
    return "Die PDF-Datei hat " + Zahl(alle) + " Seiten; gelesen wurden nur die ersten " + Zahl(seitenzahl) + ".";
  }
  return std::nullopt;
}

GeleseneSeite BildSeite(int nummer, int seitenzahl, const Graubild& bild) {
  // Rows of a Graubild have no padding, so the row stride passed is the width.
  return {.nummer = nummer,
          .seitenzahl = seitenzahl,
          .symbole = SymboleLesen(bild.pixel.data(), bild.breite, bild.hoehe, bild.breite),
          .fehler = std::nullopt};
}

std::optional<std::string> TiffLesen(std::span<const std::uint8_t> daten, const SeitenEmpfaenger& empfaenger,
                                     const Grenzen& grenzen) {
  TiffMeldungenAus();
  TiffSpeicher speicher{daten, 0};
  // The mode "r" opens for reading and "m" tells libtiff not to map the file, so all access goes
  // through the memory callbacks above.
  TIFF* tiff = TIFFClientOpen("Scan", "rm", &speicher, TiffLesenAus, TiffSchreiben, TiffSuchen, TiffSchliessen,
                              TiffGroesse, TiffAbbilden, TiffFreigeben);
  if (tiff == nullptr) {
    return "Das TIFF-Bild ist beschädigt.";
  }
  // Count the pages first (a loop of directories ends at the bound).
  int seitenzahl = 0;
  // With three directories and the default bound, the count starts at 1 for the first, reaches 3
  // as two more are read, and stops when the fourth read fails.
  do {
    ++seitenzahl;
  } while (seitenzahl < grenzen.maxSeiten && TIFFReadDirectory(tiff) == 1);
  std::optional<std::string> ergebnis;
  for (int i = 0; i < seitenzahl; ++i) {
    // Each directory is reached again by its index, because the counting loop left libtiff on the
    // last one.
    if (TIFFSetDirectory(tiff, static_cast<tdir_t>(i)) != 1) {
      ergebnis = "Das TIFF-Bild ist beschädigt.";
      break;
    }
    std::uint32_t breite = 0;
    std::uint32_t hoehe = 0;
    // A missing tag leaves the side at 0, and PixelGrenze refuses that.
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &breite);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &hoehe);
    GeleseneSeite seite;
    if (auto fehler = PixelGrenze(breite, hoehe, grenzen)) {
      seite = BildFehler(i + 1, seitenzahl, *fehler);
    } else {
      std::vector<std::uint32_t> rgba(static_cast<std::size_t>(breite) * hoehe);
      // libtiff converts any colour layout to 8-bit RGBA, with the first row at the top.
      if (TIFFReadRGBAImageOriented(tiff, breite, hoehe, rgba.data(), ORIENTATION_TOPLEFT, 0) != 1) {
        seite = BildFehler(i + 1, seitenzahl, "Das TIFF-Bild ist beschädigt.");
      } else {
        Graubild bild{static_cast<int>(breite), static_cast<int>(hoehe), std::vector<std::uint8_t>(rgba.size())};
        for (std::size_t p = 0; p < rgba.size(); ++p) {
          const std::uint32_t c = rgba[p];
          const std::uint32_t a = TIFFGetA(c);
          // Over white paper: what is transparent is white.
          const std::uint32_t grau = (TIFFGetR(c) * 299 + TIFFGetG(c) * 587 + TIFFGetB(c) * 114) / 1000;
          // The grey value is blended toward 255 by the missing alpha. For pure red at alpha 128,
          // grey = 255·299/1000 = 76, and then (76·128 + 255·127)/255 = 165.
          bild.pixel[p] = static_cast<std::uint8_t>((grau * a + 255 * (255 - a)) / 255);
        }
        // Frees the four bytes per pixel before symbol decoding, so only the grey copy is held
        // while ZXing runs.
        rgba = {};
        seite = BildSeite(i + 1, seitenzahl, bild);
      }
    }
    // A receiver returning false stops the reading. ergebnis stays empty, so stopping this way is
    // not an error.
    if (!empfaenger(seite)) {
      break;
    }
  }
  // Reached on every path once the file has been opened, including the break on a damaged
  // directory.
  TIFFClose(tiff);
  return ergebnis;
}

std::optional<std::string> EinzelbildLesen(std::span<const std::uint8_t> daten, Dateiart art,
                                           const SeitenEmpfaenger& empfaenger, const Grenzen& grenzen) {
  Graubild bild;
  // Only Png and Jpeg reach here, and any kind other than Png goes to the JPEG decoder.
  const auto fehler = art == Dateiart::Png ? PngLesen(daten, grenzen, bild) : JpegLesen(daten, grenzen, bild);
  if (fehler) {
    return fehler;
  }
  // A single page, numbered 1 of 1, so the receiver's answer has nothing left to stop.
  empfaenger(BildSeite(1, 1, bild));
  return std::nullopt;
}

class Dateileser : public Seitenleser {
 public:
  explicit Dateileser(const Grenzen& grenzen) : m_grenzen(grenzen) {}

  std::optional<std::string> lesen(const std::filesystem::path& datei, const SeitenEmpfaenger& empfaenger) override {
    std::error_code ec;
    // is_regular_file follows symbolic links. With ec given, a missing or unreadable path yields
    // false instead of an exception.
    if (!std::filesystem::is_regular_file(datei, ec)) {
      return "Die Datei gibt es nicht oder sie ist keine gewöhnliche Datei.";
    }
    const auto groesse = std::filesystem::file_size(datei, ec);
    if (ec) {
      return "Die Datei kann nicht gelesen werden.";
    }
    // The size is checked before anything is allocated, so an oversized file is never read into
    // memory.
    if (groesse > m_grenzen.maxBytes) {
      return "Die Datei ist mit " + Zahl(static_cast<std::int64_t>(groesse)) + " Bytes zu groß.";
    }
    std::ifstream in(datei, std::ios::binary);
    std::vector<std::uint8_t> daten(static_cast<std::size_t>(groesse));
    // If the file shrank after file_size, the full read fails and is reported.
    if (!in || !in.read(reinterpret_cast<char*>(daten.data()), static_cast<std::streamsize>(daten.size()))) {
      return "Die Datei kann nicht gelesen werden.";
    }
    // The kind is recognised from the content, not from the file name.
    return AusSpeicherLesen(daten, Dateiart::Unbekannt, empfaenger, m_grenzen);
  }

 private:
  Grenzen m_grenzen;
};

}  // namespace

namespace {

// Appends each valid Code 128 text from one image to texte, skipping texts already present.
// Try-harder and rotation are on, and the image is not taken as a pure symbol.
void SymboleHinzufuegen(const ZXing::ImageView& bild, std::vector<std::string>& texte) {
  ZXing::DecodeHints hinweise;
  hinweise.setFormats(ZXing::BarcodeFormat::Code128);
  hinweise.setTryHarder(true);
  hinweise.setTryRotate(true);
  hinweise.setIsPure(false);
  // ZXing 1.4 compares the symbols of its downscaled layers with an assertion that a
  // linear symbol read on several lines fails, and Debian builds it with assertions: the
  // downscaled image is tried here instead.
  hinweise.setTryDownscale(false);
  for (const ZXing::Result& ergebnis : ZXing::ReadBarcodes(bild, hinweise)) {
    if (!ergebnis.isValid()) {
      continue;
    }
    const ZXing::ByteArray& bytes = ergebnis.bytes();
    // The symbol's raw bytes are read as Latin-1 and turned into UTF-8.
    std::string text = Latin1NachUtf8(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    if (std::find(texte.begin(), texte.end(), text) == texte.end()) {
      texte.push_back(std::move(text));
    }
  }
}

}  // namespace

std::vector<std::string> SymboleLesen(const std::uint8_t* grau, int breite, int hoehe, int zeilenabstand) {
  std::vector<std::string> texte;
  SymboleHinzufuegen(ZXing::ImageView(grau, breite, hoehe, ZXing::ImageFormat::Lum, zeilenabstand), texte);
  // The half-size pass runs only when the full image gave no sheet symbol and both sides are at
  // least 400 pixels.
  if (HatWahlzettelSymbol(texte) || breite < 400 || hoehe < 400) {
    return texte;
  }
  // Bars blurred at a high resolution read at half of it.
  const int b = breite / 2;
  const int h = hoehe / 2;
  std::vector<std::uint8_t> halb(static_cast<std::size_t>(b) * h);
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* oben = grau + static_cast<std::ptrdiff_t>(2 * y) * zeilenabstand;
    const std::uint8_t* unten = oben + zeilenabstand;
    for (int x = 0; x < b; ++x) {
      halb[static_cast<std::size_t>(y) * b + x] =
          static_cast<std::uint8_t>((oben[2 * x] + oben[2 * x + 1] + unten[2 * x] + unten[2 * x + 1] + 2) / 4);
    }
  }
  // The half image has no padding, so ZXing's default row stride applies. Its texts join those of
  // the full pass without duplicates.
  SymboleHinzufuegen(ZXing::ImageView(halb.data(), b, h, ZXing::ImageFormat::Lum), texte);
  return texte;
}

std::optional<std::string> AusSpeicherLesen(std::span<const std::uint8_t> daten, Dateiart art,
                                            const SeitenEmpfaenger& empfaenger, const Grenzen& grenzen) {
  // The same bound that Dateileser checks, here for callers that pass memory directly.
  if (daten.size() > grenzen.maxBytes) {
    return "Die Datei ist zu groß.";
  }
  if (art == Dateiart::Unbekannt) {
    // If DateiartErkennen also gives Unbekannt, the switch falls through to the message below.
    art = DateiartErkennen(daten);
  }
  switch (art) {
    case Dateiart::Pdf:
      return PdfLesen(daten, empfaenger, grenzen);
    case Dateiart::Png:
    case Dateiart::Jpeg:
      return EinzelbildLesen(daten, art, empfaenger, grenzen);
    case Dateiart::Tiff:
      return TiffLesen(daten, empfaenger, grenzen);
    case Dateiart::Unbekannt:
      break;
  }
  return "Die Datei ist weder eine PDF-Datei noch ein PNG-, JPEG- oder TIFF-Bild.";
}

std::unique_ptr<Seitenleser> NeuerSeitenleser(const Grenzen& grenzen) {
  return std::make_unique<Dateileser>(grenzen);
}

}  // namespace kelvaro::leser
