#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>
#include <functional>

// A picture of the grids' pictures by name, drawn with its overlay (none when the overlay is empty).
using TMOnGetPicture = std::function<QPixmap(const QString& name, const QString& overlay)>;

// The side of one row picture, in pixels.
constexpr int SzerokoscObrazkaWiersza = 16;

// A row's pictures as one image for its first shown cell: names come as picture, overlay, picture, overlay;
// each present picture is square, side by side. Null when the first picture is missing.
QPixmap ZlozObrazkiWiersza(const QStringList& nazwy, const TMOnGetPicture& obrazek);
