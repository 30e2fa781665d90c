#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class TDmQORWDWykazy;
class TestDatabase;
class TQORBazaDanych;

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

// The contractor the seed's loyalty account, bank account, registration number and documents belong to.
int StalyKlient(TQORBazaDanych& baza);
// The seed's recipe template of two goods, whose card no registered list opens.
int Receptura(TQORBazaDanych& baza);

// A document the seed stores beside the purchase and the sale: its type, the values of its options (number,
// value) and whether it carries a goods line.
struct TDokument {
    int Typ;
    std::vector<std::pair<int, int>> Opcje;
    bool Pozycja;
};
const std::vector<TDokument>& Dokumenty();

// The installation's settings the windows read: the folders of goods pictures and of countries' flags
// under `katalog`, a picture in each, named by the first goods item and the first country; the public
// registers' services at an address that refuses. Gives a line for each that failed.
QStringList UstawieniaInstalacji(TDmQORWDWykazy& wykazy, const QString& katalog);
// Those settings taken back.
void UsunUstawienia(TQORBazaDanych& baza);

} // namespace ZasiewCrawl
