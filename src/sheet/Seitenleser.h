#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro {

// Reading symbols from scanned pages: a PDF, or a PNG, JPEG or TIFF image, goes in; per
// page the texts of the Code 128 symbols found on it come out. What reads the pixels sits
// outside the model (src/leser); the model and its tests see only this interface.

enum class Dateiart { Pdf, Png, Jpeg, Tiff, Unbekannt };

// The kind of a file by its first bytes; `Unbekannt` for anything else.
Dateiart DateiartErkennen(std::span<const std::uint8_t> anfang);

// One page of a file, numbered from 1, with the number of pages of the file.
struct GeleseneSeite {
  int nummer = 0;
  int seitenzahl = 0;
  // The texts of the Code 128 symbols on the page, UTF-8 (each symbol character as the
  // Latin-1 character of its code), in the order they were found, each once.
  std::vector<std::string> symbole;
  // Why the page could not be read at all (rendering failed, too large); no symbols then.
  std::optional<std::string> fehler;
};

// Receives each page as soon as it is read, in page order; false stops the file.
using SeitenEmpfaenger = std::function<bool(const GeleseneSeite&)>;

class Seitenleser {
 public:
  virtual ~Seitenleser() = default;
  // Reads every page of a file. Nothing (after every page went to `empfaenger`, or it
  // stopped) or, when the file as a whole cannot be read, a German error message.
  virtual std::optional<std::string> lesen(const std::filesystem::path& datei, const SeitenEmpfaenger& empfaenger) = 0;
};

// A sheet's barcode carries 27 printable characters; other symbols on a page (a copier's
// job stamp, a parcel label) are not a sheet's.
bool IstWahlzettelSymbol(std::string_view symboltext);

}  // namespace kelvaro
