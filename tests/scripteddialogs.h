#pragma once
// Stands in for the Open and Save As dialogs: no window. Each dialog shown takes the next of the
// player's planned answers and is noted with the file it started from.

#include "savedgames/filedialogs.h"

#include <QList>

#include <functional>
#include <optional>

class ScriptedFileDialogs : public FileDialogs {
public:
    struct Shown {
        Kind kind;
        QString start;
    };

    // A path chosen, or nothing for a cancel; a dialog with no answer left is cancelled.
    QList<std::optional<QString>> answers;
    QList<Shown> shown;
    // Runs while a dialog stands open, before the player answers it.
    std::function<void()> whileOpen;

protected:
    std::optional<QString> choose(Kind kind, const QString& start) override
    {
        shown.append({kind, start});
        if (whileOpen)
            whileOpen();
        return answers.isEmpty() ? std::nullopt : answers.takeFirst();
    }
};
