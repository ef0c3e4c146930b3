// The drawn pictures against the window designs: sizes, hover pictures that line up with the
// keys they light up, a board whose lines lie in the gaps between the square labels, and the
// pencil pointer's transparent ground and solid tip. And the pictures as the game has them
// built in, against the drawn files, pixel for pixel.

#include "app/aboutdesign.h"
#include "app/shelldesign.h"
#include "board/boarddesign.h"
#include "checking/checkingdesign.h"
#include "controlkit/pictures.h"
#include "controlkit/strings.h"
#include "generator/generatordesign.h"
#include "hover/hovertable.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>

namespace {

const QString Background = QStringLiteral("background");
const QString Menu = QStringLiteral("menu");
const QString About = QStringLiteral("about");
const QString CloseHover = QStringLiteral("close-hover");
const QString Correct = QStringLiteral("correct");
const QString Incorrect = QStringLiteral("incorrect");

// A square's centre must be light enough for the dark red and grey digits drawn over it, and the
// lines round it clearly darker.
constexpr int LightestLine = 200;
constexpr int LineContrast = 40;

QImage loadPicture(const QString& name)
{
    return gamePicture(name.toStdString()).convertToFormat(QImage::Format_ARGB32);
}

QString hoverFile(const HoverKey& key)
{
    return toQString(key.picture);
}

int lightness(const QImage& image, QPoint p)
{
    return QColor::fromRgb(image.pixel(p)).lightness();
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pictureHasDesignSize_data();
    void pictureHasDesignSize();
    void hoverPictureChangesOnlyItsKey_data();
    void hoverPictureChangesOnlyItsKey();
    void boardLinesLieInGapsBetweenSquares();
    void pencilIsTransparentWithSolidTip_data();
    void pencilIsTransparentWithSolidTip();
    void builtInPicturesAreTheDrawnFiles();
};

void TestPictures::initTestCase()
{
    if (!QFile::exists(picturePath(Background.toStdString())))
        Q_INIT_RESOURCE(pictures);
    QVERIFY(QFile::exists(picturePath(Background.toStdString())));
}

void TestPictures::pictureHasDesignSize_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::newRow("background") << Background << MainClientArea.toPixelRect().size();
    QTest::newRow("menu") << Menu << MenuBackdropPixels;
    QTest::newRow("about") << About << AboutClientArea.toPixelRect().size();
    QTest::newRow("close hover") << CloseHover << CloseHoverPixels;
    QTest::newRow("close hover fills its About place") << CloseHover << AboutCloseHoverPlace.toPixelRect().size();
    QTest::newRow("close hover fills its result place") << CloseHover << ResultCloseHoverPlace.toPixelRect().size();
    QTest::newRow("correct") << Correct << ResultPixels;
    QTest::newRow("incorrect") << Incorrect << ResultPixels;
    QTest::newRow("hidden") << QStringLiteral("hidden") << HiddenPicturePixels;
    QTest::newRow("icon") << QStringLiteral("icon") << IconPixels;
    QTest::newRow("pencil32") << QStringLiteral("pencil32") << PencilPixelsLarge;
    QTest::newRow("pencil16") << QStringLiteral("pencil16") << PencilPixelsSmall;
    for (const HoverKey& key : HoverKeys)
        QTest::newRow(key.picture.data()) << hoverFile(key) << key.picturePixels;
}

void TestPictures::pictureHasDesignSize()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    const QImage image = loadPicture(file);
    QVERIFY2(!image.isNull(), qPrintable(file));
    QCOMPARE(image.size(), size);
}

void TestPictures::hoverPictureChangesOnlyItsKey_data()
{
    QTest::addColumn<QString>("hover");
    QTest::addColumn<QString>("under");
    QTest::addColumn<QPoint>("underOrigin");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QRect>("hot");
    const QPoint menuOrigin = MenuBackdropPlace.toPixelRect().topLeft();
    for (const HoverKey& key : HoverKeys) {
        const bool inMenu = !key.shownAtStart;
        QTest::newRow(key.picture.data())
            << hoverFile(key) << (inMenu ? Menu : Background) << (inMenu ? menuOrigin : QPoint())
            << key.picturePlace.toPixelRect() << key.hotPlace.toPixelRect();
    }
    QTest::newRow("About CLOSE") << CloseHover << About << QPoint() << AboutCloseHoverPlace.toPixelRect()
                                 << AboutCloseKeyPlace.toPixelRect();
    for (const QString& result : {Correct, Incorrect})
        QTest::newRow(qPrintable(result + QStringLiteral(" CLOSE")))
            << CloseHover << result << QPoint() << ResultCloseHoverPlace.toPixelRect()
            << ResultCloseKeyPlace.toPixelRect();
}

// Shown at its place, a hover picture must look like what it covers everywhere but on its own
// key, and there it must look different.
void TestPictures::hoverPictureChangesOnlyItsKey()
{
    QFETCH(QString, hover);
    QFETCH(QString, under);
    QFETCH(QPoint, underOrigin);
    QFETCH(QRect, place);
    QFETCH(QRect, hot);

    const QImage lit = loadPicture(hover);
    const QImage covered = loadPicture(under).copy(place.translated(-underOrigin));
    QCOMPARE(lit.size(), covered.size());
    const QRect key = hot.translated(-place.topLeft()) & lit.rect();
    QVERIFY(!key.isEmpty());

    int changedOnKey = 0;
    for (int y = 0; y < lit.height(); ++y)
        for (int x = 0; x < lit.width(); ++x) {
            if (lit.pixel(x, y) == covered.pixel(x, y))
                continue;
            QVERIFY2(key.contains(x, y),
                     qPrintable(QStringLiteral("%1 differs at %2,%3 outside its key").arg(hover).arg(x).arg(y)));
            ++changedOnKey;
        }
    QVERIFY2(changedOnKey * 2 > key.width() * key.height(), qPrintable(QString::number(changedOnKey)));
}

void TestPictures::boardLinesLieInGapsBetweenSquares()
{
    const QImage background = loadPicture(Background);
    for (int n = 1; n <= SquareCount; ++n) {
        const QRect square = squareLabelPlace(n).toPixelRect();
        const QPoint centre = square.center();
        const int cell = lightness(background, centre);
        QVERIFY2(cell >= LightestLine, qPrintable(QStringLiteral("square %1 is dark").arg(n)));
        // Just outside each edge lies a gap between labels or the board's frame.
        const QPoint outside[] = {{square.left() - 1, centre.y()},
                                  {square.right() + 1, centre.y()},
                                  {centre.x(), square.top() - 1},
                                  {centre.x(), square.bottom() + 1}};
        for (const QPoint& p : outside)
            QVERIFY2(lightness(background, p) + LineContrast <= cell,
                     qPrintable(QStringLiteral("no line at %1,%2 beside square %3").arg(p.x()).arg(p.y()).arg(n)));
    }
}

void TestPictures::pencilIsTransparentWithSolidTip_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("pencil32") << QStringLiteral("pencil32");
    QTest::newRow("pencil16") << QStringLiteral("pencil16");
}

// The pointer's hot spot is the top-left pixel, so the tip must be there and solid, and nothing
// but the pencil may hide the squares under the pointer.
void TestPictures::pencilIsTransparentWithSolidTip()
{
    QFETCH(QString, file);
    const QImage pencil = loadPicture(file);
    QVERIFY(pencil.hasAlphaChannel());
    QCOMPARE(qAlpha(pencil.pixel(0, 0)), 255);
    QCOMPARE(qAlpha(pencil.pixel(pencil.width() - 1, 0)), 0);
    QCOMPARE(qAlpha(pencil.pixel(0, pencil.height() - 1)), 0);
    int clear = 0;
    for (int y = 0; y < pencil.height(); ++y)
        for (int x = 0; x < pencil.width(); ++x)
            clear += qAlpha(pencil.pixel(x, y)) == 0 ? 1 : 0;
    QVERIFY2(clear * 2 > pencil.width() * pencil.height(), qPrintable(QString::number(clear)));
}

// Every drawn file is built in, and the game gets back exactly what Qt reads from the file:
// the same pixels in the same format.
void TestPictures::builtInPicturesAreTheDrawnFiles()
{
    const QDir drawn(QStringLiteral(PICTURES_DIR));
    const QStringList files = drawn.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    QVERIFY(files.contains(QStringLiteral("background.png")));
    const QStringList builtIn = QDir(QStringLiteral(":/pictures")).entryList(QDir::Files, QDir::Name);
    QStringList names;
    for (const QString& file : files)
        names << QFileInfo(file).completeBaseName();
    QCOMPARE(builtIn, names);
    for (const QString& name : names) {
        const QImage expected(drawn.filePath(name + QStringLiteral(".png")));
        QVERIFY2(!expected.isNull(), qPrintable(name));
        const QImage picture = gamePicture(name.toStdString());
        QVERIFY2(!picture.isNull(), qPrintable(name));
        QCOMPARE(picture.format(), expected.format());
        QCOMPARE(picture.size(), expected.size());
        QVERIFY2(picture == expected, qPrintable(name));
    }
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
