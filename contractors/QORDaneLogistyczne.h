#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class TDmQORWDWykazy;

// The dictionaries of a list editor: the names edited in place, the caption and column heading, the check
// before a name is removed (true: in use, with the message to show) and whether changes are allowed. True
// when the operator accepted changes.
using TSprawdzenieUsuwanejNazwy = std::function<bool(const QString& nazwa, QString& komunikat)>;
using TEdytorListyNazw = std::function<bool(QStringList& nazwy, const QString& tytul, const QString& naglowek,
                                            const TSprawdzenieUsuwanejNazwy& czyUzywana, bool zmiany)>;

// The shipping kinds and couriers of contractors, kept as texts in the database configuration; a contractor
// names its own in its descriptions 63 and 64.
class TQORDaneLogistyczne
{
public:
    explicit TQORDaneLogistyczne(TDmQORWDWykazy* wykazy);

    void Wczytaj();
    // Writes both dictionaries, whichever changed.
    void Zapisz();
    bool Edytuj(bool rodzajeWysylki, bool zmiany);

    int PodajIloscRodzajowWysylki() const { return int(RodzajeWysylki.size()); }
    int PodajIloscKurierow() const { return int(Kurierzy.size()); }
    // Empty out of range.
    QString PodajRodzajWysylki(int indeks) const { return RodzajeWysylki.value(indeks); }
    QString PodajKuriera(int indeks) const { return Kurierzy.value(indeks); }
    // False, writing nothing, for a blank name, one already held or one holding ";" (it would load as two).
    bool DodajRodzajWysylki(const QString& nazwa);
    bool DodajKuriera(const QString& nazwa);
    bool CzyRodzajWysylkiUzywany(const QString& nazwa, QString& komunikat);
    bool CzyKurierUzywany(const QString& nazwa, QString& komunikat);

    // The list editor the dialogs' folder lends; without one the dictionaries cannot be edited.
    static void UstawEdytorListy(TEdytorListyNazw edytor);
    static TEdytorListyNazw PodajEdytorListy();

    QStringList RodzajeWysylki;
    QStringList Kurierzy;

private:
    bool DodajNazwe(QStringList& lista, const QString& nazwa);

    TDmQORWDWykazy* FWykazy;
    // The connection's transaction the lists were read in (TMSqlPolaczenie::PodajZnakZapisow).
    quint64 FTransakcja = 0;
};

// The registered editors: the list editor (false) and the voivodeship editor (true).
void UstawEdytorNazw(bool wojewodztwa, TEdytorListyNazw edytor);
TEdytorListyNazw PodajEdytorNazw(bool wojewodztwa);

// The ids of the contractors whose description of the meaning is exactly the name: at most eleven, joined
// with ", ", then "..." when there are more; empty when none has it.
QString SpiszKontrahentowZOpisem(TDmQORWDWykazy* wykazy, int znaczenie, const QString& nazwa);
