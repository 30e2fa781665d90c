#include "goods/DmQORArtykul.h"

#include "config/DmQORWDWykazy.h"
#include "framework/QORWDError.h"
#include "goods/Producenci.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MFields.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORSchemat.h"
#include "platform/qordb/QORTransakcja.h"

#include <algorithm>
#include <mutex>

using namespace Qt::StringLiterals;

namespace DmQORArtykul_detail
{

constexpr int DlugoscNazwy = 120;

QString Przytnij(const QString& tekst)
{
    const QString t = tekst.trimmed();
    return t.size() > DlugoscNazwy ? t.left(DlugoscNazwy).trimmed() : t;
}

// The Sciezka of an article's Zasob row; false when there is none.
bool CzytajZasob(TQORBazaDanych& baza, int artId, const QString& typ, QString& sciezka)
{
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(u"select Sciezka from Zasob where Tabela = :Tabela and Id = :Id and Typ = :Typ"_s);
    q.ParamByName(u"Tabela"_s).SetAsInteger(TDmQORArtykul::TabelaZasobu);
    q.ParamByName(u"Id"_s).SetAsInteger(artId);
    q.ParamByName(u"Typ"_s).SetAsString(typ);
    q.Open();
    sciezka = q.IsEmpty() ? QString() : q.FieldByName(u"Sciezka"_s).GetAsString().trimmed();
    return !q.IsEmpty();
}

QVariant IdLubNull(int id)
{
    return id < 0 ? QVariant() : QVariant(id);
}

// The database gives a new article its id (SQLite as the highest ever given plus one, within its write; a
// server from the column's sequence), so that two programs adding articles at once never take the same one.
const QString WstawienieArtykulu = u"insert into Artykul (ArtNazwa, GlownyTowId) values (:Nazwa, :Glowny)"_s;
// Run at once, where a failure would take the whole record saving the article with it: an id another program
// gave an article itself is passed over instead, and the sequence moved past it for another try.
const QString WstawienieArtykuluOdRazu = WstawienieArtykulu + u"\r\non conflict do nothing"_s;
constexpr int ProbyWstawienia = 5;
// Past every id stored, and never back: an id the sequence gave another program stays its own.
const QString PrzesuniecieSekwencji =
    u"select setval(pg_get_serial_sequence('artykul', 'artid'), "
    "greatest(max(ArtId), nextval(pg_get_serial_sequence('artykul', 'artid')))) from Artykul"_s;

} // namespace DmQORArtykul_detail

namespace artykul = DmQORArtykul_detail;

TDmQORArtykul::TDmQORArtykul(QObject* owner, TDmQORWDWykazy* wykazy) : TDmQORElement(owner, wykazy)
{
    Query->GetFields().Add(u"ArtId"_s, ftInteger);
    Query->GetFields().Add(u"ArtNazwa"_s, ftString);
    Query->GetFields().Add(u"GlownyTowId"_s, ftInteger);
}

QString TDmQORArtykul::PodajNazwe()
{
    return Query->FieldByName(u"ArtNazwa"_s).GetAsString();
}

void TDmQORArtykul::UstawNazwe(const QString& nazwa)
{
    Query->FieldByName(u"ArtNazwa"_s).SetAsString(NazwaDoZapisu(nazwa));
}

QString TDmQORArtykul::NazwaDoZapisu(const QString& nazwa)
{
    return artykul::Przytnij(nazwa);
}

int TDmQORArtykul::PodajGlownyTowId()
{
    const TMField& pole = Query->FieldByName(u"GlownyTowId"_s);
    return pole.GetIsNull() ? -1 : pole.GetAsInteger();
}

void TDmQORArtykul::UstawGlownyTowId(int towId)
{
    TMField& pole = Query->FieldByName(u"GlownyTowId"_s);
    if (towId < 0)
        pole.SetNull();
    else
        pole.SetAsInteger(towId);
}

void TDmQORArtykul::OtworzListeTowarow(TMacSetOfIntegers* towary)
{
    if (towary == nullptr)
        return;
    towary->Clear();
    if (CzyNowy())
        return;
    TKMQuery q;
    PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(u"select TowId from Towar where ArtId = :Id order by TowId"_s);
    q.ParamByName(u"Id"_s).SetAsInteger(PodajId());
    q.Open();
    for (; !q.GetEof(); q.Next())
        towary->Add(q.FieldByName(u"TowId"_s).GetAsInteger());
}

void TDmQORArtykul::OdlaczTowar(int towId)
{
    if (CzyNowy())
        return;
    TQORBazaDanych& baza = *PodajBazeDanych();
    TQORTransakcja transakcja(baza);
    baza.ExecSQL(u"update Towar set ArtId = null, Zmiana = getdate(), ZmianaIstotna = getdate() "
                 "where TowId = :TowId and ArtId = :ArtId"_s,
                 {{u"TowId"_s, towId}, {u"ArtId"_s, PodajId()}});
    transakcja.Zatwierdz();
}

void TDmQORArtykul::UstawProducenta(int producentId)
{
    if (CzyNowy()) {
        NumerUProducenta = 0;
        ProducentId = -1;
        return;
    }
    const bool numerowany = NumerUProducenta > 0 && ProducentId >= 0;
    if (numerowany && producentId == ProducentId)
        return;
    if (!numerowany && producentId < 0) {
        NumerUProducenta = 0;
        ProducentId = -1;
        return;
    }
    TQORBazaDanych& baza = *PodajBazeDanych();
    TQORTransakcja transakcja(baza);
    // The number goes back to the old producer only when nothing was numbered after it.
    if (numerowany && PodajLicznikArtykulow(Wykazy, ProducentId) == NumerUProducenta)
        UstawLicznikArtykulow(Wykazy, ProducentId, NumerUProducenta - 1);
    int numer = 0;
    if (producentId >= 0) {
        numer = std::max(1, PodajLicznikArtykulow(Wykazy, producentId) + 1);
        UstawLicznikArtykulow(Wykazy, producentId, numer);
    }
    const QString tekst = ZlozNumeracjeArtykulu(numer, producentId);
    QString zapisany;
    const QVariantMap klucz{{u"Tabela"_s, TabelaZasobu}, {u"Id"_s, PodajId()}, {u"Typ"_s, u"ArtCnt"_s}};
    QVariantMap zTekstem = klucz;
    zTekstem.insert(u"Sciezka"_s, tekst);
    const bool jest = artykul::CzytajZasob(baza, PodajId(), u"ArtCnt"_s, zapisany);
    if (!jest && !tekst.isEmpty())
        baza.ExecSQL(u"insert into Zasob (Tabela, Id, Typ, Sciezka) values (:Tabela, :Id, :Typ, :Sciezka)"_s,
                     zTekstem);
    else if (jest && tekst.isEmpty())
        baza.ExecSQL(u"delete from Zasob where Tabela = :Tabela and Id = :Id and Typ = :Typ"_s, klucz);
    else if (jest && zapisany != tekst)
        baza.ExecSQL(u"update Zasob set Sciezka = :Sciezka where Tabela = :Tabela and Id = :Id and Typ = :Typ"_s,
                     zTekstem);
    transakcja.Zatwierdz();
    NumerUProducenta = numer;
    ProducentId = producentId;
}

void TDmQORArtykul::PrzygotujZapytanie(int id)
{
    Query->SetSQL(u"select ArtId, ArtNazwa, GlownyTowId from Artykul where ArtId = :Id"_s);
    Query->ParamByName(u"Id"_s).SetAsInteger(id);
}

void TDmQORArtykul::PrzygotujZapytanieKopiiSklepu()
{
    Query->SetSQL(u"select SA.SklepId, SA.SklepArtId, SA.ArtNazwa, SA.GlownySklepTowId,\r\n"
                  "  (select min(ST.TowId) from SklepTowar ST\r\n"
                  "   where ST.SklepId = SA.SklepId and ST.SklepTowId = SA.GlownySklepTowId) as GlownyTowId\r\n"
                  "from SklepArtykul SA\r\n"
                  "where SA.SklepId = :Sklep and SA.SklepArtId = :Kopia"_s);
    Query->ParamByName(u"Sklep"_s).SetAsInteger(IdSklepu);
    Query->ParamByName(u"Kopia"_s).SetAsInteger(IdKopii);
}

void TDmQORArtykul::PoOtwarciu(bool nowy, int id)
{
    NumerUProducenta = 0;
    ProducentId = -1;
    if (nowy) {
        UstawNazwe(QString());
        return;
    }
    QString tekst;
    if (artykul::CzytajZasob(*PodajBazeDanych(), id, u"ArtCnt"_s, tekst))
        RozbierzNumeracjeArtykulu(tekst, NumerUProducenta, ProducentId);
}

int TDmQORArtykul::Dodaj()
{
    const int glowny = PodajGlownyTowId();
    if (IdZapisanego && glowny < 0)
        if (const int id = IdZapisanego(PodajNazwe()); id > 0)
            return id;
    return DodajArtykul(Wykazy, PodajNazwe(), glowny);
}

void TDmQORArtykul::Aktualizuj(int id)
{
    AktualizujArtykul(Wykazy, id, PodajNazwe(), true, PodajGlownyTowId());
}

bool CzyArtykulZCentrali(TDmQORWDWykazy* wykazy, int artId)
{
    int sklep = 0;
    if (!wykazy->PodajNumerSklepu(sklep, false) || sklep <= 0)
        return false;
    QString tekst;
    if (!artykul::CzytajZasob(*wykazy->PodajBazeDanych(), artId, u"CentrArtId"_s, tekst))
        return false;
    bool ok = false;
    const int centralny = tekst.toInt(&ok);
    return ok && centralny >= 0;
}

int ZnajdzArtykulPoNazwie(TDmQORWDWykazy* wykazy, const QString& nazwa, int pomijanyId)
{
    TKMQuery q;
    wykazy->PodajBazeDanych()->PowiazQuery(q);
    q.SetSQL(u"select ArtId from Artykul where ArtNazwa = :Nazwa and ArtId <> :Id"_s);
    q.ParamByName(u"Nazwa"_s).SetAsString(nazwa);
    q.ParamByName(u"Id"_s).SetAsInteger(pomijanyId);
    q.Open();
    return q.IsEmpty() ? -1 : q.FieldByName(u"ArtId"_s).GetAsInteger();
}

int DodajArtykul(TDmQORWDWykazy* wykazy, const QString& nazwa, int glownyTowId)
{
    TMSqlPolaczenie& polaczenie = wykazy->PodajBazeDanych()->GetPolaczenie();
    const QVariantMap wartosci{{u"Nazwa"_s, nazwa}, {u"Glowny"_s, artykul::IdLubNull(glownyTowId)}};
    std::lock_guard<std::recursive_mutex> blokada(polaczenie.GetBlokada());
    // Run at once even inside a batch that goes without waiting: an older program numbers its articles itself
    // (the highest id it sees plus one), and an id taken ahead from the sequence would be one it may store
    // before the batch's write reaches the server, refusing the whole batch. Here the id is the one the
    // sequence gives this insert, and one such a program stored meanwhile is passed over. Neither statement
    // needs what the batch has queued (the table has no key but its id, and no row of it waits in the queue),
    // so the queue stays whole for the batch's merged writes.
    for (int proba = 1;; ++proba) {
        // The last try lets the database's own refusal reach the caller.
        const bool ostatnia = proba == artykul::ProbyWstawienia || !TQORSchemat::CzyPostgres(polaczenie);
        if (polaczenie.WykonajPrzedKolejka(
                ostatnia ? artykul::WstawienieArtykulu : artykul::WstawienieArtykuluOdRazu, wartosci) > 0)
            return int(polaczenie.GetOstatnieId());
        // Ids given by another program (as the highest it saw plus one) stand where the sequence goes next.
        polaczenie.WykonajPrzedKolejka(artykul::PrzesuniecieSekwencji, {});
    }
}

void AktualizujArtykul(TDmQORWDWykazy* wykazy, int artId, const QString& nazwa, bool zGlownym, int glownyTowId)
{
    if (nazwa.isEmpty() && !zGlownym)
        return;
    QStringList zmiany;
    QVariantMap wartosci{{u"Id"_s, artId}};
    if (!nazwa.isEmpty()) {
        zmiany << u"ArtNazwa = :Nazwa"_s;
        wartosci.insert(u"Nazwa"_s, nazwa);
    }
    if (zGlownym) {
        zmiany << u"GlownyTowId = :Glowny"_s;
        wartosci.insert(u"Glowny"_s, artykul::IdLubNull(glownyTowId));
    }
    TQORBazaDanych& baza = *wykazy->PodajBazeDanych();
    baza.ExecSQL(u"update Artykul set "_s + zmiany.join(u", "_s) + u" where ArtId = :Id"_s, wartosci);
    baza.ExecSQL(u"update Towar set Zmiana = getdate() where ArtId = :Id"_s, {{u"Id"_s, artId}});
}

void UsunArtykul(TQORBazaDanych& baza, int artId)
{
    TQORTransakcja transakcja(baza);
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(u"select TowId from Towar where ArtId = :Id limit 1"_s);
    q.ParamByName(u"Id"_s).SetAsInteger(artId);
    q.Open();
    if (!q.IsEmpty())
        throw EQORWDError(2930);
    baza.ExecSQL(u"delete from Artykul where ArtId = :Id"_s, {{u"Id"_s, artId}});
    transakcja.Zatwierdz();
}

QString ZlozNumeracjeArtykulu(int numer, int producentId)
{
    return numer > 0 && producentId >= 0 ? QString::number(numer) + u';' + QString::number(producentId) : QString();
}

bool RozbierzNumeracjeArtykulu(const QString& tekst, int& numer, int& producentId)
{
    numer = 0;
    producentId = -1;
    const qsizetype srednik = tekst.indexOf(u';');
    if (srednik < 0)
        return false;
    numer = tekst.left(srednik).trimmed().toInt();
    if (numer <= 0) {
        numer = 0;
        return false;
    }
    bool ok = false;
    producentId = tekst.mid(srednik + 1).trimmed().toInt(&ok);
    if (!ok || producentId < 0) {
        numer = 0;
        producentId = -1;
        return false;
    }
    return true;
}

QString WyodrebnijRozmiar(const QString& nazwaArtykulu, const QString& nazwaTowaru, bool& zaczynaSie)
{
    const QString artykulu = nazwaArtykulu.trimmed().toUpper();
    const QString towaru = artykul::Przytnij(nazwaTowaru);
    zaczynaSie = towaru.size() >= artykulu.size() && towaru.left(artykulu.size()).toUpper() == artykulu;
    return zaczynaSie ? towaru.mid(artykulu.size()).trimmed() : QString();
}

QString ZlozNazweTowaru(const QString& nazwaArtykulu, const QString& rozmiar)
{
    return artykul::Przytnij(nazwaArtykulu.trimmed() + u' ' + rozmiar.trimmed());
}
