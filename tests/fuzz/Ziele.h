#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <span>
#include <string_view>

namespace kelvaro::fuzz {

// A fuzz target takes any bytes and must neither crash, hang nor break the property it
// states; a broken property aborts, so that libFuzzer keeps the input as a reproducer.
using Ziel = void (*)(const std::uint8_t* daten, std::size_t groesse);

struct FuzzZiel {
  std::string_view name;  // the corpus folder and the fuzz executable's suffix
  Ziel ziel;
};

// Bytes as a plan file: loaded as "Öffnen" does, shown, checked, saved, loaded again; the
// reloaded plan is the saved one.
void PlandateiZiel(const std::uint8_t* daten, std::size_t groesse);
// Lines as `edit --event` values, applied to the main window one after another; the plan
// and the check report can be shown after each.
void EreignisseZiel(const std::uint8_t* daten, std::size_t groesse);
// Bytes as a plan file, then its barcode payload: 27 printable characters, and a scanner
// typing them gives back the same payload.
void BarcodeZiel(const std::uint8_t* daten, std::size_t groesse);
// Bytes as a stage's name list (either encoding), then matched against names from the list.
void NamenslisteZiel(const std::uint8_t* daten, std::size_t groesse);
// Bytes as what a scanner typed into the scan field of teacher mode, keystroke by keystroke.
void ScanZiel(const std::uint8_t* daten, std::size_t groesse);
// Bytes as a scanned file (PDF, PNG, JPEG, TIFF or anything else): its pages come in order,
// their symbol texts and messages are UTF-8.
void SeitenZiel(const std::uint8_t* daten, std::size_t groesse);

std::span<const FuzzZiel> FuzzZiele();

// Test output names a target by its name.
inline void PrintTo(const FuzzZiel& ziel, std::ostream* os) {
  *os << ziel.name;
}

}  // namespace kelvaro::fuzz
