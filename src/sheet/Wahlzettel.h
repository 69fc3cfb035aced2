#pragma once

#include "evaluation/Abgeleitet.h"
#include "plan/Laufbahn.h"
#include "plan/Laufzeit.h"
#include "ui/Platform.h"
#include "ui/Printer.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace kelvaro {

// The selection sheet: one page with the school, the kind of sheet, the name, the plan in
// words, the submission box, the check codes, the grade table, date and time, the
// signature line, the payload numbers and the barcode. Positions are in page units of one
// twentieth of the printable width.
//
// Prints one sheet of a plan, dated with the moment of printing; nothing when the printer's
// job cannot begin (the print dialog was cancelled). Returns the payload numbers printed
// above the barcode, or an empty text when nothing was printed: the job did not begin or
// the printer could not finish it (`Printer::fehler` tells why).
std::string WahlZettelDruck(ui::Printer& drucker, const Laufbahn& laufbahn, const Abgeleitet& abgeleitet,
                            const Laufzeit& laufzeit, const ui::Datum& heute, const ui::Uhrzeit& zeit);

// The rules "Drucken" applies to the names on a sheet, each rule to all names before the
// next: only letters (A-Z, a-z, Ä Ö Ü ä ö ü ß and the vowels with grave or acute accent),
// spaces, '*' and '-'; an upper-case letter first (A-Z, Ä, Ö, Ü); no space at the end.
// Bytes that are not UTF-8 are no letters. An empty name breaks none of these rules
// (whether a name is given is asked on its own). The message of the first rule broken.
std::optional<std::string> NamenPruefen(std::initializer_list<std::string_view> namen);

}  // namespace kelvaro
