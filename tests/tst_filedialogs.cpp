// Qt's own Open and Save As dialogs as the save and load keys show them: their titles, modes
// and start, that files of any name are offered, that extending a file asks nothing, and that
// listing a folder names file types without reading a file. A player stands in for the person
// at the screen: from inside the dialog's own event loop it looks at the dialog, waits for the
// folder to be listed, and answers.

#include "filecontent.h"
#include "namedpipe.h"

#include "savedgames/filetypesbyname.h"
#include "savedgames/qtfiledialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <optional>

namespace {

// What the player saw of a dialog.
struct SeenDialog {
    bool shown = false;
    QString title;
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
    QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
    bool asksBeforeReplacing = true;
    bool native = true;
    QStringList nameFilters;
    QString defaultSuffix;
    QString folder;
    QStringList selected;
    QMap<QString, QString> listed; // each file's name and the type shown for it
    bool asked = false;            // a question came after the answer
    bool gaveUp = false;           // the folder was never listed whole
    bool stuck = false;            // the dialog did not take the answer
};

// Plays the player's part in the next file dialog: waits until the dialog lists the files named,
// notes what it shows, and accepts the path given or, without one, cancels. A question that comes
// after is noted and answered yes.
class DialogPlayer : public QObject {
public:
    DialogPlayer(QStringList waitFor, std::optional<QString> answer)
        : m_waitFor(std::move(waitFor))
        , m_answer(std::move(answer))
    {
        m_ticks.setInterval(10);
        connect(&m_ticks, &QTimer::timeout, this, &DialogPlayer::tick);
        m_ticks.start();
    }

    SeenDialog seen;

private:
    void tick()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen.asked = true;
            if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                yes->click();
            else
                box->reject();
            return;
        }
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog || !dialog->isVisible())
            return;
        if (m_answered) {
            // An answer the dialog did not take: the test fails instead of waiting for ever.
            if (m_stuck.hasExpired()) {
                seen.stuck = true;
                dialog->reject();
            }
            return;
        }
        seen.listed = listedFiles(*dialog);
        const bool listedAll = std::all_of(m_waitFor.begin(), m_waitFor.end(),
                                           [&](const QString& name) { return seen.listed.contains(name); });
        // The player works in the dialog once it has the keyboard.
        if (!dialog->isActiveWindow())
            dialog->activateWindow();
        if ((!listedAll || !dialog->isActiveWindow()) && !m_patience.hasExpired())
            return;
        seen.gaveUp = !listedAll;
        seen.shown = true;
        seen.title = dialog->windowTitle();
        seen.acceptMode = dialog->acceptMode();
        seen.fileMode = dialog->fileMode();
        seen.asksBeforeReplacing = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        seen.native = !dialog->testOption(QFileDialog::DontUseNativeDialog);
        seen.nameFilters = dialog->nameFilters();
        seen.defaultSuffix = dialog->defaultSuffix();
        seen.folder = dialog->directory().absolutePath();
        seen.selected = dialog->selectedFiles();
        m_answered = true;
        m_stuck.setRemainingTime(30'000);
        if (m_answer) {
            // Typed into the name box, as the player would.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!name) {
                seen.stuck = true;
                dialog->reject();
                return;
            }
            name->setFocus(Qt::MouseFocusReason);
            name->setText(dialog->directory().relativeFilePath(*m_answer));
            // From the dialog's own loop, where a question it asks can be seen and answered.
            QMetaObject::invokeMethod(dialog, &QDialog::accept, Qt::QueuedConnection);
        } else {
            dialog->reject();
        }
    }

    static QMap<QString, QString> listedFiles(const QFileDialog& dialog)
    {
        QMap<QString, QString> listed;
        const auto* model = dialog.findChild<QFileSystemModel*>();
        if (!model)
            return listed;
        const QModelIndex folder = model->index(dialog.directory().absolutePath());
        for (int row = 0; row < model->rowCount(folder); ++row)
            listed.insert(model->index(row, 0, folder).data().toString(),
                          model->index(row, 2, folder).data().toString());
        return listed;
    }

    QTimer m_ticks;
    QStringList m_waitFor;
    std::optional<QString> m_answer;
    bool m_answered = false;
    QDeadlineTimer m_patience{30'000};
    QDeadlineTimer m_stuck;
};

// Bytes that make a file a PDF document for whoever reads it.
const QByteArray PdfStart("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<< >>\nendobj\n");

} // namespace

class TestFileDialogs : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    QWidget m_window;
    std::optional<NamedPipe> m_pipe;
    // The files the folder holds: a saved game, a file without a name's ending whose bytes are
    // a PDF document's, and notes. The folder holds a named pipe nobody writes too, which Qt's
    // dialogs list only when asked to show system files.
    const QStringList m_files{QStringLiteral("saved.sud"), QStringLiteral("game"), QStringLiteral("notes.txt")};

    QString path(const QString& name) const { return m_folder.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        writeFile(path(QStringLiteral("saved.sud")), "\"old\"\r\n");
        writeFile(path(QStringLiteral("game")), PdfStart);
        writeFile(path(QStringLiteral("notes.txt")), "Dear player,\r\n");
        m_pipe.emplace(path(QStringLiteral("pipe")));
        QVERIFY(m_pipe->made());
        // What the first dialog shows without a file chosen before.
        QVERIFY(QDir::setCurrent(m_folder.path()));
        m_window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
    }

    // The first dialog: nothing chosen before, so it starts in the current folder.
    void theSaveAsDialogTakesAnExistingFileWithoutAsking()
    {
        QtFileDialogs dialogs(&m_window);
        DialogPlayer player(m_files, path(QStringLiteral("saved.sud")));
        bool chosen = false;
        QVERIFY(!m_pipe->waitedOn([&] { chosen = dialogs.ShowSave(); }));
        const SeenDialog& seen = player.seen;
        QVERIFY(seen.shown);
        QCOMPARE(seen.title, QStringLiteral("Save As"));
        QCOMPARE(seen.acceptMode, QFileDialog::AcceptSave);
        QCOMPARE(seen.fileMode, QFileDialog::AnyFile);
        QVERIFY(!seen.asked);
        QVERIFY(!seen.asksBeforeReplacing);
        QVERIFY(!seen.native);
        // Every file is offered, whatever its name, and no ending is added to the name typed.
        QVERIFY2(!seen.gaveUp, qPrintable(QStringList(seen.listed.keys()).join(u' ')));
        QCOMPARE(seen.nameFilters, QStringList{QStringLiteral("All Files (*)")});
        QCOMPARE(seen.defaultSuffix, QString());
        QCOMPARE(seen.folder, m_folder.path());
        QVERIFY(!seen.stuck);
        QVERIFY(chosen);
        QCOMPARE(dialogs.FileName(), path(QStringLiteral("saved.sud")));
    }

    // The folder is listed with the types the names give: a type read from a file's bytes would
    // call "game" a PDF document.
    void theFolderIsListedWithTypesFromNames()
    {
        QtFileDialogs dialogs(&m_window);
        DialogPlayer player(m_files, std::nullopt);
        QVERIFY(!m_pipe->waitedOn([&] { dialogs.ShowOpen(); }));
        const QMimeType byContent =
            QMimeDatabase().mimeTypeForFile(path(QStringLiteral("game")), QMimeDatabase::MatchContent);
        QCOMPARE(byContent.name(), QStringLiteral("application/pdf"));
        QVERIFY(!player.seen.gaveUp);
        QVERIFY(!player.seen.listed.value(QStringLiteral("game")).isEmpty());
        QVERIFY(player.seen.listed.value(QStringLiteral("game")) != byContent.comment());
        const FileTypesByName types;
        for (const QString& name : m_files)
            QCOMPARE(player.seen.listed.value(name), types.type(QFileInfo(path(name))));
    }

    // Each dialog starts at the file last chosen in either, with its name in the name box.
    void theOpenDialogStartsAtTheFileLastChosen_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("chosen") << false;
        QTest::newRow("cancelled") << true;
    }

    void theOpenDialogStartsAtTheFileLastChosen()
    {
        QFETCH(bool, cancel);

        QtFileDialogs dialogs(&m_window);
        {
            DialogPlayer player({}, path(QStringLiteral("notes.txt")));
            QVERIFY(dialogs.ShowSave());
        }
        const QString answer = path(QStringLiteral("saved.sud"));
        DialogPlayer player(m_files, cancel ? std::nullopt : std::optional<QString>(answer));
        bool chosen = false;
        QVERIFY(!m_pipe->waitedOn([&] { chosen = dialogs.ShowOpen(); }));
        const SeenDialog& seen = player.seen;
        QVERIFY(seen.shown);
        QCOMPARE(seen.title, QStringLiteral("Open"));
        QCOMPARE(seen.acceptMode, QFileDialog::AcceptOpen);
        QCOMPARE(seen.fileMode, QFileDialog::ExistingFile);
        QVERIFY(!seen.native);
        QCOMPARE(seen.nameFilters, QStringList{QStringLiteral("All Files (*)")});
        QCOMPARE(seen.folder, m_folder.path());
        QCOMPARE(seen.selected, QStringList{path(QStringLiteral("notes.txt"))});
        QVERIFY(!seen.stuck);
        QCOMPARE(chosen, !cancel);
        QCOMPARE(dialogs.FileName(), cancel ? path(QStringLiteral("notes.txt")) : answer);
        QVERIFY(!seen.asked);
    }

    // The types the dialogs show: from the name, or the kind of the file, never its bytes.
    void fileTypesComeFromNamesOnly_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        const QMimeDatabase types;
        QTest::newRow("a folder") << "."
                                  << "Folder";
        QTest::newRow("a name ending .txt")
            << "notes.txt" << types.mimeTypeForName(QStringLiteral("text/plain")).comment();
        QTest::newRow("a PDF without the name of one")
            << "game" << types.mimeTypeForName(QStringLiteral("application/octet-stream")).comment();
        QTest::newRow("a named pipe") << "pipe"
                                      << "Unknown";
        QTest::newRow("a device") << "/dev/zero"
                                  << "Unknown";
        QTest::newRow("the root") << "/"
                                  << "Drive";
    }

    void fileTypesComeFromNamesOnly()
    {
        QFETCH(QString, name);
        QFETCH(QString, type);

        const QFileInfo file(QDir::isAbsolutePath(name) ? name : path(name));
        const FileTypesByName types;
        QString shown;
        QVERIFY(!m_pipe->waitedOn([&] { shown = types.type(file); }));
        QCOMPARE(shown, type);
        QVERIFY(!types.icon(file).isNull());
    }
};

QTEST_MAIN(TestFileDialogs)
#include "tst_filedialogs.moc"
