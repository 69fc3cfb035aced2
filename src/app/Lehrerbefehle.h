#pragma once

#include "sheet/Seitenleser.h"
#include "ui/Platform.h"

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <vector>

namespace kelvaro {

// What teachers run on a stage directory (the folder that holds "Q1/Schüler Q1.txt" and
// the stage's plan files), without a display.

// `kelvaro scan STAGE_DIR`: standard input is what a barcode scanner typed (UTF-8); every
// character is one keystroke into the scan field, a line break is the scanner's Enter key.
// Every accepted sheet is saved in the stage folder. Prints per processed scan the scan
// label and, when accepted, the save name; with `json` one JSON object per scan and line.
// Exit 0 when every scan was accepted and nothing is left in the field, 1 otherwise.
int ScanBefehl(const std::filesystem::path& stufenverzeichnis, const ui::Datum& heute, std::optional<int> stufe,
               bool json, std::istream& in, std::ostream& out, std::ostream& err);

// `kelvaro einlesen STAGE_DIR FILE...`: the sheets' barcodes on scanned pages (PDF, PNG,
// JPEG, TIFF), each scanned as `scan` scans what a scanner typed, and saved in the stage
// folder. One line per sheet (file, page, what `scan` prints), per foreign barcode, per page
// without a sheet's barcode and per file that cannot be read; with `json` one JSON object
// per line, as `scan --json` with the source's "Quelldatei" and "Seite". With `fortschritt`
// (standard error is a terminal) a line on `err` says which page of how many is read.
// Exit 0 when every page gave accepted sheets, 1 otherwise.
int EinlesenBefehl(const std::filesystem::path& stufenverzeichnis, const std::vector<std::filesystem::path>& dateien,
                   const ui::Datum& heute, std::optional<int> stufe, bool json, Seitenleser& leser, bool fortschritt,
                   std::ostream& out, std::ostream& err);

// `kelvaro stage STAGE_DIR`: the year group: every plan file of the stage checked, then the
// students of the name list without a plan file; an aligned table or, with `csv`, CSV.
// Exit 0 when every plan is clean and every listed student has one, 1 otherwise.
int StageBefehl(const std::filesystem::path& stufenverzeichnis, const ui::Datum& heute, std::optional<int> stufe,
                bool csv, std::ostream& out, std::ostream& err);

}  // namespace kelvaro
