// Faults of the add-in's use of the UI that a real MFC build would only assert in a debug
// run: a DDX on a control the template does not have, a window subclassed twice, a
// Create on a dialog that is open, a failed ASSERT ... They are kept in a list (and
// journalled as notes) so that tests can assert that a command ran without any.
#pragma once

#include <string>
#include <vector>

namespace mfc {

void RecordFault(const std::string& text);
const std::vector<std::string>& UiFaults();
void ClearUiFaults();

}  // namespace mfc
