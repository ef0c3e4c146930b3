// The colours of the main window's captioned labels, role by role: a label shares its design's
// look, and must show every colour a plain label given only the designed colours would show,
// whatever palette the application gives labels.

#include "gamefixture.h"

#include "controlkit/hotlabel.h"
#include "controlkit/layout.h"

#include <QApplication>
#include <QLabel>
#include <QtTest>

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
    {"lbl1", 0x0000C0, 0x808080},
    {"lbl81", 0x0000C0, 0x808080},
    {"lblLeft", 0x000000, std::nullopt},
    {"lblTime", 0x0000FF, std::nullopt},
    {"lblPlay", 0x00C000, std::nullopt},
    {"Label2", 0xC0C0C0, std::nullopt},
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

} // namespace

class TestLabelLook : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerGameFonts(); }
    void everyRoleAsAPlainLabelWouldShow_data();
    void everyRoleAsAPlainLabelWouldShow();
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

QTEST_MAIN(TestLabelLook)
#include "tst_labellook.moc"
