#pragma once
// Share modes across processes. Every open of a file takes shared OFD locks on bytes far past any
// data: one byte per access it has (read, write, delete) and one per access it denies to others.
// An open conflicts when someone denies an access it wants, or has an access it does not share.
// A brief exclusive flock on the file makes the test and the taking one step.

#include <string>

namespace mvplatform {

enum ShareAccess : unsigned { kShareRead = 1, kShareWrite = 2, kShareDelete = 4, kShareAll = 7 };

// Holds the file's gate while it lives.
class ShareGate
{
public:
    explicit ShareGate(int fd);
    ~ShareGate();
    ShareGate(const ShareGate&) = delete;
    ShareGate& operator=(const ShareGate&) = delete;

    // Whether an open with this access and share mode would conflict with the opens of others.
    bool Conflicts(unsigned access, unsigned share) const;
    // Records this descriptor's open; false when the locks cannot be taken (then nothing is taken).
    bool Take(unsigned access, unsigned share) const;

private:
    int m_fd;
    bool m_held = false;
};

// Opens the file only to test or take its share locks; -1 when it cannot be opened.
int OpenForShareProbe(const std::string& posixPath);

} // namespace mvplatform
