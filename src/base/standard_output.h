#pragma once

namespace vantrel {

// Makes standard output carry bytes as written: Windows would otherwise turn
// every line feed into CR LF, and a dump must be the same on both systems.
void UseBinaryStandardOutput();

}  // namespace vantrel
