// The printed puzzle: one clean page with the name and the grid, givens darker than the player's
// entries, only real digits printed, on the page and in the colours chosen; a print key that
// prints the board as it stands and never ends or changes the game, and tells the player where
// and why a print failed; a document named after the game before the print dialog opens.
// Pages are read back as pixels: the grid is found from its ink, not from the painter's sums.

#include "failingsync.h"
#include "filecontent.h"
#include "filesizelimit.h"
#include "gamefixture.h"
#include "grids.h"
#include "namedpipe.h"

#include "app/boardsnapshot.h"
#include "app/dialogprinter.h"
#include "app/puzzleprint.h"
#include "board/board.h"
#include "generator/newgame.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

#include <sys/stat.h>

Q_DECLARE_METATYPE(PuzzleSheet)

static_assert(SquareTexts<Board>, "the board must stay printable");

namespace {

constexpr QSize A4Portrait{794, 1123}; // at 96 dpi
constexpr QSize A4Landscape{1123, 794};
constexpr QSize LetterPortrait{816, 1056};

// Darker than this counts as ink; the anti-aliased rims of lines and glyphs are lighter.
constexpr int InkGray = 160;
// Cell interiors are read this far inside the lines, clear of their anti-aliased rims.
constexpr int RimPixels = 2;

// Two 81-character boards, row by row: a digit where the square holds one, '.' elsewhere; a
// square is a given or an entry, never both.
PuzzleSheet sheetFrom(std::string_view givens, std::string_view entries)
{
    PuzzleSheet sheet;
    for (int n = 1; n <= SquareCount; ++n) {
        const char given = givens[n - 1];
        const char entry = entries[n - 1];
        if (given != '.')
            sheet.square(n) = {QString(QLatin1Char(given)), true};
        else if (entry != '.')
            sheet.square(n) = {QString(QLatin1Char(entry)), false};
    }
    return sheet;
}

const char* const SampleEntries = ".34......"
                                  "........."
                                  "1........"
                                  "........."
                                  "........."
                                  "........."
                                  "........."
                                  "........."
                                  "2........";

QImage paintedPage(const PuzzleSheet& sheet, QSize size = A4Portrait, bool grey = false)
{
    QImage page(size, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    paintPuzzleSheet(painter, page.rect(), sheet, grey);
    return page;
}

// The colours a PDF file's pages are drawn in: every "r g b scn" (fill) and "SCN" (stroke) of its
// page contents, which Qt writes deflated.
QList<QColor> coloursIn(const QByteArray& pdf)
{
    static const QRegularExpression stream(QStringLiteral(R"(stream\r?\n)"));
    static const QRegularExpression colour(QStringLiteral(R"(([\d.]+) ([\d.]+) ([\d.]+) (?:scn|SCN))"));
    QList<QColor> colours;
    const QString text = QString::fromLatin1(pdf);
    for (auto it = stream.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch start = it.next();
        const qsizetype from = start.capturedEnd();
        const qsizetype to = pdf.indexOf("endstream", from);
        // qUncompress wants the length first; any length will do, it grows the buffer as needed.
        const QByteArray contents = qUncompress(QByteArray("\0\0\0\1", 4) + pdf.mid(from, to - from));
        for (auto c = colour.globalMatch(QString::fromLatin1(contents)); c.hasNext();) {
            const QRegularExpressionMatch m = c.next();
            colours << QColor::fromRgbF(m.captured(1).toFloat(), m.captured(2).toFloat(), m.captured(3).toFloat());
        }
    }
    return colours;
}

// The file the game's own printer writes where the print dialog chose a PDF file and whatever
// `choose` sets; empty where it printed none.
QByteArray printedThroughDialog(const PuzzleSheet& sheet, const std::function<void(QPrinter&)>& choose)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("puzzle.pdf"));
    DialogPrinter printer(nullptr, [&](QPrinter& chosen, QWidget*) {
        chosen.setOutputFormat(QPrinter::PdfFormat);
        chosen.setOutputFileName(path);
        choose(chosen);
        return true;
    });
    QFile file(path);
    if (!dir.isValid() || printer.print(sheet) || !file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool isGrey(const QColor& colour)
{
    return colour.red() == colour.green() && colour.green() == colour.blue();
}

bool isInk(QRgb pixel)
{
    return qGray(pixel) < InkGray;
}

struct Run {
    int start = 0;
    int width = 0;
    int end() const { return start + width; }
};

// Runs of consecutive indices whose ink count passes the threshold.
std::vector<Run> runsOver(const std::vector<int>& inkCounts, int threshold)
{
    std::vector<Run> runs;
    for (int i = 0; i < int(inkCounts.size()); ++i) {
        if (inkCounts[std::size_t(i)] <= threshold)
            continue;
        if (!runs.empty() && runs.back().end() == i)
            ++runs.back().width;
        else
            runs.push_back({i, 1});
    }
    return runs;
}

// The grid's lines as found on the page: rows of ink across half the page are its horizontal
// lines; between the first and the last, columns of ink down half that span are its vertical ones.
struct FoundGrid {
    std::vector<Run> across; // horizontal lines, top to bottom
    std::vector<Run> down;   // vertical lines, left to right

    explicit FoundGrid(const QImage& page)
    {
        std::vector<int> rowInk(std::size_t(page.height()));
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                rowInk[std::size_t(y)] += isInk(page.pixel(x, y));
        across = runsOver(rowInk, page.width() / 2);
        if (across.empty())
            return;
        std::vector<int> columnInk(std::size_t(page.width()));
        for (int x = 0; x < page.width(); ++x)
            for (int y = top(); y < bottom(); ++y)
                columnInk[std::size_t(x)] += isInk(page.pixel(x, y));
        down = runsOver(columnInk, (bottom() - top()) / 2);
    }

    bool complete() const { return across.size() == BoardSide + 1 && down.size() == BoardSide + 1; }
    int top() const { return across.front().start; }
    int bottom() const { return across.back().end(); }
    int left() const { return down.front().start; }
    int right() const { return down.back().end(); }

    // The inside of square n's cell, clear of the lines around it.
    QRect cell(int n) const
    {
        const Run& l = down[std::size_t(squareColumn(n))];
        const Run& r = down[std::size_t(squareColumn(n) + 1)];
        const Run& t = across[std::size_t(squareRow(n))];
        const Run& b = across[std::size_t(squareRow(n) + 1)];
        return QRect(QPoint(l.end() + RimPixels, t.end() + RimPixels),
                     QPoint(r.start - 1 - RimPixels, b.start - 1 - RimPixels));
    }
};

struct Ink {
    int marked = 0;    // pixels that are not white
    int darkest = 255; // grey level of the darkest pixel
};

Ink inkIn(const QImage& page, const QRect& area)
{
    Ink ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = page.pixel(x, y);
            ink.marked += pixel != qRgb(255, 255, 255);
            ink.darkest = std::min(ink.darkest, qGray(pixel));
        }
    return ink;
}

int widest(const std::vector<Run>& runs, bool boxLines)
{
    int w = 0;
    for (int k = 0; k < int(runs.size()); ++k)
        if ((k % BoxSide == 0) == boxLines)
            w = std::max(w, runs[std::size_t(k)].width);
    return w;
}

int narrowest(const std::vector<Run>& runs, bool boxLines)
{
    int w = INT_MAX;
    for (int k = 0; k < int(runs.size()); ++k)
        if ((k % BoxSide == 0) == boxLines)
            w = std::min(w, runs[std::size_t(k)].width);
    return w;
}

int pageObjects(const QByteArray& pdf)
{
    // A page object, not the page tree ("/Type /Pages").
    static const QRegularExpression page(QStringLiteral(R"(/Type\s*/Page(?![A-Za-z]))"));
    int count = 0;
    for (auto it = page.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next())
        ++count;
    return count;
}

// What a player can see of the game: every control's place, visibility, state and caption.
QStringList gameState(const QWidget& form)
{
    QStringList state;
    for (const QWidget* w : form.findChildren<QWidget*>()) {
        const auto* label = qobject_cast<const QLabel*>(w);
        state << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(w->objectName())
                     .arg(int(w->isVisible()))
                     .arg(int(w->isEnabled()))
                     .arg(QString::number(w->x()) + ',' + QString::number(w->y()))
                     .arg(label ? label->text() : QString());
    }
    return state;
}

// The names in a folder, dot files among them.
QStringList namesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// What a file held before a print, read through any link; nothing where there was no file.
std::optional<QByteArray> heldBy(const QString& path)
{
    if (!QFileInfo::exists(path))
        return std::nullopt;
    return contentOf(path);
}

// How the print dialog was answered: the messages shown over it (and that of a print that
// failed), and whether it was taken to print.
struct DialogAnswers {
    QStringList messages;
    bool printed = false;
};

// The system's print dialog as the game's own printer opens it, driven like a player from within
// its event loop: the file printer chosen, `name` typed as its file and Print pressed. Every
// message shown over it is noted and closed with Escape, and the dialog, still open after one,
// is cancelled.
DialogAnswers printThroughTheRealDialog(const PuzzleSheet& sheet, const QString& name)
{
    DialogAnswers answers;
    QPointer<QPrintDialog> answered;
    QTimer whileOpen;
    whileOpen.setInterval(10);
    QObject::connect(&whileOpen, &QTimer::timeout, [&] {
        QWidget* const modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            answers.messages << box->text();
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        if (!dialog)
            return;
        if (dialog == answered) {
            dialog->reject();
            return;
        }
        answered = dialog;
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        if (!printers || !fileName || !buttons) {
            answers.messages << QStringLiteral("(the print dialog is not built as this test knows it)");
            dialog->reject();
            return;
        }
        QObject::connect(dialog, &QDialog::accepted, [&answers] { answers.printed = true; });
        // The file printer comes last, after the system's printers.
        printers->setCurrentIndex(printers->count() - 1);
        fileName->setText(name);
        for (QAbstractButton* button : buttons->buttons()) {
            // Pressed once this look is over: a timer is not run again while it runs, and a
            // message shown over the dialog waits for it.
            if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
        }
    });
    whileOpen.start();
    DialogPrinter printer(nullptr);
    if (const PrintFailure failure = printer.print(sheet))
        answers.messages << printFailureMessage(*failure);
    return answers;
}

struct FakeSquares {
    QString text(int n) const { return QString::number(n * 7); }
    bool isGiven(int n) const { return n % 3 == 0; }
};

} // namespace

class TestPrint : public QObject {
    Q_OBJECT
private slots:
    void gridAndHeading_data();
    void gridAndHeading();
    void digitsInTheirCellsGivensDarker();
    void onlySingleDigitsPrint_data();
    void onlySingleDigitsPrint();
    void pdfHoldsOnePage_data();
    void pdfHoldsOnePage();
    void aFileThatCannotBeWrittenSaysWhy_data();
    void aFileThatCannotBeWrittenSaysWhy();
    void aPrinterThatFailsSaysSo();
    void aPrintReplacesItsFileWhole_data();
    void aPrintReplacesItsFileWhole();
    void aPrintThatFailsPartWayLeavesTheFileAsItWas_data();
    void aPrintThatFailsPartWayLeavesTheFileAsItWas();
    void thePrintDialogNeverWaitsOnAName_data();
    void thePrintDialogNeverWaitsOnAName();
    void printKeyPrintsAndGameGoesOn_data();
    void printKeyPrintsAndGameGoesOn();
    void printKeyPrintsTheBoardAsItIs();
    void snapshotCopiesEverySquare();
    void greysOnlyWhereChosen_data();
    void greysOnlyWhereChosen();
    void theChosenPageIsPrinted_data();
    void theChosenPageIsPrinted();
    void documentIsNamedBeforeTheDialog_data();
    void documentIsNamedBeforeTheDialog();
    void gamesOwnPrinterOpensThePrintDialog();
};

void TestPrint::gridAndHeading_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("A4 portrait") << A4Portrait;
    QTest::newRow("A4 landscape") << A4Landscape;
    QTest::newRow("letter") << LetterPortrait;
}

// An empty sheet (before the first game) is an empty grid: ten lines each way, heavier on the
// box boundaries, square, centred, most of the page wide and under a centred heading.
void TestPrint::gridAndHeading()
{
    QFETCH(QSize, size);
    const QImage page = paintedPage(PuzzleSheet{}, size);
    const FoundGrid grid(page);
    QVERIFY2(grid.complete(),
             qPrintable(QStringLiteral("%1 lines across, %2 down").arg(grid.across.size()).arg(grid.down.size())));

    QVERIFY(narrowest(grid.across, true) > widest(grid.across, false));
    QVERIFY(narrowest(grid.down, true) > widest(grid.down, false));
    QVERIFY(narrowest(grid.across, false) >= 1);

    const int side = grid.right() - grid.left();
    QVERIFY(std::abs(side - (grid.bottom() - grid.top())) <= 1);
    QVERIFY2(side >= 0.75 * std::min(size.width(), size.height()), qPrintable(QString::number(side)));
    QVERIFY(std::abs(grid.left() - (size.width() - grid.right())) <= 1);
    QVERIFY(grid.top() > 0 && grid.bottom() < size.height());

    for (int n = 1; n <= SquareCount; ++n)
        QVERIFY2(inkIn(page, grid.cell(n)).marked == 0, qPrintable(QString::number(n)));

    // The heading: ink above the grid, centred over it; nothing below the grid.
    QRect heading;
    for (int y = 0; y < grid.top() - RimPixels; ++y)
        for (int x = 0; x < size.width(); ++x)
            if (isInk(page.pixel(x, y)))
                heading |= QRect(x, y, 1, 1);
    QVERIFY(heading.isValid());
    QVERIFY(heading.width() > side / 3);
    QVERIFY2(std::abs(heading.center().x() - size.width() / 2) <= side / 50,
             qPrintable(QString::number(heading.center().x())));
    QCOMPARE(inkIn(page, QRect(0, grid.bottom() + RimPixels, size.width(), size.height() - grid.bottom() - RimPixels))
                 .marked,
             0);
}

void TestPrint::digitsInTheirCellsGivensDarker()
{
    const QImage page = paintedPage(sheetFrom(SampleGivens, SampleEntries));
    const FoundGrid grid(page);
    QVERIFY(grid.complete());

    int givenDarkest = 0;
    int entryDarkest = 255;
    for (int n = 1; n <= SquareCount; ++n) {
        const Ink ink = inkIn(page, grid.cell(n));
        const bool given = SampleGivens[n - 1] != '.';
        const bool entry = SampleEntries[n - 1] != '.';
        QVERIFY2((ink.darkest < InkGray) == (given || entry), qPrintable(QString::number(n)));
        if (given)
            givenDarkest = std::max(givenDarkest, ink.darkest);
        if (entry)
            entryDarkest = std::min(entryDarkest, ink.darkest);
    }
    // The faintest given is still darker than the darkest entry.
    QVERIFY2(givenDarkest < entryDarkest,
             qPrintable(QStringLiteral("given %1, entry %2").arg(givenDarkest).arg(entryDarkest)));

    // The same digit prints the same shape whether given or entered: only its shade differs.
    PuzzleSheet sameDigit;
    sameDigit.square(1) = {QStringLiteral("5"), true};
    sameDigit.square(2) = {QStringLiteral("5"), false};
    const QImage pair = paintedPage(sameDigit);
    const FoundGrid pairGrid(pair);
    QVERIFY(pairGrid.complete());
    QVERIFY(inkIn(pair, pairGrid.cell(1)).darkest < inkIn(pair, pairGrid.cell(2)).darkest);
}

void TestPrint::onlySingleDigitsPrint_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("given");
    QTest::addColumn<bool>("printed");
    QTest::newRow("entry 1") << QStringLiteral("1") << false << true;
    QTest::newRow("given 9") << QStringLiteral("9") << true << true;
    QTest::newRow("empty") << QString() << false << false;
    QTest::newRow("blank") << QStringLiteral(" ") << false << false;
    QTest::newRow("letter") << QStringLiteral("x") << false << false;
    QTest::newRow("two digits") << QStringLiteral("12") << false << false;
    QTest::newRow("digit and blank") << QStringLiteral("3 ") << false << false;
    QTest::newRow("zero") << QStringLiteral("0") << false << false;
    QTest::newRow("full-width seven") << QStringLiteral("\uFF17") << false << false;
    QTest::newRow("given letter") << QStringLiteral("x") << true << false;
}

// A square is compared with an untouched square of the same page.
void TestPrint::onlySingleDigitsPrint()
{
    QFETCH(QString, text);
    QFETCH(bool, given);
    QFETCH(bool, printed);
    constexpr int Square = 41;
    constexpr int Untouched = 40;
    PuzzleSheet sheet;
    sheet.square(Square) = {text, given};
    const QImage page = paintedPage(sheet);
    const FoundGrid grid(page);
    QVERIFY(grid.complete());
    const int blank = inkIn(page, grid.cell(Untouched)).marked;
    QCOMPARE(blank, 0);
    QCOMPARE(inkIn(page, grid.cell(Square)).marked != blank, printed);
}

void TestPrint::pdfHoldsOnePage_data()
{
    QTest::addColumn<PuzzleSheet>("sheet");
    QTest::newRow("a game") << sheetFrom(SampleGivens, SampleEntries);
    QTest::newRow("before the first game") << PuzzleSheet{};
}

void TestPrint::pdfHoldsOnePage()
{
    QFETCH(PuzzleSheet, sheet);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("puzzle.pdf"));
    TestPrinter printer(path);
    QVERIFY(!printer.print(sheet));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    QVERIFY(pdf.startsWith("%PDF"));
    QCOMPARE(pageObjects(pdf), 1);
}

enum class Made { Nothing, Folder, File, Pipe };

// Makes what `made` names at the path; the pipe, where that is what it made.
std::optional<NamedPipe> makeAt(Made made, const QString& path)
{
    std::optional<NamedPipe> pipe = namedPipeIf(made == Made::Pipe, path);
    [&] {
        QVERIFY(!pipe || pipe->made());
        if (made == Made::Folder)
            QVERIFY(QDir().mkdir(path));
        if (made == Made::File)
            writeFile(path, "an earlier page");
    }();
    return pipe;
}

void TestPrint::aFileThatCannotBeWrittenSaysWhy_data()
{
    QTest::addColumn<QString>("file");   // under a fresh folder unless absolute
    QTest::addColumn<QString>("madeAt"); // under that folder: what is made there first
    QTest::addColumn<Made>("made");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no such folder") << "no such folder/puzzle.pdf"
                                    << "" << Made::Nothing << "No such file or directory";
    QTest::newRow("a folder") << "puzzle.pdf"
                              << "puzzle.pdf" << Made::Folder << "Is a directory";
    QTest::newRow("within a file") << "notes/puzzle.pdf"
                                   << "notes" << Made::File << "Not a directory";
    QTest::newRow("a named pipe nobody reads") << "puzzle.pdf"
                                               << "puzzle.pdf" << Made::Pipe << "Not a regular file";
    QTest::newRow("a device") << "/dev/full"
                              << "" << Made::Nothing << "Not a regular file";
}

// The printer's file is opened and written by the game, which says where and why it failed; no
// print waits on a pipe, and none leaves a file behind where there was none.
void TestPrint::aFileThatCannotBeWrittenSaysWhy()
{
    QFETCH(QString, file);
    QFETCH(QString, madeAt);
    QFETCH(Made, made);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString where = QDir::isAbsolutePath(file) ? file : dir.filePath(file);
    std::optional<NamedPipe> pipe = makeAt(made, dir.filePath(madeAt));
    if (QTest::currentTestFailed())
        return;
    const QStringList entries = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    TestPrinter printer(where);
    PrintFailure failure;
    QVERIFY(!waitedOn(pipe, [&] { failure = printer.print(sheetFrom(SampleGivens, SampleEntries)); }));

    QVERIFY(failure);
    QCOMPARE(failure->destination, QDir::toNativeSeparators(where));
    QCOMPARE(failure->reason, reason);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), entries);
}

// A printer tells only that it failed: the printer is named, without a reason of the system's.
void TestPrint::aPrinterThatFailsSaysSo()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat); // with no file to write: Qt's printer fails
    const PrintFailure failure = printPuzzleSheet(printer, sheetFrom(SampleGivens, SampleEntries));
    QVERIFY(failure);
    QCOMPARE(failure->destination, printer.printerName());
    QCOMPARE(failure->reason, QStringLiteral("The printer reported an error"));
}

enum class Before { Nothing, File, LinkToFile, LinkToNothing };

void TestPrint::aPrintReplacesItsFileWhole_data()
{
    QTest::addColumn<Before>("before");
    QTest::addColumn<QString>("name");
    const QString usual = QStringLiteral("puzzle.pdf");
    QTest::newRow("a new name") << Before::Nothing << usual;
    QTest::newRow("a file") << Before::File << usual;
    QTest::newRow("a link to a file") << Before::LinkToFile << usual;
    QTest::newRow("a link to nothing") << Before::LinkToNothing << usual;
    // As long as a name may be (255 bytes): the file written first, beside it, needs one too.
    QTest::newRow("a file of the longest name") << Before::File << QString(251, QLatin1Char('p')) + ".pdf";
}

// A print puts the whole page where the player chose and nothing else beside it: a file printed
// over keeps its permissions, and a link keeps naming the file it named, which holds the page.
void TestPrint::aPrintReplacesItsFileWhole()
{
    QFETCH(Before, before);
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString chosen = dir.filePath(name);
    const QString target = dir.filePath(QStringLiteral("target.pdf"));
    const bool linked = before == Before::LinkToFile || before == Before::LinkToNothing;
    if (linked)
        QVERIFY(QFile::link(QStringLiteral("target.pdf"), chosen));
    const QString file = linked ? target : chosen;
    constexpr auto Kept = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    if (before == Before::File || before == Before::LinkToFile) {
        writeFile(file, "an earlier page");
        QVERIFY(QFile::setPermissions(file, Kept));
    }

    TestPrinter printer(chosen);
    const PrintFailure failure = printer.print(sheetFrom(SampleGivens, SampleEntries));

    QVERIFY2(!failure, qPrintable(failure ? failure->reason : QString()));
    QCOMPARE(pageObjects(contentOf(file)), 1);
    QCOMPARE(QFileInfo(chosen).isSymLink(), linked);
    QStringList names{name};
    if (linked)
        names << QStringLiteral("target.pdf");
    QCOMPARE(namesIn(dir.path()), names);
    if (before == Before::File || before == Before::LinkToFile)
        QCOMPARE(QFile::permissions(file), Kept | QFileDevice::ReadUser | QFileDevice::WriteUser);
}

void TestPrint::aPrintThatFailsPartWayLeavesTheFileAsItWas_data()
{
    QTest::addColumn<Before>("before");
    QTest::addColumn<double>("share");  // of the printed file written when the size limit is met; -1: no limit
    QTest::addColumn<int>("syncError"); // what the disk tells at the sync; 0: nothing
    QTest::addColumn<QString>("reason");
    for (const auto& [name, before] : {std::pair{"a new name", Before::Nothing}, std::pair{"a file", Before::File},
                                       std::pair{"a link to a file", Before::LinkToFile}}) {
        QTest::addRow("%s, first byte", name) << before << 0.0 << 0 << "File too large";
        QTest::addRow("%s, middle", name) << before << 0.5 << 0 << "File too large";
        QTest::addRow("%s, last byte", name) << before << 1.0 << 0 << "File too large";
        QTest::addRow("%s, its sync failing", name) << before << -1.0 << EIO << "Input/output error";
    }
}

// Wherever the disk fills or the player's file-size limit is met, and where the disk tells only at
// the sync that it could not store the page, the chosen name keeps what it held (a new name stays
// free), the player is told why in the system's words, and nothing written for the print stays
// behind.
void TestPrint::aPrintThatFailsPartWayLeavesTheFileAsItWas()
{
    QFETCH(Before, before);
    QFETCH(double, share);
    QFETCH(int, syncError);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const PuzzleSheet sheet = sheetFrom(SampleGivens, SampleEntries);
    const QString scratch = dir.filePath(QStringLiteral("whole.pdf"));
    QVERIFY(!TestPrinter(scratch).print(sheet));
    const qint64 printed = QFileInfo(scratch).size();
    QVERIFY(QFile::remove(scratch));
    // The byte the limit stops at: the first, one in the middle, or the very last.
    const auto limit = rlim_t(std::min<qint64>(printed - 1, qint64(printed * share)));

    const QString chosen = dir.filePath(QStringLiteral("puzzle.pdf"));
    if (before == Before::LinkToFile)
        QVERIFY(QFile::link(QStringLiteral("target.pdf"), chosen));
    if (before != Before::Nothing) {
        // Larger than the page, so that no limit stops the page short of it.
        writeFile(before == Before::LinkToFile ? dir.filePath(QStringLiteral("target.pdf")) : chosen,
                  QByteArray(int(printed) * 2, 'x'));
    }
    const std::optional<QByteArray> held = heldBy(chosen);
    const QStringList names = namesIn(dir.path());

    TestPrinter printer(chosen);
    PrintFailure failure;
    {
        std::optional<FileSizeLimit> limited;
        if (share >= 0)
            QVERIFY(limited.emplace(limit).held());
        std::optional<FailingSync> failingSync;
        if (syncError != 0)
            failingSync.emplace(syncError);
        failure = printer.print(sheet);
    }

    QVERIFY(failure);
    QCOMPARE(failure->destination, QDir::toNativeSeparators(chosen));
    QCOMPARE(failure->reason, reason);
    QCOMPARE(heldBy(chosen), held);
    QCOMPARE(namesIn(dir.path()), names);
}

void TestPrint::thePrintDialogNeverWaitsOnAName_data()
{
    QTest::addColumn<QString>("name"); // under a fresh folder unless absolute
    QTest::addColumn<Made>("made");    // what is made under that name first
    QTest::addColumn<QString>("told"); // the one message shown over the dialog, %1 the name
    QTest::addColumn<bool>("printed");
    QTest::newRow("a named pipe nobody reads")
        << "puzzle.pdf" << Made::Pipe << "The game could not be printed to \"%1\": Not a regular file." << false;
    QTest::newRow("a device") << "/dev/full" << Made::Nothing
                              << "The game could not be printed to \"%1\": Not a regular file." << false;
    QTest::newRow("a folder") << "puzzle.pdf" << Made::Folder
                              << "The game could not be printed to \"%1\": Is a directory." << false;
    // The dialog's own look still follows the game's: it asks before a file is replaced.
    QTest::newRow("a file, not replaced")
        << "puzzle.pdf" << Made::File << "%1 already exists.\nDo you want to overwrite it?" << false;
    QTest::newRow("a new name") << "puzzle.pdf" << Made::Nothing << QString() << true;
}

// The system's print dialog, typed into as a player would: a name that is no regular file is
// refused over the dialog, which stays open, and nothing waits on it; any other name goes on to
// the dialog's own look and to the print.
void TestPrint::thePrintDialogNeverWaitsOnAName()
{
    QFETCH(QString, name);
    QFETCH(Made, made);
    QFETCH(QString, told);
    QFETCH(bool, printed);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = QDir::isAbsolutePath(name) ? name : dir.filePath(name);
    std::optional<NamedPipe> pipe = makeAt(made, path);
    if (QTest::currentTestFailed())
        return;
    const std::optional<QByteArray> held = made == Made::File ? heldBy(path) : std::nullopt;

    DialogAnswers answers;
    QVERIFY(
        !waitedOn(pipe, [&] { answers = printThroughTheRealDialog(sheetFrom(SampleGivens, SampleEntries), path); }));

    QCOMPARE(answers.messages, told.isEmpty() ? QStringList() : QStringList{told.arg(path)});
    QCOMPARE(answers.printed, printed);
    if (printed)
        QCOMPARE(pageObjects(contentOf(path)), 1);
    if (held)
        QCOMPARE(heldBy(path), held);
}

void TestPrint::printKeyPrintsAndGameGoesOn_data()
{
    QTest::addColumn<QString>("fileName"); // under a fresh temporary folder; empty: no file
    QTest::addColumn<bool>("printed");
    QTest::addColumn<QString>("reason"); // what the player is told, where the print fails
    QTest::newRow("prints to a file") << QStringLiteral("puzzle.pdf") << true << QString();
    QTest::newRow("printer fails") << QStringLiteral("no such folder/puzzle.pdf") << false
                                   << QStringLiteral("No such file or directory");
    QTest::newRow("printer without file") << QString() << true << QString();
}

// Clicked through the window like a player: the printer is asked once for the board as it is
// (before the first game, an empty grid), and whatever the printer does the game stays as it was.
// A print that fails is told the way a failed save is, once per click.
void TestPrint::printKeyPrintsAndGameGoesOn()
{
    QFETCH(QString, fileName);
    QFETCH(bool, printed);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = fileName.isEmpty() ? QString() : dir.filePath(fileName);
    GameFixture game(std::make_shared<TestPrinter>(path));
    QVERIFY(game.show());
    PuzzleSheet stale;
    stale.square(1) = {QStringLiteral("5"), true};
    game.printer->lastSheet = stale;

    const QPoint key = game.centreOf(QStringLiteral("cmdPrint"));
    game.moveTo(key);
    const QStringList before = gameState(*game.form);
    game.clickAt(key);

    QCOMPARE(game.printer->calls, 1);
    QCOMPARE(!game.printer->lastFailure, printed);
    for (int n = 1; n <= SquareCount; ++n)
        QVERIFY(game.printer->lastSheet.square(n).text.isEmpty());
    if (!path.isEmpty())
        QCOMPARE(QFile::exists(path), printed);
    const QStringList told = printed ? QStringList{}
                                     : QStringList{QStringLiteral("The game could not be printed to \"%1\": %2.")
                                                       .arg(QDir::toNativeSeparators(path), reason)};
    QCOMPARE(game.messages, told);

    QCOMPARE(game.endRequests, 0);
    QVERIFY(game.form->isVisible());
    QCOMPARE(gameState(*game.form), before);
    QCOMPARE(game.otherWindowsShown(), QStringList{});

    // The game goes on: the next click prints again.
    game.clickAt(key);
    QCOMPARE(game.printer->calls, 2);
    QCOMPARE(game.messages, told + told);
}

// A game with givens and the player's entries: each square reaches the printer with its text
// and whether it is a given, as the board holds them when the key is pressed.
void TestPrint::printKeyPrintsTheBoardAsItIs()
{
    constexpr int MediumGivens = 26;
    GameFixture game;
    QVERIFY(game.show());
    game.form->newGame().cmdNew_Click();
    const Board& board = game.board();
    QList<int> open;
    for (int n = 1; n <= SquareCount; ++n) {
        if (!board.isGiven(n))
            open << n;
    }
    QCOMPARE(open.size(), SquareCount - MediumGivens);
    const QStringList typed{QStringLiteral("7"), QStringLiteral("3")};
    for (int i = 0; i < typed.size(); ++i) {
        game.clickSquare(open[i]);
        game.typeCharacters(typed[i]);
    }

    game.clickOn(QStringLiteral("cmdPrint"));

    QCOMPARE(game.printer->calls, 1);
    const PuzzleSheet& sheet = game.printer->lastSheet;
    int givens = 0;
    for (int n = 1; n <= SquareCount; ++n) {
        const PrintedSquare& square = sheet.square(n);
        QCOMPARE(square.given, board.isGiven(n));
        if (square.given) {
            ++givens;
            QCOMPARE(square.text, QString::number(game.form->solution()(n)));
        } else {
            const qsizetype entry = open.indexOf(n);
            QCOMPARE(square.text, entry < typed.size() ? typed[entry] : QString());
        }
    }
    QCOMPARE(givens, MediumGivens);
}

void TestPrint::greysOnlyWhereChosen_data()
{
    QTest::addColumn<QPrinter::ColorMode>("mode");
    QTest::newRow("colour") << QPrinter::Color;
    QTest::newRow("greys") << QPrinter::GrayScale;
}

// A printer set to greys prints the page in greys, the entries still lighter than the givens;
// one set to colour prints the entries in their colour. Seen on a painted page and in the file.
void TestPrint::greysOnlyWhereChosen()
{
    QFETCH(QPrinter::ColorMode, mode);
    const bool grey = mode == QPrinter::GrayScale;
    const PuzzleSheet sheet = sheetFrom(SampleGivens, SampleEntries);
    const QImage page = paintedPage(sheet, A4Portrait, grey);
    bool allGrey = true;
    for (int y = 0; y < page.height() && allGrey; ++y)
        for (int x = 0; x < page.width() && allGrey; ++x)
            allGrey = isGrey(page.pixelColor(x, y));
    QCOMPARE(allGrey, grey);
    const FoundGrid grid(page);
    QVERIFY(grid.complete());
    QVERIFY(inkIn(page, grid.cell(1)).darkest < inkIn(page, grid.cell(2)).darkest); // given 1, entry 2

    const QList<QColor> colours =
        coloursIn(printedThroughDialog(sheet, [mode](QPrinter& chosen) { chosen.setColorMode(mode); }));
    QVERIFY(!colours.isEmpty());
    QCOMPARE(std::all_of(colours.begin(), colours.end(), isGrey), grey);
}

void TestPrint::theChosenPageIsPrinted_data()
{
    QTest::addColumn<QPageSize::PageSizeId>("size");
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::addColumn<QSize>("points"); // the page as the file gives it
    QTest::newRow("A4 portrait") << QPageSize::A4 << QPageLayout::Portrait << QSize(595, 842);
    QTest::newRow("letter landscape") << QPageSize::Letter << QPageLayout::Landscape << QSize(792, 612);
}

// The page chosen in the print dialog is the page of the file printed.
void TestPrint::theChosenPageIsPrinted()
{
    QFETCH(QPageSize::PageSizeId, size);
    QFETCH(QPageLayout::Orientation, orientation);
    QFETCH(QSize, points);
    const QByteArray pdf = printedThroughDialog(sheetFrom(SampleGivens, SampleEntries), [&](QPrinter& chosen) {
        chosen.setPageSize(QPageSize(size));
        chosen.setPageOrientation(orientation);
    });
    static const QRegularExpression box(QStringLiteral(R"(/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\])"));
    const QRegularExpressionMatch found = box.match(QString::fromLatin1(pdf));
    QVERIFY(found.hasMatch());
    QCOMPARE(QSize(qRound(found.captured(1).toDouble()), qRound(found.captured(2).toDouble())), points);
}

void TestPrint::documentIsNamedBeforeTheDialog_data()
{
    QTest::addColumn<bool>("confirmed");
    QTest::newRow("printed") << true;
    QTest::newRow("cancelled") << false;
}

// The print dialog takes the file name it offers from the document's name, so the name must be
// on the printer when the dialog is asked; a cancelled dialog prints nothing.
void TestPrint::documentIsNamedBeforeTheDialog()
{
    QFETCH(bool, confirmed);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("chosen.pdf"));
    QString nameWhenAsked;
    int asked = 0;
    DialogPrinter printer(nullptr, [&](QPrinter& chosen, QWidget*) {
        ++asked;
        nameWhenAsked = chosen.docName();
        chosen.setOutputFormat(QPrinter::PdfFormat);
        chosen.setOutputFileName(path);
        return confirmed;
    });

    QVERIFY(!printer.print(sheetFrom(SampleGivens, SampleEntries)));

    QCOMPARE(asked, 1);
    QCOMPARE(nameWhenAsked, QStringLiteral("Orvanel Sudoku"));
    QCOMPARE(QFile::exists(path), confirmed);
}

// The game's own printer, as the program has it: each click on the print key opens the system's
// print dialog, modal over the game window, for a document named after the game. Cancelled, it
// prints nothing and leaves the game as it was.
void TestPrint::gamesOwnPrinterOpensThePrintDialog()
{
    GameFixture game(std::shared_ptr<TestPrinter>{});
    QVERIFY(game.show());
    const QStringList before = gameState(*game.form);

    struct Seen {
        QWidget* parent = nullptr;
        QString docName;
        bool visible = false;
    };
    QList<Seen> seen;
    // The dialog runs its own event loop: it is looked at and cancelled from within that loop.
    QTimer whileOpen;
    whileOpen.setInterval(10);
    connect(&whileOpen, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen.append({dialog->parentWidget(), dialog->printer()->docName(), dialog->isVisible()});
        dialog->reject();
    });
    whileOpen.start();

    for (int click = 1; click <= 2; ++click) {
        game.clickOn(QStringLiteral("cmdPrint"));
        QCOMPARE(seen.size(), click);
        QCOMPARE(seen.last().parent, game.form.get());
        QCOMPARE(seen.last().docName, QStringLiteral("Orvanel Sudoku"));
        QVERIFY(seen.last().visible);
    }

    QCOMPARE(game.endRequests, 0);
    QVERIFY(game.form->isVisible());
    QCOMPARE(gameState(*game.form), before);
    QCOMPARE(game.otherWindowsShown(), QStringList{});
}

void TestPrint::snapshotCopiesEverySquare()
{
    const FakeSquares squares;
    const PuzzleSheet sheet = snapshot(squares);
    for (int n = 1; n <= SquareCount; ++n) {
        QCOMPARE(sheet.square(n).text, squares.text(n));
        QCOMPARE(sheet.square(n).given, squares.isGiven(n));
    }
}

QTEST_MAIN(TestPrint)
#include "tst_print.moc"
