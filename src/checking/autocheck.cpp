#include "checking/autocheck.h"

#include "controlkit/hotlabel.h"
#include "controlkit/optionbox.h"
#include "checking/checkingdesign.h"

#include <QCheckBox>

AutoCheck::AutoCheck(QWidget* form)
    : QObject(form)
{
    m_box = makeOptionBox(form, "chkAutoCheck", AutoCheckBoxPlace);
    auto* caption = new HotLabel(form, AutoCheckCaptionDesign);
    connect(caption, &HotLabel::clicked, this, &AutoCheck::Label4_Click);
}

void AutoCheck::AutoCheckSolution()
{
    // The comparison with the solution and the result window join the game with the check key.
}

void AutoCheck::Label4_Click()
{
    toggleOption(m_box);
}
