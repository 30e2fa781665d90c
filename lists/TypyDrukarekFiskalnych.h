#pragma once

#include <QString>
#include <QStringList>

// The driver types (column Kasa.Typ) of the fiscal printers through which the point-of-sale program itself
// prints. Kept here, below the devices, so that the document lists and the device records share one list.
const QStringList& PodajSterownikiDrukarekFiskalnych();
// The same as an SQL list of quoted texts joined by ", ".
QString PodajTypyDrukarekFiskalnych();
