/*
 * Looks up key faces and plate sizes in the catalogue tables and turns a hover-table key into a
 * plate rectangle and a drawing call. Every lookup goes through findRow, which returns the first
 * matching row or throws std::logic_error naming what was sought. main catches that error, so a
 * missing entry ends picture generation with exit code 1.
 */
#include "keyfaces.h"

#include "controlkit/strings.h"
#include "generator/generatordesign.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

template <typename Table, typename Match>
const auto& findRow(const Table& table, Match match, std::string_view what)
{
    const auto it = std::find_if(table.begin(), table.end(), match);
    if (it == table.end())
        throw std::logic_error("no picture key for " + std::string(what));
    return *it;
}

} // namespace

QSize KeyFaces::plateSize(KeyKind kind)
{
    return findRow(
               PlateSizes, [kind](const PlateSize& row) { return row.kind == kind; }, "plate size")
        .size;
}

const KeyFace& KeyFaces::face(std::string_view hotArea)
{
    return findRow(
        KeyFaceTable, [hotArea](const KeyFace& f) { return f.hotArea == hotArea; }, hotArea);
}

const KeyFace& KeyFaces::faceWithWord(std::string_view word)
{
    return findRow(
        KeyFaceTable, [word](const KeyFace& f) { return f.word == word; }, word);
}

QRect KeyFaces::plate(const HoverKey& key)
{
    const QRect shared = key.hotPlace.toPixelRect() & key.picturePlace.toPixelRect();
    const QSize size = plateSize(face(key.hotArea).kind);
    // An odd leftover puts the extra pixel to the right or below: a 110-pixel overlap with a
    // 105-pixel plate gives an offset of 2.
    const QPoint offset((shared.width() - size.width()) / 2, (shared.height() - size.height()) / 2);
    return {shared.topLeft() + offset, size};
}

void KeyFaces::paint(QPainter& p, const HoverKey& key, KeyLook look, QPoint origin)
{
    // Translating by -origin turns the plate's window pixels into the pixels of a picture whose
    // corner lies at origin.
    paint(p, face(key.hotArea), plate(key).translated(-origin), look);
}

void KeyFaces::paint(QPainter& p, const KeyFace& f, const QRect& plate, KeyLook look)
{
    switch (f.kind) {
    case KeyKind::Wide:
    case KeyKind::Hint:
        KeyPainter::labelled(p, plate, toQString(f.word), f.symbol, look);
        break;
    case KeyKind::Pad:
        KeyPainter::pad(p, plate, toQString(f.word), f.symbol, look);
        break;
    case KeyKind::Level: {
        const auto& level = findRow(
            Levels, [&f](const LevelEntry& e) { return e.hotArea == f.hotArea; }, f.hotArea);
        // The rank is the entry's 1-based position in Levels, found by pointer difference, so the
        // table's order sets how many pips are filled.
        const int rank = int(&level - Levels.data()) + 1;
        KeyPainter::level(p, plate, toQString(level.name), rank, int(Levels.size()), look);
        break;
    }
    }
}
