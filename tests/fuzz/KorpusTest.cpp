// Every input of the fuzz corpus, the fuzzers' reproducers included, runs through its
// target in the regular build, so that a mended crash stays mended without clang.
#include "fuzz/Ziele.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace kelvaro::fuzz {
namespace {

std::vector<std::uint8_t> Inhalt(const std::filesystem::path& pfad) {
  std::ifstream datei(pfad, std::ios::binary);
  return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

class Korpus : public testing::TestWithParam<FuzzZiel> {};

TEST_P(Korpus, EveryInputKeepsItsProperties) {
  const std::filesystem::path ordner = std::filesystem::path(KELVARO_FUZZ_KORPUS) / GetParam().name;
  ASSERT_TRUE(std::filesystem::is_directory(ordner)) << ordner;
  int eingaben = 0;
  for (const auto& eintrag : std::filesystem::directory_iterator(ordner)) {
    SCOPED_TRACE(eintrag.path().filename().string());
    const std::vector<std::uint8_t> daten = Inhalt(eintrag.path());
    GetParam().ziel(daten.data(), daten.size());  // a broken property aborts the test program
    ++eingaben;
  }
  EXPECT_GT(eingaben, 0) << "the corpus of " << GetParam().name << " is empty";
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Korpus, testing::ValuesIn(FuzzZiele().begin(), FuzzZiele().end()),
                         [](const testing::TestParamInfo<FuzzZiel>& ziel) { return std::string(ziel.param.name); });

}  // namespace
}  // namespace kelvaro::fuzz
