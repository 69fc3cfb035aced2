#pragma once

#include "sheet/Seitenleser.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kelvaro::leser {

// What one file may cost at most, so that a damaged or hostile file can neither hang the
// pile nor exhaust memory.
struct Grenzen {
  std::size_t maxBytes = std::size_t{1} << 30;  // the file itself
  int maxSeiten = 2000;                         // pages read; a longer file reports the rest
  std::int64_t maxPixel = 40'000'000;           // one page image (A4 at 600 dpi is 35 million)
  unsigned threads = 0;                         // pages decoded at once; 0: one per core
};

// The page reader of the command line and the desktop: PDF pages rendered with Poppler,
// PNG, JPEG and TIFF images decoded with libpng, libjpeg and libtiff, the symbols found
// with ZXing.
std::unique_ptr<Seitenleser> NeuerSeitenleser(const Grenzen& grenzen = {});

// The same from bytes in memory, of a kind given or recognised from the first bytes.
std::optional<std::string> AusSpeicherLesen(std::span<const std::uint8_t> daten, Dateiart art,
                                            const SeitenEmpfaenger& empfaenger, const Grenzen& grenzen = {});

// The Code 128 symbols on one grey image (one byte a pixel, `zeilenabstand` bytes a row).
std::vector<std::string> SymboleLesen(const std::uint8_t* grau, int breite, int hoehe, int zeilenabstand);

// The resolutions a PDF page is rendered at, in order, until a sheet's symbol is found. A
// copier's page is one scanned image, and rendering above its own resolution blurs the
// bars: 200 dpi first, then lower and higher.
inline constexpr double PdfAufloesungen[] = {200.0, 150.0, 300.0};

}  // namespace kelvaro::leser
