#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

class TMField;
class TQORBazaDanych;

// What the two bank account records share in writing their id columns: -1 in memory is null in the database.
void UstawIdKonta(TMField& pole, int id);
QVariant IdKontaDoZapisu(const TMField& pole);
// Whether the statement, with its values bound, gives a row.
bool CzyJestWierszKonta(TQORBazaDanych& baza, const QString& sql, const QVariantMap& parametry);
