#pragma once
// A write that fails part way, without a full disk or root: while the limit holds, a file of this
// process may not grow beyond it, and a write that would take it further writes what fits and
// then fails with EFBIG. The signal such a write raises, which would end the process, is ignored
// meanwhile, unless the test is that the process ignores it itself. The limit binds every thread
// of the process and is lifted with the object.

#include <csignal>
#include <optional>

#include <sys/resource.h>

class FileSizeLimit {
public:
    enum class Signal { Ignored, LeftAsItIs };

    explicit FileSizeLimit(rlim_t bytes, Signal signal = Signal::Ignored)
    {
        if (signal == Signal::Ignored)
            m_signal = std::signal(SIGXFSZ, SIG_IGN);
        if (::getrlimit(RLIMIT_FSIZE, &m_before) != 0)
            return;
        rlimit limit = m_before;
        limit.rlim_cur = bytes;
        m_held = bytes <= m_before.rlim_max && ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit()
    {
        if (m_held)
            ::setrlimit(RLIMIT_FSIZE, &m_before);
        if (m_signal)
            std::signal(SIGXFSZ, *m_signal);
    }

    // Whether the limit holds.
    bool held() const { return m_held; }

private:
    rlimit m_before{};
    std::optional<void (*)(int)> m_signal; // what the signal did before, where it is ignored here
    bool m_held = false;
};
