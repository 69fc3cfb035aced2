// The libFuzzer entry point of one target, chosen when the fuzz program is built.
#include "fuzz/Ziele.h"

#include <cstdio>
#include <cstdlib>

namespace {

kelvaro::fuzz::Ziel GewaehltesZiel() {
  for (const kelvaro::fuzz::FuzzZiel& ziel : kelvaro::fuzz::FuzzZiele()) {
    if (ziel.name == KELVARO_FUZZ_ZIEL) {
      return ziel.ziel;
    }
  }
  std::fprintf(stderr, "Kein Fuzz-Ziel \"%s\".\n", KELVARO_FUZZ_ZIEL);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  static const kelvaro::fuzz::Ziel ziel = GewaehltesZiel();
  ziel(daten, groesse);
  return 0;
}
