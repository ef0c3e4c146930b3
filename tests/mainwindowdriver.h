#pragma once
// The real main window, shown and active, driven as the player's mouse drives it: every click
// and move is hit-tested through the window, so it lands where the stacking order puts it.

#include "app/form1.h"
#include "app/hotlabel.h"
#include "app/hoverpictures.h"
#include "app/hovertable.h"

#include <QTest>
#include <QWindow>

#include <memory>

class MainWindowDriver {
public:
    // False when the window could not be shown and activated.
    bool start()
    {
        m_form = std::make_unique<Form1>();
        m_form->show();
        m_form->activateWindow();
        return QTest::qWaitForWindowActive(m_form.get());
    }
    void stop() { m_form.reset(); }

    Form1& form() const { return *m_form; }

    QWidget* control(const QString& name) const
    {
        return m_form->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    }
    HotLabel* label(const QString& name) const { return qobject_cast<HotLabel*>(control(name)); }
    QRect place(const QString& name) const { return control(name)->geometry(); }
    QPoint centre(const QString& name) const { return place(name).center(); }
    // The name of the control that takes the mouse at p, or "" for the bare window background.
    QString under(QPoint p) const
    {
        const QWidget* target = m_form->childAt(p);
        return target ? target->objectName() : QString();
    }

    void click(QPoint p) const { QTest::mouseClick(m_form->windowHandle(), Qt::LeftButton, {}, p); }
    void clickOn(const QString& name) const { click(centre(name)); }
    void moveTo(QPoint p) const { QTest::mouseMove(m_form->windowHandle(), p); }

    // The hover pictures now shown, in the hover table's order.
    QStringList shownHoverPictures() const
    {
        QStringList shown;
        for (const HoverKey& key : HoverKeys) {
            if (m_form->hover().picture(key.picture)->isVisible())
                shown << toQString(key.picture);
        }
        return shown;
    }

private:
    std::unique_ptr<Form1> m_form;
};
