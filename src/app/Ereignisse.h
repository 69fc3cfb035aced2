#pragma once

#include "plan/Kelvaro2027G9.h"

#include <optional>
#include <string>

namespace kelvaro {

// Applies one user action "STEUERELEMENT=WERT" to a control of the main window, as a user
// would: a choice box picks one of its items, a check box takes 1 or 0, a button is clicked
// with an empty value, an edit field is typed into one character at a time. A German message
// when the action is impossible (also for a text that is not UTF-8 and a value that is no
// item of the box, the message lists the items); nothing is changed then.
std::optional<std::string> EreignisAnwenden(TForm1& fenster, const std::string& ereignis);

}  // namespace kelvaro
