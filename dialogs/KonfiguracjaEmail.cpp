#include "dialogs/KonfiguracjaEmail.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/aesTools.h"
#include "platform/korvel/desTools.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <QMap>
#include <utility>

using namespace Qt::StringLiterals;

namespace
{
const QString GrupaGlowna = u"KonfigEmail"_s;
const QString Znacznik = u"KonfigGlobal"_s;

QMap<QString, QString> Wiersze(const TQORBazaDanych& baza, const QString& grupa)
{
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(u"select ParNazwa, ParWartosc from Konfig where ParGrupa = :G"_s);
    q.ParamByName(u"G"_s).SetAsString(grupa);
    q.Open();
    // A row without a value still stands: the "KonfigGlobal" marker counts by its presence alone, and a
    // value read from nothing is an empty text.
    QMap<QString, QString> w;
    for (q.First(); !q.GetEof(); q.Next())
        w.insert(q.FieldByName(u"ParNazwa"_s).GetAsString(), q.FieldByName(u"ParWartosc"_s).GetAsString());
    return w;
}

bool KonfigPusta(const TQORBazaDanych& baza)
{
    TKMQuery q;
    baza.PowiazQuery(q);
    q.SetSQL(u"select 1 from Konfig limit 1"_s);
    q.Open();
    return q.GetEof();
}

int Liczba(const QMap<QString, QString>& w, const QString& nazwa, int brak)
{
    bool ok = false;
    const int n = w.value(nazwa).trimmed().toInt(&ok);
    return w.contains(nazwa) && ok ? n : brak;
}

void Zastap(const TQORBazaDanych& baza, const QString& grupa, const QString& nazwa, const QString& wartosc)
{
    baza.ExecSQL(u"delete from Konfig where ParGrupa = :G and ParNazwa = :N"_s,
                 {{u"G"_s, grupa}, {u"N"_s, nazwa}});
    baza.ExecSQL(u"insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values (:G, :N, :W)"_s,
                 {{u"G"_s, grupa}, {u"N"_s, nazwa}, {u"W"_s, wartosc}});
}
} // namespace

QString TKonfiguracjaEmail::PodajGrupeKonfiguracji(TDmQORWDWykazy* wykazy, bool globalna, int uzId)
{
    if (globalna && uzId <= 0)
        return GrupaGlowna;
    return GrupaGlowna + u"_UsId_"_s +
           QString::number(uzId > 0 ? uzId : wykazy->PodajBazeDanych()->GetUzId());
}

bool TKonfiguracjaEmail::CzyKonfiguracjaGlobalna(TDmQORWDWykazy* wykazy, int uzId)
{
    return Wiersze(*wykazy->PodajBazeDanych(), PodajGrupeKonfiguracji(wykazy, false, uzId))
        .contains(Znacznik);
}

QString TKonfiguracjaEmail::ZaszyfrujHaslo(const QString& haslo, const QString& login)
{
    return haslo.isEmpty() ? QString() : TaesTools(login).EncryptToStr(haslo);
}

QString TKonfiguracjaEmail::OdszyfrujHaslo(const QString& zapisane, const QString& login, bool& ok)
{
    ok = false;
    try {
        if (TaesTools::CzyZaszyfrowany(zapisane))
            return TaesTools(login).DecryptFromStr(zapisane, &ok);
        // The older DES form, keyed by the installation's key text and the login without Polish letters.
        const QString haslo =
            TdesTools(TxTools::NoPl(login).trimmed()).DecryptFromStr(zapisane.trimmed(), &ok);
        return ok ? haslo.trimmed() : QString();
    } catch (const std::exception&) {
        ok = false;
        return {};
    }
}

TKontoEmail TKonfiguracjaEmail::WczytajKonfiguracje(TDmQORWDWykazy* wykazy, int uzId, bool globalna)
{
    const TQORBazaDanych& baza = *wykazy->PodajBazeDanych();
    const QMap<QString, QString> w = Wiersze(baza, PodajGrupeKonfiguracji(wykazy, globalna, uzId));
    TKontoEmail k;
    k.Login = w.value(u"Login"_s);
    k.Host = w.value(u"Host"_s);
    k.Nadawca = w.value(u"Nadawca"_s);
    k.AdresKopii = w.value(u"KopiaNaEmail"_s);
    k.WysylacKopie = Liczba(w, u"WysylacKopieNaEmail"_s, 0) != 0;
    // No authentication only for a database without any configuration yet; a missing value reads as default.
    k.Uwierzytelnianie = w.isEmpty() && KonfigPusta(baza) ? 1 : Liczba(w, u"Uwierzytelnienia"_s, 0);
    k.TrybTLS = Liczba(w, u"TLS"_s, 3);
    k.WersjaTLS = Liczba(w, u"TLSWersja"_s, 5);
    k.Port = Liczba(w, u"Port"_s, -1);
    const QString zapisane = w.value(u"Haslo"_s);
    if (!k.Login.isEmpty() && !zapisane.trimmed().isEmpty()) {
        bool ok = false;
        k.Haslo = OdszyfrujHaslo(zapisane, k.Login, ok);
        k.HasloNieodczytane = !ok;
    }
    return k;
}

bool TKonfiguracjaEmail::OdczytajKonfiguracje(TDmQORWDWykazy* wykazy, int uzId, TKontoEmail& konto)
{
    konto = WczytajKonfiguracje(wykazy, uzId, CzyKonfiguracjaGlobalna(wykazy, uzId));
    return !konto.Login.isEmpty() && !konto.Haslo.isEmpty();
}

void TKonfiguracjaEmail::ZapiszKonfiguracje(TDmQORWDWykazy* wykazy, int uzId, bool globalna,
                                            const TKontoEmail& k)
{
    const QString haslo = ZaszyfrujHaslo(k.Haslo, k.Login);
    const TQORBazaDanych& baza = *wykazy->PodajBazeDanych();
    TQORTransakcja transakcja(baza);
    if (uzId == -1)
        ZapiszZnacznik(wykazy, globalna);
    const QString g = PodajGrupeKonfiguracji(wykazy, globalna, uzId);
    const std::pair<const char*, QString> wartosci[] = {
        {"Login", k.Login},
        {"Haslo", haslo},
        {"Host", k.Host},
        {"Port", QString::number(k.Port)},
        {"Uwierzytelnienia", QString::number(k.Uwierzytelnianie)},
        {"TLS", QString::number(k.TrybTLS)},
        {"TLSWersja", QString::number(k.WersjaTLS)},
        {"Nadawca", k.Nadawca},
        {"WysylacKopieNaEmail", k.WysylacKopie ? u"1"_s : u"0"_s},
        {"KopiaNaEmail", k.AdresKopii},
    };
    for (const auto& [nazwa, wartosc] : wartosci)
        Zastap(baza, g, QString::fromLatin1(nazwa), wartosc);
    transakcja.Zatwierdz();
}

void TKonfiguracjaEmail::ZapiszZnacznik(TDmQORWDWykazy* wykazy, bool globalna)
{
    const TQORBazaDanych& baza = *wykazy->PodajBazeDanych();
    const QString wlasna = PodajGrupeKonfiguracji(wykazy, false, -1);
    baza.ExecSQL(u"delete from Konfig where ParGrupa = :G and ParNazwa = :N"_s,
                 {{u"G"_s, wlasna}, {u"N"_s, Znacznik}});
    if (globalna)
        baza.ExecSQL(u"insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values (:G, :N, '1')"_s,
                     {{u"G"_s, wlasna}, {u"N"_s, Znacznik}});
}

void TKonfiguracjaEmail::UstawKonfiguracjeGlobalna(TDmQORWDWykazy* wykazy, bool globalna)
{
    TQORTransakcja transakcja(*wykazy->PodajBazeDanych());
    ZapiszZnacznik(wykazy, globalna);
    transakcja.Zatwierdz();
}

void TKonfiguracjaEmail::WyczyscKonfiguracje(TDmQORWDWykazy* wykazy, int uzId, bool globalna)
{
    const TQORBazaDanych& baza = *wykazy->PodajBazeDanych();
    TQORTransakcja transakcja(baza);
    baza.ExecSQL(u"delete from Konfig where ParGrupa = :G"_s,
                 {{u"G"_s, PodajGrupeKonfiguracji(wykazy, globalna, uzId)}});
    transakcja.Zatwierdz();
}
