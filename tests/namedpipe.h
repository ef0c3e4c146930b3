#pragma once
// A named pipe for tests of code that must never wait on one. Opening a pipe waits for its other
// end, and reading one waits for a writer: code that does either would hang its test. The guard
// frees such code after a generous while, by opening the other end itself, so that the test
// fails with that finding instead of hanging.

#include <QString>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class NamedPipe {
public:
    // Makes the pipe; made() tells whether that worked.
    explicit NamedPipe(QString path)
        : m_path(std::move(path))
    {
        m_made = ::mkfifo(m_path.toLocal8Bit().constData(), 0600) == 0;
        // Code freed from waiting may write to a pipe nobody reads: an error, not the end of the
        // test program.
        std::signal(SIGPIPE, SIG_IGN);
    }

    bool made() const { return m_made; }
    const QString& path() const { return m_path; }

    // Runs action; true when it waited on the pipe and had to be freed.
    bool waitedOn(const std::function<void()>& action)
    {
        std::mutex mutex;
        std::condition_variable finished;
        bool done = false;
        bool freed = false;
        std::thread guard([&] {
            std::unique_lock lock(mutex);
            auto patience = std::chrono::seconds(30);
            while (!finished.wait_for(lock, patience, [&] { return done; })) {
                // Both ends at once never waits; closing at once leaves no writer to wait for.
                const int end = ::open(m_path.toLocal8Bit().constData(), O_RDWR | O_NONBLOCK);
                if (end >= 0)
                    ::close(end);
                freed = true;
                patience = std::chrono::seconds(1);
            }
        });
        action();
        {
            const std::lock_guard lock(mutex);
            done = true;
        }
        finished.notify_one();
        guard.join();
        return freed;
    }

private:
    QString m_path;
    bool m_made = false;
};

// A named pipe at the path when one is wanted.
inline std::optional<NamedPipe> namedPipeIf(bool wanted, const QString& path)
{
    std::optional<NamedPipe> pipe;
    if (wanted)
        pipe.emplace(path);
    return pipe;
}

// Runs action, under the pipe's guard if there is a pipe; true when it waited on the pipe.
inline bool waitedOn(std::optional<NamedPipe>& pipe, const std::function<void()>& action)
{
    if (pipe)
        return pipe->waitedOn(action);
    action();
    return false;
}
