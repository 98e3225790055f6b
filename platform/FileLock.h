#pragma once

// An advisory lock on an open file, so two running copies of the program do not write one file at
// the same time. The POSIX backend is linux/PosixFileLock.cpp; tests use it on temporary files.

// Takes the exclusive lock of the open file descriptor without waiting; false when another
// process holds it (or the file system has no locks). The lock ends when the file is closed.
bool tryLockFileExclusively(int fileDescriptor);
