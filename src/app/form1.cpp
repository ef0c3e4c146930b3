#include "app/form1.h"

#include "app/boardsnapshot.h"
#include "app/dialogprinter.h"
#include "app/hiddenpicture.h"
#include "app/puzzleprint.h"
#include "app/shelldesign.h"
#include "app/stackingorder.h"
#include "app/taborder.h"
#include "board/board.h"
#include "board/clock.h"
#include "board/pencilpointer.h"
#include "checking/autocheck.h"
#include "checking/checking.h"
#include "common/clockseededrandom.h"
#include "controlkit/hotlabel.h"
#include "controlkit/pictures.h"
#include "controlkit/squareinput.h"
#include "controlkit/strings.h"
#include "controlkit/windowdrag.h"
#include "generator/levelmenu.h"
#include "generator/newgame.h"
#include "hover/hoverpictures.h"
#include "numberpad/numberpad.h"
#include "savedgames/qtfiledialogs.h"
#include "savedgames/savedgames.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>

Form1::Form1(GameServices services)
    : SkinnedWindow({"Form1", MainCaption, MainClientArea, MainBackColor, BackgroundPicture})
    , m_services(std::move(services))
{
    if (!m_services.endProgram)
        m_services.endProgram = [] { QCoreApplication::exit(0); };
    if (!m_services.printer)
        m_services.printer = std::make_shared<DialogPrinter>(this);
    if (!m_services.random)
        m_services.random = std::make_shared<ClockSeededRandom>();
    if (!m_services.fileDialogs)
        m_services.fileDialogs = std::make_shared<QtFileDialogs>(this);
    if (!m_services.tellPlayer)
        m_services.tellPlayer = [this](const QString& text) { QMessageBox::warning(this, windowTitle(), text); };

    // The window opens on the primary screen (showCentred). Told so before any control is built,
    // each control's font takes that screen's resolution at once, instead of looking for the
    // screen under the not yet shown window.
    setScreen(QGuiApplication::primaryScreen());

    setWindowIcon(QIcon(QPixmap::fromImage(gamePicture(IconPicture))));

    m_hover = new HoverPictures(this);
    buildShell();
    m_clock = new Clock(this);
    m_levelMenu = new LevelMenu(this, *m_hover);
    m_board = new Board(this, m_solution);
    new PencilPointer(this, *m_board);
    m_checking = new Checking(this, *m_hover, *m_board, *m_clock, m_solution, *m_services.random);
    new HiddenPicture(this, *m_board);
    m_newGame = new NewGame(this, *m_hover, *m_board, *m_clock, *m_levelMenu, m_solution, *m_services.random);
    m_numberPad = new NumberPad(*m_hover, *m_board);
    m_savedGames =
        new SavedGames(this, *m_hover, *m_board, *m_clock, m_solution, *m_services.fileDialogs, m_services.tellPlayer);

    for (int n = 1; n <= SquareCount; ++n)
        m_hover->addNeutralSurface(m_board->label(n));
    // Runs inside every write of a square, after its label and the counter.
    connect(m_board, &Board::squareChanged, &m_checking->autoCheck(), &AutoCheck::AutoCheckSolution,
            Qt::DirectConnection);

    const ControlMap controls = controlsByName();
    applyStackingOrder(controls);
    applyTabOrder(controls);
    endCaptionsAtLines(controls);
    Form_Load();
}

Form1::~Form1() = default;

void Form1::buildShell()
{
    new WindowDrag(this, DragStripPlace);
    auto* about = new HotLabel(this, "lblAbout", AboutKeyPlace);
    auto* minimize = new HotLabel(this, "lblMinimize", MinimizeKeyPlace);
    auto* close = new HotLabel(this, "lblClose", CloseMarkPlace);
    connect(about, &HotLabel::clicked, this, &Form1::lblAbout_Click);
    connect(minimize, &HotLabel::clicked, this, &Form1::lblMinimize_Click);
    connect(close, &HotLabel::clicked, this, &Form1::lblClose_Click);
    connect(m_hover->hotArea("cmdQuit"), &HotLabel::clicked, this, &Form1::cmdQuit_Click);
    connect(m_hover->hotArea("cmdPrint"), &HotLabel::clicked, this, &Form1::cmdPrint_Click);

    for (const LabelDesign& caption : StatusCaptions)
        new HotLabel(this, caption);
    for (const LineDesign& line : StatusLines) {
        auto* separator = new QWidget(this);
        separator->setObjectName(toQString(line.name));
        const int top = toPixels(line.y1);
        separator->setGeometry(toPixels(line.x), top, 1, toPixels(line.y2) - top);
        separator->setAutoFillBackground(true);
        separator->setBackgroundRole(QPalette::WindowText);
        separator->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

Form1::ControlMap Form1::controlsByName() const
{
    ControlMap controls;
    controls.reserve(std::size_t(children().size()));
    for (QObject* child : children()) {
        if (child->isWidgetType())
            controls.emplace(child->objectName(), static_cast<QWidget*>(child));
    }
    return controls;
}

QWidget* Form1::controlNamed(const ControlMap& controls, const QString& name)
{
    const auto found = controls.find(name);
    // The order tables name controls by string: a name no control has is a fault of the build,
    // stopped at once in every build rather than passed over.
    if (found == controls.end())
        qFatal("The main window has no control named \"%s\"", qUtf8Printable(name));
    return found->second;
}

void Form1::applyStackingOrder(const ControlMap& controls)
{
    for (std::string_view name : StackingOrder)
        controlNamed(controls, toQString(name))->raise();
}

void Form1::applyTabOrder(const ControlMap& controls)
{
    QWidget* previous = nullptr;
    auto chain = [&controls, &previous](const QString& name) {
        QWidget* control = controlNamed(controls, name);
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    };
    for (const TabStop& stop : TabOrder) {
        // The squares' boxes may come after the first frame; they join the chain once built.
        if (stop.name == SquareInputName && !m_board->hasInputBoxes())
            continue;
        const QString name = toQString(stop.name);
        if (stop.count == 0)
            chain(name);
        for (int n = 1; n <= stop.count; ++n)
            chain(name + QString::number(n));
    }
}

void Form1::endCaptionsAtLines(const ControlMap& controls)
{
    // A caption runs on under a separator line that stands inside its label (the loading
    // notice's label reaches past Line2 into "Numbers left:"): it ends before the line, so that
    // a wider stand-in face is narrowed rather than drawn over the line and the caption beyond.
    for (const LineDesign& line : StatusLines) {
        const QRect drawn = controlNamed(controls, toQString(line.name))->geometry();
        for (const auto& [name, control] : controls) {
            auto* label = qobject_cast<HotLabel*>(control);
            if (label && label->geometry().intersects(drawn) && drawn.left() > label->x())
                label->endCaptionAt(drawn.left() - label->x());
        }
    }
}

void Form1::buildSquareInputBoxes()
{
    m_board->buildInputBoxes();
    // Built after the window was composed, they join the tab order in their places. They lie in
    // front of all else, but beyond the window's edge they overlap nothing but one another.
    applyTabOrder(controlsByName());
}

void Form1::Form_Load()
{
    m_clock->pauseKey()->setEnabled(false);
    m_levelMenu->setDifficulty(toQString(StartLevel));
    // The squares' input boxes, built after the first frame, are built disabled: no square takes
    // input until a game is made or loaded.
}

void Form1::showCentred()
{
    moveToScreenCentre();
    show();
    // Without a window manager nothing else makes the new window active, and its controls would
    // take no focus until the first click.
    activateWindow();
}

void Form1::paintEvent(QPaintEvent* event)
{
    SkinnedWindow::paintEvent(event);
    emit painted();
}

bool Form1::focusNextPrevChild(bool next)
{
    // The window itself holds the focus only when a square gave it up on becoming a given:
    // Tab and Shift+Tab go on along the chain from that square, as they would from the square.
    const int square = m_board->focusGivenUpBy();
    if (focusWidget() != this || square == 0)
        return SkinnedWindow::focusNextPrevChild(next);
    QWidget* const from = m_board->input(square);
    const auto step = [next](const QWidget* w) { return next ? w->nextInFocusChain() : w->previousInFocusChain(); };
    for (QWidget* w = step(from); w != from; w = step(w)) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(this)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

void Form1::mousePressEvent(QMouseEvent* event)
{
    m_backgroundPressed = event->button() == Qt::LeftButton;
}

void Form1::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click =
        m_backgroundPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_backgroundPressed = false;
    if (click)
        Form_Click();
}

void Form1::closeEvent(QCloseEvent* event)
{
    // The system's own close command ends the game as the close mark does, rather than leave
    // an About or result window running on its own.
    event->ignore();
    m_services.endProgram();
}

void Form1::Form_MouseMove()
{
    m_hover->HideHoverPictures();
}

void Form1::Form_Click()
{
    m_levelMenu->Form_Click();
}

void Form1::lblAbout_Click()
{
    m_about.show();
}

void Form1::lblMinimize_Click()
{
    setWindowState(windowState() | Qt::WindowMinimized);
}

void Form1::lblClose_Click()
{
    m_services.endProgram();
}

void Form1::cmdQuit_Click()
{
    m_services.endProgram();
}

// Printing only reads a copy of the board; a cancelled or failed print leaves the game as it was.
// A failed one is told as a failed save or load is.
void Form1::cmdPrint_Click()
{
    if (const PrintFailure failed = m_services.printer->print(snapshot(*m_board)))
        m_services.tellPlayer(printFailureMessage(*failed));
}
