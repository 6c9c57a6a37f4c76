// The outcome of a records, archive or synchronization file operation.
#pragma once

// Success, or the message of the message table that the window shows.
struct FileOutcome {
    int iMessage = -1; // -1 (kNoMessage): success
    bool Ok() const { return iMessage < 0; }
    static FileOutcome Success() { return {}; }
    static FileOutcome Message(int i) { return FileOutcome{i}; }
};
