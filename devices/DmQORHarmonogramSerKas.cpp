#include "devices/DmQORHarmonogramSerKas.h"

#include "devices/ZegarSerwera.h"
#include "framework/QORWDError.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MCfgParams.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/dtTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <QDateTime>
#include <QStringList>
#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace DmQORHarmonogramSerKas_detail
{

const QString Grupa = u"HarmonogramSerKas"_s;
const QString Gdzie = u"where ParGrupa = 'HarmonogramSerKas'\r\n"_s;

const std::array<QString, 6> TekstyRodzajow{u"imp. onl."_s, u"akt. onl."_s,       u"imp. sprz."_s,
                                            u"eksp."_s,     u"zm. poziomu cen"_s, u"imp. licz."_s};

QString Stempel14(TDateTime czas)
{
    return czas.ToQDateTime().toString(u"yyyyMMddhhmmss"_s);
}

TDateTime Czas14(const QString& pole)
{
    if (pole.size() <= 13 || !std::all_of(pole.begin(), pole.end(), [](QChar c) { return c.isDigit(); }))
        return {};
    const QDateTime dt = QDateTime::fromString(pole.left(14), u"yyyyMMddhhmmss"_s);
    return dt.isValid() ? TDateTime::FromQDateTime(dt) : TDateTime();
}

QString Naglowek(bool aktywny, TDateTime zapis, TDateTime kiedyUwzgl)
{
    return (aktywny ? u"1;"_s : u"0;"_s) + Stempel14(zapis) + u';' +
           (kiedyUwzgl.Value() > 0 ? Stempel14(kiedyUwzgl) : QString());
}

QString TekstParametru(const TMConfig* parametry, const QString& nazwa, QString (*kod)(int))
{
    if (parametry == nullptr)
        return {};
    const TMCfgParam* p = parametry->FindParam(nazwa);
    bool ok = false;
    const int v = p ? p->GetValue().trimmed().toInt(&ok) : 0;
    return ok ? kod(v) : QString();
}

} // namespace DmQORHarmonogramSerKas_detail

using namespace DmQORHarmonogramSerKas_detail;

QString KodRodzajuTransmisji(int wartosc)
{
    static const std::array<QString, 4> k{u"OTW_ZM_F"_s, u"ZAM_ZM_F"_s, u"WSZYST_T"_s, u"ZM_LISTY"_s};
    return wartosc >= 0 && wartosc <= 3 ? k[size_t(wartosc)] : QString();
}

QString KodPoziomuCen(int wartosc)
{
    static const std::array<QString, 4> k{u"det."_s, u"hurt."_s, u"noc."_s, u"dod."_s};
    return wartosc >= 0 && wartosc <= 3 ? k[size_t(wartosc)] : QString();
}

QString TDmQORHarmonogramSerKas::PodajKlucz(int dzien, int godzina, int minuta, int rodzaj)
{
    return QString::number(dzien % 7) + QString::number(godzina % 24).rightJustified(2, u'0') +
           QString::number(minuta % 60).rightJustified(2, u'0') + QString::number(rodzaj);
}

QString TDmQORHarmonogramSerKas::PodajTekstRodzaju(int rodzaj)
{
    return rodzaj >= 0 && rodzaj < int(TekstyRodzajow.size()) ? TekstyRodzajow[size_t(rodzaj)] : u"???"_s;
}

TDateTime TDmQORHarmonogramSerKas::PodajBiezacaPore(int& dzien, int& godzina, int& minuta)
{
    const TDateTime teraz = PodajCzasSerweraKas(FBaza);
    const QDateTime dt = teraz.ToQDateTime();
    dzien = dt.date().dayOfWeek() - 1;
    if (dzien < 0)
        dzien += 7;
    godzina = dt.time().hour();
    minuta = dt.time().minute();
    return teraz;
}

bool TDmQORHarmonogramSerKas::WczytajWpis(int dzien, int godzina, int minuta, int rodzaj, bool& aktywny,
                                          TDateTime& czasZapisu, TDateTime& kiedyUwzgl,
                                          bool& uwzglWOstatniejDobie, TMacSetOfIntegers* urzadzenia,
                                          TMConfig* parametry, bool zastapParametry)
{
    const QString klucz = PodajKlucz(dzien, godzina, minuta, rodzaj);
    aktywny = false;
    uwzglWOstatniejDobie = false;
    czasZapisu = kiedyUwzgl = TDateTime();
    const QVariantList wiersz = FBaza.GetPolaczenie().PierwszyWiersz(u"select ParWartosc from Konfig\r\n"_s +
                                                                         Gdzie + u"and   ParNazwa = :Nazwa"_s,
                                                                     {{u"Nazwa"_s, u"N"_s + klucz}});
    if (wiersz.isEmpty())
        return false;
    QStringList pola = wiersz.first().toString().split(u';');
    for (QString& p : pola)
        p = p.trimmed();
    aktywny = pola.value(0).toInt() != 0;
    czasZapisu = Czas14(pola.value(1));
    kiedyUwzgl = Czas14(pola.value(2));
    int d = 0, g = 0, m = 0;
    const TDateTime teraz = PodajBiezacaPore(d, g, m);
    uwzglWOstatniejDobie = kiedyUwzgl.Value() > 0 && (kiedyUwzgl + 1.0).Value() >= teraz.Value();
    TKMQuery q;
    FBaza.PowiazQuery(q);
    if (urzadzenia != nullptr) {
        urzadzenia->Clear();
        q.SetSQL(u"select ParWartosc from Konfig\r\n"_s + Gdzie +
                 u"and   ParNazwa like :Wzorzec\r\norder by ParGrupa, ParNazwa"_s);
        q.ParamByName(u"Wzorzec"_s).SetAsString(u"U"_s + klucz + u'%');
        q.Open();
        for (; !q.GetEof(); q.Next()) {
            bool ok = false;
            const int id = q.FieldByName(u"ParWartosc"_s).GetAsString().trimmed().toInt(&ok);
            if (ok && id >= 0)
                urzadzenia->Add(id);
        }
        q.Close();
    }
    if (parametry != nullptr) {
        if (zastapParametry)
            parametry->GetParams().Clear();
        q.SetSQL(u"select ParNazwa, ParWartosc from Konfig\r\n"_s + Gdzie +
                 u"and   ParNazwa like :Wzorzec\r\norder by ParGrupa, ParNazwa"_s);
        q.ParamByName(u"Wzorzec"_s).SetAsString(u"P"_s + klucz + u'%');
        q.Open();
        const QString poczatek = u"P"_s + klucz;
        for (; !q.GetEof(); q.Next()) {
            const QString nazwa = q.FieldByName(u"ParNazwa"_s).GetAsString().trimmed();
            if (!nazwa.startsWith(poczatek))
                continue;
            const QString reszta = nazwa.mid(poczatek.size()).trimmed();
            if (reszta.isEmpty())
                continue;
            TMCfgParam* p = parametry->FindParam(reszta);
            if (p == nullptr) {
                if (!zastapParametry)
                    continue;
                p = parametry->AddParam(reszta);
            }
            p->SetValue(q.FieldByName(u"ParWartosc"_s).GetAsString().trimmed());
        }
    }
    return true;
}

void TDmQORHarmonogramSerKas::Wstaw(const QString& nazwa, const QString& wartosc)
{
    FBaza.ExecSQL(
        u"insert into Konfig (ParGrupa, ParNazwa, ParWartosc)\r\nvalues (:Grupa, :Nazwa, :Wartosc)\r\n"_s,
        {{u"Grupa"_s, Grupa}, {u"Nazwa"_s, nazwa}, {u"Wartosc"_s, wartosc}});
}

void TDmQORHarmonogramSerKas::Usun(const QString& wzorzec)
{
    FBaza.ExecSQL(u"delete from Konfig\r\n"_s + Gdzie + u"and   ParNazwa like :Wzorzec"_s,
                  {{u"Wzorzec"_s, wzorzec}});
}

void TDmQORHarmonogramSerKas::WstawUrzadzenia(const QString& klucz, const TMacSetOfIntegers& urzadzenia)
{
    for (int i = 0; i < urzadzenia.GetCount(); ++i)
        Wstaw(u"U"_s + klucz + QString::number(i).rightJustified(4, u'0'),
              QString::number(urzadzenia.GetValues(i)));
}

void TDmQORHarmonogramSerKas::WstawParametry(const QString& klucz, const TMConfig& parametry)
{
    const TMCfgParams& lista = parametry.GetParams();
    for (int i = 0; i < lista.GetCount(); ++i)
        if (lista.GetItem(i)->GetVisible())
            Wstaw(u"P"_s + klucz + lista.GetItem(i)->GetName().trimmed(), lista.GetItem(i)->GetValue());
}

void TDmQORHarmonogramSerKas::DodajWpis(int dzien, int godzina, int minuta, int rodzaj, bool aktywny,
                                        const TMacSetOfIntegers& urzadzenia, const TMConfig* parametry)
{
    const QString klucz = PodajKlucz(dzien, godzina, minuta, rodzaj);
    bool a = false, doba = false;
    TDateTime zapis, uwzgl;
    if (WczytajWpis(dzien, godzina, minuta, rodzaj, a, zapis, uwzgl, doba, nullptr, nullptr, true))
        throw EQORWDError(2912);
    int d = 0, g = 0, m = 0;
    const TDateTime teraz = PodajBiezacaPore(d, g, m);
    TQORTransakcja transakcja(FBaza);
    UsunWpis(dzien, godzina, minuta, rodzaj, true);
    Wstaw(u"N"_s + klucz, Naglowek(aktywny, teraz, {}));
    WstawUrzadzenia(klucz, urzadzenia);
    if (parametry != nullptr)
        WstawParametry(klucz, *parametry);
    RejestrujZmianeWpisu(191, dzien, godzina, minuta, rodzaj, parametry, urzadzenia.GetCount(), aktywny);
    transakcja.Zatwierdz();
}

void TDmQORHarmonogramSerKas::ZmienWpis(int dzien, int godzina, int minuta, int rodzaj, bool aktywny,
                                        const TMacSetOfIntegers& urzadzenia, const TMConfig* parametry)
{
    const QString klucz = PodajKlucz(dzien, godzina, minuta, rodzaj);
    bool a = false, doba = false;
    TDateTime zapis, uwzgl;
    if (!WczytajWpis(dzien, godzina, minuta, rodzaj, a, zapis, uwzgl, doba, nullptr, nullptr, true))
        return;
    int d = 0, g = 0, m = 0;
    const TDateTime teraz = PodajBiezacaPore(d, g, m);
    TQORTransakcja transakcja(FBaza);
    FBaza.ExecSQL(u"update Konfig set ParWartosc = :Wartosc\r\n"_s + Gdzie + u"and   ParNazwa = :Nazwa"_s,
                  {{u"Wartosc"_s, Naglowek(aktywny, teraz, uwzgl)}, {u"Nazwa"_s, u"N"_s + klucz}});
    Usun(u"U"_s + klucz + u'%');
    WstawUrzadzenia(klucz, urzadzenia);
    if (parametry != nullptr) {
        Usun(u"P"_s + klucz + u'%');
        WstawParametry(klucz, *parametry);
    }
    RejestrujZmianeWpisu(192, dzien, godzina, minuta, rodzaj, parametry, urzadzenia.GetCount(), aktywny);
    transakcja.Zatwierdz();
}

void TDmQORHarmonogramSerKas::UsunWpis(int dzien, int godzina, int minuta, int rodzaj, bool cicho)
{
    const QString klucz = PodajKlucz(dzien, godzina, minuta, rodzaj);
    TQORTransakcja transakcja(FBaza);
    for (const QString& rodzajWiersza : {u"N"_s, u"U"_s, u"P"_s})
        Usun(rodzajWiersza + klucz + u'%');
    if (!cicho)
        RejestrujZmianeWpisu(193, dzien, godzina, minuta, rodzaj, nullptr, -1, false);
    transakcja.Zatwierdz();
}

void TDmQORHarmonogramSerKas::PrzeniesWpis(int dzien, int godzina, int minuta, int rodzaj, int nowyDzien,
                                           int nowaGodzina, int nowaMinuta, int nowyRodzaj, bool aktywny,
                                           const TMacSetOfIntegers& urzadzenia, const TMConfig* parametry)
{
    TQORTransakcja transakcja(FBaza);
    DodajWpis(nowyDzien, nowaGodzina, nowaMinuta, nowyRodzaj, aktywny, urzadzenia, parametry);
    UsunWpis(dzien, godzina, minuta, rodzaj, false);
    transakcja.Zatwierdz();
}

void TDmQORHarmonogramSerKas::RejestrujZmianeWpisu(int kod, int dzien, int godzina, int minuta, int rodzaj,
                                                   const TMConfig* parametry, int liczbaUrzadzen,
                                                   bool aktywny)
{
    // 2024-01-01 was a Monday: the day of the week's name by its index.
    QString tekst =
        TdtTools::ToDayOfWeekNamePl(TDateTime::EncodeDate(2024, 1, 1) + double(((dzien % 7) + 7) % 7)) +
        u':' + QString::number(godzina % 24).rightJustified(2, u'0') + u':' +
        QString::number(minuta % 60).rightJustified(2, u'0') + u'/' + PodajTekstRodzaju(rodzaj);
    QString parametr;
    if (rodzaj == 3)
        parametr = TekstParametru(parametry, u"RodzajTransmisji"_s, &KodRodzajuTransmisji);
    else if (rodzaj == 4)
        parametr = TekstParametru(parametry, u"PoziomCen"_s, &KodPoziomuCen);
    if (!parametr.trimmed().isEmpty())
        tekst += u" ("_s + parametr + u')';
    if (liczbaUrzadzen >= 0)
        tekst += u'/' + QString::number(liczbaUrzadzen) + u'/' + (aktywny ? u'T' : u'N');
    FBaza.RejestrujZmiane(kod, tekst, TabelaZmian, -1, -1, QString());
}
