#pragma once
// What a scan says beside its findings, one sentence a note: where the
// function has no value, jumps over zero or cannot be resolved, and where
// the scan may have missed zeros (the budget ran out, the function changes
// faster than the scan samples it, zeros lie closer than its cells). The
// scan window shows the notes and the batch tool prints them, the same
// words for both.

#include <string>
#include <vector>

#include "scan.h"

namespace kalmerostin {

std::vector<std::string> scanNotes(const ScanResult& result);

}  // namespace kalmerostin
