#pragma once
// The Open and Save As dialogs of the load and save keys. One object serves both keys and keeps
// one file name for them: a file chosen in either dialog is where the next one starts.

#include <QString>

#include <optional>

class FileDialogs {
public:
    enum class Kind { Open, SaveAs };

    virtual ~FileDialogs() = default;

    // Each shows its dialog and waits for the player. True when a file was chosen: FileName()
    // is then its path. A cancelled dialog leaves FileName() as it was.
    bool ShowOpen() { return show(Kind::Open); }
    bool ShowSave() { return show(Kind::SaveAs); }
    const QString& FileName() const { return m_fileName; }

protected:
    // The path the player chose in a dialog of that kind, starting from `start` (empty at
    // first); nothing when the player cancelled.
    virtual std::optional<QString> choose(Kind kind, const QString& start) = 0;

private:
    bool show(Kind kind)
    {
        const std::optional<QString> chosen = choose(kind, m_fileName);
        if (!chosen || chosen->isEmpty())
            return false;
        m_fileName = *chosen;
        return true;
    }

    QString m_fileName;
};
