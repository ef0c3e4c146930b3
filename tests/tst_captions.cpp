// Every caption of the main window keeps to its label as designed, whatever face stands in for
// the designed one: nothing is cut at the label's edges, nothing wraps onto more lines than the
// design gives it, and nothing runs over what the window shows beside it. Run with the machine's fonts, and with font configurations that offer
// DejaVu Sans alone (SUDOKU_TEST_FONTS: "dejavu" with its condensed faces, "dejavu-plain"
// without), a face wider than the designed ones.

#include "gamefixture.h"
#include "glyphshape.h"

#include "controlkit/hotlabel.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QtTest>

#include <algorithm>
#include <optional>

namespace {

struct CaptionRow {
    const char* label;
    const char* caption;
    int lines; // as the window design lays it out
};

// Written out from the window design: every caption each label shows in play.
const CaptionRow Captions[] = {
    {"lblLeft", "Numbers left:", 1},
    {"lblvl", "Level:", 1},
    {"Label5", "Time:", 1},
    {"lblNumbersLeft", "81", 1},
    {"lblTime", "0 s", 1},
    {"lblTime", "32767 s", 1},
    {"lblLevel", "Very Easy", 1},
    {"lblLevel", "Medium", 1},
    {"lblLevel", "Very Hard", 1},
    {"Label3", "Difficulty:", 1},
    {"lblSvårighetsgrad", "Very Easy", 1},
    {"lblSvårighetsgrad", "Medium", 1},
    {"lblSvårighetsgrad", "Very Hard", 1},
    {"lblLoading", "Loading new game... Please wait!", 1},
    {"Label2", "Pencil as mouse pointer", 2},
    {"Label4", "Auto Check Solution", 2},
};

// A ground unlike every caption colour of the window.
const QColor Ground = QColor::fromRgb(40, 80, 160);

// How much of a pixel the caption covers: 0 the bare ground, 1 the caption's colour.
double coverage(QRgb pixel, const QColor& text)
{
    const auto distance = [](QRgb a, QRgb b) {
        return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
    };
    return double(distance(pixel, Ground.rgb())) / distance(text.rgb(), Ground.rgb());
}

constexpr double Inked = 0.3; // anti-aliased haze at a glyph's edge is no ink

double inkOf(const QImage& image, const QColor& text)
{
    double total = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            total += coverage(image.pixel(x, y), text);
    return total;
}

bool rowInked(const QImage& image, int y, const QColor& text)
{
    for (int x = 0; x < image.width(); ++x) {
        if (coverage(image.pixel(x, y), text) > Inked)
            return true;
    }
    return false;
}

bool columnInked(const QImage& image, int x, const QColor& text)
{
    for (int y = 0; y < image.height(); ++y) {
        if (coverage(image.pixel(x, y), text) > Inked)
            return true;
    }
    return false;
}

// Lines of text: runs of inked rows, one from the next parted by blank rows.
int inkedLines(const QImage& image, const QColor& text)
{
    int lines = 0;
    bool inLine = false;
    for (int y = 0; y < image.height(); ++y) {
        const bool inked = rowInked(image, y, text);
        lines += inked && !inLine;
        inLine = inked;
    }
    return lines;
}

// Where the caption's ink meets the ink of another control shown over the label's place (a
// separator line, a neighbouring caption), each drawn alone: the first such point in window
// coordinates and the control's name, or nothing.
struct Overprint {
    QPoint at;
    QString neighbour;
};
std::optional<Overprint> overprint(QWidget& label, const QImage& shown, const QColor& text)
{
    const QRect place = label.geometry();
    for (QWidget* neighbour : label.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect shared = neighbour->geometry() & place;
        if (neighbour == &label || !neighbour->isVisible() || shared.isEmpty())
            continue;
        const QImage drawn = glyphshape::paintOn(*neighbour, Ground);
        // A caption's ink, or a line's fill: both in the control's text colour.
        const QColor ink = neighbour->palette().color(QPalette::WindowText);
        for (int y = shared.top(); y <= shared.bottom(); ++y) {
            for (int x = shared.left(); x <= shared.right(); ++x) {
                const QPoint own = QPoint(x, y) - place.topLeft();
                const QPoint theirs = QPoint(x, y) - neighbour->pos();
                if (coverage(shown.pixel(own), text) > Inked && coverage(drawn.pixel(theirs), ink) > Inked)
                    return Overprint{{x, y}, neighbour->objectName()};
            }
        }
    }
    return std::nullopt;
}

// The caption as the label lays it out, in the font it draws with, with room below for every
// line: what the label shows when nothing of it is cut.
QImage drawnInFull(const HotLabel& label, const QColor& text)
{
    const QFont font = label.drawnFont();
    const int flags = int(label.alignment()) | Qt::TextWordWrap;
    const QRect room(0, 0, label.contentsRect().width(), 1000);
    const QRect needed = QFontMetrics(font).boundingRect(room, flags, label.text());
    QImage image(label.contentsRect().width(), std::max(needed.bottom() + 1, 1) + label.height(), QImage::Format_RGB32);
    image.fill(Ground);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(text);
    painter.drawText(QRect(QPoint(), image.size()), flags, label.text());
    return image;
}

} // namespace

class TestCaptions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void captionKeepsToItsLabel_data();
    void captionKeepsToItsLabel();
    void standInIsNarrowedOnlyWhereNeeded();
};

void TestCaptions::initTestCase()
{
    // The font configuration this run was given must be the one in effect.
    const QByteArray fonts = qgetenv("SUDOKU_TEST_FONTS");
    if (fonts.isEmpty())
        return;
    const QStringList families = QFontDatabase::families();
    if (!families.contains(QStringLiteral("DejaVu Sans")))
        QSKIP("DejaVu Sans is not installed");
    QVERIFY2(!families.contains(QStringLiteral("Liberation Sans")), qPrintable(families.join(u',')));
    QCOMPARE(QFontDatabase::styles(QStringLiteral("DejaVu Sans")).contains(QStringLiteral("Condensed Bold")),
             fonts == "dejavu");
}

void TestCaptions::captionKeepsToItsLabel_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("lines");
    for (const CaptionRow& row : Captions)
        QTest::addRow("%s: %s", row.label, row.caption)
            << QString::fromUtf8(row.label) << QString::fromUtf8(row.caption) << row.lines;
}

void TestCaptions::captionKeepsToItsLabel()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(int, lines);

    GameFixture game;
    auto* label = game.control<HotLabel>(name);
    QVERIFY(label);
    label->setText(caption);
    const QColor text = label->palette().color(QPalette::WindowText);
    const QImage shown = glyphshape::paintOn(*label, Ground);
    const QFontInfo drawn(label->drawnFont());
    const QString seen = QStringLiteral("in %1 %2 %3px: %4 lines")
                             .arg(drawn.family(), drawn.styleName())
                             .arg(drawn.pixelSize())
                             .arg(inkedLines(shown, text));

    QVERIFY2(inkedLines(shown, text) >= 1, qPrintable(seen));
    QVERIFY2(inkedLines(shown, text) <= lines, qPrintable(seen));
    // Nothing runs into the label's lower edge, nor into a side it is not aligned to.
    QVERIFY2(!rowInked(shown, shown.height() - 1, text), qPrintable(seen));
    QVERIFY2(!columnInked(shown, shown.width() - 1, text), qPrintable(seen));
    if (label->alignment() & Qt::AlignHCenter)
        QVERIFY2(!columnInked(shown, 0, text), qPrintable(seen));
    // Nor into what the window shows beside it: a line or another caption within its place.
    const std::optional<Overprint> over = overprint(*label, shown, text);
    QVERIFY2(!over,
             qPrintable(
                 seen
                 + (over ? QStringLiteral(", over %1 at %2,%3").arg(over->neighbour).arg(over->at.x()).arg(over->at.y())
                         : QString())));
    // All of the caption is there.
    const double inFull = inkOf(drawnInFull(*label, text), text);
    QVERIFY2(inkOf(shown, text) >= 0.98 * inFull,
             qPrintable(seen + QStringLiteral(", ink %1 of %2").arg(inkOf(shown, text)).arg(inFull)));
    // A narrowed caption keeps its weight and slant, and stays readable.
    const QFontInfo designed(label->font());
    QCOMPARE(drawn.bold(), designed.bold());
    QCOMPARE(drawn.style(), designed.style());
    QVERIFY2(drawn.pixelSize() >= designed.pixelSize() * 3 / 4, qPrintable(seen));
}

// With DejaVu Sans alone, "Numbers left:" is wider than its label in the designed size, and the
// loading notice wider than its room before Line2: each is drawn in the condensed face where
// there is one, otherwise smaller. A caption that fits keeps the label's font.
void TestCaptions::standInIsNarrowedOnlyWhereNeeded()
{
    const QByteArray fonts = qgetenv("SUDOKU_TEST_FONTS");
    GameFixture game;
    const auto* time = game.control<HotLabel>(QStringLiteral("Label5"));
    QCOMPARE(time->drawnFont(), time->font());
    if (fonts.isEmpty())
        QSKIP("the machine's own fonts: whether a caption needs narrowing depends on them");
    for (const QString& name : {QStringLiteral("lblLeft"), QStringLiteral("lblLoading")}) {
        const auto* label = game.control<HotLabel>(name);
        const QFontInfo drawn(label->drawnFont());
        const QString seen = name + u' ' + drawn.styleName() + u' ' + QString::number(drawn.pixelSize());
        QCOMPARE(drawn.family(), QStringLiteral("DejaVu Sans"));
        if (fonts == "dejavu") {
            QVERIFY2(drawn.styleName().contains(QLatin1String("Condensed")), qPrintable(seen));
            QVERIFY2(drawn.pixelSize() == label->font().pixelSize(), qPrintable(seen));
        } else {
            QVERIFY2(drawn.styleName() == QStringLiteral("Bold"), qPrintable(seen));
            QVERIFY2(drawn.pixelSize() < label->font().pixelSize(), qPrintable(seen));
        }
        QVERIFY(drawn.bold());
    }
}

QTEST_MAIN(TestCaptions)
#include "tst_captions.moc"
