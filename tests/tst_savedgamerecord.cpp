// The saved-game record: the line a save writes, byte for byte, and what a load takes from the
// bytes of a file, whatever they are.

#include "changingfile.h"
#include "craftedfiles.h"
#include "filecontent.h"
#include "grids.h"
#include "plainsearches.h"

#include "common/clockseededrandom.h"
#include "common/solution.h"
#include "generator/solutiongrid.h"
#include "savedgames/savedgamerecord.h"
#include "savedgames/textfile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

Q_DECLARE_METATYPE(SavedGameState)
Q_DECLARE_METATYPE(LoadedGame)
Q_DECLARE_METATYPE(FileChange)

namespace {

std::size_t slot(int n)
{
    return static_cast<std::size_t>(n - 1);
}

// A game as the rows below write it: 81 characters each, row by row. The solution's digits; a
// given square's digit ('.' for a player square); a player square's entry ('.' when empty).
struct Game {
    std::string_view solution;
    std::string_view givens;
    std::string_view entries;
    std::int16_t seconds = 0;
};

// The example game: square 1 a given 5, square 2 an empty player square, square 3 a player
// square holding 4, square 81 a given 9, saved at 123 seconds.
constexpr Game Sample{SampleSolution, SampleGivens,
                      "..4.....2"
                      ".7......."
                      "........."
                      "........."
                      ".3......."
                      "........."
                      "........."
                      "........."
                      ".........",
                      123};

SavedGameState stateOf(const Game& game)
{
    SavedGameState state;
    state.solution = solutionOf(game.solution);
    for (int n = 1; n <= SquareCount; ++n) {
        const char given = game.givens[slot(n)];
        const char entry = game.entries[slot(n)];
        SavedSquare& square = state.squares[slot(n)];
        square.given = given != '.';
        if (square.given)
            square.text = std::u32string(1, char32_t(given));
        else if (entry != '.')
            square.text = std::u32string(1, char32_t(entry));
    }
    state.elapsedSeconds = game.seconds;
    return state;
}

// Before the first game: no solution, every square empty and disabled, the clock at 0.
SavedGameState startUpState()
{
    return SavedGameState{};
}

// What a load of the game restores when everything is found.
LoadedGame loadedOf(const SavedGameState& state)
{
    LoadedGame game;
    for (int n = 1; n <= SquareCount; ++n) {
        game.solution[slot(n)] = state.solution(n);
        const SavedSquare& square = state.squares[slot(n)];
        std::string text;
        for (char32_t c : square.text)
            text += static_cast<char>(c);
        game.squares[slot(n)] = {text, square.given};
    }
    game.elapsedSeconds = state.elapsedSeconds;
    return game;
}

// A load that finds nothing: every entry keeps its value, every square an empty player square.
LoadedGame nothingFound()
{
    return LoadedGame{};
}

// A load that finds only these solution digits, each given with its square.
LoadedGame solutionDigits(std::initializer_list<std::pair<int, std::int16_t>> digits)
{
    LoadedGame game;
    for (const auto& [n, digit] : digits)
        game.solution[slot(n)] = digit;
    return game;
}

std::string line(const std::string& record)
{
    return '"' + record + "\"\r\n";
}

std::string sampleRecord()
{
    return writeSavedGameRecord(stateOf(Sample));
}

// The sample record with the first occurrence of `from` at or after `after` replaced.
std::string sampleWith(std::string_view from, std::string_view to, std::string_view after = {})
{
    std::string record = sampleRecord();
    const std::size_t start = after.empty() ? 0 : record.find(after);
    const std::size_t at = record.find(from, start);
    if (start == std::string::npos || at == std::string::npos)
        qFatal("the sample record has no %s", std::string(from).c_str());
    record.replace(at, from.size(), to);
    return record;
}

// The sample record cut right after `keep` characters of the board cell of square n.
std::string sampleCutInBoard(int n, std::size_t keep)
{
    const std::string record = sampleRecord();
    const std::size_t at = record.find(std::to_string(n) + ':', record.find("Game:"));
    return record.substr(0, at + keep);
}

QStringList describe(const LoadedGame& game)
{
    QStringList lines;
    for (int n = 1; n <= SquareCount; ++n) {
        const std::optional<std::int16_t> digit = game.solution[slot(n)];
        lines << QStringLiteral("solution %1: %2").arg(n).arg(digit ? QString::number(*digit) : QStringLiteral("kept"));
    }
    for (int n = 1; n <= SquareCount; ++n) {
        const LoadedSquare& square = game.squares[slot(n)];
        lines << QStringLiteral("square %1: \"%2\" %3")
                     .arg(n)
                     .arg(QString::fromLatin1(square.text.data(), qsizetype(square.text.size())),
                          square.given ? QStringLiteral("given") : QStringLiteral("player"));
    }
    const std::optional<std::int16_t> seconds = game.elapsedSeconds;
    lines << QStringLiteral("seconds: %1").arg(seconds ? QString::number(*seconds) : QStringLiteral("kept"));
    return lines;
}

QByteArray bytes(std::string_view text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}

// Cell labels from `first`, one step at a time up or down, each followed by `value`.
QByteArray labelsFrom(int first, int step, const std::string& value)
{
    std::string text;
    for (int n = first; n >= 1 && n <= SquareCount; n += step)
        text += std::to_string(n) + ':' + value;
    return bytes(text);
}

// Every character of the text a field of its own.
QByteArray fieldsOfOne(std::string_view text)
{
    std::string file;
    for (const char c : text)
        file += std::string("\"") + c + "\",";
    return bytes(file);
}

// How a reader may get a file: whole, and cut so that every label, marker and quote of a small
// one is cut somewhere.
std::vector<std::size_t> chunkSizesFor(std::string_view file)
{
    if (file.size() > 100'000)
        return {4093};
    return {1, 2, 3, 4, 5, 7, 64};
}

} // namespace

class TestSavedGameRecord : public QObject {
    Q_OBJECT

private slots:
    void writesTheRecordByteForByte_data()
    {
        QTest::addColumn<SavedGameState>("state");
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("middle");
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<int>("length");

        QTest::newRow("before the first game")
            << startUpState() << QByteArray("1:02:03:04:05:06:07:08:09:010:011:0")
            << QByteArray("80:081:0Game:1: \\2: \\3: \\") << QByteArray("80: \\81: \\Time=0%") << 723;
        QTest::newRow("a game at 123 s") << stateOf(Sample) << QByteArray("1:52:33:4")
                                         << QByteArray("81:9Game:1:5\\2: /3:4/4: /") << QByteArray("81:9\\Time=123%")
                                         << 725;

        SavedGameState blank = stateOf(Sample);
        blank.squares[slot(2)].text = U" ";
        QTest::newRow("a blank square like an empty one")
            << blank << QByteArray("1:52:33:4") << QByteArray("Game:1:5\\2: /3:4/") << QByteArray("Time=123%") << 725;

        SavedGameState solved = stateOf(Sample);
        for (int n = 1; n <= SquareCount; ++n)
            solved.squares[slot(n)].text = std::u32string(1, char32_t('0' + solved.solution(n)));
        QTest::newRow("after the solution key")
            << solved << QByteArray("1:5") << QByteArray("Game:1:5\\2:3/3:4/4:6/5:7\\6:8/")
            << QByteArray("79:1/80:7\\81:9\\Time=123%") << 725;

        SavedGameState longest = stateOf(Sample);
        longest.elapsedSeconds = 32767;
        QTest::newRow("32767 s") << longest << QByteArray("1:5") << QByteArray("81:9\\Time=32767%")
                                 << QByteArray("81:9\\Time=32767%") << 727;

        SavedGameState negative = stateOf(Sample);
        negative.elapsedSeconds = -32768;
        QTest::newRow("a negative count")
            << negative << QByteArray("1:5") << QByteArray("Time=-32768%") << QByteArray("81:9\\Time=-32768%") << 728;

        SavedGameState pasted = stateOf(Sample);
        pasted.squares[slot(2)].text = U"12 x";
        QTest::newRow("several characters in a square")
            << pasted << QByteArray("1:5") << QByteArray("Game:1:5\\2:12 x/3:4/") << QByteArray("Time=123%") << 728;

        SavedGameState odd = stateOf(Sample);
        odd.squares[slot(2)].text = U"\"\u00e9\U0001F600\t\x7f~";
        QTest::newRow("a quote and what is not printable ASCII as ?")
            << odd << QByteArray("1:5") << QByteArray("Game:1:5\\2:?????~/3:4/") << QByteArray("Time=123%") << 730;
    }

    void writesTheRecordByteForByte()
    {
        QFETCH(SavedGameState, state);
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, middle);
        QFETCH(QByteArray, tail);
        QFETCH(int, length);

        const QByteArray record = bytes(writeSavedGameRecord(state));
        QVERIFY2(record.startsWith(head), record.constData());
        QVERIFY2(record.contains(middle), record.constData());
        QVERIFY2(record.endsWith(tail), record.constData());
        QCOMPARE(record.size(), length);
        QCOMPARE(record.count("Game:"), 1);
        QCOMPARE(record.count("Time="), 1);
        QCOMPARE(record.count('%'), 1);
        QVERIFY(!record.contains('"'));
        QVERIFY(!record.contains('\r'));
        QVERIFY(!record.contains('\n'));
    }

    // Every cell in order, spelled out here from the cell form alone.
    void writesEveryCellInSquareOrder()
    {
        const SavedGameState state = stateOf(Sample);
        std::string expected;
        for (int n = 1; n <= SquareCount; ++n)
            expected += std::to_string(n) + ':' + Sample.solution[slot(n)];
        expected += "Game:";
        for (int n = 1; n <= SquareCount; ++n) {
            const char given = Sample.givens[slot(n)];
            const char entry = Sample.entries[slot(n)];
            const char value = given != '.' ? given : entry != '.' ? entry : ' ';
            expected += std::to_string(n) + ':' + value + (given != '.' ? '\\' : '/');
        }
        expected += "Time=123%";
        QCOMPARE(bytes(writeSavedGameRecord(state)), bytes(expected));
        QCOMPARE(expected.find("Game:"), std::size_t(315));
    }

    void readsWhatTheFileHolds_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<LoadedGame>("expected");

        const SavedGameState sample = stateOf(Sample);
        const LoadedGame sampleLoaded = loadedOf(sample);
        const std::string startUp = writeSavedGameRecord(startUpState());

        QTest::newRow("a game") << bytes(line(sampleRecord())) << sampleLoaded;
        QTest::newRow("before the first game") << bytes(line(startUp)) << loadedOf(startUpState());
        QTest::newRow("two records, the first loads") << bytes(line(sampleRecord()) + line(startUp)) << sampleLoaded;
        QTest::newRow("two records, the other first")
            << bytes(line(startUp) + line(sampleRecord())) << loadedOf(startUpState());
        QTest::newRow("after a last line without its line end")
            << bytes("notes of my own" + line(sampleRecord())) << sampleLoaded;
        QTest::newRow("a record without its quotes or line end") << bytes(sampleRecord()) << sampleLoaded;

        LoadedGame solutionOnly = nothingFound();
        solutionOnly.solution = sampleLoaded.solution;
        QTest::newRow("no Game:") << bytes(line(sampleWith("Game:", "Gxme:"))) << solutionOnly;

        // The first "Game:" at position 32767 is the last one the board start can hold.
        const std::size_t gameAt = sampleRecord().find("Game:");
        const std::string reach(32766 - gameAt, 'x');
        QTest::newRow("Game: at position 32767") << bytes(reach + "\r\n" + line(sampleRecord())) << sampleLoaded;
        QTest::newRow("Game: at position 32768") << bytes(reach + "x\r\n" + line(sampleRecord())) << solutionOnly;

        const auto withSeconds = [&](std::optional<std::int16_t> seconds) {
            LoadedGame game = sampleLoaded;
            game.elapsedSeconds = seconds;
            return game;
        };
        const struct {
            const char* name;
            const char* field;
            std::optional<std::int16_t> seconds;
        } times[] = {
            {"time 0", "Time=0%", 0},
            {"time 7", "Time=7%", 7},
            {"time 32767", "Time=32767%", 32767},
            {"time -5", "Time=-5%", -5},
            {"time -32768", "Time=-32768%", -32768},
            {"time with leading zeros", "Time=0042%", 42},
            {"time 40000", "Time=40000%", std::nullopt},
            {"time 32768", "Time=32768%", std::nullopt},
            {"time -32769", "Time=-32769%", std::nullopt},
            {"time empty", "Time=%", std::nullopt},
            {"time of a lone minus", "Time=-%", std::nullopt},
            {"time with a plus", "Time=+5%", std::nullopt},
            {"time with a blank", "Time= 5%", std::nullopt},
            {"time with a fraction", "Time=12.5%", std::nullopt},
            {"time of letters", "Time=abc%", std::nullopt},
            {"time without %", "Time=123", std::nullopt},
            {"no Time=", "Tixe=123%", std::nullopt},
            {"time -0", "Time=-0%", 0},
            {"time of zeros", "Time=0000%", 0},
            {"time of many leading zeros", "Time=00000000000000000000000000000000000042%", 42},
            {"time -32768 after many zeros", "Time=-0000000000000000000000000000000032768%", -32768},
            {"time of many digits", "Time=1234567890123%", std::nullopt},
            {"time of zeros and a letter", "Time=00x%", std::nullopt},
            {"time with a minus after a zero", "Time=0-5%", std::nullopt},
            {"time with two minus signs", "Time=--5%", std::nullopt},
        };
        for (const auto& time : times)
            QTest::newRow(time.name) << bytes(line(sampleWith("Time=123%", time.field))) << withSeconds(time.seconds);

        LoadedGame percentFirst = withSeconds(std::nullopt);
        percentFirst.squares[slot(2)] = {"%", false};
        QTest::newRow("% before Time=") << bytes(line(sampleWith("2: /", "2:%/", "Game:"))) << percentFirst;

        // Square 38 is a player square holding 3; cut before its mark, it loads as a given.
        LoadedGame cutAfterValue = withSeconds(std::nullopt);
        cutAfterValue.squares[slot(38)] = {"3", true};
        for (int n = 39; n <= SquareCount; ++n)
            cutAfterValue.squares[slot(n)] = {};
        QTest::newRow("cut after the value of square 38") << bytes(sampleCutInBoard(38, 4)) << cutAfterValue;
        LoadedGame cutAfterLabel = cutAfterValue;
        cutAfterLabel.squares[slot(38)] = {"", true};
        QTest::newRow("cut after the cell label of square 38") << bytes(sampleCutInBoard(38, 3)) << cutAfterLabel;

        LoadedGame cutInSolution = nothingFound();
        for (int n = 1; n <= 50; ++n)
            cutInSolution.solution[slot(n)] = sampleLoaded.solution[slot(n)];
        const std::string record = sampleRecord();
        QTest::newRow("cut in the solution after square 50")
            << bytes(record.substr(0, record.find("51:"))) << cutInSolution;

        // Square 13 is a given 1.
        LoadedGame missingLabel = sampleLoaded;
        missingLabel.squares[slot(13)] = {};
        QTest::newRow("a board cell label missing") << bytes(line(sampleWith("13:", "13;", "Game:"))) << missingLabel;

        LoadedGame severalCharacters = sampleLoaded;
        severalCharacters.squares[slot(2)] = {"1", true};
        QTest::newRow("a value of several characters, given")
            << bytes(line(sampleWith("2: /", "2:12/", "Game:"))) << severalCharacters;
        severalCharacters.squares[slot(2)] = {"1", false};
        QTest::newRow("a value of several characters, then /")
            << bytes(line(sampleWith("2: /", "2:1//", "Game:"))) << severalCharacters;

        LoadedGame notADigit = sampleLoaded;
        notADigit.solution[slot(3)] = std::nullopt;
        QTest::newRow("a solution character that is no digit") << bytes(line(sampleWith("3:4", "3:x"))) << notADigit;

        // Solution labels are searched one after the other: each from just after the character
        // read for the one before, or where the one before began its search, when it failed.
        QTest::newRow("a missing solution label, the next one found")
            << QByteArray("\"1:53:4\"\r\n") << solutionDigits({{1, 5}, {3, 4}});
        QTest::newRow("a label found only before the last one read")
            << QByteArray("\"2:81:7\"\r\n") << solutionDigits({{1, 7}});
        QTest::newRow("a label found inside a longer one")
            << QByteArray("\"1:112:3\"\r\n") << solutionDigits({{1, 1}, {2, 3}});

        // Cell labels inside others: "111:" holds "11:" and "1:", "81:" holds "1:", "82:" holds
        // "2:"; "0:" and "01:" are no labels of their own.
        QTest::newRow("1: and 11: inside 111:") << QByteArray("\"111:5\"\r\n") << solutionDigits({{1, 5}});
        QTest::newRow("1: inside 11: hides it") << QByteArray("\"11:7\"\r\n") << solutionDigits({{1, 7}});
        QTest::newRow("no 0:, and 1: inside 01:") << QByteArray("\"10:01:4\"\r\n") << solutionDigits({{1, 4}});
        QTest::newRow("2: inside 82:") << QByteArray("\"1:382:4\"\r\n") << solutionDigits({{1, 3}, {2, 4}});
        LoadedGame onTheBoard = solutionDigits({{1, 5}});
        onTheBoard.squares[slot(1)] = {"5", false};
        onTheBoard.squares[slot(11)] = {"5", false};
        QTest::newRow("1: and 11: at one colon of the board") << QByteArray("\"Game:11:5/\"\r\n") << onTheBoard;

        // The joined text runs on from field to field: labels and markers may be cut by quotes,
        // commas and line ends.
        LoadedGame acrossFields = solutionDigits({{1, 5}});
        acrossFields.squares[slot(1)] = {"5", false};
        QTest::newRow("Game: and a label across fields") << QByteArray("\"Ga\"\r\n\"me:1\",:5/\r\n") << acrossFields;
        LoadedGame atTheEnd = nothingFound();
        atTheEnd.squares[slot(1)] = {"", true};
        QTest::newRow("a label at the end of the text") << QByteArray("\"Game:1:\"") << atTheEnd;

        // Every search meets "1" at every place: a reader that compares place by place takes seconds.
        LoadedGame crafted = nothingFound();
        crafted.elapsedSeconds = 4321;
        QTest::newRow("Game:, 1 MiB of 1, a time")
            << QByteArray("Game:") + QByteArray(1 << 20, '1') + QByteArray("Time=4321%") << crafted;

        QTest::newRow("an empty file") << QByteArray() << nothingFound();
        QTest::newRow("NUL bytes") << QByteArray(1000, '\0') << nothingFound();
        QTest::newRow("a lone quote") << QByteArray("\"") << nothingFound();
        QTest::newRow("Game: over and over") << QByteArray(10'000'000, ':').replace(":::::", "Game:") << nothingFound();
    }

    // Both readers, and the file cut into chunks of any size.
    void readsWhatTheFileHolds()
    {
        QFETCH(QByteArray, file);
        QFETCH(LoadedGame, expected);

        const std::string_view bytes(file.constData(), std::size_t(file.size()));
        const QStringList wanted = describe(expected);
        QCOMPARE(describe(readSavedGameFile(bytes)), wanted);
        QCOMPARE(describe(readSavedGameFileByPlainSearches(bytes)), wanted);
        for (const std::size_t chunkSize : chunkSizesFor(bytes)) {
            if (readSavedGameFile(bytes, chunkSize) != expected)
                QFAIL(qPrintable(QStringLiteral("in chunks of %1 bytes").arg(chunkSize)));
        }
    }

    // Files made to catch a reader that finds a label, a marker or a character in the wrong
    // place: here only the plain searches know the answer.
    void bothReadersAgree_data()
    {
        QTest::addColumn<QByteArray>("file");

        const std::string record = sampleRecord();
        QTest::newRow("a saved game") << bytes(line(record));
        QTest::newRow("labels 81 down to 1") << labelsFrom(81, -1, "5");
        QTest::newRow("labels 1 up to 81 twice") << labelsFrom(1, 1, "7") + labelsFrom(1, 1, "");
        QTest::newRow("labels without values") << labelsFrom(1, 1, "");
        QTest::newRow("Game: and labels 81 down to 1") << "Game:" + labelsFrom(81, -1, "4/");
        QTest::newRow("two-digit labels cut after their first digit")
            << QByteArray("\"1\"\r\n\":2:3\"\r\nGame:\"1\",\"1:x\\\"");
        QTest::newRow("the board before the solution") << bytes(record.substr(record.find("Game:")) + record);
        QTest::newRow("Time= and % before Game:") << QByteArray("Time=5%Game:1:1/Time=7%");
        QTest::newRow("% inside Time=") << QByteArray("Game:Time%=5%");
        QTest::newRow("colons after colons") << QByteArray("1::2:::3::::Game::::1::4/");
        QTest::newRow("digits before colons") << QByteArray("0123456789:81:0:00:10:99:100:Game:0:01:1:1/");
        QTest::newRow("only the board") << bytes(line(record.substr(record.find("Game:"))));
        QTest::newRow("a record in fields of one character") << fieldsOfOne(record);
        // The benchmark's files, small: below the last board start, and beyond it.
        for (const CraftedShape& shape : craftedShapes()) {
            for (const std::size_t size : {std::size_t(3000), std::size_t(40'000)}) {
                const std::string name = shape.name + ", " + std::to_string(size) + " bytes";
                QTest::newRow(name.c_str()) << bytes(craftedFile(shape, size));
            }
        }
    }

    void bothReadersAgree()
    {
        QFETCH(QByteArray, file);

        const std::string_view bytes(file.constData(), std::size_t(file.size()));
        const QStringList plain = describe(readSavedGameFileByPlainSearches(bytes));
        QCOMPARE(describe(readSavedGameFile(bytes)), plain);
        for (const std::size_t chunkSize : chunkSizesFor(bytes))
            QCOMPARE(describe(readSavedGameFile(bytes, chunkSize)), plain);
    }

    // Many files, from saved games with bytes changed, put in or left out, and from the bits of
    // records strung together at random; every run the same.
    void bothReadersAgreeOnMadeUpFiles()
    {
        ClockSeededRandom random([] { return std::int64_t(16); });
        const std::string_view bits[] = {"1",     "2",   "8",    ":",     "0",   "11:", "1:", "81:", "10:",
                                         "Game:", "Gam", "e:",   "Time=", "Tim", "e=",  "%",  "/",   "\\",
                                         " ",     "\"",  "\r\n", ",",     "-",   "9",   "x"};
        const auto bit = [&] { return bits[std::size_t(drawChoice(random, int(std::size(bits))) - 1)]; };
        const auto upTo = [&](std::size_t n) { return std::size_t(drawChoice(random, int(n) + 1) - 1); };
        for (int k = 0; k < 4000; ++k) {
            std::string file;
            if (k % 2 == 0) {
                for (std::size_t parts = upTo(40); parts > 0; --parts)
                    file += bit();
            } else {
                SavedGameState state;
                GenerateSolution(state.solution, random);
                state.elapsedSeconds = std::int16_t(drawChoice(random, 32767) - 1);
                file = line(writeSavedGameRecord(state));
                if (k % 3 == 0)
                    file += file;
                for (std::size_t changes = upTo(5); changes > 0; --changes) {
                    const std::size_t at = upTo(file.size());
                    switch (drawChoice(random, 3)) {
                    case 1:
                        file.insert(at, bit());
                        break;
                    case 2:
                        file.erase(at, upTo(6));
                        break;
                    default:
                        if (at < file.size())
                            file[at] = bit().front();
                    }
                }
            }
            const LoadedGame plain = readSavedGameFileByPlainSearches(file);
            for (const std::size_t chunkSize : chunkSizesFor(file)) {
                if (readSavedGameFile(file, chunkSize) != plain)
                    QFAIL(qPrintable(QStringLiteral("in chunks of %1 bytes: %2")
                                         .arg(chunkSize)
                                         .arg(QString::fromLatin1(bytes(file)))));
            }
        }
    }

    // The fuzz target starts from these seeds, and in ten minutes found no first "Game:" beyond
    // the last place the board start can hold without one. Each seed must reach the target
    // whole, and both readers agree on it.
    void theFuzzSeedsReachBothSidesOfTheLastBoardStart()
    {
        QFile script(QStringLiteral(SOURCE_DIR "/scripts/fuzz"));
        QVERIFY(script.open(QIODevice::ReadOnly));
        const QRegularExpressionMatch maxLength =
            QRegularExpression(QStringLiteral("-max_len=(\\d+)")).match(QString::fromUtf8(script.readAll()));
        QVERIFY(maxLength.hasMatch());
        const qsizetype longest = maxLength.captured(1).toLongLong();

        QSet<QString> reached;
        const QDir seeds(QStringLiteral(SOURCE_DIR "/fuzz/corpus"));
        for (const QFileInfo& seed : seeds.entryInfoList(QDir::Files)) {
            const QByteArray file = contentOf(seed.filePath());
            QVERIFY2(file.size() <= longest, qPrintable(seed.fileName()));
            const std::string_view fileBytes(file.constData(), std::size_t(file.size()));
            QCOMPARE(describe(readSavedGameFile(fileBytes)), describe(readSavedGameFileByPlainSearches(fileBytes)));
            const std::size_t boardStart = joinFieldsPlainly(fileBytes).find("Game:");
            if (boardStart == LastBoardStart - 1)
                reached << QStringLiteral("the last board start");
            if (boardStart != std::string::npos && boardStart >= LastBoardStart)
                reached << QStringLiteral("beyond it");
        }
        QCOMPARE(reached, (QSet<QString>{QStringLiteral("the last board start"), QStringLiteral("beyond it")}));
    }

    // A load reads one version of its file: what the file held when the load began, or a
    // refusal when the file changed while it was read, never a mix of two games.
    void aLoadReadsOneVersionOfItsFile_data()
    {
        QTest::addColumn<FileChange>("change");
        QTest::addColumn<QStringList>("outcomes"); // any of them

        const QString first = QStringLiteral("the first game");
        const QString refused = QStringLiteral("refused: ")
                                + QString::fromLatin1(ChangedWhileRead.data(), qsizetype(ChangedWhileRead.size()));
        QTest::newRow("unchanged") << FileChange::None << QStringList{first};
        QTest::newRow("rewritten in place with another game") << FileChange::RewrittenInPlace << QStringList{refused};
        QTest::newRow("cut short") << FileChange::CutShort << QStringList{refused};
        QTest::newRow("grown by another game") << FileChange::Grown << QStringList{refused};
        // The load reads the file it opened, which the rename does not change; but the old file's
        // link goes, and with it moves its time of change, which a coarse clock may not show.
        QTest::newRow("replaced by rename") << FileChange::ReplacedByRename << QStringList{refused, first};
    }

    void aLoadReadsOneVersionOfItsFile()
    {
        QFETCH(FileChange, change);
        QFETCH(QStringList, outcomes);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const SavedGameState firstGame = stateOf(Sample);
        SavedGameState secondGame;
        ClockSeededRandom random([] { return std::int64_t(5); });
        GenerateSolution(secondGame.solution, random);
        secondGame.elapsedSeconds = 456;
        const std::string firstLine = line(writeSavedGameRecord(firstGame));
        const std::string secondLine = line(writeSavedGameRecord(secondGame));
        QCOMPARE(secondLine.size(), firstLine.size());

        const QString path = folder.filePath(QStringLiteral("game.txt"));
        writeFile(path, bytes(firstLine));
        const ChangingFile changing(path.toStdString(), change, secondLine);
        QVERIFY(changing.ready());
        LoadedGame loaded;
        const FileFailure failed = loadSavedGameFile(path.toStdString(), 1 << 20, loaded);
        QVERIFY(changing.changedBetweenReads());

        const QString outcome = failed ? QStringLiteral("refused: ") + QString::fromStdString(*failed)
                                : loaded == loadedOf(firstGame) ? QStringLiteral("the first game")
                                : loaded == loadedOf(secondGame)
                                    ? QStringLiteral("the second game")
                                    : QStringLiteral("a mix: ") + describe(loaded).join(", ");
        QVERIFY2(outcomes.contains(outcome), qPrintable(outcome));
    }

    // Real games, written to a file by the save's own services and read back from it.
    void realGamesComeBackWhole()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        ClockSeededRandom random([] { return std::int64_t(77); });
        constexpr int Games = 60;
        for (int k = 0; k < Games; ++k) {
            SavedGameState state;
            GenerateSolution(state.solution, random);
            for (int n = 1; n <= SquareCount; ++n) {
                SavedSquare& square = state.squares[slot(n)];
                const int kind = drawChoice(random, 4); // given, entry, wrong entry, empty
                square.given = kind == 1;
                if (kind <= 2)
                    square.text = std::u32string(1, char32_t('0' + state.solution(n)));
                else if (kind == 3)
                    square.text = std::u32string(1, char32_t('0' + drawChoice(random, 9)));
            }
            const std::int16_t seconds[] = {0, 7, 123, 32767, -1};
            state.elapsedSeconds = k < 5 ? seconds[k] : std::int16_t(drawChoice(random, 32767) - 1);

            const std::string path = folder.filePath(QStringLiteral("game%1.txt").arg(k)).toStdString();
            QVERIFY(!appendQuotedLine(path, writeSavedGameRecord(state)));
            QVERIFY(!appendQuotedLine(path, writeSavedGameRecord(startUpState())));
            LoadedGame loaded;
            QVERIFY(!loadSavedGameFile(path, 1 << 20, loaded));
            QCOMPARE(describe(loaded), describe(loadedOf(state)));
        }
    }
};

QTEST_GUILESS_MAIN(TestSavedGameRecord)
#include "tst_savedgamerecord.moc"
