#pragma once

#include <QString>
#include <QVariantList>
#include <functional>

class TDmQORWDWykazy;
class TMacSetOfIntegers;
class TPostep;
class TQORBazaDanych;

// The pieces that every group change of the goods shares, whether the goods list runs it or a group-change
// dialog: reading the marked goods, taking out those whose field head office manages, and writing in batches.

// The analysis read of a group change: the statement up to its conditions (ending with a line break;
// `zWarunkiem` when it has a where clause), to which the marked ids are added when at most 255 are marked,
// ordered by the id column. Each row whose first column is a marked goods id is handed on; past 255 marked
// goods the rows of all goods are read and filtered here. The cursor is closed before the call returns, so
// reading and writing never interleave on the connection.
void CzytajZaznaczone(TQORBazaDanych& baza, const TMacSetOfIntegers& zaznaczone, const QString& zapytanie,
                      bool zWarunkiem,
                      const std::function<void(int towId, const QVariantList& wiersz)>& wiersz,
                      const QString& kolumnaId = QStringLiteral("TowId"));

// Head office's change locks on a shop: takes out of `towary` those whose field group head office manages
// and gives how many. Nothing is taken out in mode 0. The stop is asked every 250 rows and ends with the
// silent stop.
int PominZablokowaneZCentrali(TDmQORWDWykazy& wykazy, TMacSetOfIntegers& towary, int grupa, TPostep& postep);
// The same analysis over the goods `badane`, telling each locked one.
void ZnajdzZablokowaneZCentrali(TDmQORWDWykazy& wykazy, const TMacSetOfIntegers& badane, int grupa,
                                TPostep& postep, const std::function<void(int towId)>& zablokowany);

// How one group change writes its batches.
struct TZmianaPartiami {
    // First progress line.
    QString Tytul;
    // The change row's action, 0 for none; `TekstZmiany` is the expression over the goods row that its text
    // takes, read before the batch's own statements run; empty for ''.
    int Akcja = 204;
    QString TekstZmiany;
    // Whether the shops' stamps (SklepFlagi) are set for every batch.
    bool Sklepy = false;
    int WielkoscPartii = 255;
    // Pause after the analysis and after each batch, so that a progress window keeps up.
    int PauzaMs = 0;
    // Second line while reading and while writing; an empty writing text shows the goods that need the
    // change on line 2 and the goods done on line 3, else the percentage goes with it.
    QString TekstAnalizy = QStringLiteral("Analiza potrzeb...");
    QString TekstZapisu;
    // Told the ids of each batch before its statements, and after its commit.
    std::function<void(const TMacSetOfIntegers& partia)> PrzedPartia;
    std::function<void(const TMacSetOfIntegers& partia)> PoPartii;
    // Told, before each batch is written and once at the end, up to which goods id the rows have been looked
    // at (INT_MAX: all of them), so that a change counts only the goods it skipped among the rows it reached.
    std::function<void(int doTowId)> Obejrzane;
};

// The shared loop of the group changes: the analysis fills the goods that need the change, in the order of
// writing; then batches of at most `WielkoscPartii` goods are written, each in a transaction of its own with
// its change rows, the batch step and the shops' stamps. The batch step gets the batch's id list and must
// stamp the goods' Zmiana and ZmianaIstotna. A stop asked after the analysis and between batches ends with
// the silent stop; a failing statement rolls back its own batch only. Batches written stay and are counted in
// `zmienione`.
using TAnalizaZmiany = std::function<void(TMacSetOfIntegers& potrzebne, TPostep& postep)>;
using TPartiaZmiany = std::function<void(const QString& listaIdow)>;
void ZmienTowaryPartiami(TQORBazaDanych& baza, TPostep& postep, const TZmianaPartiami& zmiana,
                         int zaznaczonych, const TAnalizaZmiany& analiza, const TPartiaZmiany& partia,
                         int& zmienione);

// A run behind the progress window whose failure is shown under `tytul` (the window passes errors on to its
// caller); true when it finished, false when it was stopped or failed.
bool WykonajPokazujacBlad(TDmQORWDWykazy* wykazy, const QString& tytul,
                          const std::function<void(TPostep&)>& operacja);

// A group change's run behind the progress window, then its report, given whether the run finished, under
// `tytulRaportu` (the title when empty). A failure is shown first under the title; batches committed before
// it stay, and the report counts them. True when the run finished.
bool WykonajZRaportem(TDmQORWDWykazy* wykazy, const QString& tytul,
                      const std::function<void(TPostep&)>& zmiana,
                      const std::function<QString(bool zakonczona)>& raport,
                      const QString& tytulRaportu = {});
