// The saved-game record: the line a save writes, byte for byte, and what a load takes from the
// bytes of a file, whatever they are.

#include "common/clockseededrandom.h"
#include "common/solution.h"
#include "generator/solutiongrid.h"
#include "grids.h"
#include "savedgames/savedgamerecord.h"
#include "savedgames/textfile.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

Q_DECLARE_METATYPE(SavedGameState)
Q_DECLARE_METATYPE(LoadedGame)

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
constexpr Game Sample{
    SampleSolution,
    SampleGivens,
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

QByteArray bytes(const std::string& text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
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
            << startUpState() << QByteArray("1:02:03:04:05:06:07:08:09:010:011:0") << QByteArray("80:081:0Game:1: \\2: \\3: \\")
            << QByteArray("80: \\81: \\Time=0%") << 723;
        QTest::newRow("a game at 123 s")
            << stateOf(Sample) << QByteArray("1:52:33:4") << QByteArray("81:9Game:1:5\\2: /3:4/4: /")
            << QByteArray("81:9\\Time=123%") << 725;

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
        QTest::newRow("a negative count") << negative << QByteArray("1:5") << QByteArray("Time=-32768%")
                                          << QByteArray("81:9\\Time=-32768%") << 728;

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
        QTest::newRow("two records, the other first") << bytes(line(startUp) + line(sampleRecord()))
                                                     << loadedOf(startUpState());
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
        QTest::newRow("Game: at position 32768")
            << bytes(reach + "x\r\n" + line(sampleRecord())) << solutionOnly;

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
        LoadedGame oneAndThree = nothingFound();
        oneAndThree.solution[slot(1)] = 5;
        oneAndThree.solution[slot(3)] = 4;
        QTest::newRow("a missing solution label, the next one found") << QByteArray("\"1:53:4\"\r\n") << oneAndThree;
        LoadedGame onlyOne = nothingFound();
        onlyOne.solution[slot(1)] = 7;
        QTest::newRow("a label found only before the last one read") << QByteArray("\"2:81:7\"\r\n") << onlyOne;
        LoadedGame fromLaterLabels = nothingFound();
        fromLaterLabels.solution[slot(1)] = 1;
        fromLaterLabels.solution[slot(2)] = 3;
        QTest::newRow("a label found inside a longer one") << QByteArray("\"1:112:3\"\r\n") << fromLaterLabels;

        QTest::newRow("an empty file") << QByteArray() << nothingFound();
        QTest::newRow("NUL bytes") << QByteArray(1000, '\0') << nothingFound();
        QTest::newRow("a lone quote") << QByteArray("\"") << nothingFound();
        QTest::newRow("Game: over and over") << QByteArray(10'000'000, ':').replace(":::::", "Game:") << nothingFound();
    }

    void readsWhatTheFileHolds()
    {
        QFETCH(QByteArray, file);
        QFETCH(LoadedGame, expected);

        QCOMPARE(describe(readSavedGameFile(std::string_view(file.constData(), std::size_t(file.size())))),
                 describe(expected));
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
            std::string file;
            QVERIFY(!readWholeFile(path, 1 << 20, file));
            QCOMPARE(describe(readSavedGameFile(file)), describe(loadedOf(state)));
        }
    }
};

QTEST_GUILESS_MAIN(TestSavedGameRecord)
#include "tst_savedgamerecord.moc"
