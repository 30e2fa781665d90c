/*
 * Edits one code definition, a header row in DefinicjaKodu plus an ordered list of components in
 * SkladnikDefinicjiKodu, and matches scanned codes against the stored definitions. The header
 * lives in Query; the components live in QSkladniki, which is opened on first use and edited in
 * memory. Saving runs the checks, writes the header, then writes the component rows again from
 * that memory. ZnajdzDefinicjeKodu picks candidate definitions by total length and dates, loads
 * them in turn into one object and cuts the goods code out of the first that fits.
 */
#include "goods/DmQORDefinicjaKodu.h"

#include "config/DmQORWDWykazy.h"
#include "framework/QORWDError.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"

#include <mutex>

using namespace Qt::StringLiterals;

namespace DmQORDefinicjaKodu_detail
{

// Both constructors call this, so the by-name accessors find the same fields either way. The
// component set has no DKId: its rows are tied to the header by the query parameter on reading and
// by the id given to ZapiszSkladniki on writing.
void DodajPola(TKMQuery& q, TKMQuery& skladniki)
{
    q.GetFields().Add(u"DKId"_s, ftInteger);
    q.GetFields().Add(u"Typ"_s, ftInteger);
    q.GetFields().Add(u"Nazwa"_s, ftString);
    q.GetFields().Add(u"DataOd"_s, ftDateTime);
    q.GetFields().Add(u"DataDo"_s, ftDateTime);
    q.GetFields().Add(u"Aktywny"_s, ftInteger);
    q.GetFields().Add(u"CentrDKId"_s, ftInteger);
    skladniki.GetFields().Add(u"Kolejnosc"_s, ftInteger);
    skladniki.GetFields().Add(u"Rodzaj"_s, ftInteger);
    skladniki.GetFields().Add(u"Dlugosc"_s, ftInteger);
    skladniki.GetFields().Add(u"Tekst"_s, ftString);
}

// A null field becomes an invalid QVariant, so an open-ended date is bound as null and not as some
// default day.
QVariant Data(const TMField& pole)
{
    return pole.GetIsNull() ? QVariant() : QVariant(pole.GetAsDateTime().ToQDateTime());
}

} // namespace DmQORDefinicjaKodu_detail

namespace definicje = DmQORDefinicjaKodu_detail;

QString NazwaRodzajuSkladnika(int rodzaj)
{
    switch (rodzaj) {
    case 0:
        return u"Kod towaru"_s;
    case 1:
        return u"Pomijane znaki"_s;
    case 2:
        return u"Stałe znaki"_s;
    case 3:
        return u"Cena w groszach"_s;
    case 4:
        return u"Cena w złotówkach"_s;
    default:
        return {};
    }
}

// A kind outside 0 to 4 gets the same sign as kind 2, so the array is never read out of range.
QString ZnakRodzajuSkladnika(int rodzaj)
{
    static const QString znaki[] = {u"K"_s, u"?"_s, u"*"_s, u"G"_s, u"Z"_s};
    return rodzaj >= 0 && rodzaj < 5 ? znaki[rodzaj] : u"*"_s;
}

TDmQORDefinicjaKodu::TDmQORDefinicjaKodu(QObject* owner, TDmQORWDWykazy* wykazy)
    : TDmQORElement(owner, wykazy), QSkladniki(std::make_unique<TKMQuery>())
{
    definicje::DodajPola(*Query, *QSkladniki);
}

TDmQORDefinicjaKodu::TDmQORDefinicjaKodu(QObject* owner, TQORBazaDanych* baza)
    : TDmQORElement(owner, baza), QSkladniki(std::make_unique<TKMQuery>())
{
    definicje::DodajPola(*Query, *QSkladniki);
}

TDmQORDefinicjaKodu::~TDmQORDefinicjaKodu() = default;

QString TDmQORDefinicjaKodu::PodajNazwe()
{
    return Query->FieldByName(u"Nazwa"_s).GetAsString();
}

void TDmQORDefinicjaKodu::UstawNazwe(const QString& nazwa)
{
    // The second trim is needed because the cut can end on a space: 119 letters, a space and more
    // text are cut to 120 characters and stored as 119.
    Query->FieldByName(u"Nazwa"_s).SetAsString(nazwa.trimmed().left(120).trimmed());
}

// The argument is ignored: Typ is held at 0 here, and the insert and update statements write a
// literal 0 as well.
void TDmQORDefinicjaKodu::UstawTyp(int)
{
    Query->FieldByName(u"Typ"_s).SetAsInteger(0);
}

// Today stands in for a missing date, so a caller that must tell "no start" from "starts today"
// has to ask CzyDataOd first.
TDateTime TDmQORDefinicjaKodu::PodajDateOd()
{
    const TMField& pole = Query->FieldByName(u"DataOd"_s);
    return pole.GetIsNull() ? TDateTime::Today() : pole.GetAsDateTime().Date();
}

void TDmQORDefinicjaKodu::UstawDateOd(TDateTime data)
{
    Query->FieldByName(u"DataOd"_s).SetAsDateTime(data);
}

bool TDmQORDefinicjaKodu::CzyDataOd()
{
    return !Query->FieldByName(u"DataOd"_s).GetIsNull();
}

void TDmQORDefinicjaKodu::UsunDateOd()
{
    Query->FieldByName(u"DataOd"_s).SetNull();
}

// A missing end date reads as tomorrow; CzyDataDo tells whether one is really set.
TDateTime TDmQORDefinicjaKodu::PodajDateDo()
{
    const TMField& pole = Query->FieldByName(u"DataDo"_s);
    return pole.GetIsNull() ? TDateTime::Today() + 1 : pole.GetAsDateTime().Date();
}

void TDmQORDefinicjaKodu::UstawDateDo(TDateTime data)
{
    Query->FieldByName(u"DataDo"_s).SetAsDateTime(data);
}

bool TDmQORDefinicjaKodu::CzyDataDo()
{
    return !Query->FieldByName(u"DataDo"_s).GetIsNull();
}

void TDmQORDefinicjaKodu::UsunDateDo()
{
    Query->FieldByName(u"DataDo"_s).SetNull();
}

bool TDmQORDefinicjaKodu::CzyAktywny()
{
    return Query->FieldByName(u"Aktywny"_s).GetAsInteger() != 0;
}

void TDmQORDefinicjaKodu::UstawAktywny(bool aktywny)
{
    Query->FieldByName(u"Aktywny"_s).SetAsInteger(aktywny ? 1 : 0);
}

// Does nothing when already open, so edits in memory survive repeated calls. The set stays open
// until PoOtwarciu closes it for another record.
void TDmQORDefinicjaKodu::OtworzSkladniki()
{
    if (QSkladniki->GetActive())
        return;
    PodajBazeDanych()->PowiazQuery(*QSkladniki);
    // Edits stay in the dataset; the database changes only through the statements in Aktualizuj
    // and ZapiszSkladniki.
    QSkladniki->SetCachedUpdates(true);
    QSkladniki->SetSQL(u"select Kolejnosc, Rodzaj, Dlugosc, Tekst from SkladnikDefinicjiKodu\r\n"
                       "where DKId = :Id\r\n"
                       "order by DKId, Kolejnosc"_s);
    QSkladniki->ParamByName(u"Id"_s).SetAsInteger(PodajId());
    QSkladniki->SetOpenEmpty(CzyNowy());
    QSkladniki->Open();
}

int TDmQORDefinicjaKodu::PodajLiczbeSkladnikow()
{
    OtworzSkladniki();
    return QSkladniki->GetCount();
}

// Moves the shared cursor to a zero-based index, which the component accessors rely on before
// touching a field. The count in the condition also opens the set; a bad index raises 2003 with
// that index as text.
void TDmQORDefinicjaKodu::UstawSkladnik(int indeks)
{
    if (indeks < 0 || indeks >= PodajLiczbeSkladnikow())
        throw EQORWDError(2003, nullptr, QString::number(indeks));
    QSkladniki->SetPosition(indeks);
}

int TDmQORDefinicjaKodu::PodajRodzajSkladnika(int indeks)
{
    UstawSkladnik(indeks);
    return QSkladniki->FieldByName(u"Rodzaj"_s).GetAsInteger();
}

void TDmQORDefinicjaKodu::UstawRodzajSkladnika(int indeks, int rodzaj)
{
    UstawSkladnik(indeks);
    QSkladniki->FieldByName(u"Rodzaj"_s).SetAsInteger(rodzaj);
    // Only a fixed component carries text. The empty string left here is turned into null by
    // ZapiszSkladniki.
    if (rodzaj != SkladnikStaly)
        QSkladniki->FieldByName(u"Tekst"_s).SetAsString(QString());
}

int TDmQORDefinicjaKodu::PodajDlugoscSkladnika(int indeks)
{
    UstawSkladnik(indeks);
    return QSkladniki->FieldByName(u"Dlugosc"_s).GetAsInteger();
}

void TDmQORDefinicjaKodu::UstawDlugoscSkladnika(int indeks, int dlugosc)
{
    UstawSkladnik(indeks);
    QSkladniki->FieldByName(u"Dlugosc"_s).SetAsInteger(dlugosc);
}

QString TDmQORDefinicjaKodu::PodajTekstSkladnika(int indeks)
{
    UstawSkladnik(indeks);
    return QSkladniki->FieldByName(u"Tekst"_s).GetAsString();
}

void TDmQORDefinicjaKodu::UstawTekstSkladnika(int indeks, const QString& tekst)
{
    UstawSkladnik(indeks);
    TMField& pole = QSkladniki->FieldByName(u"Tekst"_s);
    // Blank text becomes null, but other text is stored untrimmed, since leading and trailing
    // spaces count when a code is compared with it.
    if (tekst.trimmed().isEmpty())
        pole.SetNull();
    else
        pole.SetAsString(tekst.left(40));
}

// The new row goes last and gets no Kolejnosc, because ZapiszSkladniki numbers rows by their
// position.
void TDmQORDefinicjaKodu::DodajSkladnik(int rodzaj, int dlugosc)
{
    OtworzSkladniki();
    QSkladniki->Append();
    QSkladniki->FieldByName(u"Rodzaj"_s).SetAsInteger(rodzaj);
    QSkladniki->FieldByName(u"Dlugosc"_s).SetAsInteger(dlugosc);
}

// Unlike the accessors, a bad index gives false and no exception.
bool TDmQORDefinicjaKodu::UsunSkladnik(int indeks)
{
    if (indeks < 0 || indeks >= PodajLiczbeSkladnikow())
        return false;
    QSkladniki->SetPosition(indeks);
    QSkladniki->Delete();
    return true;
}

// With tylkoSprawdz it only answers whether the move is possible. Of three components, index 0
// cannot go up (neighbour -1) and index 2 cannot go down (neighbour 3).
bool TDmQORDefinicjaKodu::PrzesunSkladnik(int indeks, bool wGore, bool tylkoSprawdz)
{
    const int ile = PodajLiczbeSkladnikow();
    const int sasiad = wGore ? indeks - 1 : indeks + 1;
    if (indeks < 0 || indeks >= ile || sasiad < 0 || sasiad >= ile)
        return false;
    if (!tylkoSprawdz)
        QSkladniki->Exchange(indeks, sasiad);
    return true;
}

// Draws each component as its sign repeated over its length, and a fixed one as its text padded
// with "*". Goods code of length 5, then fixed "59" of length 4, gives "KKKKK59**".
QString TDmQORDefinicjaKodu::PodajWzorzec()
{
    QString wzorzec;
    for (int i = 0; i < PodajLiczbeSkladnikow(); ++i) {
        const int rodzaj = PodajRodzajSkladnika(i);
        const int dlugosc = PodajDlugoscSkladnika(i);
        if (rodzaj != SkladnikStaly) {
            wzorzec += ZnakRodzajuSkladnika(rodzaj).repeated(std::max(0, dlugosc));
            continue;
        }
        const QString tekst = PodajTekstSkladnika(i);
        wzorzec += tekst + QString(std::max<qsizetype>(0, dlugosc - tekst.size()), u'*');
    }
    return wzorzec;
}

void TDmQORDefinicjaKodu::SprawdzSkladniki()
{
    const int ile = PodajLiczbeSkladnikow();
    if (ile == 0)
        throw EQORWDError(2997, nullptr, u"brak składników"_s);
    for (int i = 0; i < ile; ++i)
        if (PodajDlugoscSkladnika(i) == 0)
            // The catalogue's description is general; the extra text names the component.
            throw EQORWDError(2998, nullptr, u"Składnik nr %1 definicji kodu ma zerową długość"_s.arg(i + 1));
}

void TDmQORDefinicjaKodu::Sprawdz()
{
    // Must come before any write: Aktualizuj deletes the stored rows before ZapiszSkladniki reads
    // the set, so a set first opened after that would be empty and the components lost. For
    // program number 6, which skips the checks, this is the call that ensures it.
    OtworzSkladniki();
    if (PodajBazeDanych()->NumerProgramu() == 6)
        return;
    SprawdzSkladniki();
    if (PodajNazwe().trimmed().isEmpty())
        throw EQORWDError(2996);
}

void TDmQORDefinicjaKodu::PrzygotujZapytanie(int id)
{
    Query->SetSQL(u"select * from DefinicjaKodu where DKId = :Id"_s);
    Query->ParamByName(u"Id"_s).SetAsInteger(id);
}

void TDmQORDefinicjaKodu::PoOtwarciu(bool nowy, int)
{
    // Drops the components of the previous record, so the next access reads those of the current
    // id. ZnajdzDefinicjeKodu depends on this when it loads many definitions into one object.
    QSkladniki->Close();
    if (!nowy)
        return;
    UstawNazwe(QString());
    UstawTyp(0);
    UstawAktywny(true);
}

// Parameters shared by the insert and the update; Aktualizuj adds the Id.
QVariantMap TDmQORDefinicjaKodu::Wartosci()
{
    const TMField& centrala = Query->FieldByName(u"CentrDKId"_s);
    return {{u"Nazwa"_s, PodajNazwe().trimmed()},
            {u"DataOd"_s, definicje::Data(Query->FieldByName(u"DataOd"_s))},
            {u"DataDo"_s, definicje::Data(Query->FieldByName(u"DataDo"_s))},
            {u"Aktywny"_s, CzyAktywny() ? 1 : 0},
            {u"CentrDKId"_s, centrala.GetIsNull() ? QVariant() : QVariant(centrala.GetAsInteger())}};
}

// Expects no stored rows for this id. Kolejnosc is numbered afresh from 1 in the current order, so
// moves take effect and deletions leave no gaps: after removing the second of three, the rest are
// saved as 1 and 2.
void TDmQORDefinicjaKodu::ZapiszSkladniki(int id)
{
    TQORBazaDanych& baza = *PodajBazeDanych();
    for (int i = 0; i < PodajLiczbeSkladnikow(); ++i) {
        const QString tekst = PodajTekstSkladnika(i);
        baza.ExecSQL(u"insert into SkladnikDefinicjiKodu (DKId, Kolejnosc, Rodzaj, Dlugosc, Tekst)\r\n"
                     "values (:Id, :Kolejnosc, :Rodzaj, :Dlugosc, :Tekst)"_s,
                     {{u"Id"_s, id},
                      {u"Kolejnosc"_s, i + 1},
                      {u"Rodzaj"_s, PodajRodzajSkladnika(i)},
                      {u"Dlugosc"_s, PodajDlugoscSkladnika(i)},
                      {u"Tekst"_s, tekst.isEmpty() ? QVariant() : QVariant(tekst)}});
    }
}

int TDmQORDefinicjaKodu::Dodaj()
{
    Sprawdz();
    TQORBazaDanych& baza = *PodajBazeDanych();
    int id = -1;
    {
        // Held over both the insert and the id read, so that another thread taking this lock
        // cannot insert in between and have its id returned here.
        std::lock_guard<std::recursive_mutex> blokada(baza.GetBlokada());
        baza.ExecSQL(u"insert into DefinicjaKodu (Typ, Nazwa, DataOd, DataDo, Aktywny, CentrDKId, Zmiana)\r\n"
                     "values (0, :Nazwa, :DataOd, :DataDo, :Aktywny, :CentrDKId, getdate())"_s,
                     Wartosci());
        id = baza.PobierzAutoId();
    }
    ZapiszSkladniki(id);
    baza.RejestrujZmiane(820, PodajNazwe().trimmed(), TabelaZmian, id, -1, QString());
    return id;
}

void TDmQORDefinicjaKodu::Aktualizuj(int id)
{
    Sprawdz();
    TQORBazaDanych& baza = *PodajBazeDanych();
    QVariantMap wartosci = Wartosci();
    wartosci.insert(u"Id"_s, id);
    baza.ExecSQL(u"update DefinicjaKodu\r\n"
                 "set Typ = 0, Nazwa = :Nazwa, DataOd = :DataOd, DataDo = :DataDo, Aktywny = :Aktywny,\r\n"
                 "    CentrDKId = :CentrDKId, Zmiana = getdate()\r\n"
                 "where DKId = :Id"_s,
                 wartosci);
    // The components are replaced as a whole, so no tracking of added, moved or deleted rows is
    // needed.
    baza.ExecSQL(u"delete from SkladnikDefinicjiKodu where DKId = :Id"_s, {{u"Id"_s, id}});
    ZapiszSkladniki(id);
    baza.RejestrujZmiane(823, PodajNazwe().trimmed(), TabelaZmian, id, -1, QString());
}

// On false kodTowaru is left empty, whatever it held before.
bool ZnajdzDefinicjeKodu(TQORBazaDanych& baza, const QString& kod, QString& kodTowaru)
{
    kodTowaru.clear();
    const TDateTime dzis = baza.PobierzCzasSerwera().Date();
    TKMQuery q;
    baza.PowiazQuery(q);
    // The dates count by whole days of the server's clock. On 10 May a start of 10 May 15:00
    // passes (before 11 May), an end of 10 May 00:00 passes, and an end of 9 May 23:59 does not. A
    // definition without components has a null sum and drops out.
    q.SetSQL(u"select D.DKId,\r\n"
             " (select count(*) from SkladnikDefinicjiKodu S where S.DKId = D.DKId and S.Rodzaj = 2) "
             "as IleRodzStaleZnaki\r\n"
             "from DefinicjaKodu D\r\n"
             "where D.Aktywny <> 0\r\n"
             "and   (select sum(S.Dlugosc) from SkladnikDefinicjiKodu S where S.DKId = D.DKId) = :Dlugosc\r\n"
             "and   (D.DataOd is null or D.DataOd < :Jutro)\r\n"
             "and   (D.DataDo is null or D.DataDo >= :Dzis)\r\n"
             "order by D.DKId desc"_s);
    q.ParamByName(u"Dlugosc"_s).SetAsInteger(int(kod.size()));
    q.ParamByName(u"Dzis"_s).SetAsDateTime(dzis);
    q.ParamByName(u"Jutro"_s).SetAsDateTime(dzis + 1);
    q.Open();
    // Definitions with fixed characters are tried first, as they are more specific than those
    // matching on length alone. Within each list the highest DKId comes first.
    QList<int> zeStalymi;
    QList<int> bezStalych;
    for (q.First(); !q.GetEof(); q.Next())
        (q.FieldByName(u"IleRodzStaleZnaki"_s).GetAsInteger() > 0 ? zeStalymi : bezStalych)
            << q.FieldByName(u"DKId"_s).GetAsInteger();
    if (zeStalymi.isEmpty() && bezStalych.isEmpty())
        return false;

    auto definicja = TDmQORWDBase::Utworz<TDmQORDefinicjaKodu>(nullptr, &baza);
    for (const QList<int>* lista : {&zeStalymi, &bezStalych})
        for (int id : *lista) {
            definicja->Wczytaj(id);
            QString kandydat;
            bool pasuje = true;
            qsizetype p = 0;
            // Walks the code with p as the offset of the current component. With fixed "29", a
            // goods code of 5 and a price of 3, "2912345999" matches "29" at 0, takes "12345" at 2
            // and passes over "999" at 7. Kinds other than these two are not checked, only skipped
            // by length.
            for (int i = 0; i < definicja->PodajLiczbeSkladnikow() && pasuje; ++i) {
                const int dlugosc = definicja->PodajDlugoscSkladnika(i);
                const int rodzaj = definicja->PodajRodzajSkladnika(i);
                if (rodzaj == TDmQORDefinicjaKodu::SkladnikStaly)
                    pasuje = kod.mid(p, dlugosc) == definicja->PodajTekstSkladnika(i);
                else if (rodzaj == TDmQORDefinicjaKodu::SkladnikKodTowaru)
                    kandydat = kod.mid(p, dlugosc);
                p += dlugosc;
            }
            // A definition that fits but has no goods code component yields nothing, so the search
            // goes on to the next one.
            if (pasuje && !kandydat.isEmpty()) {
                kodTowaru = kandydat;
                return true;
            }
        }
    return false;
}

bool ZnajdzDefinicjeKodu(TDmQORWDWykazy* wykazy, const QString& kod, QString& kodTowaru)
{
    return ZnajdzDefinicjeKodu(*wykazy->Baza, kod, kodTowaru);
}
