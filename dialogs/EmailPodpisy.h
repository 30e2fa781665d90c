#pragma once

#include <QString>
#include <functional>
#include <map>

#include <QStringList>
class TDmQORWDWykazy;

// One e-mail signature of a set.
struct TEmailPodpis {
    int Id = -1;
    QString Tytul;
    QString Tresc;
    std::map<int, QString> Kawalki;
    bool Domyslny = false;
};

// The e-mail signatures of one store, the logged-in user's own or the global one, kept in Konfig: each
// signature a title row and its text in chunks of 250 characters. The user's default, the choice before
// export and which set the messages use stay in the user's own group. Every change is written at once.
class TEmailPodpisy
{
public:
    explicit TEmailPodpisy(TDmQORWDWykazy* wykazy);

    void Zaladuj(bool globalne);
    void Wyczysc() { FPodpisy.clear(); }
    int PodajLiczbe() const { return int(FPodpisy.size()); }
    // Titles in position (ascending id) order.
    QStringList PodajTytuly() const;
    // Null in an empty set or outside it.
    const TEmailPodpis* PodajPodpis(int pozycja) const;
    // The signature of the id, added empty when missing; null for -1.
    TEmailPodpis* ZnajdzLubDodaj(int id, int* pozycja = nullptr);
    void Dodaj(const QString& tytul, const QString& tresc, bool globalne);
    // Deletes and stores the signature again in one transaction, so a failed store keeps the old one.
    void Zmien(int pozycja, const QString& tytul, bool globalne, const QString& tresc);
    void Usun(int pozycja, bool globalne);
    void UstawDomyslny(int pozycja, bool domyslny, bool globalne);
    // Whether a default applies to the loaded set; its position, title and text.
    bool PodajDomyslny(int& pozycja, QString& tytul, QString& tresc);
    int PodajIdDomyslnego(bool& globalne) const;
    bool CzyWyborPrzedEksportem() const;
    void ZapiszWyborPrzedEksportem(bool wybor);

    // The loaded set, once known (the signature window sets it).
    bool ZnanyZestaw = false;
    bool ZestawGlobalny = false;

    static QString PodajGrupeKonfiguracji(TDmQORWDWykazy* wykazy, bool globalne);
    static bool CzyKonfiguracjaGlobalna(TDmQORWDWykazy* wykazy);
    // The text appended to a message: the default signature, or the one the user picks when asked to choose
    // before every export; empty when none, also on any error.
    static QString PodajTekstPodpisu(TDmQORWDWykazy* wykazy);
    // The choice window: the position picked (-1 none) and the set in front of the user.
    using TWyborPodpisu = std::function<int(TDmQORWDWykazy* wykazy, bool& globalne)>;
    static void UstawWyborPodpisu(TWyborPodpisu wybor);

private:
    int Pozycja(int id) const;
    void Zapisz(const TEmailPodpis& podpis, bool globalne);
    void UsunZBazy(int id, bool domyslny, bool globalne);
    void ZapiszDomyslny(const TEmailPodpis& podpis, bool globalne);
    // The value of a row of the user's own group; null when missing.
    QString WartoscWlasna(const QString& nazwa, bool* jest) const;

    TDmQORWDWykazy* FWykazy;
    std::map<int, TEmailPodpis> FPodpisy;
};
