/*
 * Keeps the register-import settings in memory between the installation's defaults and the rows of
 * one Konfig group. Construction fills in the defaults, the first reading getter loads the rows
 * over them, and saving replaces the whole group. Access texts pass through the two cipher
 * functions at the end on their way in and out, each under the name of its row, so the same name
 * has to be used for both directions.
 */
#include "contractors/QORKonfImpKontr.h"

#include "config/DmQORWDWykazy.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/aesTools.h"
#include "platform/korvel/desTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORTransakcja.h"

#include <QSettings>

using namespace Qt::StringLiterals;

TQORKonfImpKontr::TQORKonfImpKontr(TDmQORWDWykazy* wykazy) : Wykazy(wykazy)
{
    UstawDomyslne();
}

namespace
{
// An access text the installation gives for every database, in the form the group stores it.
QString DomyslnyParametr(const char* ustawienie, const QString& nazwa)
{
    return OdszyfrujParametr(
        Ustawienia::Instalacji()->value(u"Rejestry/"_s + QString::fromLatin1(ustawienie)).toString(), nazwa);
}
} // namespace

// Changes memory only; the default reaches the database with the next Zapisz.
void TQORKonfImpKontr::UstawDomyslnyToken()
{
    TokenCEIDG = DomyslnyParametr("DomyslnyTokenCEIDG", u"CEIDG_Token"_s);
}

void TQORKonfImpKontr::UstawDomyslnyKlucz()
{
    KluczGUS = DomyslnyParametr("DomyslnyKluczGUS", u"GUS_KluczUzytk"_s);
}

// Leaves Wczytano as it is: on an object not yet read, the first getter still loads the stored
// rows over these defaults.
void TQORKonfImpKontr::UstawDomyslne()
{
    UstawDomyslnyToken();
    UstawDomyslnyKlucz();
    DuzeLitery = false;
    Kolejnosc = {0, 1};
    Priorytet = 1;
}

// Only rows that exist replace a value, so an access text without a row keeps the installation's
// default, while a row with an empty text clears it.
void TQORKonfImpKontr::Wczytaj()
{
    DuzeLitery = false;
    TKMQuery q;
    Wykazy->Baza->PowiazQuery(q);
    q.SetSQL(u"select ParNazwa, ParWartosc from Konfig where ParGrupa = :Grupa"_s);
    q.ParamByName(u"Grupa"_s).SetAsString(QString::fromLatin1(Grupa));
    q.Open();
    for (q.First(); !q.GetEof(); q.Next()) {
        const QString nazwa = q.FieldByName(u"ParNazwa"_s).GetAsString();
        const QString wartosc = q.FieldByName(u"ParWartosc"_s).GetAsString();
        if (nazwa == u"CEIDG_Token"_s)
            TokenCEIDG = OdszyfrujParametr(wartosc, nazwa);
        else if (nazwa == u"GUS_KluczUzytk"_s)
            KluczGUS = OdszyfrujParametr(wartosc, nazwa);
        else if (nazwa == u"DuzeLitery"_s)
            DuzeLitery = wartosc == u"1"_s;
        else if (nazwa == u"PriorytetImpDanychKth"_s) {
            // Only "0" is acted on; any other text leaves the priority as it stood, which is 1 on
            // a fresh object.
            if (wartosc == u"0"_s)
                Priorytet = 0;
        } else if (nazwa == u"Kolejnosc"_s) {
            // One character for each position, so "10" gives register 1 first and 0 second. A
            // character that is no digit puts the order back to 0, 1, as the second one in "1x"
            // does; a shorter text leaves the remaining position alone.
            for (int i = 0; i < 2 && i < wartosc.size(); ++i) {
                if (wartosc[i].isDigit())
                    Kolejnosc[i] = wartosc[i].digitValue();
                else
                    Kolejnosc = {0, 1};
            }
        }
    }
    Wczytano = true;
}

void TQORKonfImpKontr::Zapisz() const
{
    const QString grupa = QString::fromLatin1(Grupa);
    // Built before the transaction opens, so enciphering is finished when the old rows go. A blank
    // access text is stored as empty, not enciphered, and reads back as no access data.
    const QList<std::pair<QString, QString>> wiersze{
        {u"CEIDG_Token"_s, TokenCEIDG.trimmed().isEmpty() ? QString() : ZaszyfrujParametr(TokenCEIDG.trimmed(), u"CEIDG_Token"_s)},
        {u"GUS_KluczUzytk"_s, KluczGUS.trimmed().isEmpty() ? QString() : ZaszyfrujParametr(KluczGUS.trimmed(), u"GUS_KluczUzytk"_s)},
        {u"Kolejnosc"_s, QString::number(Kolejnosc[0]) + QString::number(Kolejnosc[1])},
        {u"DuzeLitery"_s, DuzeLitery ? u"1"_s : u"0"_s},
        {u"PriorytetImpDanychKth"_s, QString::number(Priorytet)},
    };
    TQORBazaDanych& baza = *Wykazy->Baza;
    // The delete and the inserts belong in one transaction; otherwise a failed insert would leave
    // the group partly written. The delete takes the whole group, so a row whose name is not in
    // the list above is lost on save.
    TQORTransakcja transakcja(baza);
    baza.ExecSQL(u"delete from Konfig where ParGrupa = :Grupa"_s, {{u"Grupa"_s, grupa}});
    for (const auto& [nazwa, wartosc] : wiersze)
        baza.ExecSQL(u"insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values (:Grupa, :Nazwa, :Wartosc)"_s,
                     {{u"Grupa"_s, grupa}, {u"Nazwa"_s, nazwa}, {u"Wartosc"_s, wartosc}});
    transakcja.Zatwierdz();
}

QString TQORKonfImpKontr::PodajTokenCEIDG()
{
    if (!Wczytano)
        Wczytaj();
    return TokenCEIDG;
}

QString TQORKonfImpKontr::PodajKluczGUS()
{
    if (!Wczytano)
        Wczytaj();
    return KluczGUS;
}

bool TQORKonfImpKontr::CzyDuzeLitery()
{
    if (!Wczytano)
        Wczytaj();
    return DuzeLitery;
}

int TQORKonfImpKontr::PodajPriorytet()
{
    if (!Wczytano)
        Wczytaj();
    return Priorytet;
}

// Being const, it cannot trigger the lazy read: before Wczytaj or one of the reading getters has
// run, it answers from the defaults.
int TQORKonfImpKontr::PodajKolejnosc(int pozycja) const
{
    return pozycja == 0 || pozycja == 1 ? Kolejnosc[pozycja] : -1;
}

QString OdszyfrujParametr(const QString& zapis, const QString& nazwa)
{
    const QString tekst = zapis.trimmed();
    if (tekst.isEmpty())
        return {};
    bool ok = false;
    QString wynik;
    // A cipher exception and a failed ok flag both end as an empty text, so a caller cannot tell
    // an unreadable entry from one never set.
    try {
        wynik = TaesTools::CzyZaszyfrowany(tekst) ? TaesTools(nazwa).DecryptFromStr(tekst, &ok)
                                                  : TdesTools(nazwa).DecryptFromStr(tekst, &ok);
    } catch (const EMException&) {
        return {};
    }
    return ok ? wynik.trimmed() : QString();
}

QString ZaszyfrujParametr(const QString& tekst, const QString& nazwa)
{
    return TaesTools(nazwa).EncryptToStr(tekst);
}

void PodajSkonfigurowaneRejestry(TDmQORWDWykazy* wykazy, TMacSetOfIntegers& rejestry)
{
    rejestry.Clear();
    // A fresh object, so the answer comes from the stored rows and the defaults, not from edits
    // pending in another instance.
    TQORKonfImpKontr konfiguracja(wykazy);
    if (!konfiguracja.PodajTokenCEIDG().isEmpty())
        rejestry.Add(0);
    if (!konfiguracja.PodajKluczGUS().isEmpty())
        rejestry.Add(1);
}
