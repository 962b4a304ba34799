/*
 * Forks a child whose rename system calls stop in the kernel until the parent answers them. The
 * child installs a seccomp filter on its own thread and passes the filter's listener descriptor to
 * the parent over a socket pair. The parent first waits for that descriptor and then for the first
 * notification, whose id it keeps. Finish answers that one and those that follow until the child
 * ends, so WaitForRename has to come before it when a test wants to act during the hold.
 */
#include "tests/launcher/HeldRenames.h"

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <exception>
#include <stdexcept>

namespace PackageRoadTest {
namespace {

using Clock = std::chrono::steady_clock;

// Clamped at 0 because poll takes a negative timeout as "wait for ever".
int MillisecondsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Makes the renames of the calling thread (and of the threads it starts) wait for a listener; the listener's
// descriptor, or -1 when the system cannot.
int HoldRenamesOfThisThread() {
#if defined(__x86_64__)
    // Jump operands count the instructions to skip: a match on rename at index 4 skips 3 and lands
    // on index 8, the notification. A foreign architecture is let through at index 2, since its
    // call numbers mean other calls.
    std::array<sock_filter, 9> program{{
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_rename, 3, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_renameat, 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_renameat2, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF),
    }};
    sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    // Without this flag the kernel refuses a filter from a process that lacks CAP_SYS_ADMIN.
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return -1;
    return static_cast<int>(::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &filter));
#else
    return -1;
#endif
}

// Sends `fd` (none when negative) over `socket`.
void SendDescriptor(int socket, int fd) {
    // A descriptor has to travel with at least one byte of data; the byte also tells the receiver
    // whether one is attached.
    char flag = fd >= 0 ? 1 : 0;
    iovec data{&flag, 1};
    msghdr message{};
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    alignas(cmsghdr) std::array<char, CMSG_SPACE(sizeof(int))> control{};
    if (fd >= 0) {
        message.msg_control = control.data();
        message.msg_controllen = control.size();
        cmsghdr* header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(header), &fd, sizeof(int));
    }
    static_cast<void>(::sendmsg(socket, &message, 0));
}

// The descriptor sent over `socket`, -1 when none came.
int ReceiveDescriptor(int socket) {
    char flag = 0;
    iovec data{&flag, 1};
    msghdr message{};
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    alignas(cmsghdr) std::array<char, CMSG_SPACE(sizeof(int))> control{};
    message.msg_control = control.data();
    message.msg_controllen = control.size();
    // A closed peer gives 0 bytes and an unsupported system gives flag 0; both end as -1.
    if (::recvmsg(socket, &message, 0) != 1 || flag == 0) return -1;
    cmsghdr* header = CMSG_FIRSTHDR(&message);
    if (!header || header->cmsg_type != SCM_RIGHTS) return -1;
    int fd = -1;
    std::memcpy(&fd, CMSG_DATA(header), sizeof(int));
    return fd;
}

// Takes the next waiting system call of the listener; false when none is there.
bool Receive(int listener, std::uint64_t& id) {
    // Zeroed because the kernel rejects a notification buffer that holds other values.
    seccomp_notif notification{};
    if (::ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, &notification) != 0) return false;
    id = notification.id;
    return true;
}

// Lets a waiting system call run as it would have.
void Continue(int listener, std::uint64_t id) {
    // The error and value fields stay 0, which the continue flag requires.
    seccomp_notif_resp response{};
    response.id = id;
    response.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
    static_cast<void>(::ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, &response));
}

}  // namespace

HeldRenames::HeldRenames(const std::function<int(const Hold& hold)>& child) {
    std::array<int, 2> sockets{};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets.data()) != 0) {
        throw std::runtime_error("held renames: no socket pair");
    }
    _pid = ::fork();
    if (_pid < 0) throw std::runtime_error("held renames: cannot fork");
    if (_pid == 0) {
        ::close(sockets[0]);
        // The child may call `hold` once per frame; only the first call installs a filter and
        // sends the descriptor.
        bool sent = false;
        auto hold = [&] {
            if (sent) return;
            sent = true;
            SendDescriptor(sockets[1], HoldRenamesOfThisThread());
        };
        // 1 is replaced by what `child` returns, 2 marks an exception. Leaving through _exit keeps
        // the child out of the parent's test run and exit handlers.
        int status = 1;
        try {
            status = child(hold);
        } catch (...) {
            status = 2;
        }
        ::_exit(status);
    }
    ::close(sockets[1]);
    _socket = sockets[0];
}

HeldRenames::~HeldRenames() {
    // Finish sets _pid to -1 once it has reaped the child, so no signal goes to an id that may
    // belong to another process by now. The child dies before the listener closes, so its held
    // rename does not return to it with an error.
    if (_pid > 0) {
        ::kill(_pid, SIGKILL);
        ::waitpid(_pid, nullptr, 0);
    }
    if (_listener >= 0) ::close(_listener);
    if (_socket >= 0) ::close(_socket);
}

HeldRenames::Wait HeldRenames::WaitForRename(std::chrono::milliseconds limit) {
    // One deadline covers both waits: with a limit of 20 s and a descriptor after 5 s, 15 s remain
    // for the rename.
    const Clock::time_point deadline = Clock::now() + limit;
    pollfd socket{_socket, POLLIN, 0};
    if (::poll(&socket, 1, MillisecondsLeft(deadline)) != 1) return Wait::TimedOut;
    _listener = ReceiveDescriptor(_socket);
    if (_listener < 0) return Wait::Unsupported;
    pollfd listener{_listener, POLLIN, 0};
    // A listener that only hangs up wakes poll without POLLIN; there is no call to take then.
    if (::poll(&listener, 1, MillisecondsLeft(deadline)) != 1 || !(listener.revents & POLLIN)) return Wait::TimedOut;
    _holding = Receive(_listener, _held);
    return _holding ? Wait::Held : Wait::TimedOut;
}

int HeldRenames::Finish(std::chrono::milliseconds limit) {
    const Clock::time_point deadline = Clock::now() + limit;
    if (_holding) Continue(_listener, _held);
    _holding = false;
    // Readable once the child has ended.
    const int process = static_cast<int>(::syscall(SYS_pidfd_open, _pid, 0));
    if (process < 0) return -1;
    std::array<pollfd, 2> watched{{{process, POLLIN, 0}, {_listener, POLLIN, 0}}};
    const nfds_t count = _listener >= 0 ? 2 : 1;
    // Later renames are held too, so they are answered here until the process descriptor reports
    // the end. A hung-up listener gets descriptor -1, which poll skips; otherwise poll would
    // return at once each time round.
    while (!(watched[0].revents & POLLIN) && MillisecondsLeft(deadline) > 0) {
        if (::poll(watched.data(), count, MillisecondsLeft(deadline)) <= 0) continue;
        std::uint64_t id = 0;
        if ((watched[1].revents & POLLIN) && Receive(_listener, id)) Continue(_listener, id);
        // The listener hangs up when the child ends; the process descriptor says so too.
        if (watched[1].revents & POLLHUP) watched[1].fd = -1;
    }
    ::close(process);
    int status = 0;
    // waitpid runs only after the end was seen, so it cannot block past the limit. On a timeout
    // _pid stays set and the destructor ends the child.
    if (!(watched[0].revents & POLLIN) || ::waitpid(_pid, &status, 0) != _pid) return -1;
    _pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace PackageRoadTest
