#pragma once
// A real main window on the offscreen platform, driven like a player would: pointer moves and
// clicks go through the window, so they reach whatever lies in front at that place.

#include "app/form1.h"
#include "app/hotlabel.h"
#include "app/layout.h"
#include "generator/randomsource.h"
#include "testprinter.h"

#include <QTest>
#include <QWindow>

#include <memory>

struct GameFixture {
    int endRequests = 0;
    // The print key prints here, so no test ever meets the system's print dialog.
    std::shared_ptr<TestPrinter> printer;
    std::unique_ptr<Form1> form;

    // random: every random choice of the game; none for the game's own clock-seeded source.
    explicit GameFixture(std::shared_ptr<TestPrinter> testPrinter = std::make_shared<TestPrinter>(),
                         std::shared_ptr<RandomSource> random = {})
        : printer(std::move(testPrinter))
    {
        GameServices services;
        services.endProgram = [this] { ++endRequests; };
        services.printer = printer;
        services.random = std::move(random);
        form = std::make_unique<Form1>(std::move(services));
        form->move(100, 100);
        form->show();
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get()))
            qWarning("main window did not become active");
    }

    template <class T = QWidget>
    T* control(const QString& name) const
    {
        return form->findChild<T*>(name);
    }

    // A point given in twips from the client area's top left.
    static QPoint at(int leftTwips, int topTwips) { return {toPixels(leftTwips), toPixels(topTwips)}; }

    void moveTo(QPoint p) const { QTest::mouseMove(form->windowHandle(), p); }
    void clickAt(QPoint p) const { QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, p); }
    // Presses the left button at `grip` (window coordinates) and moves the pointer by `delta` on
    // the screen, in steps, the way a hand would, then releases it.
    static void drag(QWidget* window, QPoint grip, QPoint delta, Qt::MouseButton button = Qt::LeftButton)
    {
        QWindow* handle = window->windowHandle();
        const QPoint pressedAt = window->mapToGlobal(grip);
        QTest::mousePress(handle, button, {}, grip);
        constexpr int Steps = 4;
        for (int k = 1; k <= Steps; ++k)
            QTest::mouseMove(handle, window->mapFromGlobal(pressedAt + delta * k / Steps));
        QTest::mouseRelease(handle, button, {}, window->mapFromGlobal(pressedAt + delta));
    }

    QPoint centreOf(const QString& name) const { return control(name)->geometry().center(); }

    // The names of the hover pictures shown now.
    QStringList shownPictures(const QStringList& pictures) const
    {
        QStringList shown;
        for (const QString& name : pictures) {
            if (control(name)->isVisible())
                shown << name;
        }
        return shown;
    }
};
