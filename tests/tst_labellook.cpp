// How the main window's captioned labels look: their colours role by role (a label shares its
// design's look, and must show every colour a plain label given only the designed colours would
// show, whatever palette the application gives labels), their fonts, bold that is drawn bold,
// digits set in the middle of their squares, and a disabled caption greyed as the platform does.

#include "gamefixture.h"
#include "glyphshape.h"

#include "board/clock.h"
#include "controlkit/colors.h"
#include "controlkit/hotlabel.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QtTest>

#include <algorithm>
#include <optional>

namespace {

struct DesignedColours {
    const char* name;
    std::uint32_t text;                // 0xBBGGRR, as designed
    std::optional<std::uint32_t> fill; // the selection's fill of a square
};

// The target platform's disabled caption: grey text over a white copy.
const QColor DisabledGrey = QColor::fromRgb(0x80, 0x80, 0x80);
const QColor DisabledEtch = Qt::white;

// Written out from the window design.
const DesignedColours Labels[] = {
    {"lbl1", 0x0000C0, 0x808080},        {"lbl81", 0x0000C0, 0x808080},       {"lblLeft", 0x000000, std::nullopt},
    {"lblTime", 0x0000FF, std::nullopt}, {"lblPlay", 0x00C000, std::nullopt}, {"Label2", 0xC0C0C0, std::nullopt},
};

// A label palette of its own, as some desktop themes give; every role differs from the
// application's.
QPalette themeLabelPalette()
{
    QPalette palette;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            palette.setColor(g, r, QColor::fromRgb(palette.color(g, r).rgb() ^ 0x203040));
        }
    }
    return palette;
}

struct DesignedFont {
    const char* name;
    const char* family;
    int pixels; // the designed points at 96 dots per inch
    bool bold;
    Qt::Alignment align;
};

// Written out from the window design: 8.25 pt is 11 pixels, 9.75 pt 13, 20.25 pt 27.
const DesignedFont Fonts[] = {
    {"lbl1", "Arial Black", 27, false, Qt::AlignHCenter},
    {"lbl81", "Arial Black", 27, false, Qt::AlignHCenter},
    {"lblNumbersLeft", "Tahoma", 11, true, Qt::AlignLeft},
    {"lblTime", "Tahoma", 11, true, Qt::AlignLeft},
    {"lblLevel", "Tahoma", 11, true, Qt::AlignHCenter},
    {"lblLeft", "Tahoma", 11, true, Qt::AlignLeft},
    {"lblvl", "Tahoma", 11, true, Qt::AlignLeft},
    {"Label5", "Tahoma", 11, true, Qt::AlignLeft},
    {"lblPlay", "Arial Black", 13, true, Qt::AlignLeft},
    {"Label3", "MS Sans Serif", 11, true, Qt::AlignLeft},
    {"lblSvårighetsgrad", "MS Sans Serif", 11, true, Qt::AlignLeft},
    {"Label2", "MS Sans Serif", 11, true, Qt::AlignLeft},
    {"Label4", "MS Sans Serif", 11, true, Qt::AlignLeft},
};

double inkOf(const QImage& image)
{
    double total = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            total += glyphshape::ink(image.pixel(x, y));
    return total;
}

// Rows (or columns) left blank on each side of the ink painted on white.
struct Margins {
    int before = -1; // -1: no ink at all
    int after = -1;
};

Margins blankMargins(const QImage& image, Qt::Orientation along)
{
    const bool rows = along == Qt::Vertical;
    const int slices = rows ? image.height() : image.width();
    const int length = rows ? image.width() : image.height();
    constexpr double Faint = 0.1; // anti-aliased haze at a glyph's edge is no ink
    Margins margins;
    for (int s = 0; s < slices; ++s) {
        bool inked = false;
        for (int i = 0; i < length && !inked; ++i)
            inked = glyphshape::ink(rows ? image.pixel(i, s) : image.pixel(s, i)) > Faint;
        if (!inked)
            continue;
        if (margins.before < 0)
            margins.before = s;
        margins.after = slices - 1 - s;
    }
    return margins;
}

bool isColoured(QRgb pixel)
{
    constexpr int Tint = 24; // more than a grey's rounding
    return std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) - std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)})
           > Tint;
}

struct Tints {
    int coloured = 0; // pixels of any hue
    int dark = 0;     // pixels about as dark as the platform's grey, or darker
    int light = 0;    // pixels near white
};

Tints tintsOf(const QImage& image)
{
    Tints tints;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            tints.coloured += isColoured(pixel);
            tints.dark += qGray(pixel) <= 0x90;
            tints.light += qGray(pixel) >= 0xE0;
        }
    }
    return tints;
}

enum class PauseKeyState { StartUp, Running, Paused, Stopped };

} // namespace

class TestLabelLook : public QObject {
    Q_OBJECT
private slots:
    void everyRoleAsAPlainLabelWouldShow_data();
    void everyRoleAsAPlainLabelWouldShow();
    void fontsAsDesigned_data();
    void fontsAsDesigned();
    void missingFacesStandIn_data();
    void missingFacesStandIn();
    void boldCaptionsAreBold_data();
    void boldCaptionsAreBold();
    void squareDigitsSitInTheMiddle_data();
    void squareDigitsSitInTheMiddle();
    void squareCaptionIsAPlainLabelsLowered_data();
    void squareCaptionIsAPlainLabelsLowered();
    void disabledPauseKeyIsGreyed_data();
    void disabledPauseKeyIsGreyed();
    void bareLabelsDrawNothing_data();
    void bareLabelsDrawNothing();
};

void TestLabelLook::everyRoleAsAPlainLabelWouldShow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("fill"); // invalid: none designed
    QTest::addColumn<bool>("themed");
    // The themed rows come last: a palette given to a class of widgets stays for the run.
    for (const bool themed : {false, true}) {
        for (const DesignedColours& label : Labels) {
            QTest::addRow("%s%s", label.name, themed ? ", themed labels" : "")
                << QString::fromLatin1(label.name) << QColor::fromRgb(fromBgr(label.text))
                << (label.fill ? QColor::fromRgb(fromBgr(*label.fill)) : QColor()) << themed;
        }
    }
}

void TestLabelLook::everyRoleAsAPlainLabelWouldShow()
{
    QFETCH(QString, name);
    QFETCH(QColor, text);
    QFETCH(QColor, fill);
    QFETCH(bool, themed);
    if (themed)
        QApplication::setPalette(themeLabelPalette(), "QLabel");

    GameFixture game;
    Form1& form = *game.form;
    const auto* label = form.findChild<QLabel*>(name);
    QVERIFY(label);
    // Qt's own way: only the designed roles set, the rest from the label's natural palette.
    // Disabled, a caption is greyed and etched as the platform draws it, whatever its colour.
    QLabel plain(&form);
    QPalette designed;
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        designed.setColor(group, QPalette::WindowText, text);
    designed.setColor(QPalette::Disabled, QPalette::WindowText, DisabledGrey);
    designed.setColor(QPalette::Disabled, QPalette::Light, DisabledEtch);
    if (fill.isValid())
        designed.setColor(QPalette::Window, fill);
    plain.setPalette(designed);

    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            QVERIFY2(label->palette().color(g, r) == plain.palette().color(g, r),
                     qPrintable(QStringLiteral("group %1, role %2: %3 instead of %4")
                                    .arg(group)
                                    .arg(role)
                                    .arg(label->palette().color(g, r).name(), plain.palette().color(g, r).name())));
        }
    }
}

void TestLabelLook::fontsAsDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("align");
    for (const DesignedFont& font : Fonts)
        QTest::newRow(font.name) << QString::fromUtf8(font.name) << QString::fromLatin1(font.family) << font.pixels
                                 << font.bold << int(font.align);
}

// What the label draws with: the designed face where the machine has it (else a stand-in, below),
// at the designed size and weight.
void TestLabelLook::fontsAsDesigned()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(int, align);

    GameFixture game;
    const auto* label = game.control<QLabel>(name);
    QVERIFY(label);
    const QFont font = label->font();
    const QFontInfo drawn(font);
    const bool installed = QFontDatabase::families().contains(family);
    if (installed)
        QCOMPARE(drawn.family(), family);
    QCOMPARE(drawn.pixelSize(), pixels);
    // Arial Black has one weight, a black one; where it is missing its stand-in is drawn black.
    const bool standIn = family == QLatin1String("Arial Black") && !installed;
    QCOMPARE(font.weight(), standIn ? QFont::Black : bold ? QFont::Bold : QFont::Normal);
    QCOMPARE(drawn.bold(), bold || standIn);
    QVERIFY(!font.italic());
    QVERIFY(!font.underline());
    QVERIFY(!font.strikeOut());
    QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), align);
    QCOMPARE(int(label->alignment() & Qt::AlignVertical_Mask), int(Qt::AlignTop));
}

void TestLabelLook::missingFacesStandIn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    for (const DesignedFont& font : Fonts)
        QTest::newRow(font.name) << QString::fromUtf8(font.name) << QString::fromLatin1(font.family);
}

// Where the machine lacks a designed face, the caption is drawn in the first of its stand-ins
// that the machine has: a heavy sans for "Arial Black", a narrower one for the captions.
void TestLabelLook::missingFacesStandIn()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    const QStringList installed = QFontDatabase::families();
    if (installed.contains(family))
        QSKIP("the designed face is installed");
    const QStringList standIns = family == QLatin1String("Arial Black") ? QStringList{"DejaVu Sans", "Liberation Sans"}
                                                                        : QStringList{"Liberation Sans", "DejaVu Sans"};
    const auto first = std::find_if(standIns.begin(), standIns.end(),
                                    [&installed](const QString& face) { return installed.contains(face); });
    if (first == standIns.end())
        QSKIP("no stand-in is installed");

    GameFixture game;
    const auto* label = game.control<QLabel>(name);
    QVERIFY(label);
    QCOMPARE(QFontInfo(label->font()).family(), *first);
}

void TestLabelLook::boldCaptionsAreBold_data()
{
    QTest::addColumn<QString>("name");
    for (const DesignedFont& font : Fonts) {
        if (font.bold && QLatin1String(font.family) != QLatin1String("Arial Black"))
            QTest::newRow(font.name) << QString::fromUtf8(font.name);
    }
}

// The same caption painted by the same label in its bold font and then in the regular weight:
// a face without a real bold draws both alike.
void TestLabelLook::boldCaptionsAreBold()
{
    QFETCH(QString, name);
    constexpr double BoldInk = 1.25; // a real bold inks a quarter more at the least

    GameFixture game;
    auto* label = game.control<QLabel>(name);
    QVERIFY(label);
    QVERIFY(!label->text().isEmpty());
    const double bold = inkOf(glyphshape::paintOnWhite(*label));
    QFont regular = label->font();
    regular.setBold(false);
    label->setFont(regular);
    const double plain = inkOf(glyphshape::paintOnWhite(*label));

    QVERIFY(plain > 0);
    QVERIFY2(bold >= BoldInk * plain, qPrintable(QStringLiteral("bold %1, regular %2").arg(bold).arg(plain)));
}

void TestLabelLook::squareDigitsSitInTheMiddle_data()
{
    QTest::addColumn<int>("square");
    QTest::newRow("square 1, 41 by 41") << 1;
    QTest::newRow("square 3, 40 wide") << 3;
    QTest::newRow("square 19, 40 high") << 19;
    QTest::newRow("square 81, 40 by 40") << 81;
}

// Every digit leaves as much room above it as below it in its square, and about as much on
// either side.
void TestLabelLook::squareDigitsSitInTheMiddle()
{
    QFETCH(int, square);
    constexpr int Slack = 1;     // pixels; an odd leftover has to go one way
    constexpr int SideSlack = 3; // a digit's ink is not centred in its advance

    GameFixture game;
    Board& board = game.board();
    QLabel* label = board.label(square);
    for (int digit = 1; digit <= 9; ++digit) {
        board.setText(square, QString::number(digit));
        const QImage painted = glyphshape::paintOnWhite(*label);
        const Margins rows = blankMargins(painted, Qt::Vertical);
        const Margins columns = blankMargins(painted, Qt::Horizontal);
        const QString where = QStringLiteral("digit %1: %2 rows above, %3 below, %4 columns left, %5 right")
                                  .arg(digit)
                                  .arg(rows.before)
                                  .arg(rows.after)
                                  .arg(columns.before)
                                  .arg(columns.after);
        QVERIFY2(rows.before > 0 && rows.after > 0, qPrintable(where));
        QVERIFY2(std::abs(rows.before - rows.after) <= Slack, qPrintable(where));
        QVERIFY2(std::abs(columns.before - columns.after) <= SideSlack, qPrintable(where));
    }
}

void TestLabelLook::squareCaptionIsAPlainLabelsLowered_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("digit") << QStringLiteral("7");
    QTest::newRow("pasted letters") << QStringLiteral("Ag");
    QTest::newRow("pasted right to left") << QStringLiteral("\u05D01b");
}

// A square's caption is the very one a plain label in its font and colours shows, at most set
// lower, where a stand-in's baseline is brought down to the designed face's.
void TestLabelLook::squareCaptionIsAPlainLabelsLowered()
{
    QFETCH(QString, text);
    GameFixture game;
    game.board().setText(41, text);
    HotLabel* square = game.board().label(41);
    QCOMPARE(square->text(), text);
    const QImage drawn = glyphshape::paintOnWhite(*square);

    QLabel plain;
    plain.setFont(square->font());
    plain.setPalette(square->palette());
    plain.setAlignment(square->alignment());
    plain.setWordWrap(square->wordWrap());
    plain.setTextFormat(Qt::PlainText);
    plain.resize(square->size());
    plain.setText(text);
    int lowered = -1;
    for (int drop = 0; drop <= square->height() / 2 && lowered < 0; ++drop) {
        plain.setContentsMargins(0, drop, 0, 0);
        if (glyphshape::paintOnWhite(plain) == drawn)
            lowered = drop;
    }
    QVERIFY2(lowered >= 0, "no plain label draws the square's caption");
    const bool standIn = !QFontDatabase::families().contains(QStringLiteral("Arial Black"));
    QCOMPARE(lowered > 0, standIn);
}

void TestLabelLook::disabledPauseKeyIsGreyed_data()
{
    QTest::addColumn<PauseKeyState>("state");
    QTest::addColumn<bool>("greyed");
    QTest::newRow("start-up, disabled") << PauseKeyState::StartUp << true;
    QTest::newRow("running") << PauseKeyState::Running << false;
    QTest::newRow("paused") << PauseKeyState::Paused << false;
    QTest::newRow("stopped, disabled") << PauseKeyState::Stopped << true;
}

// Disabled, the key shows no colour: its caption is grey, over a light copy that shows against
// a dark ground as the etched look of the platform. Enabled, it is green and nothing light.
void TestLabelLook::disabledPauseKeyIsGreyed()
{
    QFETCH(PauseKeyState, state);
    QFETCH(bool, greyed);

    GameFixture game;
    QVERIFY(game.show());
    Clock& clock = game.form->clock();
    if (state != PauseKeyState::StartUp)
        clock.StartClock(0);
    if (state == PauseKeyState::Paused)
        game.clickOn(QStringLiteral("lblPlay"));
    if (state == PauseKeyState::Stopped)
        clock.StopClock();
    HotLabel* key = clock.pauseKey();
    QCOMPARE(key->isEnabled(), !greyed);

    const Tints onWhite = tintsOf(glyphshape::paintOnWhite(*key));
    const Tints onBlack = tintsOf(glyphshape::paintOn(*key, Qt::black));
    const QString seen = QStringLiteral("on white %1 coloured, %2 dark; on black %3 light")
                             .arg(onWhite.coloured)
                             .arg(onWhite.dark)
                             .arg(onBlack.light);
    QVERIFY2((onWhite.coloured > 0) == !greyed, qPrintable(seen));
    QVERIFY2(onWhite.dark > 0, qPrintable(seen));
    QVERIFY2((onBlack.light > 0) == greyed, qPrintable(seen));
}

void TestLabelLook::bareLabelsDrawNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("enabled");
    for (const char* name : {"cmdPrint", "lblHandle", "lbl41"}) {
        for (const bool enabled : {true, false})
            QTest::addRow("%s, %s", name, enabled ? "enabled" : "disabled") << QString::fromLatin1(name) << enabled;
    }
}

// Hot areas and empty squares leave the picture beneath untouched, enabled or not.
void TestLabelLook::bareLabelsDrawNothing()
{
    QFETCH(QString, name);
    QFETCH(bool, enabled);
    GameFixture game;
    auto* label = game.control<QLabel>(name);
    QVERIFY(label);
    QVERIFY(label->text().isEmpty());
    label->setEnabled(enabled);
    const QColor ground = QColor::fromRgb(0x40, 0x60, 0x80);
    const QImage painted = glyphshape::paintOn(*label, ground);
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x)
            QCOMPARE(painted.pixel(x, y), ground.rgb());
}

QTEST_MAIN(TestLabelLook)
#include "tst_labellook.moc"
