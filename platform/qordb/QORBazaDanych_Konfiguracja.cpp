#include "platform/qordb/QORBazaDanych.h"

#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MCfgParams.h"
#include "platform/korvel/MConfig.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/korvel/MSqlPolaczenie.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/qordb/QORTransakcja.h"

#include <QHash>
#include <QSet>

namespace QORBazaDanych_Konfiguracja_detail
{

// An id, or null where there is none (below 0), set in place: a value of the same kind is written over.
void UstawIdLubNull(QVariant& wartosc, int id)
{
    if (id >= 0)
        wartosc.setValue(id);
    else if (wartosc.isValid())
        wartosc = QVariant();
}

// Puts the query's current row (name, value, lock) into the set: a parameter the set has takes the value,
// another is appended.
void WczytajWiersz(const TKMQuery& q, TMConfig& konfiguracja, const QString& poleNazwy,
                   const QString& poleWartosci, const QString& poleBlokady)
{
    const QString nazwa = q.FieldByName(poleNazwy).GetAsString();
    TMCfgParam* p = konfiguracja.FindParam(nazwa);
    if (!p)
        p = konfiguracja.AddParam(nazwa);
    p->SetValue(q.FieldByName(poleWartosci).GetAsString());
    p->SetPresent(true);
    // A locked stored value comes read-only.
    if (!poleBlokady.isEmpty() && q.FieldByName(poleBlokady).GetAsInteger() > 0)
        p->SetAllowEdit(false);
}

// Puts the rows of the query into the set, in row order.
void Wczytaj(TKMQuery& q, TMConfig& konfiguracja, const QString& poleNazwy, const QString& poleWartosci,
             const QString& poleBlokady)
{
    for (q.Open(); !q.GetEof(); q.Next())
        WczytajWiersz(q, konfiguracja, poleNazwy, poleWartosci, poleBlokady);
}

// The parameters of the set, each name once (the first of equal names is
// the one a load would fill).
QList<const TMCfgParam*> Parametry(const TMConfig& konfiguracja)
{
    QList<const TMCfgParam*> wynik;
    QSet<QString> nazwy;
    const TMCfgParams& params = konfiguracja.GetParams();
    for (int i = 0; i < params.GetCount(); ++i) {
        const TMCfgParam* p = params.GetItem(i);
        const QString klucz = p->GetName().toLower();
        if (nazwy.contains(klucz))
            continue;
        nazwy.insert(klucz);
        wynik.append(p);
    }
    return wynik;
}

} // namespace QORBazaDanych_Konfiguracja_detail

void TQORBazaDanych::RejestrujZmiane(int akcja, const QString& tekst, int tabela, int id, int id2,
                                     const QString& tekst2) const
{
    // Nobody reads the row back in the same breath: on a server it may wait
    // to go with the next statements (a read sends it first). The values go
    // in the markers' order, as a save registers a few changes per record.
    using namespace QORBazaDanych_Konfiguracja_detail;
    static const QString nazwy[] = {QStringLiteral("SesjaId"), QStringLiteral("Akcja"),
                                    QStringLiteral("Tabela"),  QStringLiteral("Tekst"),
                                    QStringLiteral("TabId"),   QStringLiteral("TabId2"),
                                    QStringLiteral("Tekst2")};
    std::lock_guard<std::recursive_mutex> blokada(GetBlokada());
    std::array<QVariant, 7>& wartosci = FWartosciZmiany;
    static_assert(std::size(nazwy) == std::tuple_size_v<std::remove_reference_t<decltype(wartosci)>>);
    UstawIdLubNull(wartosci[0], FSesjaId);
    wartosci[1].setValue(akcja);
    wartosci[2].setValue(tabela);
    wartosci[3].setValue(tekst);
    UstawIdLubNull(wartosci[4], id);
    UstawIdLubNull(wartosci[5], id2);
    wartosci[6].setValue(tekst2);
    TMSqlWskazaniaWgKolejnosci parametry;
    for (std::size_t i = 0; i < std::size(nazwy); ++i)
        parametry.Dodaj(nazwy[i], wartosci[i]);
    GetPolaczenie().WykonajWKolejce(
        QStringLiteral("insert into Zmiana (SesjaId, Czas, Akcja, Tabela, Tekst, TabId, TabId2, Tekst2) "
                       "values (:SesjaId, getdate(), :Akcja, :Tabela, :Tekst, :TabId, :TabId2, :Tekst2)"),
        parametry);
}

void TQORBazaDanych::WczytajKonfiguracje(TMConfig& konfiguracja, const QString& grupa) const
{
    TKMQuery q;
    PowiazQuery(q);
    q.SetSQL(QStringLiteral("select ParNazwa, ParWartosc, Blokada from Konfig where ParGrupa = :Grupa "
                            "order by Kolejnosc, ParNazwa"));
    q.ParamByName(QStringLiteral("Grupa")).SetAsString(grupa);
    QORBazaDanych_Konfiguracja_detail::Wczytaj(q, konfiguracja, QStringLiteral("ParNazwa"),
                                               QStringLiteral("ParWartosc"), QStringLiteral("Blokada"));
}

void TQORBazaDanych::WczytajKonfiguracje(std::map<QString, TMConfig>& grupy) const
{
    if (grupy.empty())
        return;
    QStringList znaczniki;
    QVariantMap nazwy;
    for (const auto& [grupa, konfiguracja] : grupy) {
        const QString znacznik = QStringLiteral("G") + QString::number(nazwy.size());
        znaczniki << u':' + znacznik;
        nazwy.insert(znacznik, grupa);
    }
    TKMQuery q;
    PowiazQuery(q);
    q.SetSQL(QStringLiteral("select ParGrupa, ParNazwa, ParWartosc, Blokada from Konfig where ParGrupa in (") +
             znaczniki.join(QStringLiteral(", ")) + QStringLiteral(") order by ParGrupa, Kolejnosc, ParNazwa"));
    for (auto it = nazwy.cbegin(); it != nazwy.cend(); ++it)
        q.ParamByName(it.key()).SetAsString(it.value().toString());
    for (q.Open(); !q.GetEof(); q.Next()) {
        const auto grupa = grupy.find(q.FieldByName(QStringLiteral("ParGrupa")).GetAsString());
        if (grupa != grupy.end())
            QORBazaDanych_Konfiguracja_detail::WczytajWiersz(q, grupa->second, QStringLiteral("ParNazwa"),
                                                             QStringLiteral("ParWartosc"),
                                                             QStringLiteral("Blokada"));
    }
}

void TQORBazaDanych::ZapiszKonfiguracje(const TMConfig& konfiguracja, const QString& grupa) const
{
    TQORTransakcja transakcja(*this);
    // Locks are set by whoever manages the database, not by the program:
    // they stay with their parameters when the group is written again.
    QHash<QString, int> blokady;
    TKMQuery q;
    PowiazQuery(q);
    q.SetSQL(QStringLiteral("select ParNazwa, Blokada from Konfig where ParGrupa = :Grupa and Blokada > 0"));
    q.ParamByName(QStringLiteral("Grupa")).SetAsString(grupa);
    for (q.Open(); !q.GetEof(); q.Next())
        blokady.insert(q.FieldByName(QStringLiteral("ParNazwa")).GetAsString().toLower(),
                       q.FieldByName(QStringLiteral("Blokada")).GetAsInteger());
    ExecSQL(QStringLiteral("delete from Konfig where ParGrupa = :Grupa"), {{QStringLiteral("Grupa"), grupa}});
    int kolejnosc = 0;
    for (const TMCfgParam* p : QORBazaDanych_Konfiguracja_detail::Parametry(konfiguracja)) {
        ExecSQL(QStringLiteral("insert into Konfig (ParGrupa, ParNazwa, ParWartosc, Kolejnosc, Blokada) "
                               "values (:Grupa, :Nazwa, :Wartosc, :Kolejnosc, :Blokada)"),
                {{QStringLiteral("Grupa"), grupa},
                 {QStringLiteral("Nazwa"), p->GetName()},
                 {QStringLiteral("Wartosc"), p->GetValue()},
                 {QStringLiteral("Kolejnosc"), ++kolejnosc},
                 {QStringLiteral("Blokada"), blokady.value(p->GetName().toLower(), 0)}});
    }
    transakcja.Zatwierdz();
}

std::optional<QString> TQORBazaDanych::WczytajWartoscKonfiguracji(const QString& grupa,
                                                                  const QString& nazwa) const
{
    TKMQuery q;
    PowiazQuery(q);
    q.SetMaxRows(1);
    q.SetSQL(QStringLiteral("select ParWartosc from Konfig where ParGrupa = :Grupa and ParNazwa = :Nazwa"));
    q.ParamByName(QStringLiteral("Grupa")).SetAsString(grupa);
    q.ParamByName(QStringLiteral("Nazwa")).SetAsString(nazwa);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return q.FieldByName(QStringLiteral("ParWartosc")).GetAsString();
}

void TQORBazaDanych::ZapiszWartoscKonfiguracji(const QString& grupa, const QString& nazwa,
                                               const QString& wartosc) const
{
    TQORTransakcja transakcja(*this);
    // One statement adds the row or changes its value, so it needs no answer: inside a transaction a run that
    // writes a stamp at every added entry does not wait for the server each time, and a row deleted or taken
    // back by a savepoint meanwhile is simply added again.
    ExecSQLWKolejce(
        QStringLiteral(
            "insert into Konfig (ParGrupa, ParNazwa, ParWartosc) values (:Grupa, :Nazwa, :Wartosc) "
            "on conflict (ParGrupa, ParNazwa) do update set ParWartosc = excluded.ParWartosc"),
        {{QStringLiteral("Grupa"), grupa},
         {QStringLiteral("Nazwa"), nazwa},
         {QStringLiteral("Wartosc"), wartosc}});
    transakcja.Zatwierdz();
}

void TQORBazaDanych::WczytajKonfiguracjeZZasob(TMConfig& konfiguracja, int tabela, int id) const
{
    TKMQuery q;
    PowiazQuery(q);
    q.SetSQL(QStringLiteral(
        "select Typ, Sciezka from Zasob where Tabela = :Tabela and Id = :Id order by ZasobId"));
    q.ParamByName(QStringLiteral("Tabela")).SetAsInteger(tabela);
    q.ParamByName(QStringLiteral("Id")).SetAsInteger(id);
    QORBazaDanych_Konfiguracja_detail::Wczytaj(q, konfiguracja, QStringLiteral("Typ"),
                                               QStringLiteral("Sciezka"), QString());
}

void TQORBazaDanych::ZapiszKonfiguracjeDoZasob(const TMConfig& konfiguracja, int tabela, int id) const
{
    TQORTransakcja transakcja(*this);
    ExecSQL(QStringLiteral("delete from Zasob where Tabela = :Tabela and Id = :Id"),
            {{QStringLiteral("Tabela"), tabela}, {QStringLiteral("Id"), id}});
    for (const TMCfgParam* p : QORBazaDanych_Konfiguracja_detail::Parametry(konfiguracja)) {
        ExecSQL(QStringLiteral(
                    "insert into Zasob (Tabela, Id, Typ, Sciezka) values (:Tabela, :Id, :Typ, :Sciezka)"),
                {{QStringLiteral("Tabela"), tabela},
                 {QStringLiteral("Id"), id},
                 {QStringLiteral("Typ"), p->GetName()},
                 {QStringLiteral("Sciezka"), p->GetValue()}});
    }
    transakcja.Zatwierdz();
}

bool TQORBazaDanych::TestPrzedZapisemLocalMachine(bool zglosBlad)
{
    const auto ustawienia = Ustawienia::Instalacji();
    if (ustawienia->isWritable())
        return true;
    if (zglosBlad)
        throw EMException(
            QStringLiteral("Brak prawa zapisu ustawień instalacji w pliku %1.").arg(ustawienia->fileName()));
    return false;
}
