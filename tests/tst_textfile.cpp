// The saved games' text files: the line a save appends, a file read whole or refused with the
// system's reason, and the rule that joins a file's fields.

#include "filecontent.h"

#include "savedgames/textfile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace {

QByteArray bytes(const std::string& text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}

std::string reasonOf(int error)
{
    return std::generic_category().message(error);
}

} // namespace

class TestTextFile : public QObject {
    Q_OBJECT

private:
    std::optional<QTemporaryDir> m_folder; // a fresh one for every row

    std::filesystem::path at(const QString& name) const { return m_folder->filePath(name).toStdString(); }

private slots:
    void init()
    {
        m_folder.emplace();
        QVERIFY(m_folder->isValid());
    }

    void appendsOneQuotedLine_data()
    {
        QTest::addColumn<QByteArray>("before"); // "-": no such file yet
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("after");

        QTest::newRow("a new file") << QByteArray("-") << QByteArray("1:0Game:") << QByteArray("\"1:0Game:\"\r\n");
        QTest::newRow("a second line") << QByteArray("\"one\"\r\n") << QByteArray("two")
                                       << QByteArray("\"one\"\r\n\"two\"\r\n");
        QTest::newRow("a file without its last line end")
            << QByteArray("my notes") << QByteArray("two") << QByteArray("my notes\"two\"\r\n");
        QTest::newRow("an empty file") << QByteArray("") << QByteArray("") << QByteArray("\"\"\r\n");
    }

    void appendsOneQuotedLine()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, after);

        const QString path = m_folder->filePath(QStringLiteral("games.txt"));
        if (before != "-")
            writeFile(path, before);
        const FileFailure failed = appendQuotedLine(path.toStdString(), text.toStdString());
        QVERIFY2(!failed, failed ? failed->c_str() : "");
        QCOMPARE(contentOf(path), after);
    }

    void aLineThatCannotBeWrittenSaysWhy_data()
    {
        QTest::addColumn<QString>("path"); // under the test's folder unless absolute
        QTest::addColumn<int>("error");

        QTest::newRow("no such folder") << QStringLiteral("missing/games.txt") << ENOENT;
        QTest::newRow("a folder") << QStringLiteral(".") << EISDIR;
        QTest::newRow("a full disk") << QStringLiteral("/dev/full") << ENOSPC;
    }

    void aLineThatCannotBeWrittenSaysWhy()
    {
        QFETCH(QString, path);
        QFETCH(int, error);

        const std::filesystem::path where = QDir::isAbsolutePath(path) ? std::filesystem::path(path.toStdString()) : at(path);
        const FileFailure failed = appendQuotedLine(where, "1:0");
        QVERIFY(failed);
        QCOMPARE(bytes(*failed), bytes(reasonOf(error)));
        QVERIFY(!std::filesystem::exists(at(QStringLiteral("missing"))));
    }

    void readsTheWholeFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("limit");

        QTest::newRow("a saved game") << QByteArray("\"1:5Game:1:5\\Time=3%\"\r\n") << 1000;
        QTest::newRow("an empty file") << QByteArray() << 0;
        QTest::newRow("NUL bytes and line ends") << QByteArray("a\0\r\n\0b\"", 7) << 7;
        QTest::newRow("larger than one read") << QByteArray(200'000, 'G') << 200'000;
    }

    void readsTheWholeFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, limit);

        const QString path = m_folder->filePath(QStringLiteral("games.txt"));
        writeFile(path, content);
        std::string read = "left from before";
        const FileFailure failed = readWholeFile(path.toStdString(), std::size_t(limit), read);
        QVERIFY2(!failed, failed ? failed->c_str() : "");
        QCOMPARE(bytes(read), content);
    }

    void aFileThatCannotBeReadSaysWhy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size"); // of the file made first; -1: none
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("error");

        QTest::newRow("no such file") << QStringLiteral("games.txt") << -1 << 1000 << ENOENT;
        QTest::newRow("no such folder") << QStringLiteral("missing/games.txt") << -1 << 1000 << ENOENT;
        QTest::newRow("a folder") << QStringLiteral(".") << -1 << 1000 << EISDIR;
        QTest::newRow("one byte too large") << QStringLiteral("games.txt") << 1001 << 1000 << EFBIG;
        QTest::newRow("too large by far") << QStringLiteral("games.txt") << 300'000 << 70'000 << EFBIG;
    }

    void aFileThatCannotBeReadSaysWhy()
    {
        QFETCH(QString, name);
        QFETCH(int, size);
        QFETCH(int, limit);
        QFETCH(int, error);

        if (size >= 0)
            writeFile(m_folder->filePath(name), QByteArray(size, '"'));
        std::string read = "left from before";
        const FileFailure failed = readWholeFile(at(name), std::size_t(limit), read);
        QVERIFY(failed);
        QCOMPARE(bytes(*failed), bytes(reasonOf(error)));
        QVERIFY(read.empty());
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
        QTest::newRow("a quote inside an unquoted field")
            << QByteArray("notes\"ab\"\r\n\"cd\"") << QByteArray("notes\"ab\"cd");
        QTest::newRow("a lone opening quote") << QByteArray("ab,\"cd\r\nef") << QByteArray("abcd\r\nef");
        QTest::newRow("a lone quote") << QByteArray("\"") << QByteArray();
        QTest::newRow("LF and CR alone end lines") << QByteArray("a\nb\rc\r\n") << QByteArray("abc");
        QTest::newRow("empty lines and fields") << QByteArray("\r\n,,\r\n\"\"\r\n\"a\"") << QByteArray("a");
        QTest::newRow("NUL bytes") << QByteArray("\0a\0,\"\0\"", 7) << QByteArray("\0a\0\0", 4);
        QTest::newRow("an empty file") << QByteArray() << QByteArray();
    }

    void joinsTheFields()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, joined);

        QCOMPARE(bytes(joinFields(std::string_view(file.constData(), std::size_t(file.size())))), joined);
    }
};

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
