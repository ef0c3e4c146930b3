#pragma once
// A disk that takes a save's line and tells only at its sync that it could not store it, as a file
// system that writes late does when the disk is full or failing: while the object lives, the sync
// of the text files' save fails with the error given.

#include "savedgames/textfile.h"

#include <cerrno>

class FailingSync {
public:
    explicit FailingSync(int error)
    {
        setSyncForTests([error](int) {
            errno = error;
            return -1;
        });
    }
    FailingSync(const FailingSync&) = delete;
    FailingSync& operator=(const FailingSync&) = delete;
    ~FailingSync() { setSyncForTests({}); }
};
