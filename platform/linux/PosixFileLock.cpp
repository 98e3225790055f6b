/*
 * Tries to take an exclusive flock without blocking, retrying when a signal interrupts it.
 */
#include "platform/FileLock.h"

#include <sys/file.h>

#include <cerrno>

bool tryLockFileExclusively(int fileDescriptor)
{
    if (fileDescriptor < 0)
        return false;
    int result;
    do
        result = flock(fileDescriptor, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    return result == 0;
}
