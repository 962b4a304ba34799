// A child process whose file renames wait for the parent's word, so that a test can act while the child sits
// between writing a file under a temporary name and renaming it into place.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>

namespace PackageRoadTest {

class HeldRenames {
public:
    // Called by the child on the thread whose renames are to wait from then on (threads it starts later
    // wait too).
    using Hold = std::function<void()>;
    // What WaitForRename saw.
    enum class Wait { Held, Unsupported, TimedOut };

    // Forks a child that runs `child` and exits with what it returns.
    explicit HeldRenames(const std::function<int(const Hold& hold)>& child);
    // Ends the child when it still runs.
    ~HeldRenames();
    HeldRenames(const HeldRenames&) = delete;
    HeldRenames& operator=(const HeldRenames&) = delete;

    // Waits up to `limit` until the child sits in its first held rename. Unsupported when the system cannot
    // hold system calls for another process.
    Wait WaitForRename(std::chrono::milliseconds limit);
    // Lets the held rename and every later one go and waits up to `limit` for the child to end; its exit
    // status, or -1 when it did not end in time or ended on a signal.
    int Finish(std::chrono::milliseconds limit);

private:
    pid_t _pid = -1;
    int _socket = -1;
    int _listener = -1;
    std::uint64_t _held = 0;
    bool _holding = false;
};

}  // namespace PackageRoadTest
