#include "devices/QORZlecenieSerKas.h"

#include "devices/ZegarSerwera.h"

#include "framework/QORWDError.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MCfgParams.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORSchemat.h"
#include "platform/qordb/QORTransakcja.h"

#include <QDateTime>
#include <QStringList>
#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace QORZlecenieSerKas_detail
{

constexpr std::array<char16_t, 8> LiteryStatusu{u'W', u'W', u'A', u'S', u'B', u'F', u'K', u'I'};
// By type value 0 to 8.
constexpr std::array<char16_t, 9> LiteryTypu{u'T', u'E', u'I', u'P', u'A', u'O', u'N', u'S', u'L'};

const QString ZnakiKrotkie =
    u"AĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŹŻaąbcćdeęfghijklłmnńoópqrsśtuvwxyzźż0123456789_ "_s;
const QString ZnakiDlugie = ZnakiKrotkie + u"!?/\\,.<>{}[]:'\"-+=()*&%"_s;

QString Filtruj(const QString& tekst, const QString& dozwolone, int dlugosc)
{
    QString wynik;
    for (const QChar c : tekst)
        if (dozwolone.contains(c))
            wynik += c;
    return wynik.trimmed().left(dlugosc).trimmed();
}

int Liczba(const QStringList& pola, int i, int brak)
{
    if (i >= pola.size())
        return brak;
    bool ok = false;
    const int v = pola[i].toInt(&ok);
    return ok ? v : brak;
}

} // namespace QORZlecenieSerKas_detail

using namespace QORZlecenieSerKas_detail;

QString FiltrujTekstKrotki(const QString& tekst)
{
    return Filtruj(tekst, ZnakiKrotkie, 64);
}

QString FiltrujTekstDlugi(const QString& tekst)
{
    return Filtruj(tekst, ZnakiDlugie, 128);
}

QString StempelCzasuZlecenia(TDateTime czas)
{
    return czas.ToQDateTime().toString(u"yyyyMMddhhmmsszzz"_s);
}

TDateTime CzasZeStempla(const QString& stempel)
{
    const QDateTime dt = QDateTime::fromString(stempel.trimmed(), u"yyyyMMddhhmmsszzz"_s);
    return dt.isValid() ? TDateTime::FromQDateTime(dt) : TDateTime();
}

QString WzorzecNazwyZlecenia(const QString& poczatek)
{
    QString wzorzec = poczatek;
    wzorzec.replace(u'!', u"!!"_s).replace(u'%', u"!%"_s).replace(u'_', u"!_"_s);
    return wzorzec + u'%';
}

const QString WarunekNazwyZlecenia = u"ParNazwa like :Wzorzec escape '!'"_s;

QString ZakodujNaglowekZlecenia(const TNaglowekZleceniaSerKas& n)
{
    const QChar status =
        n.Status >= 1 && n.Status <= 7 ? QChar(LiteryStatusu[size_t(n.Status)]) : QChar(u'W');
    const QChar typ = n.Typ >= 1 && n.Typ <= 8 ? QChar(LiteryTypu[size_t(n.Typ)]) : QChar(u'T');
    const QStringList pola{status,
                           typ,
                           n.Numer >= 0 ? QString::number(n.Numer) : QString(),
                           n.Alarm ? u"1"_s : u"0"_s,
                           StempelCzasuZlecenia(n.OstZmiana),
                           QString::number(n.Parametr),
                           FiltrujTekstKrotki(n.ParametrTekst),
                           n.NieUsuwac ? u"1"_s : u"0"_s,
                           FiltrujTekstDlugi(n.Opis),
                           QString::number(n.Licznik)};
    return pola.join(u';');
}

TNaglowekZleceniaSerKas DekodujNaglowekZlecenia(const QString& tekst)
{
    QStringList pola = tekst.split(u';');
    for (QString& p : pola)
        p = p.trimmed();
    TNaglowekZleceniaSerKas n;
    const QChar s = pola.value(0).isEmpty() ? QChar() : pola[0].at(0).toUpper();
    n.Status = 6;
    for (int i = 1; i <= 7; ++i)
        if (s == QChar(LiteryStatusu[size_t(i)]))
            n.Status = i;
    const QChar t = pola.value(1).isEmpty() ? QChar() : pola[1].at(0).toUpper();
    n.Typ = 0;
    for (int i = 0; i <= 8; ++i)
        if (t == QChar(LiteryTypu[size_t(i)]))
            n.Typ = i;
    n.Numer = pola.value(2).isEmpty() ? -1 : Liczba(pola, 2, -1);
    n.Alarm = Liczba(pola, 3, 0) != 0;
    n.OstZmiana = CzasZeStempla(pola.value(4));
    n.Parametr = Liczba(pola, 5, 0);
    n.ParametrTekst = pola.value(6);
    n.NieUsuwac = Liczba(pola, 7, 0) != 0;
    n.Opis = pola.value(8);
    n.Licznik = std::max(Liczba(pola, 9, 0), 0);
    return n;
}

TQORZlecenieSerKas::TQORZlecenieSerKas(int kasaId, int typ, int parametr, const QString& parametrTekst)
    : KasaId(kasaId)
{
    Wyczysc(typ, parametr, parametrTekst);
}

int TQORZlecenieSerKas::PodajStatus() const
{
    return ZlecId.trimmed().isEmpty() ? 0 : Status;
}

void TQORZlecenieSerKas::Wyczysc(int typ, int parametr, const QString& parametrTekst)
{
    static_cast<TNaglowekZleceniaSerKas&>(*this) = TNaglowekZleceniaSerKas{};
    Typ = typ;
    Parametr = parametr;
    ParametrTekst = FiltrujTekstKrotki(parametrTekst);
    ZlecId.clear();
    UsunKomunikaty();
}

void TQORZlecenieSerKas::Wyslij(TQORBazaDanych& baza, int statusDocelowy, const TMConfig* parametry)
{
    if (PodajStatus() != 0)
        throw EQORWDError(2027);
    if (statusDocelowy != StWyslane && statusDocelowy != StUSerwera)
        throw EQORWDError(2028);
    TQORTransakcja transakcja(baza);
    QString id;
    {
        // The sequence read and the insert must not interleave with another back office's order for the
        // device: on PostgreSQL the device's row is locked for the transaction; SQLite's write transaction
        // holds the whole database already.
        if (TQORSchemat::CzyPostgres(baza.GetPolaczenie()))
            baza.GetPolaczenie().PierwszyWiersz(u"select KasaId from Kasa where KasaId = :Id for update"_s,
                                                {{u"Id"_s, KasaId}});
        TNaglowekZleceniaSerKas n = *this;
        n.Status = statusDocelowy;
        n.Numer = -1;
        n.Alarm = false;
        n.OstZmiana = PodajCzasSerweraKas(baza);
        n.NieUsuwac = false;
        n.Licznik = 0;
        const QString stempel = StempelCzasuZlecenia(n.OstZmiana);
        TKMQuery q;
        baza.PowiazQuery(q);
        q.SetSQL(u"select ParNazwa from KasPar\r\nwhere KasaId = :Id\r\nand   "_s + WarunekNazwyZlecenia +
                 u"\r\norder by KasaId, ParNazwa"_s);
        q.ParamByName(u"Id"_s).SetAsInteger(KasaId);
        q.ParamByName(u"Wzorzec"_s).SetAsString(WzorzecNazwyZlecenia(u"_Z"_s + stempel));
        q.Open();
        int sekwencja = 0;
        for (; !q.GetEof(); q.Next()) {
            const QString reszta = q.FieldByName(u"ParNazwa"_s).GetAsString().trimmed().mid(2);
            if (reszta.size() != 24 ||
                !std::all_of(reszta.begin(), reszta.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
                continue;
            sekwencja = std::max(sekwencja, reszta.right(7).toInt() + 1);
        }
        q.Close();
        id = stempel + QString::number(sekwencja).rightJustified(7, u'0');
        const QString wstaw =
            u"insert into KasPar (KasaId, ParNazwa, ParWartosc)\r\nvalues (:Id, :Nazwa, :Wartosc)"_s;
        baza.ExecSQL(
            wstaw,
            {{u"Id"_s, KasaId}, {u"Nazwa"_s, u"_Z"_s + id}, {u"Wartosc"_s, ZakodujNaglowekZlecenia(n)}});
        for (const QString& rodzaj : {u"_P"_s, u"_K"_s})
            baza.ExecSQL(u"delete from KasPar\r\nwhere KasaId = :Id\r\nand   "_s + WarunekNazwyZlecenia,
                         {{u"Id"_s, KasaId}, {u"Wzorzec"_s, WzorzecNazwyZlecenia(rodzaj + id + u"_"_s)}});
        if (parametry != nullptr) {
            const TMCfgParams& lista = parametry->GetParams();
            for (int i = 0; i < lista.GetCount(); ++i) {
                const TMCfgParam* p = lista.GetItem(i);
                const QString nazwa = p->GetName().trimmed();
                if (nazwa.isEmpty() || !p->GetVisible())
                    continue;
                baza.ExecSQL(wstaw, {{u"Id"_s, KasaId},
                                     {u"Nazwa"_s, u"_P"_s + id + u"_"_s + nazwa},
                                     {u"Wartosc"_s, p->GetValue()}});
            }
        }
    }
    transakcja.Zatwierdz();
    ZlecId = id;
    Status = statusDocelowy;
    Numer = -1;
    Licznik = 0;
    UsunKomunikaty();
}

bool TQORZlecenieSerKas::Wczytaj(TQORBazaDanych& baza, const QString& zlecId, bool zKomunikatami, int* wynik)
{
    const QString id = zlecId.trimmed();
    // The server may write the letters in either case; ids are digits, so the upper-case name is the same.
    const QString sql =
        u"select ParWartosc from KasPar\r\nwhere KasaId = :Id\r\nand upper(ParNazwa) = :Nazwa"_s;
    const QVariantList wiersz =
        baza.GetPolaczenie().PierwszyWiersz(sql, {{u"Id"_s, KasaId}, {u"Nazwa"_s, u"_Z"_s + id.toUpper()}});
    if (wiersz.isEmpty())
        return false;
    Wyczysc(0, 0, QString());
    static_cast<TNaglowekZleceniaSerKas&>(*this) =
        DekodujNaglowekZlecenia(wiersz.first().toString().trimmed());
    ZlecId = id;
    if (wynik != nullptr) {
        const QVariantList w = baza.GetPolaczenie().PierwszyWiersz(
            sql, {{u"Id"_s, KasaId}, {u"Nazwa"_s, u"_W"_s + id.toUpper()}});
        bool ok = false;
        const int v = w.isEmpty() ? 0 : w.first().toString().trimmed().toInt(&ok);
        *wynik = ok && v > 0 ? v : 0;
    }
    if (zKomunikatami)
        WczytajKomunikaty(baza);
    else
        UsunKomunikaty();
    return true;
}

void TQORZlecenieSerKas::WczytajKomunikaty(TQORBazaDanych& baza)
{
    UsunKomunikaty();
    const int status = PodajStatus();
    if (status < StUSerwera || status > StDoUwagi)
        return;
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(u"select ParWartosc from KasPar\r\nwhere KasaId = :Id\r\nand "_s + WarunekNazwyZlecenia +
             u"\r\norder by KasaId, ParNazwa"_s);
    q.ParamByName(u"Id"_s).SetAsInteger(KasaId);
    q.ParamByName(u"Wzorzec"_s).SetAsString(WzorzecNazwyZlecenia(u"_K"_s + ZlecId + u"_"_s));
    q.Open();
    for (; !q.GetEof(); q.Next()) {
        const QString w = q.FieldByName(u"ParWartosc"_s).GetAsString();
        const QChar litera = w.isEmpty() ? QChar() : w.at(0).toUpper();
        DodajKomunikat(litera == u'E'   ? TQORKomunikatZleceniaSerKas::Blad
                       : litera == u'W' ? TQORKomunikatZleceniaSerKas::Ostrzezenie
                                        : TQORKomunikatZleceniaSerKas::Informacja,
                       w.mid(1));
    }
}

void TQORZlecenieSerKas::DodajKomunikat(int rodzaj, const QString& tekst)
{
    Komunikaty.append({rodzaj, tekst.trimmed()});
}

bool UniewaznijZlecenie(TQORBazaDanych& baza, int kasaId, const QString& zlecId, int& typ)
{
    TQORTransakcja transakcja(baza);
    {
        TQORZlecenieSerKas z(kasaId, 0, 0, QString());
        bool zmieniono = false;
        if (z.Wczytaj(baza, zlecId, false) &&
            (z.Status == TQORZlecenieSerKas::StWyslane || z.Status == TQORZlecenieSerKas::StPotwierdzone)) {
            typ = z.Typ;
            if (baza.NumerProgramu() == 7)
                z.Licznik = std::max(z.Licznik + 1, 2);
            z.Status = TQORZlecenieSerKas::StUniewaznione;
            z.OstZmiana = PodajCzasSerweraKas(baza);
            baza.ExecSQL(
                u"update KasPar set ParWartosc = :Wartosc\r\nwhere KasaId = :Id\r\nand   upper(ParNazwa) = :Nazwa"_s,
                {{u"Wartosc"_s, ZakodujNaglowekZlecenia(z)},
                 {u"Id"_s, kasaId},
                 {u"Nazwa"_s, u"_Z"_s + zlecId.trimmed().toUpper()}});
            zmieniono = true;
        }
        transakcja.Zatwierdz();
        return zmieniono;
    }
}
