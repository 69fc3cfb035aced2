#pragma once

#include "plan/PlanDatei.h"
#include "sheet/Barcode.h"
#include "sheet/Seitenleser.h"
#include "support/Testprogramm.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace kelvaro::test {

// A page reader without images: per file name the symbol texts of each page, or the
// error of a file (after its pages); a file it does not know does not exist.
struct Zettelleser : Seitenleser {
  std::optional<std::string> lesen(const std::filesystem::path& datei, const SeitenEmpfaenger& empfaenger) override {
    m_gelesen.push_back(datei);
    const auto seiten = m_dateien.find(datei);
    if (seiten == m_dateien.end()) {
      return "Die Datei gibt es nicht.";
    }
    const int zahl = static_cast<int>(seiten->second.size());
    for (int i = 0; i < zahl; ++i) {
      if (!empfaenger({.nummer = i + 1,
                       .seitenzahl = zahl,
                       .symbole = seiten->second[static_cast<std::size_t>(i)],
                       .fehler = std::nullopt})) {
        return std::nullopt;
      }
    }
    const auto fehler = m_dateifehler.find(datei);
    return fehler == m_dateifehler.end() ? std::nullopt : std::optional(fehler->second);
  }

  std::map<std::filesystem::path, std::vector<std::vector<std::string>>> m_dateien;
  std::map<std::filesystem::path, std::string> m_dateifehler;
  std::vector<std::filesystem::path> m_gelesen;
};

// The clean Q1 plan of tests/data with a name.
inline Laufbahn Blatt(const char* vorname, const char* nachname) {
  Laufbahn l;
  PlanDateiLesen(Testdatei("q1-gueltig.abi"), l);
  l.Vorname = vorname;
  l.Nachname = nachname;
  return l;
}

// The characters the barcode of the plan's sheet carries, as a reader finds them.
inline std::string Symboltext(const Laufbahn& l) {
  return BarCodeText(BarCodeWerteErsetzt(BarCodeWerteSetzen(l)));
}

}  // namespace kelvaro::test
