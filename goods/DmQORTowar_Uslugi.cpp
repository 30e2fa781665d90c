// Small services of the goods record: the head office's commands to a shop, names from the dictionaries
// and saving the notes on their own.
#include "goods/DmQORTowar.h"

#include "config/DmQORWDWykazy.h"
#include "config/QORPoleceniaCentraliDlaSklepu.h"
#include "contractors/DmQORKontrahent.h"
#include "goods/DmQORArtykul.h"
#include "goods/DmQORAsortyment.h"
#include "goods/DmQORJednostka.h"
#include "goods/DmQORNazwySkrocone.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"
#include "platform/qordb/QORUprawnienia.h"

#include <QScopeGuard>
#include <exception>

using namespace Qt::StringLiterals;

namespace DmQORTowar_detail
{

// Serves the goods record with head office settings, dictionary names and a save of the notes
// alone. The settings are read once into FPolecenia and answered from there; outside a shop's
// database they keep their defaults. Names come from dictionary modules made on first use, which
// WczytajSlownik reloads only when the record points to another id, and a failed read shows as a
// text instead of an exception. The notes are saved in their own transaction, after which the
// remembered rows are dropped.
QString BladOdczytu()
{
    return TMLgTools::GetString(u"QorWyDok_DQorTow"_s, u"str_BladOdczytu"_s, u"<błąd odczytu>"_s);
}

// Two conditions must hold: the user has the right, and the block for this kind of goods is off.
// With prasa true only the press block counts, so a block on other goods does not matter, and the
// reverse.
bool CzyWolnoBezZnacznika(TDmQORWDWykazy* wykazy, int prawo, bool prasa, const QString& specjalneBlokady)
{
    if (!wykazy->Baza->GetUprawnienia().Contains(prawo))
        return false;
    bool towary = false, gazety = false;
    OdczytajBlokadyNowychTowarowIPrasy(specjalneBlokady, towary, gazety);
    return !(prasa ? gazety : towary);
}

} // namespace DmQORTowar_detail

TDmQORNazwySkrocone& TDmQORTowar::PodajNazwySkrocone()
{
    if (!FNazwySkrocone) {
        auto modul = TDmQORWDBase::Utworz<TDmQORNazwySkrocone>(nullptr, Wykazy);
        modul->WczytajUstawienia();
        // Stored only after its settings are read: if that throws, the member stays empty and the
        // next call starts over.
        FNazwySkrocone = std::move(modul);
    }
    return *FNazwySkrocone;
}

void TDmQORTowar::WczytajPoleceniaCentrali()
{
    if (FPolecenia.Wczytane)
        return;
    TPoleceniaCentrali polecenia;
    if (CzyBazaSklepu()) {
        TQORPoleceniaCentraliDlaSklepu zCentrali(Wykazy);
        zCentrali.Wczytaj();
        polecenia.SpecjalneBlokady = zCentrali.SpecjalneBlokadyWSklepie;
        polecenia.KodyEAN = zCentrali.WolnoDodawacKodyEAN;
        polecenia.KodyWazone = zCentrali.WolnoDodawacKodyWazone;
        polecenia.KodyInne = zCentrali.WolnoDodawacKodyInne;
        polecenia.NarzuconeStraty = zCentrali.NarzucacSklepomStraty;
    }
    // Marked only now: a shop whose read failed must not go on under the permissive defaults.
    polecenia.Wczytane = true;
    // A read that throws never gets here, so Wczytane stays false and the next question asks
    // again.
    FPolecenia = polecenia;
}

QString TDmQORTowar::PodajSpecjalneBlokadyWSklepie()
{
    WczytajPoleceniaCentrali();
    return FPolecenia.SpecjalneBlokady;
}

bool TDmQORTowar::CzyWolnoDodawacKodyEAN()
{
    WczytajPoleceniaCentrali();
    return FPolecenia.KodyEAN;
}

bool TDmQORTowar::CzyWolnoDodawacKodyWazone()
{
    WczytajPoleceniaCentrali();
    return FPolecenia.KodyWazone;
}

bool TDmQORTowar::CzyWolnoDodawacKodyInne()
{
    WczytajPoleceniaCentrali();
    return FPolecenia.KodyInne;
}

bool TDmQORTowar::CzyStratyNarzuconePrzezCentrale()
{
    WczytajPoleceniaCentrali();
    // The head office's setting binds only goods with a CKU; an item without one gives false even
    // when the setting is on.
    return FPolecenia.NarzuconeStraty && !PodajCKU().isEmpty();
}

bool CzyWolnoBezZnacznikaNWTW(TDmQORWDWykazy* wykazy, const QString& specjalneBlokady)
{
    return DmQORTowar_detail::CzyWolnoBezZnacznika(wykazy, 12, false, specjalneBlokady);
}

bool CzyWolnoBezZnacznikaNWPR(TDmQORWDWykazy* wykazy, const QString& specjalneBlokady)
{
    return DmQORTowar_detail::CzyWolnoBezZnacznika(wykazy, 78, true, specjalneBlokady);
}

// Gives 1 when the dictionary holds the entry the column points to, 0 when there is no current row
// or the column is null, and -1 when the read failed.
int TDmQORTowar::WczytajSlownik(TDmQORElement& slownik, TKolumna kolumna)
{
    if (!Query->GetActive() || Query->IsEmpty() || Pole(kolumna).GetIsNull())
        return 0;
    const int id = Pole(kolumna).GetAsInteger();
    // An entry already held under the same id is not read again, so repeated calls for one item
    // cost a single read.
    if (slownik.CzyNowy() || slownik.PodajId() != id) {
        try {
            slownik.Wczytaj(id);
        } catch (const std::exception&) {
            return -1;
        }
    }
    return 1;
}

// One module serves both the unit's name and its precision, so asking for both reads the unit
// once.
TDmQORJednostka& TDmQORTowar::Jednostka()
{
    if (!FJednostka)
        FJednostka = TDmQORWDBase::Utworz<TDmQORJednostka>(nullptr, Wykazy);
    return *FJednostka;
}

QString TDmQORTowar::PodajNazweAsortymentu()
{
    if (!FAsortyment)
        FAsortyment = TDmQORWDBase::Utworz<TDmQORAsortyment>(nullptr, Wykazy);
    const int stan = WczytajSlownik(*FAsortyment, kAsId);
    // The three outcomes stay apart: -1 shows the error text, 1 the name, and 0 an empty string,
    // since no group chosen is not an error.
    return stan < 0 ? DmQORTowar_detail::BladOdczytu() : stan > 0 ? FAsortyment->PodajNazwe() : QString();
}

QString TDmQORTowar::PodajNazweArtykulu()
{
    if (!FArtykul)
        FArtykul = TDmQORWDBase::Utworz<TDmQORArtykul>(nullptr, Wykazy);
    const int stan = WczytajSlownik(*FArtykul, kArtId);
    return stan < 0 ? DmQORTowar_detail::BladOdczytu() : stan > 0 ? FArtykul->PodajNazwe() : QString();
}

QString TDmQORTowar::PodajNazweJednostki()
{
    const int stan = WczytajSlownik(Jednostka(), kJMId);
    return stan < 0 ? DmQORTowar_detail::BladOdczytu() : stan > 0 ? Jednostka().PodajNazwe() : QString();
}

int TDmQORTowar::PodajPrecyzjeJednostki()
{
    // Both a missing unit and a failed read fall back to 3 places, so a caller cannot tell them
    // from a unit whose precision is 3.
    return WczytajSlownik(Jednostka(), kJMId) > 0 ? Jednostka().PodajPrecyzje() : 3;
}

void TDmQORTowar::ZapiszSameNotatki()
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    const int id = PodajId();
    // Whether the save stands or not, a later save, of the notes or of the whole goods item, compares with
    // the rows as stored then, read anew; so too after the caller's transaction holding it rolls back.
    const auto zapomnij = qScopeGuard([this] {
        ZapomnijWierszeNotatek();
        PrzyWycofaniuZapisu([this] { ZapomnijWierszeNotatek(); });
    });
    // Declared after the guard and so destroyed before it: the note rows are forgotten only when
    // this transaction object is gone.
    TQORTransakcja transakcja(baza);
    Rejestruj(206, QString(), id);
    ZapiszWierszeNotatek(id, false);
    // An exception from the log entry or the note rows skips this line, so neither is confirmed
    // without the other.
    transakcja.Zatwierdz();
}
