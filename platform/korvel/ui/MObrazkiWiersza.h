#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>
#include <functional>

// A picture of the grids' pictures by name, drawn with its overlay (none when the overlay is empty).
using TMOnGetPicture = std::function<QPixmap(const QString& name, const QString& overlay)>;

// A row's pictures as one image for its first shown cell: names come as picture, overlay, picture, overlay;
// each present picture is 16 by 16, side by side. Null when the first picture is missing.
QPixmap ZlozObrazkiWiersza(const QStringList& nazwy, const TMOnGetPicture& obrazek);
