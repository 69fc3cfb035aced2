/*
 * Recognises scan file kinds by their leading bytes and tells a sheet's barcode text from other
 * symbols by its length and characters. Image signatures are checked first; PDF is only the
 * fallback search.
 */
#include "sheet/Seitenleser.h"

#include "plan/Windows1252.h"

#include <algorithm>

namespace kelvaro {

namespace {

bool BeginntMit(std::span<const std::uint8_t> daten, std::initializer_list<std::uint8_t> anfang) {
  return daten.size() >= anfang.size() && std::equal(anfang.begin(), anfang.end(), daten.begin());
}

}  // namespace

Dateiart DateiartErkennen(std::span<const std::uint8_t> anfang) {
  if (BeginntMit(anfang, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'})) {
    return Dateiart::Png;
  }
  if (BeginntMit(anfang, {0xFF, 0xD8, 0xFF})) {
    return Dateiart::Jpeg;
  }
  if (BeginntMit(anfang, {'I', 'I', 42, 0}) || BeginntMit(anfang, {'M', 'M', 0, 42})) {
    return Dateiart::Tiff;
  }
  // A PDF may carry a little junk before its header; readers look in the first kilobyte.
  constexpr std::string_view pdfKopf = "%PDF-";
  // The "%PDF-" header may start anywhere in the first 1024 bytes, or in fewer if the span is
  // shorter.
  const auto kopfbereich = anfang.first(std::min<std::size_t>(anfang.size(), 1024));
  if (std::search(kopfbereich.begin(), kopfbereich.end(), pdfKopf.begin(), pdfKopf.end(),
                  [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); }) != kopfbereich.end()) {
    return Dateiart::Pdf;
  }
  return Dateiart::Unbekannt;
}

// Invalid UTF-8 fails first. Then exactly 27 code points are needed, none a C0 control, DEL or C1
// control, so a tab anywhere rejects the symbol.
bool IstWahlzettelSymbol(std::string_view symboltext) {
  if (!IstUtf8(symboltext)) {
    return false;
  }
  const std::u32string zeichen = Utf8Zeichen(symboltext);
  return zeichen.size() == 27 && std::all_of(zeichen.begin(), zeichen.end(), [](char32_t c) {
           return c >= U' ' && c != U'\x7F' && !(c >= U'\x80' && c <= U'\x9F');
         });
}

}  // namespace kelvaro
