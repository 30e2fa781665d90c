#include "platform/qordb/QORBazaDanych.h"

#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/qordb/QORExceptionBase.h"
#include "platform/qordb/QORPolaczeniePostgres.h"
#include "platform/qordb/QORPolaczenieSQLite.h"
#include "platform/qordb/QORSchemat.h"
#include "platform/qordb/QORSkrotHasla.h"
#include "platform/qordb/QORTransakcja.h"

#include <QSettings>

namespace QORBazaDanych_Logowanie_detail
{

constexpr int RodzajPowiazaniaMagazyn = 2000;

TQORBazaDanych::TOknoLogowania& OknoLogowania()
{
    static TQORBazaDanych::TOknoLogowania okno;
    return okno;
}

// The connection string of a database the installation puts on a server;
// empty for an SQLite file. A path is never looked up.
QString ParametryPostgres(const QString& baza)
{
    if (baza.contains(QLatin1Char('/')) || baza.contains(QLatin1Char('\\')) || baza.trimmed().isEmpty())
        return {};
    return Ustawienia::Instalacji()->value(QStringLiteral("Bazy/") + baza.trimmed()).toString().trimmed();
}

// Compared against when no user matches, so that an unknown identifier
// takes as long to refuse as a wrong password.
const QString& SkrotZastepczy()
{
    static const QString skrot = TQORSkrotHasla::Utworz(QStringLiteral("-"));
    return skrot;
}

int IluUzytkownikow(TMSqlPolaczenie& p)
{
    TKMQuery q;
    q.SetPolaczenie(&p);
    q.SetSQL(QStringLiteral("select count(*) as Ile from Uzytkownik"));
    q.Open();
    return q.FieldByName(QStringLiteral("Ile")).GetAsInteger();
}

} // namespace QORBazaDanych_Logowanie_detail

std::unique_ptr<TMSqlPolaczenie> TQORBazaDanych::Otworz(const QString& baza, bool utworz)
{
    if (baza.trimmed().isEmpty())
        throw EQORExceptionBase(0, nullptr, QStringLiteral("Nie podano nazwy bazy danych."));
    const QString parametry = QORBazaDanych_Logowanie_detail::ParametryPostgres(baza);
    std::unique_ptr<TMSqlPolaczenie> polaczenie;
    if (!parametry.isEmpty())
        polaczenie = std::make_unique<TQORPolaczeniePostgres>(parametry);
    else
        polaczenie = std::make_unique<TQORPolaczenieSQLite>(baza, utworz);
    // Until then only reads: a database of another program, or a file that
    // is none, is refused exactly as it was found.
    bool nasza = false;
    bool pusta = false;
    try {
        nasza = TQORSchemat::CzyBazaProgramu(*polaczenie);
        pusta = !nasza && utworz && TQORSchemat::CzyPusta(*polaczenie);
    } catch (const EMException& blad) {
        throw EQORExceptionBase(
            0, &blad,
            QStringLiteral("Nie można odczytać bazy danych \"%1\": plik nie jest bazą danych albo jest "
                           "uszkodzony.")
                .arg(baza));
    }
    if (!nasza && !pusta)
        throw EQORExceptionBase(
            0, nullptr,
            utworz ? QStringLiteral("Baza danych \"%1\" zawiera tabele innego programu: nie utworzono w niej "
                                    "schematu.")
                         .arg(baza)
                   : QStringLiteral("Baza danych \"%1\" nie jest bazą tego programu (brak tabeli WersjaBazy): "
                                    "nie zmieniono jej.")
                         .arg(baza));
    if (utworz)
        PrzygotujDoZapisu(*polaczenie);
    return polaczenie;
}

std::unique_ptr<TMSqlPolaczenie> TQORBazaDanych::WypozyczSklonowanyLink() const
{
    GetPolaczenie();
    // Only read: the schema is the one this connection brought up to date.
    return Otworz(FNazwaBazy, false);
}

void TQORBazaDanych::ZwrotSklonowanegoLinku(std::unique_ptr<TMSqlPolaczenie> link, bool /*normalnie*/) const
{
    // Closed either way: a link whose thread ended by an error may be in a read it never finished, and the
    // engine ends that with the link. The thread's error itself is shown by its owner.
    link.reset();
}

void TQORBazaDanych::PrzygotujDoZapisu(TMSqlPolaczenie& polaczenie)
{
    if (auto* sqlite = dynamic_cast<TQORPolaczenieSQLite*>(&polaczenie))
        sqlite->WlaczWAL();
    TQORSchemat::Aktualizuj(polaczenie);
}

void TQORBazaDanych::UstawOknoLogowania(TOknoLogowania okno)
{
    QORBazaDanych_Logowanie_detail::OknoLogowania() = std::move(okno);
}

QString TQORBazaDanych::WczytajDomyslnePolaczenie() const
{
    const QString ostatnia = Ustawienia::Uzytkownika()->value(QStringLiteral("Logowanie/Baza")).toString();
    if (!ostatnia.isEmpty())
        return ostatnia;
    return Ustawienia::Instalacji()->value(QStringLiteral("Instalacja/DomyslnaBaza")).toString();
}

void TQORBazaDanych::Polacz(const QString& polaczenie, int /*tryb*/, const QString& identyfikator,
                            const QString& /*haslo*/, bool /*flaga*/)
{
    // A password is typed into the window, never handed to it.
    if (!QORBazaDanych_Logowanie_detail::OknoLogowania()) {
        LogujKomunikat(QStringLiteral("Brak okna logowania: nie nawiązano połączenia z bazą danych."));
        return;
    }
    QORBazaDanych_Logowanie_detail::OknoLogowania()(*this, polaczenie, identyfikator);
    if (GetPolaczenieAktywne())
        Ustawienia::Uzytkownika()->setValue(QStringLiteral("Logowanie/Baza"), FNazwaBazy);
}

void TQORBazaDanych::PolaczBezOkna(const QString& baza, const QString& identyfikator, const QString& haslo,
                                   bool /*flaga*/)
{
    const QString powod = Zaloguj(baza, identyfikator, haslo);
    if (!powod.isEmpty())
        LogujKomunikat(QStringLiteral("Odmowa połączenia z bazą danych \"%1\" dla użytkownika \"%2\": %3.")
                           .arg(baza, identyfikator.trimmed(), powod));
}

QString TQORBazaDanych::Zaloguj(const QString& baza, const QString& identyfikator, const QString& haslo)
{
    Odlacz();
    const QString id = identyfikator.trimmed();
    if (id.isEmpty())
        return QStringLiteral("nie podano identyfikatora użytkownika");
    if (haslo.isEmpty())
        return QStringLiteral("nie podano hasła");
    auto polaczenie = Otworz(baza, false);
    TKMQuery q;
    q.SetPolaczenie(polaczenie.get());
    q.SetSQL(QStringLiteral("select UzId, HasloSkrot, Aktywny from Uzytkownik where Identyfikator = :Id"));
    q.ParamByName(QStringLiteral("Id")).SetAsString(id);
    q.Open();
    const QString skrot = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("HasloSkrot")).GetAsString();
    const bool zgodne = TQORSkrotHasla::Sprawdz(
        haslo, skrot.isEmpty() ? QORBazaDanych_Logowanie_detail::SkrotZastepczy() : skrot);
    if (q.IsEmpty() || skrot.isEmpty() || !zgodne)
        return QStringLiteral("nieprawidłowy identyfikator lub hasło");
    if (q.FieldByName(QStringLiteral("Aktywny")).GetAsInteger() == 0)
        return QStringLiteral("konto użytkownika jest nieaktywne");
    const int uzId = q.FieldByName(QStringLiteral("UzId")).GetAsId();
    q.Close();

    // Only a user who got in may have the database changed: its journal
    // mode, the scripts an older schema lacks, the session row.
    PrzygotujDoZapisu(*polaczenie);
    FPolaczenie = std::move(polaczenie);
    FNazwaBazy = baza;
    FIdUzytkownika = id;
    FUzId = uzId;
    try {
        WczytajDaneUzytkownika();
        std::lock_guard<std::recursive_mutex> blokada(GetBlokada());
        ExecSQL(QStringLiteral("insert into Sesja (UzId, NumerProgramu, WersjaProgramu, Poczatek) "
                               "values (:UzId, :Program, :Wersja, getdate())"),
                {{QStringLiteral("UzId"), FUzId},
                 {QStringLiteral("Program"), FNumerProgramu},
                 {QStringLiteral("Wersja"), FWersjaProgramu}});
        FSesjaId = PobierzAutoId();
    } catch (...) {
        Odlacz();
        throw;
    }
    return {};
}

void TQORBazaDanych::WczytajDaneUzytkownika()
{
    FUprawnienia.Clear();
    FMagazyny.clear();
    TKMQuery q;
    PowiazQuery(q);
    q.SetSQL(QStringLiteral("select Rodzaj from Uprawnienie where UzId = :UzId"));
    q.ParamByName(QStringLiteral("UzId")).SetAsInteger(FUzId);
    for (q.Open(); !q.GetEof(); q.Next())
        FUprawnienia << q.FieldByName(QStringLiteral("Rodzaj")).GetAsInteger();
    q.SetSQL(
        QStringLiteral("select Id from PowiazanieUz where UzId = :UzId and RodzajPow = :Rodzaj order by Id"));
    q.ParamByName(QStringLiteral("Rodzaj"))
        .SetAsInteger(QORBazaDanych_Logowanie_detail::RodzajPowiazaniaMagazyn);
    for (q.Open(); !q.GetEof(); q.Next())
        FMagazyny.append(q.FieldByName(QStringLiteral("Id")).GetAsInteger());
}

bool TQORBazaDanych::Odlacz()
{
    if (!FPolaczenie)
        return true;
    bool zamknieta = true;
    try {
        WycofTransakcji();
        if (FSesjaId >= 0)
            ExecSQL(QStringLiteral("update Sesja set Koniec = getdate() where SesjaId = :SesjaId"),
                    {{QStringLiteral("SesjaId"), FSesjaId}});
    } catch (const std::exception& blad) {
        // A connection that broke down still has to let go, but the session
        // left open is reported, not passed over.
        zamknieta = false;
        LogujKomunikat(QStringLiteral("Nie udało się zamknąć sesji %1 w bazie danych \"%2\": %3")
                           .arg(QString::number(FSesjaId), FNazwaBazy, QString::fromUtf8(blad.what())));
    }
    FPolaczenie.reset();
    FNazwaBazy.clear();
    FIdUzytkownika.clear();
    FUzId = FSesjaId = -1;
    FUprawnienia.Clear();
    FMagazyny.clear();
    return zamknieta;
}

void TQORBazaDanych::UtworzBaze(const QString& baza)
{
    Otworz(baza, true);
}

bool TQORBazaDanych::CzyBazaBezUzytkownikow(const QString& baza)
{
    auto polaczenie = Otworz(baza, false);
    return QORBazaDanych_Logowanie_detail::IluUzytkownikow(*polaczenie) == 0;
}

int TQORBazaDanych::DodajUzytkownika(const QString& baza, const QString& identyfikator, const QString& haslo,
                                     const QString& nazwisko)
{
    const QString id = identyfikator.trimmed();
    if (id.isEmpty())
        throw EQORExceptionBase(0, nullptr, QStringLiteral("Nie podano identyfikatora użytkownika."));
    if (haslo.isEmpty())
        throw EQORExceptionBase(0, nullptr, QStringLiteral("Hasło użytkownika nie może być puste."));
    auto polaczenie = Otworz(baza, false);
    TMSqlPolaczenie& p = *polaczenie;
    p.StartTransakcji();
    try {
        // Only the first user comes in this way; later ones are added by a
        // logged-in administrator.
        if (QORBazaDanych_Logowanie_detail::IluUzytkownikow(p) > 0)
            throw EQORExceptionBase(
                0, nullptr,
                QStringLiteral(
                    "Baza danych \"%1\" ma już użytkowników; kolejnych dodaje administrator w programie.")
                    .arg(baza));
        p.Wykonaj(QStringLiteral(
                      "insert into Uzytkownik (Identyfikator, Nazwisko, HasloSkrot, Aktywny, Opiekun, "
                      "Zmiana, OstZmianaHasla) values (:Id, :Nazwisko, :Skrot, 1, 0, getdate(), getdate())"),
                  {{QStringLiteral("Id"), id},
                   {QStringLiteral("Nazwisko"), nazwisko.trimmed()},
                   {QStringLiteral("Skrot"), TQORSkrotHasla::Utworz(haslo)}});
        const int uzId = int(p.GetOstatnieId());
        p.Wykonaj(
            QStringLiteral(
                "with recursive Kody (Kod) as (select 0 union all select Kod + 1 from Kody "
                "where Kod < :Najwyzszy) "
                "insert into Uprawnienie (UzId, Rodzaj) select cast(:UzId as integer), Kod from Kody"),
            {{QStringLiteral("UzId"), uzId}, {QStringLiteral("Najwyzszy"), TQORUprawnienia::NajwyzszyKod}});
        p.KoniecTransakcji();
        return uzId;
    } catch (...) {
        if (p.GetCzyWTransakcji())
            p.WycofTransakcji();
        throw;
    }
}
