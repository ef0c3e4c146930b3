/*
 * paintAll paints every picture of the game and pairs each with its file name. write creates the
 * directory and saves each picture there as PNG. The list holds the fixed pictures first, then one
 * hover picture for each HoverKeys entry, in that table's order. background and menu are painted
 * once and handed to every hover picture. The font check runs before any painting.
 */
#include "pictureset.h"

#include "aboutpicture.h"
#include "closekey.h"
#include "hoverpictures.h"
#include "iconpicture.h"
#include "lettering.h"
#include "mainpicture.h"
#include "menupicture.h"
#include "owlpicture.h"
#include "pencilpicture.h"
#include "resultpicture.h"
#include "theme.h"

#include "app/shelldesign.h"
#include "controlkit/strings.h"
#include "hover/hovertable.h"

#include <QDir>

#include <cstdio>

QList<NamedPicture> PictureSet::paintAll()
{
    Lettering::checkInstalled(Theme::Sans);

    // Kept in locals because every hover picture below is painted from these two images.
    const QImage background = MainPicture::paint();
    const QImage menu = MenuPicture::paint();
    QList<NamedPicture> pictures{
        {QStringLiteral("background.png"), background},
        {QStringLiteral("menu.png"), menu},
        {QStringLiteral("about.png"), AboutPicture::paint()},
        {QStringLiteral("close-hover.png"), CloseKey::tile(KeyLook::Highlighted)},
        {QStringLiteral("correct.png"), ResultPicture::paint(Outcome::Correct)},
        {QStringLiteral("incorrect.png"), ResultPicture::paint(Outcome::Incorrect)},
        {QStringLiteral("hidden.png"), OwlPicture::paint()},
        {QStringLiteral("icon.png"), IconPicture::paint()},
        {QStringLiteral("pencil32.png"), PencilPicture::paint(PencilPixelsLarge)},
        {QStringLiteral("pencil16.png"), PencilPicture::paint(PencilPixelsSmall)},
    };
    for (const HoverKey& key : HoverKeys)
        pictures.append({toQString(key.picture) + QStringLiteral(".png"), HoverPictures::paint(key, background, menu)});
    return pictures;
}

bool PictureSet::write(const QString& directory)
{
    // QDir::mkpath also returns true when the directory already exists.
    if (!QDir().mkpath(directory)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(directory));
        return false;
    }
    const QDir dir(directory);
    // Everything is painted first. Saving stops at the first failure, and files already written
    // stay on disk.
    for (const NamedPicture& picture : paintAll()) {
        const QString path = dir.filePath(picture.file);
        if (!picture.image.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}
