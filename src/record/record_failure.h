#pragma once

namespace vantrel {

// Why a replay's recorded battle could not be read. The page turns the kind
// into the user's words; the reader only says what it found.
enum class RecordFailure {
    NotAReplay,      // no replay signature
    NoRecord,        // the file ends with its blocks
    Truncated,       // a length reaches past the end of the file
    TooLarge,        // the declared size is beyond what any battle holds
    Corrupt,         // the stream does not inflate to its declared size
    BrokenPackets,   // a packet runs past the end of the stream
    UnknownVersion,  // the health method of this game version is not known and cannot be learnt
    NoAuthor,        // the start record names no vehicle of the replay's author
};

}  // namespace vantrel
