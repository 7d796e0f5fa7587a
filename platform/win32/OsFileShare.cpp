/*
 * Expresses Windows share modes as one-byte locks owned by the open file description, so other
 * processes see them and they vanish when its last descriptor closes. A caller builds a ShareGate
 * on the descriptor, asks Conflicts, then calls Take with the same masks while the gate still
 * lives; otherwise another opener could slip in between.
 */
#include "win32/OsFileShare.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace mvplatform {

namespace {

constexpr off_t kLockBase = 0x7FFFFFFF00000000LL;
constexpr off_t kHasOffset = 0;  // + bit index: the holder has this access
constexpr off_t kDenyOffset = 8; // + bit index: the holder does not share this access

// Access bytes lie at base + 0 to 2 and deny bytes at base + 8 to 10; denying write (bit 1) is
// base + 9.
off_t LockByte(off_t group, unsigned bitIndex)
{
    return kLockBase + group + static_cast<off_t>(bitIndex);
}

bool SomeoneHolds(int fd, off_t offset)
{
    // Zeroing matters: the OFD commands require l_pid to be 0.
    struct flock lock
    {
    };
    // Asks about a write lock because that clashes even with shared locks. Nothing is taken, and
    // locks of this same open file description do not count.
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = offset;
    lock.l_len = 1;
    if (::fcntl(fd, F_OFD_GETLK, &lock) != 0)
        return false;
    return lock.l_type != F_UNLCK;
}

// Shared, so many opens can mark the same byte. It does not wait, and the descriptor must be open
// for reading.
bool TakeShared(int fd, off_t offset)
{
    struct flock lock
    {
    };
    lock.l_type = F_RDLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = offset;
    lock.l_len = 1;
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

void Drop(int fd, off_t offset)
{
    struct flock lock
    {
    };
    lock.l_type = F_UNLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = offset;
    lock.l_len = 1;
    ::fcntl(fd, F_OFD_SETLK, &lock);
}

} // namespace

ShareGate::ShareGate(int fd) : m_fd(fd)
{
    if (m_fd < 0)
        return;
    int result = 0;
    while ((result = ::flock(m_fd, LOCK_EX)) != 0 && errno == EINTR) {
    }
    m_held = result == 0;
}

ShareGate::~ShareGate()
{
    if (m_held)
        ::flock(m_fd, LOCK_UN);
}

// Reading while sharing only read (1, 1) tests deny-read, has-write and has-delete, so an existing
// writer conflicts.
bool ShareGate::Conflicts(unsigned access, unsigned share) const
{
    if (m_fd < 0)
        return false;
    for (unsigned bit = 0; bit < 3; ++bit) {
        const unsigned mask = 1u << bit;
        if ((access & mask) && SomeoneHolds(m_fd, LockByte(kDenyOffset, bit)))
            return true;
        if (!(share & mask) && SomeoneHolds(m_fd, LockByte(kHasOffset, bit)))
            return true;
    }
    return false;
}

bool ShareGate::Take(unsigned access, unsigned share) const
{
    if (m_fd < 0)
        return false;
    for (unsigned bit = 0; bit < 3; ++bit) {
        const unsigned mask = 1u << bit;
        const bool ok = (!(access & mask) || TakeShared(m_fd, LockByte(kHasOffset, bit))) &&
                        ((share & mask) || TakeShared(m_fd, LockByte(kDenyOffset, bit)));
        if (!ok) {
            // Drops all six bytes, whichever were reached; unlocking a byte that is not locked
            // does no harm.
            for (unsigned undo = 0; undo < 3; ++undo) {
                Drop(m_fd, LockByte(kHasOffset, undo));
                Drop(m_fd, LockByte(kDenyOffset, undo));
            }
            return false;
        }
    }
    return true;
}

int OpenForShareProbe(const std::string& posixPath)
{
    // O_NONBLOCK keeps a FIFO from stalling the open, and O_NOFOLLOW makes a symbolic link fail.
    return ::open(posixPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
}

} // namespace mvplatform
