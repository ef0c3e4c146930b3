// The save and load keys on the real main window, with scripted file dialogs: a saved game comes
// back whole in another window, a load touches nothing the file does not hold, and a cancelled
// dialog or a file that can't be written or read leaves the game as it was.

#include "changingfile.h"
#include "failingsync.h"
#include "filecontent.h"
#include "filesizelimit.h"
#include "gamefixture.h"
#include "namedpipe.h"

#include "board/clock.h"
#include "checking/checking.h"
#include "controlkit/colors.h"
#include "generator/levelmenu.h"
#include "generator/newgame.h"

#include <QCheckBox>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <filesystem>
#include <optional>

Q_DECLARE_METATYPE(FileChange)

namespace {

constexpr std::int16_t SavedSeconds = 123;
// Player squares of the game the tests play, and what is typed into them.
constexpr int Entries = 6;

Clock& clockOf(const GameFixture& game)
{
    return game.form->clock();
}

// What the player sees of the clock, and whether it ticks.
QString clockView(const GameFixture& game)
{
    const Clock& clock = clockOf(game);
    const HotLabel* key = clock.pauseKey();
    return QStringLiteral("%1 (%2), ticking: %3, key: %4, %5 in %6")
        .arg(clock.timeLabel()->text())
        .arg(clock.ElapsedSeconds())
        .arg(clock.isRunning() ? "yes" : "no", key->isEnabled() ? "enabled" : "disabled", key->text(), key->fontName());
}

QString runningAt(int seconds)
{
    return QStringLiteral("%1 s (%1), ticking: yes, key: enabled, II in Arial Black").arg(seconds);
}

// The solution, and each square's text, state and colour, and the counter.
QStringList gameView(GameFixture& game)
{
    const Board& board = game.board();
    QString digits;
    for (int n = 1; n <= SquareCount; ++n)
        digits += QString::number(game.form->solution()(n));
    QStringList view{QStringLiteral("solution ") + digits};
    for (int n = 1; n <= SquareCount; ++n) {
        view << QStringLiteral("square %1: \"%2\" %3 %4, shows \"%5\"")
                    .arg(n)
                    .arg(board.text(n), board.isGiven(n) ? "given" : "player", digitColor(board, n).name(),
                         board.label(n)->text());
    }
    view << QStringLiteral("left ") + board.numbersLeftLabel()->text();
    return view;
}

// Everything the player sees of the game: the board, the counter and the clock.
QStringList playerView(GameFixture& game)
{
    return gameView(game) << clockView(game);
}

} // namespace

class TestSavedGames : public QObject {
    Q_OBJECT

private:
    std::optional<GameFixture> m_game;
    std::optional<QTemporaryDir> m_folder;

    GameFixture& game() { return *m_game; }
    Board& board() { return m_game->board(); }
    // A file under the test's folder; the folder itself for an empty name.
    QString path(const QString& name) const { return name.isEmpty() ? m_folder->path() : m_folder->filePath(name); }

    static void save(const GameFixture& game, std::optional<QString> answer)
    {
        game.dialogs->answers << answer;
        game.clickOn(QStringLiteral("cmdSave"));
    }
    static void load(const GameFixture& game, std::optional<QString> answer)
    {
        game.dialogs->answers << answer;
        game.clickOn(QStringLiteral("cmdLoad"));
    }

    // A new game with entries typed into its first player squares, the last of them a wrong
    // digit, and the clock at `seconds`.
    static void play(GameFixture& game, std::int16_t seconds, int entries = Entries)
    {
        game.form->newGame().cmdNew_Click();
        int typed = 0;
        for (int n = 1; n <= SquareCount && typed < entries; ++n) {
            if (game.board().isGiven(n))
                continue;
            ++typed;
            const int right = game.form->solution()(n);
            game.clickSquare(n);
            game.typeCharacters(QString::number(typed == entries ? right % 9 + 1 : right));
        }
        clockOf(game).StartClock(seconds);
    }

    // The squares of the game that hold what was typed.
    QList<int> filledPlayerSquares()
    {
        QList<int> squares;
        for (int n = 1; n <= SquareCount; ++n) {
            if (!board().isGiven(n) && !board().text(n).isEmpty())
                squares << n;
        }
        return squares;
    }

private slots:
    void init()
    {
        m_folder.emplace();
        QVERIFY(m_folder->isValid());
        QVERIFY(startGame(m_game));
    }
    void cleanup()
    {
        m_game.reset();
        m_folder.reset();
    }

    void aSavedGameComesBackInAnotherWindow_data()
    {
        QTest::addColumn<QString>("clockBefore");
        QTest::newRow("no game yet") << "start-up";
        QTest::newRow("running") << "running";
        QTest::newRow("paused") << "paused";
        QTest::newRow("stopped") << "stopped";
    }

    void aSavedGameComesBackInAnotherWindow()
    {
        QFETCH(QString, clockBefore);

        play(game(), SavedSeconds);
        QCOMPARE(filledPlayerSquares().size(), Entries);
        const QStringList saved = gameView(game());
        const QString file = path(QStringLiteral("game.txt"));
        save(game(), file);
        const QByteArray written = contentOf(file);
        QCOMPARE(written.count("\r\n"), 1);
        QVERIFY(written.startsWith("\"1:"));
        QVERIFY(written.endsWith("Time=123%\"\r\n"));

        GameFixture other;
        QVERIFY(other.show());
        if (clockBefore != QLatin1String("start-up")) {
            play(other, 9, 2);
            clockOf(other).Timer2_Timer();
        }
        if (clockBefore == QLatin1String("paused"))
            other.clickOn(QStringLiteral("lblPlay"));
        if (clockBefore == QLatin1String("stopped"))
            clockOf(other).StopClock();
        QVERIFY(gameView(other) != saved);

        load(other, file);
        QCOMPARE(gameView(other), saved);
        QCOMPARE(clockView(other), runningAt(SavedSeconds));
        clockOf(other).Timer2_Timer();
        QCOMPARE(clockView(other), runningAt(SavedSeconds + 1));
        QVERIFY(other.messages.isEmpty());
        QCOMPARE(contentOf(file), written);
    }

    void aSecondSaveAddsALineAndTheFirstLoads()
    {
        play(game(), SavedSeconds);
        const QStringList first = gameView(game());
        const QString file = path(QStringLiteral("game.txt"));
        save(game(), file);
        const QByteArray firstLine = contentOf(file);

        game().form->newGame().cmdNew_Click();
        clockOf(game()).StartClock(500);
        save(game(), file);
        const QByteArray both = contentOf(file);
        QCOMPARE(both.count("\r\n"), 2);
        QVERIFY(both.startsWith(firstLine));
        QVERIFY(both.endsWith("Time=500%\"\r\n"));

        load(game(), file);
        QCOMPARE(gameView(game()), first);
        QCOMPARE(clockView(game()), runningAt(SavedSeconds));
    }

    void aSaveBeforeTheFirstGameLoadsAsAnEmptyBoardOfGivens()
    {
        const QString file = path(QStringLiteral("game.txt"));
        save(game(), file);
        QVERIFY(contentOf(file).startsWith("\"1:02:03:0"));

        play(game(), 40);
        load(game(), file);
        for (int n = 1; n <= SquareCount; ++n) {
            QCOMPARE(game().form->solution()(n), std::int16_t(0));
            QVERIFY(board().text(n).isEmpty());
            QVERIFY(board().isGiven(n));
        }
        QVERIFY(!game().form->solution().exists());
        QCOMPARE(board().numbersLeftLabel()->text(), QStringLiteral("81"));
        QCOMPARE(clockView(game()), runningAt(0));
    }

    // The record is made at the click: seconds that pass while the dialog stands open are not
    // in it.
    void aSaveKeepsTheSecondsOfTheClick()
    {
        play(game(), SavedSeconds);
        game().dialogs->whileOpen = [this] {
            for (int tick = 0; tick < 5; ++tick)
                clockOf(game()).Timer2_Timer();
        };
        const QString file = path(QStringLiteral("game.txt"));
        save(game(), file);
        QVERIFY(contentOf(file).endsWith("Time=123%\"\r\n"));
        QCOMPARE(clockOf(game()).ElapsedSeconds(), std::int16_t(SavedSeconds + 5));
    }

    // The automatic check runs at each square the load writes; at the last one the board is
    // whole and correct, and the clock, stopped by the check, runs again after it.
    void aSolvedGameLoadsWithTheAutomaticCheck_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::newRow("ticked") << true;
        QTest::newRow("not ticked") << false;
    }

    void aSolvedGameLoadsWithTheAutomaticCheck()
    {
        QFETCH(bool, ticked);

        play(game(), SavedSeconds);
        game().clickOn(QStringLiteral("cmdSolution"));
        const QString file = path(QStringLiteral("game.txt"));
        save(game(), file);
        const QStringList solved = gameView(game());

        game().form->newGame().cmdNew_Click();
        if (ticked)
            game().clickOn(QStringLiteral("chkAutoCheck"));
        QCOMPARE(game().control<QCheckBox>(QStringLiteral("chkAutoCheck"))->isChecked(), ticked);
        QVERIFY(!game().form->checking().correctWindow());

        load(game(), file);
        QCOMPARE(gameView(game()), solved);
        const ResultWindow* correct = game().form->checking().correctWindow();
        QCOMPARE(correct && correct->isVisible(), ticked);
        QVERIFY(!game().form->checking().incorrectWindow());
        QCOMPARE(clockView(game()), runningAt(SavedSeconds));
    }

    void aLoadLeavesTheLevelTheOptionsAndTheSelection()
    {
        play(game(), SavedSeconds);
        const QString file = path(QStringLiteral("game.txt"));
        save(game(), file);

        QList<bool> savedGivens;
        for (int n = 1; n <= SquareCount; ++n)
            savedGivens << board().isGiven(n);
        game().clickOn(QStringLiteral("Label1"));
        game().clickOn(QStringLiteral("lblHard"));
        game().clickOn(QStringLiteral("chkPencil"));
        game().clickOn(QStringLiteral("chkAutoCheck"));
        game().form->newGame().cmdNew_Click();
        // The player selects a square that the saved game holds as a given.
        int selected = 0;
        for (int n = 1; n <= SquareCount && selected == 0; ++n) {
            if (savedGivens[n - 1] && !board().isGiven(n))
                selected = n;
        }
        QVERIFY(selected != 0);
        game().clickSquare(selected);
        QCOMPARE(selectedSquares(board()), QList<int>{selected});

        load(game(), file);
        QVERIFY(board().isGiven(selected));
        QCOMPARE(selectedSquares(board()), QList<int>{selected});
        QCOMPARE(game().form->levelMenu().Difficulty(), QStringLiteral("Hard"));
        QCOMPARE(game().control<QLabel>(QStringLiteral("lblLevel"))->text(), QStringLiteral("Hard"));
        QCOMPARE(game().control<QLabel>(QStringLiteral("lblSvårighetsgrad"))->text(), QStringLiteral("Hard"));
        QVERIFY(game().control<QCheckBox>(QStringLiteral("chkPencil"))->isChecked());
        QVERIFY(game().control<QCheckBox>(QStringLiteral("chkAutoCheck"))->isChecked());
    }

    // One file name serves both keys: each dialog starts from the file last chosen in either,
    // and a cancel keeps it.
    void theDialogsShareOneFileName()
    {
        const QString first = path(QStringLiteral("first.txt"));
        const QString second = path(QStringLiteral("second.txt"));
        save(game(), first);
        load(game(), std::nullopt);
        save(game(), std::nullopt);
        writeFile(second, QByteArray());
        load(game(), second);
        save(game(), std::nullopt);

        using Kind = FileDialogs::Kind;
        const QList<ScriptedFileDialogs::Shown>& shown = game().dialogs->shown;
        QCOMPARE(shown.size(), 5);
        const QList<Kind> kinds{Kind::SaveAs, Kind::Open, Kind::SaveAs, Kind::Open, Kind::SaveAs};
        const QStringList starts{QString(), first, first, first, second};
        for (qsizetype k = 0; k < shown.size(); ++k) {
            QCOMPARE(shown[k].kind, kinds[k]);
            QCOMPARE(shown[k].start, starts[k]);
        }
    }

    void aCancelledDialogChangesNothing_data()
    {
        QTest::addColumn<bool>("saving");
        QTest::addColumn<bool>("fileChosenBefore");
        QTest::newRow("save") << true << false;
        QTest::newRow("save after a file was chosen") << true << true;
        QTest::newRow("load") << false << false;
        QTest::newRow("load after a file was chosen") << false << true;
    }

    void aCancelledDialogChangesNothing()
    {
        QFETCH(bool, saving);
        QFETCH(bool, fileChosenBefore);

        play(game(), SavedSeconds);
        const QString file = path(QStringLiteral("game.txt"));
        if (fileChosenBefore) {
            save(game(), file);
            play(game(), 77);
        }
        game().clickOn(QStringLiteral("lblPlay")); // paused: a load would run it again
        const QStringList before = playerView(game());
        const QByteArray content = contentOf(file);

        if (saving)
            save(game(), std::nullopt);
        else
            load(game(), std::nullopt);
        QCOMPARE(game().dialogs->shown.size(), fileChosenBefore ? 2 : 1);
        QCOMPARE(playerView(game()), before);
        QCOMPARE(contentOf(file), content);
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files),
                 fileChosenBefore ? QStringList{"game.txt"} : QStringList{});
        QVERIFY(game().messages.isEmpty());
    }

    void aSaveThatFailsIsTold_data()
    {
        QTest::addColumn<QString>("file"); // under the test's folder unless absolute
        QTest::addColumn<bool>("pipe");    // a named pipe made there first
        QTest::addColumn<QString>("reason");
        QTest::newRow("no such folder") << "missing/game.txt" << false << "No such file or directory";
        QTest::newRow("a folder") << "" << false << "Is a directory";
        QTest::newRow("a device") << "/dev/full" << false << "Not a regular file";
        QTest::newRow("a named pipe nobody reads") << "game.txt" << true << "Not a regular file";
    }

    void aSaveThatFailsIsTold()
    {
        QFETCH(QString, file);
        QFETCH(bool, pipe);
        QFETCH(QString, reason);

        const QString where = QDir::isAbsolutePath(file) ? file : path(file);
        std::optional<NamedPipe> named = namedPipeIf(pipe, where);
        QVERIFY(!named || named->made());
        const QStringList entries = QDir(m_folder->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        play(game(), SavedSeconds);
        game().clickOn(QStringLiteral("lblPlay"));
        const QStringList before = playerView(game());

        QVERIFY(!waitedOn(named, [&] { save(game(), where); }));
        QCOMPARE(game().messages,
                 QStringList{QStringLiteral("The game could not be saved to \"%1\": %2.").arg(where, reason)});
        QCOMPARE(playerView(game()), before);
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), entries);
    }

    // The file may grow by only part of the line, as on a disk that fills while the dialog
    // stands open, or the disk may tell only at the sync that it could not store the line: the
    // save is told, the file stays as it was, or is not made, and the game goes on unchanged. The
    // next save, with room again, adds its line whole.
    void aSaveCutShortLeavesTheFileAsItWas_data()
    {
        QTest::addColumn<bool>("existing"); // the file holds a saved game already
        QTest::addColumn<int>("syncError"); // how the sync fails; 0: the line is cut at its half
        QTest::addColumn<QString>("reason");
        QTest::newRow("an existing file") << true << 0 << "File too large";
        QTest::newRow("a new file") << false << 0 << "File too large";
        QTest::newRow("an existing file, its sync failing with EIO") << true << EIO << "Input/output error";
        QTest::newRow("a new file, its sync failing with ENOSPC") << false << ENOSPC << "No space left on device";
    }

    void aSaveCutShortLeavesTheFileAsItWas()
    {
        QFETCH(bool, existing);
        QFETCH(int, syncError);
        QFETCH(QString, reason);

        play(game(), SavedSeconds);
        // The line a save of this game writes.
        const QString whole = path(QStringLiteral("whole.txt"));
        save(game(), whole);
        const QByteArray line = contentOf(whole);
        const QString file = path(QStringLiteral("game.txt"));
        const QByteArray before = existing ? line : QByteArray();
        if (existing)
            writeFile(file, before);
        const QStringList entries = QDir(m_folder->path()).entryList(QDir::Files);
        const QStringList view = playerView(game());

        // The game itself keeps the write that goes beyond the limit from ending it.
        std::optional<FileSizeLimit> limit;
        std::optional<FailingSync> failingSync;
        if (syncError != 0) {
            failingSync.emplace(syncError);
        } else {
            game().dialogs->whileOpen = [&] {
                limit.emplace(rlim_t(before.size() + line.size() / 2), FileSizeLimit::Signal::LeftAsItIs);
            };
        }
        save(game(), file);
        QVERIFY(failingSync || (limit && limit->held()));
        limit.reset();
        failingSync.reset();
        game().dialogs->whileOpen = nullptr;
        QCOMPARE(game().messages,
                 QStringList{QStringLiteral("The game could not be saved to \"%1\": %2.").arg(file, reason)});
        QCOMPARE(playerView(game()), view);
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), entries);
        if (existing)
            QCOMPARE(contentOf(file), before);

        save(game(), file);
        QCOMPARE(contentOf(file), before + line);
        QCOMPARE(game().messages.size(), 1);
    }

    void aFileThatCannotBeReadIsTold_data()
    {
        QTest::addColumn<QString>("file"); // under the test's folder unless absolute
        QTest::addColumn<qint64>("size");  // of the saved game made there first; -1: none
        QTest::addColumn<bool>("pipe");    // a named pipe made there first
        QTest::addColumn<QString>("reason");
        constexpr qint64 Limit = qint64(64) * 1024 * 1024;
        QTest::newRow("no such file") << "game.txt" << qint64(-1) << false << "No such file or directory";
        QTest::newRow("no such folder") << "missing/game.txt" << qint64(-1) << false << "No such file or directory";
        QTest::newRow("a folder") << "" << qint64(-1) << false << "Is a directory";
        QTest::newRow("over 64 MiB") << "game.txt" << Limit + 1 << false << "File too large";
        QTest::newRow("a device") << "/dev/zero" << qint64(-1) << false << "Not a regular file";
        QTest::newRow("a named pipe nobody writes") << "game.txt" << qint64(-1) << true << "Not a regular file";
    }

    void aFileThatCannotBeReadIsTold()
    {
        QFETCH(QString, file);
        QFETCH(qint64, size);
        QFETCH(bool, pipe);
        QFETCH(QString, reason);

        const QString where = QDir::isAbsolutePath(file) ? file : path(file);
        std::optional<NamedPipe> named = namedPipeIf(pipe, where);
        QVERIFY(!named || named->made());
        play(game(), SavedSeconds);
        if (size >= 0) {
            // A saved game of another board, made as long as asked by NUL bytes after its line.
            GameFixture other;
            QVERIFY(other.show());
            play(other, 7, 1);
            save(other, where);
            std::filesystem::resize_file(where.toStdString(), std::uintmax_t(size));
        }
        game().clickOn(QStringLiteral("lblPlay"));
        const QStringList before = playerView(game());

        QVERIFY(!waitedOn(named, [&] { load(game(), where); }));
        QCOMPARE(game().messages,
                 QStringList{QStringLiteral("The game could not be loaded from \"%1\": %2.").arg(where, reason)});
        QCOMPARE(playerView(game()), before);
    }

    // A file that changes while the load reads it may mix two games: the load is told, and the
    // game stays as it was, also where the change leaves the file's times as they were to the
    // second, or the time of its bytes to the nanosecond.
    void aFileThatChangesWhileReadIsTold_data()
    {
        QTest::addColumn<FileChange>("change");
        QTest::newRow("rewritten in place with another game") << FileChange::RewrittenInPlace;
        QTest::newRow("rewritten in place, its time put back") << FileChange::RewrittenKeepingItsTime;
        QTest::newRow("rewritten in place within one second") << FileChange::RewrittenWithinOneSecond;
        QTest::newRow("cut short") << FileChange::CutShort;
        QTest::newRow("grown by another game") << FileChange::Grown;
    }

    void aFileThatChangesWhileReadIsTold()
    {
        QFETCH(FileChange, change);

        // Two games of one length, saved from another window.
        GameFixture other;
        QVERIFY(other.show());
        const QString file = path(QStringLiteral("game.txt"));
        const QString second = path(QStringLiteral("second.txt"));
        play(other, 7, 1);
        save(other, file);
        play(other, 8, 2);
        save(other, second);
        const QByteArray firstGame = contentOf(file);
        const QByteArray secondGame = contentOf(second);
        QCOMPARE(secondGame.size(), firstGame.size());

        play(game(), SavedSeconds);
        game().clickOn(QStringLiteral("lblPlay"));
        const QStringList before = playerView(game());
        // A change to be kept within one second is made again from the start, when the clock
        // passes into the next second meanwhile.
        constexpr int Attempts = 20;
        for (int attempt = 1;; ++attempt) {
            const ChangingFile changing(file.toStdString(), change, secondGame.toStdString());
            QVERIFY(changing.ready());
            load(game(), file);
            if (!changing.crossedASecond()) {
                QVERIFY(changing.changedBetweenReads());
                break;
            }
            QVERIFY2(attempt < Attempts,
                     "The clock passed into the next second at every attempt to change the file within one.");
            writeFile(file, firstGame);
            game().messages.clear();
        }
        QCOMPARE(
            game().messages,
            QStringList{
                QStringLiteral("The game could not be loaded from \"%1\": File changed while it was read.").arg(file)});
        QCOMPARE(playerView(game()), before);
    }

    void aFileOfTheLargestSizeIsRead()
    {
        GameFixture other;
        QVERIFY(other.show());
        play(other, 7, 1);
        const QStringList saved = gameView(other);
        const QString file = path(QStringLiteral("game.txt"));
        save(other, file);
        std::filesystem::resize_file(file.toStdString(), std::uintmax_t(64) * 1024 * 1024);

        load(game(), file);
        QVERIFY(game().messages.isEmpty());
        QCOMPARE(gameView(game()), saved);
        QCOMPARE(clockView(game()), runningAt(7));
    }

    // A file that opens and reads loads what it holds, without a word: here nothing of a game,
    // so the board is emptied into player squares, and the solution and the seconds, counted on
    // while the dialog stood open, stay.
    void aFileWithoutAGameLoadsAnEmptyBoard_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("an empty file") << QByteArray();
        QTest::newRow("a letter") << QByteArray("Dear player,\r\nthis is no saved game.\r\n");
        QTest::newRow("NUL bytes") << QByteArray(4096, '\0');
        QTest::newRow("a lone quote") << QByteArray("\"");
        QTest::newRow("Game: and nothing else") << QByteArray("\"Game:Game:Game:\"\r\n");
    }

    void aFileWithoutAGameLoadsAnEmptyBoard()
    {
        QFETCH(QByteArray, content);

        play(game(), SavedSeconds);
        const Solution solution = game().form->solution();
        const QString file = path(QStringLiteral("game.txt"));
        writeFile(file, content);
        game().dialogs->whileOpen = [this] { clockOf(game()).Timer2_Timer(); };

        load(game(), file);
        QVERIFY(game().messages.isEmpty());
        QVERIFY(game().form->solution() == solution);
        for (int n = 1; n <= SquareCount; ++n) {
            QVERIFY(board().text(n).isEmpty());
            QVERIFY(!board().isGiven(n));
            QCOMPARE(digitColor(board(), n), QColor(fromBgr(PlayerDigitColor)));
        }
        QCOMPARE(board().numbersLeftLabel()->text(), QStringLiteral("81"));
        QCOMPARE(clockView(game()), runningAt(SavedSeconds + 1));
    }

    // A square's value is one byte of the file, whatever it is; it shows as it stands, and a
    // save writes what is not printable ASCII as "?".
    void anOddValueLoadsAsItStandsAndSavesAsQuestionMark_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("a letter") << QByteArray("x") << QStringLiteral("x") << QByteArray("x");
        QTest::newRow("a percent sign") << QByteArray("%") << QStringLiteral("%") << QByteArray("%");
        QTest::newRow("a byte over 127") << QByteArray("\xe9") << QStringLiteral("\u00e9") << QByteArray("?");
        QTest::newRow("a control character") << QByteArray("\x01") << QStringLiteral("\x01") << QByteArray("?");
        QTest::newRow("a backslash") << QByteArray("\\") << QStringLiteral("\\") << QByteArray("\\");
    }

    void anOddValueLoadsAsItStandsAndSavesAsQuestionMark()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, text);
        QFETCH(QByteArray, written);

        const QString file = path(QStringLiteral("game.txt"));
        save(game(), file);
        QByteArray content = contentOf(file);
        content.replace("Game:1: \\", "Game:1:" + value + '/');
        writeFile(file, content);

        load(game(), file);
        QCOMPARE(board().text(1), text);
        QCOMPARE(board().label(1)->text(), text);
        QVERIFY(!board().isGiven(1));
        QCOMPARE(board().numbersLeftLabel()->text(), QStringLiteral("80"));

        const QString again = path(QStringLiteral("again.txt"));
        save(game(), again);
        QVERIFY(contentOf(again).contains("Game:1:" + written + "/2: \\"));
    }
};

QTEST_MAIN(TestSavedGames)
#include "tst_savedgames.moc"
