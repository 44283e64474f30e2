// What the command-line host does with the signals that would end it.
#pragma once

namespace tarnis_host {

// A file-size limit (ulimit -f) makes a write past it fail (EFBIG) rather than end the host:
// the save that meets it fails whole, naming the file, and puts nothing in place. A signal that
// ends the host (SIGTERM, SIGINT, SIGHUP ...) while a save goes on is said on the standard error,
// naming the save, before the host goes by it as it would have (its journal stays for the next
// session in the folder to settle). A signal ignored by whoever started the host stays ignored.
void TakeSignals();

}  // namespace tarnis_host
