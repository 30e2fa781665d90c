#pragma once

#include <QString>
#include <QStringList>

class TDmQORWDWykazy;
class TestDatabase;

// The records the crawl's windows show, made by the program's own code on the test's database.
namespace ZasiewCrawl
{

// The sample goods and contractors imported as the demo imports them: the contractors by the tool's
// unattended run (as a scheduler starts it, from `katalog`), the goods by the demo's goods import. Gives
// what failed, empty when both ran.
QString Importuj(const TestDatabase& baza, const QString& katalog);

// A record of every further kind the windows list, each stored by its own module's Zapisz. Gives a line
// for each record that could not be stored.
QStringList Dodaj(TDmQORWDWykazy& wykazy);

} // namespace ZasiewCrawl
