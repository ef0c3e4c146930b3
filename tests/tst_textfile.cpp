// The saved games' text files: the line a save appends, a failed save that leaves its file as it
// was, a file read whole or refused with the system's reason, files that are no regular files
// refused without waiting on them, also when the path changes after it was looked at, the size
// limit held against a source that never ends, and the rule that joins a file's fields.

#include "failingsync.h"
#include "filecontent.h"
#include "filesizelimit.h"
#include "namedpipe.h"
#include "plainsearches.h"

#include "savedgames/textfile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray bytes(std::string_view text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}

QByteArray reasonOf(int error)
{
    return bytes(std::generic_category().message(error));
}

// The reason given for a failure; "(none)" when all went well.
QByteArray reasonOf(const FileFailure& failed)
{
    return failed ? bytes(*failed) : QByteArray("(none)");
}

// The bytes of an open file, read chunk after chunk from the first as a load reads them.
FileFailure readChunks(int descriptor, std::size_t limit, std::string& content)
{
    constexpr std::size_t ChunkSize = 4096;
    content.clear();
    std::string chunk(ChunkSize, '\0');
    for (std::size_t got = ChunkSize; got == ChunkSize;) {
        if (FileFailure failed = readChunk(descriptor, limit, content.size(), chunk.data(), ChunkSize, got))
            return failed;
        content.append(chunk, 0, got);
    }
    return std::nullopt;
}

// A whole file, read as a load reads it, as one version of it.
FileFailure readAll(const std::filesystem::path& path, std::size_t limit, std::string& content)
{
    InputFile file;
    FileVersion version;
    if (FileFailure failed = file.open(path))
        return failed;
    if (FileFailure failed = version.note(file.descriptor()))
        return failed;
    if (FileFailure failed = readChunks(file.descriptor(), limit, content))
        return failed;
    return version.unchanged(file.descriptor());
}

// While it lives, reads hand out no more than `chunk` bytes each, and note how far into the file
// they were asked to read.
struct ShortReads {
    std::size_t reach = 0;
    explicit ShortReads(std::size_t chunk)
    {
        setReadAtForTests([this, chunk](int descriptor, char* into, std::size_t size, off_t offset) {
            reach = std::max(reach, std::size_t(offset) + size);
            return ::pread(descriptor, into, std::min(size, chunk), offset);
        });
    }
    ShortReads(const ShortReads&) = delete;
    ShortReads& operator=(const ShortReads&) = delete;
    ~ShortReads() { setReadAtForTests({}); }
};

// The fields joined in place, the bytes cut into chunks of `chunkSize`.
QByteArray joinedInPlace(std::string_view file, std::size_t chunkSize)
{
    std::string joined;
    JoinState state = JoinState::FieldStart;
    for (std::size_t at = 0; at < file.size(); at += chunkSize) {
        std::string chunk(file.substr(at, chunkSize));
        joined.append(chunk, 0, joinFields(chunk.data(), chunk.size(), state));
    }
    return bytes(joined);
}

// A descriptor closed with the object.
struct Opened {
    int fd = -1;
    Opened(const char* path, int flags)
        : fd(::open(path, flags))
    {
    }
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;
    ~Opened()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// A saved game's record and the line a save makes of it.
constexpr std::string_view Record = "1:52:33:4Game:1:5\\2: /3:4/Time=123%";
const QByteArray RecordLine = '"' + bytes(Record) + "\"\r\n";

// The reason an append gives in a child process whose files may not grow beyond `limit` bytes,
// or nothing when the child could not tell it. Only the child is held to the limit, and only the
// child runs `prepare` first.
std::optional<QByteArray> appendInChild(const std::filesystem::path& path, std::string_view text, rlim_t limit,
                                        const std::function<void()>& prepare = {})
{
    int report[2];
    if (::pipe(report) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(report[0]);
        const FileSizeLimit limited(limit);
        if (prepare)
            prepare();
        const QByteArray reason = limited.held() ? reasonOf(appendQuotedLine(path, text)) : "(no limit)";
        const bool told = ::write(report[1], reason.constData(), std::size_t(reason.size())) == reason.size();
        ::_exit(told ? 0 : 1);
    }
    ::close(report[1]);
    QByteArray reason;
    char piece[256];
    for (ssize_t got; (got = ::read(report[0], piece, sizeof piece)) != 0;) {
        if (got > 0)
            reason.append(piece, got);
        else if (errno != EINTR)
            break;
    }
    ::close(report[0]);
    int status = 0;
    while (child > 0 && ::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    if (child < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return reason;
}

// What another program puts in the place of a file, and where: a signal handler's arguments.
std::array<char, PATH_MAX> theirFile{};
std::array<char, PATH_MAX> theirPlace{};

extern "C" void putTheirFileInPlace(int)
{
    ::rename(theirFile.data(), theirPlace.data());
}

// The names in a folder, broken links included.
QStringList namesIn(const QString& folder)
{
    QStringList names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.toStdString()))
        names << QString::fromStdString(entry.path().filename().string());
    names.sort();
    return names;
}

} // namespace

class TestTextFile : public QObject {
    Q_OBJECT

private:
    std::optional<QTemporaryDir> m_folder; // a fresh one for every row

    // Under the test's folder unless absolute.
    std::filesystem::path at(const QString& name) const
    {
        return (QDir::isAbsolutePath(name) ? name : m_folder->filePath(name)).toStdString();
    }

    // The file `before` holds, at the path or, with `link`, behind a link there; no file for a
    // `before` of "-". The file's own path.
    QString makeFile(const QString& path, const QByteArray& before, bool link) const
    {
        // A link names its file relative to the link's own folder.
        const QString file = link ? m_folder->filePath(QStringLiteral("kept.txt")) : path;
        if (link)
            std::filesystem::create_symlink("kept.txt", path.toStdString());
        if (before != "-")
            writeFile(file, before);
        return file;
    }

private slots:
    void init()
    {
        m_folder.emplace();
        QVERIFY(m_folder->isValid());
    }
    void cleanup() { setBetweenLookAndOpenForTests({}); }

    void appendsOneQuotedLine_data()
    {
        QTest::addColumn<QByteArray>("before"); // "-": no such file yet
        QTest::addColumn<bool>("link");         // the path a link to the file
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("after");

        QTest::newRow("a new file") << QByteArray("-") << false << QByteArray("1:0Game:")
                                    << QByteArray("\"1:0Game:\"\r\n");
        QTest::newRow("a second line") << QByteArray("\"one\"\r\n") << false << QByteArray("two")
                                       << QByteArray("\"one\"\r\n\"two\"\r\n");
        QTest::newRow("a file without its last line end")
            << QByteArray("my notes") << false << QByteArray("two") << QByteArray("my notes\"two\"\r\n");
        QTest::newRow("an empty file") << QByteArray("") << false << QByteArray("") << QByteArray("\"\"\r\n");
        QTest::newRow("a new file behind a link")
            << QByteArray("-") << true << QByteArray("1:0Game:") << QByteArray("\"1:0Game:\"\r\n");
        QTest::newRow("a second line behind a link")
            << QByteArray("\"one\"\r\n") << true << QByteArray("two") << QByteArray("\"one\"\r\n\"two\"\r\n");
    }

    void appendsOneQuotedLine()
    {
        QFETCH(QByteArray, before);
        QFETCH(bool, link);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, after);

        const QString path = m_folder->filePath(QStringLiteral("games.txt"));
        const QString file = makeFile(path, before, link);
        const FileFailure failed = appendQuotedLine(path.toStdString(), text.toStdString());
        QVERIFY2(!failed, failed ? failed->c_str() : "");
        QCOMPARE(contentOf(file), after);
        QCOMPARE(std::filesystem::is_symlink(path.toStdString()), link);
    }

    // A save that fails at any byte of its line, on a full disk or over the limit of a file's
    // size, or at the sync after it, where a file system that writes late tells of a full or
    // failing disk, leaves no torn line for the next save to go on from: an existing file keeps
    // its bytes, and a file the save made is gone again, not the link that led to it.
    void aLineCutShortLeavesTheFileAsItWas_data()
    {
        QTest::addColumn<QByteArray>("before"); // "-": no such file yet
        QTest::addColumn<bool>("link");         // the path a link to the file
        QTest::addColumn<int>("fitting");       // bytes of the line that fit
        QTest::addColumn<int>("syncError");     // how the sync fails; 0: it does not
        QTest::addColumn<QByteArray>("reason");

        const struct {
            const char* name;
            QByteArray before;
            bool link;
        } files[] = {
            {"an existing file", RecordLine, false},
            {"a new file", "-", false},
            {"a new file behind a link", "-", true},
        };
        const struct {
            const char* name;
            qsizetype fitting;
            int syncError;
        } cuts[] = {
            {"cut at the opening quote", 0, 0},
            {"cut at the middle", RecordLine.size() / 2, 0},
            {"cut at the CR", RecordLine.size() - 2, 0},
            {"cut at the LF", RecordLine.size() - 1, 0},
            {"its sync failing with EIO", RecordLine.size(), EIO},
            {"its sync failing with ENOSPC", RecordLine.size(), ENOSPC},
        };
        for (const auto& file : files) {
            for (const auto& cut : cuts) {
                QTest::addRow("%s, %s", file.name, cut.name)
                    << file.before << file.link << int(cut.fitting) << cut.syncError
                    << reasonOf(cut.syncError != 0 ? cut.syncError : EFBIG);
            }
        }
    }

    void aLineCutShortLeavesTheFileAsItWas()
    {
        QFETCH(QByteArray, before);
        QFETCH(bool, link);
        QFETCH(int, fitting);
        QFETCH(int, syncError);
        QFETCH(QByteArray, reason);

        const QString path = m_folder->filePath(QStringLiteral("games.txt"));
        const QString file = makeFile(path, before, link);
        const bool existed = before != "-";
        const QStringList names = namesIn(m_folder->path());

        // The child the save runs in takes the failing sync with it.
        std::optional<FailingSync> failingSync;
        if (syncError != 0)
            failingSync.emplace(syncError);
        const rlim_t limit = rlim_t(existed ? before.size() : 0) + rlim_t(fitting);
        QCOMPARE(appendInChild(path.toStdString(), Record, limit).value_or("(not told)"), reason);
        QCOMPARE(namesIn(m_folder->path()), names);
        if (existed)
            QCOMPARE(contentOf(file), before);
        QCOMPARE(std::filesystem::is_symlink(path.toStdString()), link);
    }

    // Another program puts a file of its own in the place of the file a failing save made, while
    // the save is writing: the save takes its own file back, never the other one.
    void anotherFileInThePlaceOfTheMadeOneIsKept()
    {
        const QString path = m_folder->filePath(QStringLiteral("games.txt"));
        const QString theirs = m_folder->filePath(QStringLiteral("notes.txt"));
        const QByteArray notes("their notes");
        writeFile(theirs, notes);
        QVERIFY(std::size_t(std::max(path.toLocal8Bit().size(), theirs.toLocal8Bit().size())) < theirPlace.size());
        std::strcpy(theirFile.data(), theirs.toLocal8Bit().constData());
        std::strcpy(theirPlace.data(), path.toLocal8Bit().constData());

        // The write that goes beyond the limit raises the signal before it fails.
        const auto swapOnTheWrite = [] {
            struct sigaction swap {};
            swap.sa_handler = putTheirFileInPlace;
            ::sigaction(SIGXFSZ, &swap, nullptr);
        };
        QCOMPARE(appendInChild(path.toStdString(), Record, 0, swapOnTheWrite).value_or("(not told)"), reasonOf(EFBIG));
        QCOMPARE(namesIn(m_folder->path()), QStringList{"games.txt"});
        QCOMPARE(contentOf(path), notes);
    }

    void aLineThatCannotBeWrittenSaysWhy_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("pipe");   // a named pipe made there first
        QTest::addColumn<bool>("reader"); // someone reading that pipe
        QTest::addColumn<QByteArray>("reason");

        const QByteArray notRegular = bytes(NotARegularFile);
        QTest::newRow("no such folder") << "missing/games.txt" << false << false << reasonOf(ENOENT);
        QTest::newRow("a folder") << "." << false << false << reasonOf(EISDIR);
        QTest::newRow("a device that swallows all") << "/dev/null" << false << false << notRegular;
        QTest::newRow("a device that is always full") << "/dev/full" << false << false << notRegular;
        QTest::newRow("a named pipe nobody reads") << "pipe" << true << false << notRegular;
        QTest::newRow("a named pipe being read") << "pipe" << true << true << notRegular;
    }

    void aLineThatCannotBeWrittenSaysWhy()
    {
        QFETCH(QString, path);
        QFETCH(bool, pipe);
        QFETCH(bool, reader);
        QFETCH(QByteArray, reason);

        const std::filesystem::path where = at(path);
        std::optional<NamedPipe> named = namedPipeIf(pipe, QString::fromStdString(where));
        QVERIFY(!named || named->made());
        std::optional<Opened> reading;
        if (reader) {
            reading.emplace(where.c_str(), O_RDONLY | O_NONBLOCK);
            QVERIFY(reading->fd >= 0);
        }

        FileFailure failed;
        QVERIFY(!waitedOn(named, [&] { failed = appendQuotedLine(where, "1:0"); }));
        QCOMPARE(reasonOf(failed), reason);
        if (reading) {
            // Nothing came, and nobody has the pipe open to write.
            char got = 0;
            QCOMPARE(::read(reading->fd, &got, 1), ssize_t(0));
        }
        QVERIFY(!std::filesystem::exists(at(QStringLiteral("missing"))));
    }

    // Below the check of what the path names: a write that fails part way says why.
    void aWriteToAFullDiskSaysWhy()
    {
        const Opened full("/dev/full", O_WRONLY);
        QVERIFY(full.fd >= 0);
        QCOMPARE(reasonOf(writeQuotedLine(full.fd, "1:0")), reasonOf(ENOSPC));
    }

    // The path names a saved game when it is looked at, and something else by the time it is
    // opened, as when another program swaps it in between: what was opened is refused all the
    // same, for a save and for a load, nothing waits and nothing is written.
    void whatWasOpenedIsLookedAtAgain_data()
    {
        QTest::addColumn<bool>("load");       // opened for a load, else for a save
        QTest::addColumn<QString>("becomes"); // a named pipe, or a link to this device
        QTest::addColumn<bool>("otherEnd");   // someone at the pipe's other end
        QTest::addColumn<QByteArray>("reason");

        const QByteArray notRegular = bytes(NotARegularFile);
        const QString pipe = QStringLiteral("pipe");
        QTest::newRow("a save into a named pipe being read") << false << pipe << true << notRegular;
        // The open finds no reader and fails at once.
        QTest::newRow("a save into a named pipe nobody reads") << false << pipe << false << reasonOf(ENXIO);
        QTest::newRow("a save into a device") << false << "/dev/null" << false << notRegular;
        QTest::newRow("a load from a named pipe being written") << true << pipe << true << notRegular;
        QTest::newRow("a load from a named pipe nobody writes") << true << pipe << false << notRegular;
        QTest::newRow("a load from a device") << true << "/dev/zero" << false << notRegular;
    }

    void whatWasOpenedIsLookedAtAgain()
    {
        QFETCH(bool, load);
        QFETCH(QString, becomes);
        QFETCH(bool, otherEnd);
        QFETCH(QByteArray, reason);

        const std::filesystem::path where = at(QStringLiteral("games.txt"));
        const std::filesystem::path aside = at(QStringLiteral("aside"));
        const bool pipe = becomes == "pipe";
        // Made where the guard against waiting looks for it, then put aside until the swap.
        std::optional<NamedPipe> named = namedPipeIf(pipe, QString::fromStdString(where));
        if (pipe) {
            QVERIFY(named->made());
            std::filesystem::rename(where, aside);
        } else {
            std::filesystem::create_symlink(becomes.toStdString(), aside);
        }
        std::optional<Opened> end;
        if (otherEnd) {
            // For a load both ends at once: a writer that never writes.
            end.emplace(aside.c_str(), (load ? O_RDWR : O_RDONLY) | O_NONBLOCK);
            QVERIFY(end->fd >= 0);
        }
        writeFile(QString::fromStdString(where), RecordLine);
        bool swapped = false;
        setBetweenLookAndOpenForTests([&] {
            std::error_code error;
            std::filesystem::rename(aside, where, error);
            swapped = !error;
        });

        FileFailure failed;
        QVERIFY(!waitedOn(named, [&] {
            InputFile file;
            failed = load ? file.open(where) : appendQuotedLine(where, Record);
        }));
        QVERIFY(swapped);
        QCOMPARE(reasonOf(failed), reason);
        const auto kind = pipe ? std::filesystem::file_type::fifo : std::filesystem::file_type::symlink;
        QCOMPARE(int(std::filesystem::symlink_status(where).type()), int(kind));
        if (end && !load) {
            char got = 0;
            QCOMPARE(::read(end->fd, &got, 1), ssize_t(0));
        }
    }

    void readsTheWholeFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("chunk"); // the most one read hands out; 0: as the system reads

        QTest::newRow("a saved game") << QByteArray("\"1:5Game:1:5\\Time=3%\"\r\n") << 1000 << 0;
        QTest::newRow("an empty file") << QByteArray() << 0 << 0;
        QTest::newRow("NUL bytes and line ends") << QByteArray("a\0\r\n\0b\"", 7) << 7 << 0;
        QTest::newRow("at the limit") << QByteArray(200'000, 'G') << 200'000 << 0;
        QTest::newRow("in reads of one byte") << QByteArray("\"1:5Game:1:5\\Time=3%\"\r\n") << 1000 << 1;
        QTest::newRow("in reads of 7 bytes, at the limit") << QByteArray(1000, 'G') << 1000 << 7;
    }

    void readsTheWholeFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, limit);
        QFETCH(int, chunk);

        const QString path = m_folder->filePath(QStringLiteral("games.txt"));
        writeFile(path, content);
        std::optional<ShortReads> shortReads;
        if (chunk > 0)
            shortReads.emplace(std::size_t(chunk));
        std::string read = "left from before";
        const FileFailure failed = readAll(path.toStdString(), std::size_t(limit), read);
        QVERIFY2(!failed, failed ? failed->c_str() : "");
        QCOMPARE(bytes(read), content);
    }

    void aFileThatCannotBeReadSaysWhy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");    // of the file made first; -1: none
        QTest::addColumn<bool>("pipe");   // a named pipe made there first
        QTest::addColumn<bool>("writer"); // someone holding that pipe open to write
        QTest::addColumn<int>("limit");
        QTest::addColumn<QByteArray>("reason");

        const QByteArray notRegular = bytes(NotARegularFile);
        QTest::newRow("no such file") << "games.txt" << -1 << false << false << 1000 << reasonOf(ENOENT);
        QTest::newRow("no such folder") << "missing/games.txt" << -1 << false << false << 1000 << reasonOf(ENOENT);
        QTest::newRow("a folder") << "." << -1 << false << false << 1000 << reasonOf(EISDIR);
        QTest::newRow("one byte too large") << "games.txt" << 1001 << false << false << 1000 << reasonOf(EFBIG);
        QTest::newRow("too large by far") << "games.txt" << 300'000 << false << false << 70'000 << reasonOf(EFBIG);
        QTest::newRow("a device without end") << "/dev/zero" << -1 << false << false << 1000 << notRegular;
        QTest::newRow("an empty device") << "/dev/null" << -1 << false << false << 1000 << notRegular;
        QTest::newRow("a named pipe nobody writes") << "pipe" << -1 << true << false << 1000 << notRegular;
        QTest::newRow("a named pipe being written") << "pipe" << -1 << true << true << 1000 << notRegular;
    }

    void aFileThatCannotBeReadSaysWhy()
    {
        QFETCH(QString, name);
        QFETCH(int, size);
        QFETCH(bool, pipe);
        QFETCH(bool, writer);
        QFETCH(int, limit);
        QFETCH(QByteArray, reason);

        const std::filesystem::path where = at(name);
        if (size >= 0)
            writeFile(QString::fromStdString(where), QByteArray(size, '"'));
        std::optional<NamedPipe> named = namedPipeIf(pipe, QString::fromStdString(where));
        QVERIFY(!named || named->made());
        std::optional<Opened> writing;
        if (writer) {
            // Both ends at once: a writer that never writes, which a read would wait for.
            writing.emplace(where.c_str(), O_RDWR | O_NONBLOCK);
            QVERIFY(writing->fd >= 0);
        }

        std::string read;
        FileFailure failed;
        QVERIFY(!waitedOn(named, [&] { failed = readAll(where, std::size_t(limit), read); }));
        QCOMPARE(reasonOf(failed), reason);
        QVERIFY(read.size() <= std::size_t(limit));
    }

    // Below the check of what the path names, the read holds its limit by itself: a source
    // that never ends is refused once it gives more, having been asked for no more than one byte
    // beyond the limit.
    void anEndlessSourceIsRefusedAtTheLimit_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("chunk"); // the most one read hands out
        QTest::newRow("nothing") << 0 << 1000;
        QTest::newRow("1 byte") << 1 << 1000;
        QTest::newRow("1000 bytes") << 1000 << 1'000'000;
        QTest::newRow("1000 bytes, in reads of 7") << 1000 << 7;
        QTest::newRow("200000 bytes") << 200'000 << 1'000'000;
    }

    void anEndlessSourceIsRefusedAtTheLimit()
    {
        QFETCH(int, limit);
        QFETCH(int, chunk);

        const Opened zeros("/dev/zero", O_RDONLY);
        QVERIFY(zeros.fd >= 0);
        const ShortReads reads{std::size_t(chunk)};
        std::string read;
        QCOMPARE(reasonOf(readChunks(zeros.fd, std::size_t(limit), read)), reasonOf(EFBIG));
        QVERIFY2(reads.reach <= std::size_t(limit) + 1, QByteArray::number(qulonglong(reads.reach)).constData());
    }

    // A few regular files wait when read (/proc/kmsg, until the kernel has something to say):
    // the file a load opens is read without waiting, so such a read fails instead of freezing
    // the game. Nothing else shows it without reading such a file.
    void aFileOpenedForALoadIsNeverWaitedFor()
    {
        const QString path = m_folder->filePath(QStringLiteral("games.txt"));
        writeFile(path, "\"1:5\"\r\n");
        InputFile file;
        QVERIFY(!file.open(path.toStdString()));
        QVERIFY(::fcntl(file.descriptor(), F_GETFL) & O_NONBLOCK);
    }

    void joinsTheFields_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("joined");

        QTest::newRow("one quoted line") << QByteArray("\"1:5Game:\"\r\n") << QByteArray("1:5Game:");
        QTest::newRow("two quoted lines") << QByteArray("\"ab\"\r\n\"cd\"\r\n") << QByteArray("abcd");
        QTest::newRow("unquoted fields") << QByteArray("ab,cd\r\nef") << QByteArray("abcdef");
        QTest::newRow("a comma inside quotes") << QByteArray("\"a,b\",c") << QByteArray("a,bc");
        QTest::newRow("a line end inside quotes") << QByteArray("\"a\r\nb\"") << QByteArray("a\r\nb");
        QTest::newRow("text after the closing quote") << QByteArray("\"ab\"xy,cd\r\n") << QByteArray("abcd");
        QTest::newRow("a quote after the closing quote") << QByteArray("\"ab\"\"cd\",ef") << QByteArray("abef");
        QTest::newRow("a quote inside an unquoted field")
            << QByteArray("notes\"ab\"\r\n\"cd\"") << QByteArray("notes\"ab\"cd");
        QTest::newRow("a lone opening quote") << QByteArray("ab,\"cd\r\nef") << QByteArray("abcd\r\nef");
        QTest::newRow("a lone quote") << QByteArray("\"") << QByteArray();
        QTest::newRow("LF and CR alone end lines") << QByteArray("a\nb\rc\r\n") << QByteArray("abc");
        QTest::newRow("LF CR is two line ends") << QByteArray("a\n\r\"b\"") << QByteArray("ab");
        QTest::newRow("empty lines and fields") << QByteArray("\r\n,,\r\n\"\"\r\n\"a\"") << QByteArray("a");
        QTest::newRow("NUL bytes") << QByteArray("\0a\0,\"\0\"", 7) << QByteArray("\0a\0\0", 4);
        QTest::newRow("an empty file") << QByteArray() << QByteArray();
    }

    void joinsTheFields()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, joined);

        const std::string_view whole(file.constData(), std::size_t(file.size()));
        QCOMPARE(joinedInPlace(whole, whole.size() + 1), joined);
        QCOMPARE(bytes(joinFieldsPlainly(whole)), joined);
        // A field, and its quotes and line ends, may be cut anywhere between the chunks of a file.
        for (std::size_t chunkSize = 1; chunkSize <= 3; ++chunkSize)
            QCOMPARE(joinedInPlace(whole, chunkSize), joined);
        // Wherever the file starts among the bytes the joining takes at once.
        for (int before = 1; before <= 40; ++before) {
            const std::string shifted = std::string(std::size_t(before), 'x') + ',' + std::string(whole);
            QCOMPARE(joinedInPlace(shifted, shifted.size()), QByteArray(before, 'x') + joined);
        }
    }

    // Files of fields long and short, quoted and not, cut anywhere: joined in place as field by
    // field; every run the same.
    void joinsInPlaceAsFieldByField()
    {
        QRandomGenerator random(21);
        const std::string bits[] = {"a",
                                    ":",
                                    ",",
                                    "\"",
                                    "\r\n",
                                    "\n",
                                    "\r",
                                    std::string(40, 'a'),
                                    "\"" + std::string(35, 'b') + ",\"",
                                    std::string(33, ','),
                                    "\"\"\""};
        for (int k = 0; k < 3000; ++k) {
            std::string file;
            for (int parts = random.bounded(60); parts > 0; --parts)
                file += bits[random.bounded(int(std::size(bits)))];
            const std::size_t chunkSize = std::size_t(1 + random.bounded(100));
            if (joinedInPlace(file, chunkSize) != bytes(joinFieldsPlainly(file)))
                QFAIL(
                    qPrintable(QStringLiteral("in chunks of %1: ").arg(chunkSize) + QString::fromLatin1(bytes(file))));
        }
    }
};

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
